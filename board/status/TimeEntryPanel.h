#pragma once
// The time-entry panel beside the status-text box: for a status that needs a planned time the user
// picks one on a clock face, on a time bar or from two lists; each pick puts a time prefix
// "～hh：mm　" in front of the entry's default text (a status that needs a period gets the month
// calendar of PeriodCalendar.h instead). Coordinates are twips inside the picture boxes; angles are
// degrees clockwise from 12 o'clock, a full turn being 12 hours.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace board {

// ---- input kinds and panel sizes ----

// The items of cboType; the index is stored in [TIME  ].
inline constexpr std::array<std::string_view, 3> TimeEntryKinds = {"1.アナログ時計形式", "2.時刻バー形式", "3.時刻コンボ形式"};
inline constexpr int ClockKind = 0, BarKind = 1, ListKind = 2;
// The kind the panel opens with for a stored [TIME  ]: one that names no kind gives the lists.
int TimeEntryKindOf(std::int16_t stored);
// The panel while open: its width, its height for each kind and for the calendar.
inline constexpr std::int32_t TimePanelWidth = 5160;
inline constexpr std::array<std::int32_t, 3> TimePanelHeights = {5745, 2025, 1320};
inline constexpr std::int32_t CalendarPanelHeight = 3885;

// ---- the prefix ----

// "～", hour and minute as two full-width digits each with "：" between them, a full-width blank.
std::string TimePrefix(int hour, int minute);
// "～", month and day as two full-width digits each with "／" between them, a full-width blank.
std::string DatePrefix(int month, int day);
inline constexpr std::size_t PrefixLength = 7;

// The text begins with a time or date prefix: character 1 "～" and character 4 "：" or "／".
bool StartsWithTimePrefix(std::string_view text);

// Combo1 after a pick: the prefix followed by the base text without an earlier prefix; the text
// after the prefix is selected (character offsets, 0-based).
struct PrefixedText {
    std::string text;
    std::size_t selStart = PrefixLength;
    std::size_t selLength = 0;
    friend bool operator==(const PrefixedText&, const PrefixedText&) = default;
};
PrefixedText PutPrefixIntoMemo(std::string_view prefix, std::string_view baseText);
// PutTimeIntoMemo.
PrefixedText PutTimeIntoMemo(std::string_view baseText, int hour, int minute);

// A picked time; the hour runs to 24 on the face and the bar and to 47 in the list.
struct PickedTime {
    int hour = 0;
    int minute = 0;
    friend bool operator==(const PickedTime&, const PickedTime&) = default;
};

// ---- the clock face ----

// FaceCentre and FaceRadius of the face pic1 from its inner size.
struct ClockFace {
    int centreX = 0, centreY = 0;
    int radius = 0;
};
ClockFace ClockFaceOf(double innerWidth, double innerHeight);

// The halves of the face: the morning face (the inner disc up to half the radius) and the
// afternoon ring around it.
enum class FaceHalf { Morning, Afternoon };

// The pointer on the face: the snapped angle (a multiple of 7.5 degrees; 12 o'clock is 360, never
// 0) and the half it points into.
struct ClockPointer {
    double angle = 0;
    FaceHalf half = FaceHalf::Morning;
    friend bool operator==(const ClockPointer&, const ClockPointer&) = default;
};
// nullopt outside the face and at its very centre, which points nowhere.
std::optional<ClockPointer> PointerOnFace(const ClockFace& face, double x, double y);
// The time of a hand: the inner face gives 00:15 to 12:00, the ring 12:15 to 24:00.
PickedTime TimeOfClockHand(double angle, FaceHalf half);

struct TwipPoint {
    double x = 0, y = 0;
};
// The outer end of a hand at the angle (DrawClockHand).
TwipPoint ClockHandEnd(const ClockFace& face, double angle);

// The face's state: the hand under the pointer and the hand last clicked; -1 = none.
class ClockDial {
public:
    double HoverAngle = -1, ChosenAngle = -1;
    FaceHalf HoverHalf = FaceHalf::Morning, ChosenHalf = FaceHalf::Morning;

    void Reset();
    // pic1_MouseMove: true when the hover hand changed and the face is to be redrawn.
    bool MouseMove(const ClockFace& face, double x, double y);
    // Pic1_MouseUp: the hand under the click becomes the chosen one and gives the time; nullopt for
    // a click outside the face or at its centre.
    std::optional<PickedTime> MouseUp(const ClockFace& face, double x, double y);
};

// ---- the time bar ----

// Each bar spans 12 hours at 400 twips an hour: bar 0 the hours 0 to 12, bar 1 12 to 24.
inline constexpr double BarLength = 4800;
// A position on a bar snapped to the nearest 100 twips (15 minutes) inside the bar.
std::int32_t SnapOnBar(double x);

class TimeBar {
public:
    std::int32_t BarHoverX = 0, BarChosenX = 0;
    std::int16_t BarHoverIndex = -1, BarChosenIndex = -1;

    void Reset();
    void MouseMove(int bar, double x);
    PickedTime MouseUp(int bar, double x);
};

// ---- the lists ----

// cboTime(0): the 25 hours from the current hour on, " hh", without wrapping at midnight.
std::vector<std::string> HourItems(double now);
// cboTime(1).
inline constexpr std::array<std::string_view, 4> MinuteItems = {" 00", " 15", " 30", " 45"};
// cboTime_Click with an item of each list.
PickedTime TimeOfItems(std::string_view hourItem, std::string_view minuteItem);

}  // namespace board
