#pragma once
// The write of the seat register's 保存: one seat's page written into its record of Zaseki.tmp. The
// record is read first and written back whole, so the status fields the boards write stay as they
// are. The outcome says whether the seat was written and, if so, the record as it now stands.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/records/zaseki.h"

namespace admin {

// What the register's page holds for one seat, as the user entered it.
struct SeatPage {
    std::string seatNumber;   // the 座席NO field, as typed
    std::string name, extension, group, pcName, remarks;
    int dutyExcluded = 0;     // list index of the Warvel choice
    int fixedText = 0;        // check box values
    int italic = 0;
    int sizeIndex = 0;        // list index of the size choice
    std::int32_t foreColour = 0, backColour = 0;
};

struct [[nodiscard]] SeatPageWrite {
    bool written = false;     // false: nothing was written ("保存に失敗しました")
    int seat = 0;             // 1 to ZasekiRecord::Count when written
    records::ZasekiRecord record;
};

// Writes the page into the seat file of the folder. Nothing is written when the seat number is not
// 1 to ZasekiRecord::Count, the extension does not fit its 32-bit field, or the file cannot be read
// or written.
[[nodiscard]] SeatPageWrite WriteSeatPage(std::string_view seatFile, const SeatPage& page);

}  // namespace admin
