/*
 * Turns the layout editor's field text and pointer positions into the numbers the window applies:
 * whole and snapped twips, a checked seat count and move unit, the places of a dragged seat or a
 * dragged selection, and the seats the rubber band covers. None of these functions keeps state.
 * Both drags go through SnapTwips, so a single seat and a group land on the same grid.
 */
#include "admin/SeatLayout.h"

#include <limits>
#include <utility>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "admin/AdminSession.h"

namespace admin {

std::int64_t WholeTwips(double v) {
    double r = text::RoundHalfEven(v);
    // Casting a value outside the int64 range, or NaN, is undefined. Such values are clamped to a
    // quarter of that range instead. NaN fails both comparisons and is not > 0, so it takes the
    // negative bound.
    if (!(r > -9.0e18 && r < 9.0e18)) return r > 0 ? std::numeric_limits<std::int64_t>::max() / 4
                                                   : std::numeric_limits<std::int64_t>::min() / 4;
    return static_cast<std::int64_t>(r);
}

// Integer division truncates toward zero, so 437 with unit 100 gives 400, and -37 gives 0. A
// negative unit gives the same result as its magnitude. The unit must not be 0; MoveUnitIn never
// returns 0.
std::int64_t SnapTwips(double raw, std::int64_t unit) { return unit * (WholeTwips(raw) / unit); }

std::optional<std::int32_t> SeatCountIn(std::string_view field) {
    if (!text::IsNumeric(field)) return std::nullopt;
    // The range check runs after rounding: "0.4" rounds to 0 and is refused, and "300.5" rounds to
    // the even 300 and is accepted.
    double v = text::RoundHalfEven(text::Val(field));
    if (v < 1 || v > SeatTotal) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::int32_t MoveUnitIn(std::string_view field) {
    double u = text::RoundHalfEven(text::Val(field));
    // The negated range test also catches NaN. For example, "0.5" rounds to the even 0 and falls
    // back to unit 1.
    if (u == 0 || !(u >= -32768 && u <= 32767)) return 1;
    return static_cast<std::int32_t>(u);
}

std::optional<SeatPlace> DragSeatTo(int index, double captionLeft, double captionTop, double x, double y,
                                    std::int64_t unit, double canvasWidth, double canvasHeight) {
    // Example: captionTop 1000 and y 300 give a raw 1100, which snaps to 1100 with unit 100. With
    // canvasHeight 1300, 1100 + 255 exceeds it, so no place is returned.
    const std::int64_t top = SnapTwips(y + captionTop - 200, unit);
    const std::int64_t left = SnapTwips(x + captionLeft - 150, unit);
    if (left < 0 || top < 0 || left + SeatEdge > canvasWidth || top + SeatEdge > canvasHeight) return std::nullopt;
    return SeatPlace{index, static_cast<double>(top), static_cast<double>(left)};
}

std::vector<SeatPlace> DragSelectionTo(const GroupDrag& group, double x, double y, std::int64_t unit,
                                       double canvasWidth, double canvasHeight) {
    const auto seats = static_cast<int>(group.captions.size());
    // A band that selected nothing leaves both indices at -1, so the drag gives no places.
    if (group.topmost < 0 || group.leftmost < 0 || group.topmost >= seats || group.leftmost >= seats) return {};
    const double rawTop = y + group.captions[static_cast<std::size_t>(group.topmost)].Top - 200;
    const double rawLeft = x + group.captions[static_cast<std::size_t>(group.leftmost)].Left - 150;
    // The raw values are tested as well because snapping truncates toward zero: a raw -37 with
    // unit 100 snaps to 0 and would pass alone. All selected seats move by one offset, so when
    // topmost and leftmost hold the smallest Top and Left, no other seat can cross the top or left
    // edge.
    if (rawTop < 0 || SnapTwips(rawTop, unit) < 0 || rawLeft < 0 || SnapTwips(rawLeft, unit) < 0) return {};

    std::vector<SeatPlace> places;
    for (std::size_t i = 0; i < group.captions.size(); ++i) {
        if (!group.selected[i]) continue;
        const std::int64_t top = SnapTwips(y + group.captions[i].Top - 200, unit);
        const std::int64_t left = SnapTwips(x + group.captions[i].Left - 150, unit);
        // One seat beyond the right or bottom edge drops the places already built, and the whole
        // move is refused.
        if (left + SeatEdge > canvasWidth || top + SeatEdge > canvasHeight) return {};
        places.push_back({static_cast<int>(i), static_cast<double>(top), static_cast<double>(left)});
    }
    return places;
}

ui::Rect BandBetween(double anchorX, double anchorY, double x, double y) {
    // Each side runs from the smaller of anchor and pointer, as long as they lie apart.
    auto span = [](double anchor, double p) { return p >= anchor ? std::pair{anchor, p - anchor} : std::pair{p, anchor - p}; };
    const auto [top, height] = span(anchorY, y);
    const auto [left, width] = span(anchorX, x);
    return ui::Rect{left, top, width, height};
}

BandSelection SeatsInBand(const std::vector<ui::Rect>& boxes, const ui::Rect& band) {
    BandSelection out;
    // The strict < keeps the first seat on a tie. A seat whose box lies at 100000 or beyond is
    // still selected, but is never named topmost or leftmost.
    double minTop = 100000, minLeft = 100000;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ui::Rect& box = boxes[i];
        if (box.Left < band.Left || box.Left > band.Left + band.Width || box.Top < band.Top ||
            box.Top > band.Top + band.Height)
            continue;
        const int seat = static_cast<int>(i);
        out.seats.push_back(seat);
        if (box.Top < minTop) {
            minTop = box.Top;
            out.topmost = seat;
        }
        if (box.Left < minLeft) {
            minLeft = box.Left;
            out.leftmost = seat;
        }
    }
    return out;
}

}  // namespace admin
