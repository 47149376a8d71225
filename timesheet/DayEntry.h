#pragma once
// What entering the timesheet's boxes reads and decides: the value of a time box and of an hour
// cell, the red marks of the actual times, when the two attendance questions are asked, and the
// base times that 基準設定 spreads over the month.
#include <string>
#include <string_view>

#include "timesheet/DayHours.h"

namespace timesheet {

// A time box's value: the decimal number at the start of its text, rounded, held within 16 bits;
// 0 when the text begins with no number.
std::int16_t TimeBoxValue(std::string_view boxText);
// A time entry is complete when its text has exactly four characters.
bool IsCompleteTime(std::string_view boxText);

// An hour cell's value in hours (its leading number; 0 when none) and as stored (hundredths,
// rounded half to even).
double CellValue(std::string_view cellText);
std::int32_t CellHundredths(double hours);
// A stored value as a cell or day label shows it: "#0.00", empty for 0.
std::string HoursText(std::int32_t hundredths);

// The work-type question of an actual start after noon: not for a morning leave or shift work
// already in the memo box, nor on a holiday.
bool AsksWorkType(std::string_view startText, std::string_view memoText, const records::CalenRecord& calendar,
                  int dayIndex);
inline constexpr std::string_view WorkTypeTitle = "勤務体系　設定要求";
inline constexpr std::string_view WorkTypePrompt =
    "勤務体系を選択して下さい。\r\n［はい］　　　＝　ＡＭ半休\r\n［いいえ］　　＝　夜勤　　\r\n［キャンセル］＝　ズレ勤務";
// The afternoon question of an actual end before 13:00: not for an afternoon leave in the memo box,
// nor on a holiday or a half day. The end counts only once both boxes hold whole times: an end typed
// before its start asks nothing.
bool AsksAfternoon(std::string_view startText, std::string_view endText, std::string_view memoText,
                   const records::CalenRecord& calendar, int dayIndex);
inline constexpr std::string_view AfternoonPrompt =
    "ＰＭ半休ですか？\r\n［はい］　　　＝　ＰＭ半休\r\n［いいえ］　　＝　明休\r\n［ｷｬﾝｾﾙ］　＝　その他\r\n";

// What the hours-changed check does with a day after its actual times or memo changed.
enum class DayBooking {
    Keep,       // times incomplete, or the booked hours agree with the computed ones
    ClearOnly,  // both times complete and the end not after the start: the bookings go, nothing booked
    Book,       // nothing booked yet: the worked hours are booked
    Ask,        // booked hours differ from the computed ones: the hours-changed question
};
struct [[nodiscard]] DayCheck {
    DayBooking action = DayBooking::Keep;
    float worked = 0;   // regular + overtime of the actual times
};
DayCheck CheckDayHours(MonthModel& m, int dayIndex, std::string_view startText, std::string_view endText);

// The 24-hour warning of the grid.
inline constexpr std::string_view Over24Title = "警告　データ不正";
inline constexpr std::string_view Over24Prompt = "警告　設定を元に戻します。\r\n\r\n２４時間以上設定してます。";

// A base-time box after 基準設定: its ASCII digits as four digits ("8:30" gives "0830"), or empty.
std::string BaseBoxText(std::string_view boxText);

// The first day number 基準設定 fills: today's day number when the shown month is today's calendar
// month, the day after the current month's end when it is the next month (at least 1), else 1.
int BaseFillStartDay(int shownMonth, double today, int rosterDayShift);

// Fills planned times and memos of day numbers `startDay` to 31 of the area: the calendar's planned
// times where it has them, else the base times (none on a 休日 day); a marked day takes the first
// two characters of its mark as memo, an unmarked day a blank memo. Actual times stay.
void FillBaseTimes(records::TukiArea& area, const records::CalenRecord& calendar, int startDay, int baseStart,
                   int baseEnd);

}  // namespace timesheet
