#pragma once
// The duty patterns' arithmetic and texts: clock values (hhmm) and hours (hundredths of an hour)
// into each other by quarter hours, the line of a time segment in the segment list, the entry of a
// pattern in the chooser and the checks of a segment being added.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/records/roster.h"

namespace admin {

inline constexpr int DutyPatternCount = 40;   // 1 to 20 roster type A, 21 to 40 type B
inline constexpr int SegmentCount = 100;

// The 40 patterns in pattern order (pattern n at n - 1).
using PatternList = std::array<records::KinmuRecord, DutyPatternCount>;

// hhmm to hundredths of an hour, the minutes rounded up to the next quarter hour:
// 0815 -> 825, 0845 -> 875, 0850 -> 900, 30 -> 50, 60 -> 100.
int ClockToHours(int hhmm);
// Hundredths of an hour to hhmm, rounded up to the next quarter hour: 825 -> 815, 875 -> 845,
// 50 -> 30, 125 -> 115, 100 -> 100.
int HoursToClock(int hours);

// Patterns 1, 2, 21 and 22 carry fixed calendar keys (平日, 休日).
bool HasFixedKeys(int patternNo);
// The keys of a cleared pattern: 平日 / 振出 for 1 and 21, 休日 / 振休 for 2 and 22, blank otherwise.
struct PatternKeys {
    std::string calen, memo;
};
PatternKeys FixedKeysOf(int patternNo);

// The line of a segment: a blank, the start "hh:mm", "  -  ", the end "hh:mm", eight blanks and
// the length (at least two digits).
std::string SegmentLine(int start, int end, std::string_view length);
// The line of a stored segment (its length HoursToClock of its hours).
std::string StoredSegmentLine(int start, int end, int hours);
// A line read back into a segment: start and end from the hh and mm positions (an end of 0 is
// midnight, 2400), hours ClockToHours of the length. Values that do not fit 16 bits give nullopt.
struct Segment {
    std::int16_t start = 0, end = 0, hours = 0;
};
std::optional<Segment> SegmentOfLine(std::string_view line);

// The entry of a pattern in the chooser: the number right-aligned in 4, two blanks, the calendar
// key padded with full-width blanks to 3 characters, the memo key padded to 2.
std::string PatternEntry(int patternNo, const records::KinmuRecord& r);

// The checks of 追加 on the three segment boxes (start, end, minutes) with `lines` segments in the
// list. `title` and `message` are empty when the segment may be added; `silent` when a value does
// not fit 16 bits (nothing is added and nothing shown).
struct [[nodiscard]] SegmentCheck {
    bool silent = false;
    std::string title, message;
    int start = 0, end = 0, minutes = 0;
    bool ok() const { return !silent && message.empty(); }
};
SegmentCheck CheckSegment(int lines, std::string_view start, std::string_view end, std::string_view minutes);

}  // namespace admin
