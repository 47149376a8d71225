#pragma once
// The roster, duty, calendar and loan records. Day arrays of TukiRecord, TimRecord and CalenRecord
// are indexed by the 0-based day of the roster month (DayIndex); ToubanRecord by the day number of
// the roster month (DayIndex + 1). Clock times are 16-bit hhmm (815 = 08:15, 0 = none); hours of
// duty patterns and work items are hours * 100.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/records/fields.h"

namespace records {

// One roster month of a person's timesheet (1380 bytes; offsets within the area).
struct TukiArea {
    std::int16_t Month = 0;                      //    0  roster month held, 1 to 12; 0 = none
    ReservedBytes<2> Reserved{};                 //    2
    std::array<std::int16_t, 32> PlanStart{};    //    4
    std::array<std::int16_t, 32> PlanEnd{};      //   68
    std::array<std::int16_t, 32> ActualStart{};  //  132
    std::array<std::int16_t, 32> ActualEnd{};    //  196
    std::array<FixedText<5>, 32> DayMemo;        //  260  休暇, ＡＭ, 夜勤 ...
    std::array<FixedText<15>, 32> PlanText;      //  420  "DD HH:MM-HH:MM"
    std::array<FixedText<15>, 32> ActualText;    //  900  "DD HH:MM-HH:MM", "DD HH:MM-" while no end

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.Month); v(r.Reserved); v(r.PlanStart); v(r.PlanEnd); v(r.ActualStart); v(r.ActualEnd);
        v(r.DayMemo); v(r.PlanText); v(r.ActualText);
    }
    friend bool operator==(const TukiArea&, const TukiArea&) = default;
};

// Tuki.tmp: a person's planned and actual times of two roster months; record n = seat n.
struct TukiRecord : RecordCodec<TukiRecord> {
    static constexpr std::size_t Length = 2775;
    static constexpr std::size_t Count = 300;
    static constexpr std::string_view TypeName = "TukiRecord";

    std::array<FixedText<5>, 3> BaseTime;  //    0  [0] base start, [1] base end, hhmm digits
    TukiArea OddArea;                      //   15  odd roster months
    TukiArea EvenArea;                     // 1395  even roster months

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.BaseTime); v(r.OddArea); v(r.EvenArea);
    }
    friend bool operator==(const TukiRecord&, const TukiRecord&) = default;
};

// Timki.tmp (odd roster months) and Timgu.tmp (even): hours booked on work items; record n = seat n,
// 348 records of which 301 to 348 are never used.
struct TimRecord : RecordCodec<TimRecord> {
    static constexpr std::size_t Length = 3274;
    static constexpr std::size_t Count = 348;
    static constexpr std::string_view TypeName = "TimRecord";

    std::array<FixedText<32>, 21> ItemName;                     //   0  0-9 indirect, 10-19 direct
    std::array<FixedText<2>, 21> ItemCode;                      // 672
    // Row r = work item r; value d of a row = hours * 100 on DayIndex d (values 32-63 not used).
    std::array<std::array<std::int16_t, 64>, 20> ItemHours{};   // 714

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.ItemName); v(r.ItemCode); v(r.ItemHours);
    }
    friend bool operator==(const TimRecord&, const TimRecord&) = default;
};

// One calendar month of a yearly summary (98 bytes; offsets within the entry).
struct NendataMonth {
    FixedText<10> Name;                          //  0  person or group
    double UpdateDate = 0;                       // 10  last write of the entry
    FixedText<4> Group;                          // 18
    float PlanTotal = 0;                         // 22
    float PlanRegular = 0;                       // 26
    float PlanOvertime = 0;                      // 30
    float ActualTotal = 0;                       // 34
    float ActualRegular = 0;                     // 38
    float ActualOvertime = 0;                    // 42
    float FlexCount = 0;                         // 46
    float LateLeaveCount = 0;                    // 50
    float DirectRatio = 0;                       // 54  percent
    float After22Count = 0;                      // 58
    float NoRestWeekCount = 0;                   // 62
    float NoOvertimeDayOvertime = 0;             // 66
    float LeaveDays = 0;                         // 70
    std::int16_t MemberCount = 0;                // 74  group records
    float DirectHours = 0;                       // 76
    float IndirectHours = 0;                     // 80
    std::array<std::int16_t, 7> Reserved{};      // 84

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.Name); v(r.UpdateDate); v(r.Group);
        v(r.PlanTotal); v(r.PlanRegular); v(r.PlanOvertime); v(r.ActualTotal); v(r.ActualRegular);
        v(r.ActualOvertime); v(r.FlexCount); v(r.LateLeaveCount); v(r.DirectRatio); v(r.After22Count);
        v(r.NoRestWeekCount); v(r.NoOvertimeDayOvertime); v(r.LeaveDays);
        v(r.MemberCount); v(r.DirectHours); v(r.IndirectHours); v(r.Reserved);
    }
    friend bool operator==(const NendataMonth&, const NendataMonth&) = default;
};

