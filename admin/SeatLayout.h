#pragma once
// The rules of the layout editor on the main window: the numbers its fields take, where a dragged
// seat or a dragged selection goes, and which seats the rubber band selects. Positions are twips on
// the canvas; the window puts the outcomes on its seats.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/types.h"

namespace admin {

// Whole twips: the nearest whole number, a half to the even neighbour.
[[nodiscard]] std::int64_t WholeTwips(double v);
// The value snapped down to the move unit, toward zero.
[[nodiscard]] std::int64_t SnapTwips(double raw, std::int64_t unit);

// A seat count typed into the 座席数 field: the whole text is a number, and the number at its start
// (a comma ends it) rounds to 1 to 300.
[[nodiscard]] std::optional<std::int32_t> SeatCountIn(std::string_view field);
// The move unit typed into the 移動単位 field. A unit of 0, no number or one beyond 16 bits cannot
// serve as a grid: the seat then follows the pointer twip by twip (unit 1).
[[nodiscard]] std::int32_t MoveUnitIn(std::string_view field);

// The smallest part of a seat that must stay on the canvas.
inline constexpr double SeatEdge = 255;

struct SeatPlace {
    int index = 0;
    double top = 0, left = 0;
};

// A seat dragged alone: the pointer at (x, y) on its caption, whose corner is at captionLeft,
// captionTop. No place when the seat would leave the canvas.
[[nodiscard]] std::optional<SeatPlace> DragSeatTo(int index, double captionLeft, double captionTop, double x, double y,
                                                  std::int64_t unit, double canvasWidth, double canvasHeight);

// The selected seats dragged as a group: every selected caption (captions[i], selected[i]) moves by
// the same pointer offset, each snapped on its own. The topmost and leftmost selected seats must
// stay at or below and right of the canvas's corner; the move is refused as a whole (no places)
// when one seat would leave the canvas on the right or at the bottom.
struct GroupDrag {
    const std::vector<ui::Rect>& captions;
    const std::vector<bool>& selected;
    int topmost = -1, leftmost = -1;
};
[[nodiscard]] std::vector<SeatPlace> DragSelectionTo(const GroupDrag& group, double x, double y, std::int64_t unit,
                                                     double canvasWidth, double canvasHeight);

// The rubber band from its anchor to the pointer.
[[nodiscard]] ui::Rect BandBetween(double anchorX, double anchorY, double x, double y);

// The seats whose box corner lies in the band (edges included), with the topmost and the leftmost
// of them (the first one on a tie; -1 when none).
struct BandSelection {
    std::vector<int> seats;
    int topmost = -1, leftmost = -1;
};
[[nodiscard]] BandSelection SeatsInBand(const std::vector<ui::Rect>& boxes, const ui::Rect& band);

}  // namespace admin
