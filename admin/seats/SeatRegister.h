#pragma once
// The write of the seat register's 保存: one seat's page written into its record of Zaseki.tmp. The
// record is read first and written back whole, so the status fields the boards write stay as they
// are. The outcome says whether the seat was written and, if so, the record as it now stands.
// The seat values are set into a record by one procedure, which the CSV import uses too.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/records/zaseki.h"

namespace admin {

// The person and display fields of a seat record, read from what the user gave: the register's
// page or a line of Zaseki.csv, each read by its own rules.
struct SeatValues {
    std::string name, pcName, group, remarks;
    std::int32_t extension = 0;
    std::uint8_t dutyExcluded = 0, fixedText = 0, italic = 0, sizeStep = 0;
    std::int32_t foreColour = 0, backColour = 0;
};

// Sets the person and display fields of a seat record (texts padded or cut to their widths). The
// seat number and the status fields the boards write stay as they are.
void SetSeatValues(records::ZasekiRecord& record, const SeatValues& values);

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

// Writes the page into the seat file of the folder: its texts trimmed, the extension the number
// typed (0 when empty), the size step twice the size choice. Nothing is written when the seat
// number is not 1 to ZasekiRecord::Count, a value does not fit its field (the extension 32 bits,
// the Warvel, fixed-text and italic choices and the size step a byte), or the file cannot be read
// or written.
[[nodiscard]] SeatPageWrite WriteSeatPage(std::string_view seatFile, const SeatPage& page);

}  // namespace admin