// Nendata.tmp: records 1 to 300 the persons by seat, record 301 + g the group at position g of the
// group summary's list (written when the group summary first writes it).
struct NendataRecord : RecordCodec<NendataRecord> {
    static constexpr std::size_t Length = 1288;
    static constexpr std::size_t Count = 300;   // person records made by the creator
    static constexpr std::string_view TypeName = "NendataRecord";

    ReservedBytes<14> Reserved{};                //  0
    std::array<NendataMonth, 13> MonthEntry;     // 14  entry m = calendar month m; entry 0 not used

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.Reserved); v(r.MonthEntry);
    }
    friend bool operator==(const NendataRecord&, const NendataRecord&) = default;
};

// Grpki.tmp and Grpgu.tmp: made by the initialise-all command, read by no program (the data checker
// looks at their size and attributes only). The layout is the one the creator writes.
struct GrpRecord : RecordCodec<GrpRecord> {
    static constexpr std::size_t Length = 92;
    static constexpr std::size_t Count = 300;
    static constexpr std::string_view TypeName = "GrpRecord";

    FixedText<10> Name;                         //  0
    double UpdateDate = 0;                      // 10  the moment of creation
    FixedText<4> Group;                         // 18
    std::array<float, 12> Total{};              // 22
    std::int16_t MemberCount = 0;               // 70
    float Value = 0;                            // 72
    std::array<std::int16_t, 8> Reserved{};     // 76

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.Name); v(r.UpdateDate); v(r.Group); v(r.Total); v(r.MemberCount); v(r.Value); v(r.Reserved);
    }
    friend bool operator==(const GrpRecord&, const GrpRecord&) = default;
};

// Kinmu.tmp: the 40 duty patterns, 1 to 20 roster type A, 21 to 40 type B.
struct KinmuRecord : RecordCodec<KinmuRecord> {
    static constexpr std::size_t Length = 630;
    static constexpr std::size_t Count = 40;
    static constexpr std::string_view TypeName = "KinmuRecord";

    FixedText<4> ReservedKey;                    //   0  not used; written as blanks
    FixedText<4> CalenKey;                       //   4  matched against a calendar DayMark (平日, 休日)
    FixedText<4> MemoKey;                        //   8  matched against a timesheet DayMemo (振出, 振休)
    std::int16_t WorkStart = 0;                  //  12  hhmm
    std::int16_t WorkEnd = 0;                    //  14  hhmm
    std::int16_t WorkHours = 0;                  //  16  hours * 100
    ReservedBytes<2> Reserved{};                 //  18
    std::int16_t AmLeaveHours = 0;               //  20  hours * 100
    std::int16_t PmLeaveHours = 0;               //  22  hours * 100
    std::array<std::int16_t, 101> SegStart{};    //  24  segments 1-100, element 0 not used
    std::array<std::int16_t, 101> SegEnd{};      // 226  midnight stored as 2400
    std::array<std::int16_t, 101> SegHours{};    // 428  hours * 100

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.ReservedKey); v(r.CalenKey); v(r.MemoKey); v(r.WorkStart); v(r.WorkEnd); v(r.WorkHours);
        v(r.Reserved); v(r.AmLeaveHours); v(r.PmLeaveHours); v(r.SegStart); v(r.SegEnd); v(r.SegHours);
    }
    friend bool operator==(const KinmuRecord&, const KinmuRecord&) = default;
};

// Touban.tmp, Touban2.tmp to Touban6.tmp: who is on security duty; record 1 the odd roster months,
// record 2 the even ones; element d = day d of the roster month (element 0 not used).
struct ToubanRecord : RecordCodec<ToubanRecord> {
    static constexpr std::size_t Length = 576;
    static constexpr std::size_t Count = 2;
    static constexpr std::string_view TypeName = "ToubanRecord";

    std::array<FixedText<10>, 32> DutyName;      //   0
    std::array<double, 32> DutySetDate{};        // 320  when the entry was set

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.DutyName); v(r.DutySetDate);
    }
    friend bool operator==(const ToubanRecord&, const ToubanRecord&) = default;
};

