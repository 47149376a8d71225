/*
 * Turns the time-entry panel's mouse and list input into a picked time and the prefixed Combo1
 * text. ClockDial and TimeBar keep the hovered and chosen positions between events; their MouseUp
 * yields a PickedTime that PutTimeIntoMemo turns into a prefix in front of the base text. The face
 * geometry, pointer snapping and the bar's 100-twip grid are computed here without other state.
 */
#include "board/status/TimeEntryPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"

namespace board {

namespace {

// "～", the two numbers with the separator, widened, and a full-width blank.
std::string Prefix(int first, std::string_view separator, int second) {
    return "～" + text::ToWide(text::Format(first, "00") + std::string(separator) + text::Format(second, "00")) + "　";
}

long long IntDiv(double a, long long b) { return static_cast<long long>(text::RoundHalfEven(a)) / b; }

}  // namespace

int TimeEntryKindOf(std::int16_t stored) { return stored >= ClockKind && stored <= ListKind ? stored : ListKind; }

std::string TimePrefix(int hour, int minute) { return Prefix(hour, ":", minute); }

std::string DatePrefix(int month, int day) { return Prefix(month, "/", day); }

bool StartsWithTimePrefix(std::string_view text) {
    const std::string fourth = text::Mid(text, 4, 1);
    return text::Left(text, 1) == "～" && (fourth == "：" || fourth == "／");
}

PrefixedText PutPrefixIntoMemo(std::string_view prefix, std::string_view baseText) {
    const std::string base = StartsWithTimePrefix(baseText) ? text::Mid(baseText, PrefixLength + 1) : std::string(baseText);
    PrefixedText r;
    r.text = std::string(prefix) + base;
    r.selStart = PrefixLength;
    r.selLength = text::Len(r.text) - std::min(text::Len(r.text), PrefixLength);
    return r;
}

PrefixedText PutTimeIntoMemo(std::string_view baseText, int hour, int minute) {
    return PutPrefixIntoMemo(TimePrefix(hour, minute), baseText);
}

// ---- the clock face ----

ClockFace ClockFaceOf(double innerWidth, double innerHeight) {
    ClockFace face;
    face.centreX = static_cast<int>(text::RoundHalfEven(innerWidth / 2));
    face.centreY = static_cast<int>(text::RoundHalfEven(innerHeight / 2));
    // The radius keeps a 50-twip margin inside the smaller half-size; a 3000 by 2000 box gives
    // centre (1500, 1000) and radius 855.
    face.radius = static_cast<int>(text::RoundHalfEven(0.9 * (std::min(face.centreX, face.centreY) - 50)));
    return face;
}

std::optional<ClockPointer> PointerOnFace(const ClockFace& face, double x, double y) {
    const double dx = x - face.centreX, dy = y - face.centreY;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d > face.radius || d == 0) return std::nullopt;
    ClockPointer p;
    p.half = d > face.radius / 2 ? FaceHalf::Afternoon : FaceHalf::Morning;
    // Clockwise from 12 o'clock; y grows downwards.
    double angle = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    // Rounds to the nearest multiple of 7.5 degrees: 95 gives 9875 / 750 = 13, so 97.5; an angle
    // just past 12 o'clock such as 2 gives 0, turned into 360 below.
    p.angle = static_cast<double>(IntDiv((angle + 3.75) * 100, 750)) * 7.5;
    if (p.angle <= 0) p.angle = 360;
    return p;
}

PickedTime TimeOfClockHand(double angle, FaceHalf half) {
    // A full turn is 720 minutes, so minutes are angle × 2: 97.5 gives 195, 3:15 on the inner face
    // and 15:15 on the ring; 360 gives 12:00 or 24:00.
    const int minutes = static_cast<int>(text::RoundHalfEven(angle * 2));
    return {minutes / 60 + (half == FaceHalf::Afternoon ? 12 : 0), minutes % 60};
}

TwipPoint ClockHandEnd(const ClockFace& face, double angle) {
    // Converts clockwise-from-12 into the usual counter-clockwise angle from 3 o'clock; y is
    // subtracted since twips grow downwards, so angle 90 gives (centreX + radius, centreY).
    const double r = (360 - angle + 90) * 3.141592 / 180;
    return {face.centreX + std::cos(r) * face.radius, face.centreY - std::sin(r) * face.radius};
}

void ClockDial::Reset() {
    HoverAngle = ChosenAngle = -1;
    HoverHalf = ChosenHalf = FaceHalf::Morning;
}

bool ClockDial::MouseMove(const ClockFace& face, double x, double y) {
    const std::optional<ClockPointer> p = PointerOnFace(face, x, y);
    if (!p || (p->half == HoverHalf && p->angle == HoverAngle)) return false;
    HoverAngle = p->angle;
    HoverHalf = p->half;
    return true;
}

std::optional<PickedTime> ClockDial::MouseUp(const ClockFace& face, double x, double y) {
    if (!PointerOnFace(face, x, y)) return std::nullopt;
    // The hand under the click, also when no pointer movement came before it.
    MouseMove(face, x, y);
    ChosenAngle = HoverAngle;
    ChosenHalf = HoverHalf;
    return TimeOfClockHand(ChosenAngle, ChosenHalf);
}

// ---- the time bar ----

std::int32_t SnapOnBar(double x) {
    x = std::clamp(x, 0.0, BarLength);
    // x = 149 gives 199 / 100 = 1, so 100; x = 4780 gives 4800.
    return static_cast<std::int32_t>(IntDiv(x + 50, 100) * 100);
}

void TimeBar::Reset() {
    BarHoverX = BarChosenX = 0;
    BarHoverIndex = BarChosenIndex = -1;
}

void TimeBar::MouseMove(int bar, double x) {
    BarHoverX = SnapOnBar(x);
    BarHoverIndex = static_cast<std::int16_t>(bar);
}

PickedTime TimeBar::MouseUp(int bar, double x) {
    BarChosenX = SnapOnBar(x);
    BarChosenIndex = static_cast<std::int16_t>(bar);
    // 400 twips an hour and 100 twips a quarter: x = 1700 gives 4:15 on bar 0 and 16:15 on bar 1;
    // the bar's end, 4800, gives 12:00 or 24:00.
    return {BarChosenX / 400 + (bar == 1 ? 12 : 0), (BarChosenX % 400) / 100 * 15};
}

// ---- the lists ----

std::vector<std::string> HourItems(double now) {
    std::vector<std::string> items;
    const int hour = text::Hour(now);
    for (int k = 0; k <= 24; ++k) items.push_back(" " + text::Format(hour + k, "00"));
    return items;
}

PickedTime TimeOfItems(std::string_view hourItem, std::string_view minuteItem) {
    return {static_cast<int>(text::Val(hourItem)), static_cast<int>(text::Val(minuteItem))};
}

}  // namespace board
