#pragma once
// The seat record: Zaseki.tmp, record n = seat number n (1 to 300), 140 bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/records/fields.h"

namespace records {

struct ZasekiRecord : RecordCodec<ZasekiRecord> {
    static constexpr std::size_t Length = 140;
    static constexpr std::size_t Count = 300;
    static constexpr std::string_view TypeName = "ZasekiRecord";

    std::int16_t SeatNo = 0;                  //   0  the seat number; 0 = record not in use
    records::FixedText<10> Name;              //   2  "" vacant seat, "999" hidden seat
    std::int32_t Extension = 0;               //  12  extension number; 999 = no tip
    std::int16_t StatusCode = 0;              //  16  1 present, 3 gone home, ...; 0 never set
    records::FixedText<40> Destination;       //  18  the status text, full width, may begin with a time prefix
    std::int16_t StatusDay = 0;               //  58  the board day the status was set
    records::FixedText<16> PcName;            //  60  computer name or IPv4 address
    records::FixedText<4> Group;              //  76
    records::FixedText<40> Remarks;           //  80  free text
    std::uint8_t DutyExcluded = 0;            // 120  1 = not offered as a security-duty person
    std::uint8_t FixedText = 0;               // 121  1 = a fixed label, not a person
    std::uint8_t Italic = 0;                  // 122
    std::uint8_t SizeStep = 0;                // 123  0, 2 or 4 points added to the seat font
    std::int32_t ForeColour = 0;              // 124  0x00BBGGRR, fixed labels only
    std::int32_t BackColour = 0;              // 128
    std::int16_t SetterSeat = 0;              // 132  -2 set automatically, other negatives unregistered
    std::int16_t SetDate = 0;                 // 134  month * 100 + day
    std::int16_t SetTime = 0;                 // 136  hour * 100 + minute
    ReservedBytes<2> Reserved{};              // 138

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.SeatNo); v(r.Name); v(r.Extension); v(r.StatusCode); v(r.Destination); v(r.StatusDay);
        v(r.PcName); v(r.Group); v(r.Remarks); v(r.DutyExcluded); v(r.FixedText); v(r.Italic);
        v(r.SizeStep); v(r.ForeColour); v(r.BackColour); v(r.SetterSeat); v(r.SetDate); v(r.SetTime);
        v(r.Reserved);
    }
    friend bool operator==(const ZasekiRecord&, const ZasekiRecord&) = default;
};

// ---- how the status fields are shown ----

// The setter of a status as four characters: "9998" for -2 (set automatically), "9999" for any
// other negative value (a user without registration), otherwise the seat number as four digits.
std::string SetterSeatText(std::int16_t setterSeat);
// The name shown for a setter that is not a seat, by the number shown: "自動設定" for 9998 (-2),
// "名前未登録者" for 9999 (any other negative value); empty for a seat number, whose person's name
// the caller shows.
std::string_view SetterSeatName(std::int16_t setterSeat);

// When a status was last set: SetDate is month × 100 + day, SetTime hour × 100 + minute.
struct SetStamp {
    int month = 0, day = 0, hour = 0, minute = 0;
};
// nullopt when SetDate is 0 (never set, whatever SetTime holds), and for values whose parts cannot
// be two digits each (negative, or above 9999: a damaged record).
std::optional<SetStamp> ReadSetStamp(std::int16_t setDate, std::int16_t setTime);
// "MM/DD HH:MM", each part two digits with a leading zero; 11 blanks when there is no stamp.
std::string SetStampText(std::int16_t setDate, std::int16_t setTime);

}  // namespace records