// Kanri.tmp: the 100 loan items.
struct KanriRecord : RecordCodec<KanriRecord> {
    static constexpr std::size_t Length = 102;
    static constexpr std::size_t Count = 100;
    static constexpr std::string_view TypeName = "KanriRecord";

    FixedText<20> EquipName;   //  0
    FixedText<10> Borrower;    // 20  full-width blanks while the item is available
    FixedText<16> LendStart;   // 30  "yyyy/mm/dd hh:nn"
    FixedText<16> ReturnDue;   // 46  "yyyy/mm/dd hh:nn"
    FixedText<20> Note;        // 62
    FixedText<20> Reserved;    // 82

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.EquipName); v(r.Borrower); v(r.LendStart); v(r.ReturnDue); v(r.Note); v(r.Reserved);
    }
    friend bool operator==(const KanriRecord&, const KanriRecord&) = default;
};

// Calen.tmp: the roster calendar, record m = roster month m.
struct CalenRecord : RecordCodec<CalenRecord> {
    static constexpr std::size_t Length = 303;
    static constexpr std::size_t Count = 12;
    static constexpr std::string_view TypeName = "CalenRecord";

    std::array<FixedText<5>, 3> BaseTime;        //   0  [0] base start, [1] base end, hhmm digits
    std::array<std::int16_t, 32> PlanStart{};    //  15
    std::array<std::int16_t, 32> PlanEnd{};      //  79
    std::array<FixedText<5>, 32> DayMark;        // 143  "休日" or the CalenKey of a duty pattern

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.BaseTime); v(r.PlanStart); v(r.PlanEnd); v(r.DayMark);
    }
    friend bool operator==(const CalenRecord&, const CalenRecord&) = default;
};

// ---- roster months: odd months use the first area, file or record, even months the second ----

constexpr bool IsOddRosterMonth(int rosterMonth) { return rosterMonth % 2 != 0; }
// The area of a TukiRecord that holds a roster month.
inline TukiArea& TukiAreaOf(TukiRecord& r, int rosterMonth) {
    return IsOddRosterMonth(rosterMonth) ? r.OddArea : r.EvenArea;
}
inline const TukiArea& TukiAreaOf(const TukiRecord& r, int rosterMonth) {
    return IsOddRosterMonth(rosterMonth) ? r.OddArea : r.EvenArea;
}
// The work-item file of a roster month: "Timki.tmp" (odd) or "Timgu.tmp" (even).
std::string_view TimFileOf(int rosterMonth);
// The record of a rota file that holds a roster month: 1 (odd) or 2 (even).
constexpr int ToubanRecordOf(int rosterMonth) { return IsOddRosterMonth(rosterMonth) ? 1 : 2; }

// The roster month a date belongs to. With the roster start day S of the settings record 0 (or
// below 1), roster months are calendar months. Otherwise roster month a begins on day S of the
// calendar month before a, or on the 1st of a when that month has no day S, and ends the day before
// roster month a + 1 begins: roster months follow each other without gap or overlap and last 28 to
// 31 days.
struct RosterMonthDay {
    int year = 0;         // calendar year of the roster month's own month (December's day S begins January)
    int month = 0;        // the roster month, 1 to 12
    double firstDay = 0;  // its first day, a date serial
    int length = 0;       // its number of days
    int dayNumber = 0;    // the date's day number within it, 1 = the first day (DayIndex + 1)
    friend bool operator==(const RosterMonthDay&, const RosterMonthDay&) = default;
};
RosterMonthDay RosterMonthOf(double date, int rosterStartDay);
// The first day of roster month `month` of `year` (a date serial).
double RosterMonthStart(int year, int month, int rosterStartDay);
// The calendar year roster month `month` (1 to 12) is taken in when it is chosen on `today`: the
// roster months run from last month on, so a month more than one month back is next year's, and
// December chosen in January last year's.
int RosterYearOf(int month, double today);

// Byte positions of values inside the records: ItemHours value (row, day) of a TimRecord, MonthEntry m
// of a NendataRecord, the TukiArea of a roster month in a TukiRecord.
constexpr std::size_t ItemHoursOffset(int row, int day) { return 714 + 128 * static_cast<std::size_t>(row) + 2 * static_cast<std::size_t>(day); }
constexpr std::size_t MonthEntryOffset(int month) { return 14 + 98 * static_cast<std::size_t>(month); }
constexpr std::size_t TukiAreaOffset(int rosterMonth) { return IsOddRosterMonth(rosterMonth) ? 15 : 1395; }

}  // namespace records
