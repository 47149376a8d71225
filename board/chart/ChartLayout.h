#pragma once
// The seat chart's geometry: where each seat box and name label lies on the canvas in each of the
// four orientations at a zoom, the scroll ranges the scaled canvas needs, and how the view, its
// scroll bars and the corner button fill the board window's client area. All in twips; the seat
// positions and sizes of the settings record are twips of the unscaled canvas.
#include <array>
#include <cstdint>
#include <optional>

#include "shared/records/alldata.h"

namespace board {

// ChartOrientation: 0 up (the plan as drawn), 1 down (turned by 180 degrees), 2 right (turned
// clockwise, the plan's top edge at the right), 3 left (turned counter-clockwise).
enum Orientation : std::int16_t { OrientUp = 0, OrientDown = 1, OrientRight = 2, OrientLeft = 3 };
bool IsTurned(int orientation);

struct ChartRect {
    double top = 0, left = 0, height = 0, width = 0;
    friend bool operator==(const ChartRect&, const ChartRect&) = default;
};

// The place of one seat: its box and its name label, scaled; onCanvas is false when the box starts
// beyond the scaled canvas (the orientation down makes no such test).
struct SeatPlace {
    ChartRect box, label;
    bool onCanvas = true;
    friend bool operator==(const SeatPlace&, const SeatPlace&) = default;
};

// The view's top left corner in the window's client area, and the space the bars take.
inline constexpr double ViewTop = 600;
inline constexpr double ViewLeft = 1920;
inline constexpr double ViewMarginBottom = 250;
inline constexpr double ViewMarginRight = 250;
// The smallest client area (exclusive) below which the view is not arranged.
inline constexpr double MinClientHeight = 850;
inline constexpr double MinClientWidth = 2170;
// The default seat width; a narrower box is drawn 5 twips further left when the chart is turned
// upside down or to the left.
inline constexpr std::int32_t DefaultSeatWidth = 375;
// The inset of a name label inside its box.
inline constexpr std::int32_t LabelInset = 75;
// The largest value a scroll bar holds.
inline constexpr std::int32_t ScrollLimit = 32767;

// The zoom factor of a percentage, in single precision.
float ZoomFactor(std::int32_t zoomPercent);

// The canvas extent across the screen (horizontal) and down it (vertical) in an orientation,
// unscaled: the turned orientations swap ChartWidth and ChartHeight.
struct Extent {
    std::int32_t horizontal = 0, vertical = 0;
};
Extent ChartExtent(const records::AlldataRecord& settings, int orientation);

// The place of seat index i (0 .. 299) in an orientation at a zoom.
SeatPlace PlaceSeat(const records::AlldataRecord& settings, int index, int orientation, std::int32_t zoomPercent);

// A scroll bar's maximum: zoom × extent − view size, rounded half to even, held within the 16-bit
// range of a scroll bar (a canvas that would need more cannot be scrolled beyond the limit).
std::int16_t ScrollMaximum(std::int32_t extent, std::int32_t zoomPercent, double viewSize);

// What a layout procedure leaves: the places of seats 0 .. SeatCount − 1 (others are not laid out),
// both scroll maxima and the scroll values the orientation starts with.
struct ChartLayout {
    std::array<SeatPlace, 300> seats{};
    int seatCount = 0;
    std::int16_t hMax = 0, vMax = 0;
    std::int32_t hValue = 0, vValue = 0;
};
// viewHeight and viewWidth: the size of the view (Frame1).
ChartLayout LayoutSeats(const records::AlldataRecord& settings, int orientation, std::int32_t zoomPercent,
                        double viewHeight, double viewWidth);

// The view, its scroll bars and the corner button for a client area (Form_Resize). A bar whose
// range would be negative is hidden with maximum 0; the corner button shows while a bar does.
struct ScrollBarPlace {
    double top = 0, left = 0;
    double length = 0;              // the width of the horizontal bar, the height of the vertical one
    std::int16_t max = 0;
    bool visible = false;
};
struct ViewArrangement {
    ChartRect view;                 // Frame1
    ScrollBarPlace hScroll, vScroll;
    bool cornerVisible = false;     // DAMMY
    double cornerTop = 0, cornerLeft = 0;
};
// nullopt when the client area is too small: the view and bars keep their previous size and the
// chart is not refreshed.
std::optional<ViewArrangement> ArrangeView(const records::AlldataRecord& settings, int orientation,
                                           std::int32_t zoomPercent, double clientHeight, double clientWidth);

// The width test of a zoom: false when zoom × ChartWidth − view width exceeds the scroll limit
// (whatever the orientation), and the chart falls back to 100 %.
bool ZoomFitsWidth(const records::AlldataRecord& settings, std::int32_t zoomPercent, double viewWidth);

// The zoom the chart is shown at: the zoom asked for, or 100 when it fails the width test or when
// the scaled canvas of the orientation would need a scroll range beyond the limit in either
// direction. The zoom menu applies it to its choice (which stays checked), the start to [BAIRIT]
// and a change of orientation to the zoom in use.
std::int16_t ChartZoom(const records::AlldataRecord& settings, int orientation, std::int16_t zoomPercent,
                       double viewHeight, double viewWidth);

// The zoom menu's items (percent) and the font-size menu's items (points), in menu order.
inline constexpr std::array<std::int16_t, 6> ZoomItems = {75, 100, 125, 150, 175, 200};
inline constexpr std::array<std::int16_t, 9> FontSizeItems = {8, 9, 10, 11, 12, 14, 16, 18, 20};

}  // namespace board
