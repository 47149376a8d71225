/*
 * Maps the settings record's seat rectangles and canvas size to screen geometry. ChartExtent swaps
 * width and height for the turned orientations, PlaceSeat mirrors a seat's unscaled rectangle into
 * the orientation and scales it, and ScrollMaximum turns a scaled extent minus a view size into a
 * 16-bit range. LayoutSeats applies these to the shown seats, ArrangeView sizes the view and its
 * bars from the client area, and ChartZoom vets a zoom against the scroll limit.
 */
#include "board/chart/ChartLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/numbers.h"

namespace board {

bool IsTurned(int orientation) { return orientation == OrientRight || orientation == OrientLeft; }

// Computed in float and widened later, so 110 yields the float nearest 1.1, not the double; 75,
// 125, 150 and 175 come out exact.
float ZoomFactor(std::int32_t zoomPercent) { return static_cast<float>(zoomPercent) / 100.0f; }

Extent ChartExtent(const records::AlldataRecord& settings, int orientation) {
    if (IsTurned(orientation)) return {settings.ChartHeight, settings.ChartWidth};
    return {settings.ChartWidth, settings.ChartHeight};
}

namespace {

ChartRect Scaled(double z, double top, double left, double height, double width) {
    return {z * top, z * left, z * height, z * width};
}

}  // namespace

SeatPlace PlaceSeat(const records::AlldataRecord& settings, int index, int orientation, std::int32_t zoomPercent) {
    const double z = ZoomFactor(zoomPercent);
    const double T = settings.SeatTop[index], L = settings.SeatLeft[index];
    const double H = settings.SeatHeight[index], W = settings.SeatWidth[index];
    const double CH = settings.ChartHeight, CW = settings.ChartWidth;
    const double inset = LabelInset;
    // A box narrower than the default seat is drawn 5 twips further left where the plan's right
    // edge becomes the left one; its label keeps the unshifted position.
    const double narrowShift = W < DefaultSeatWidth ? 5 : 0;

    SeatPlace p;
    switch (orientation) {
    case OrientDown:
        // Down mirrors both axes: ChartHeight 3000, SeatTop 500 and height 375 give an unscaled
        // box top of 3000 − 500 − 375 = 2125.
        p.box = Scaled(z, CH - T - H, CW - L - W - narrowShift, H, W);
        p.label = Scaled(z, CH - T - H + inset, CW - L - W + inset, H - inset, W - inset);
        break;
    case OrientRight:
        // Right swaps height and width and takes the seat's left as its top; box and label share
        // one left edge, so only the label's top and height are inset.
        p.box = Scaled(z, L, CH - T - H - inset, W, H);
        p.label = Scaled(z, L + inset, CH - T - H - inset, W - inset, H);
        break;
    case OrientLeft:
        p.box = Scaled(z, CW - L - W - narrowShift, T, W, H);
        p.label = Scaled(z, CW - L - W + inset, T, W - inset, H);
        break;
    default:
        p.box = Scaled(z, T, L, H, W);
        p.label = Scaled(z, T + inset, L + inset, H - inset, W - inset);
        break;
    }
    // Down skips this test, so its seats keep the default onCanvas of true.
    if (orientation != OrientDown) {
        const Extent e = ChartExtent(settings, orientation);
        p.onCanvas = p.box.top < z * e.vertical && p.box.left < z * e.horizontal;
    }
    return p;
}

// Zoom 125, extent 20000 and view 10000 give 1.25 × 20000 − 10000 = 15000; a canvas smaller than
// the view gives a negative value, which ArrangeView reads as no bar needed.
std::int16_t ScrollMaximum(std::int32_t extent, std::int32_t zoomPercent, double viewSize) {
    const double range = text::RoundHalfEven(static_cast<double>(ZoomFactor(zoomPercent)) * extent - viewSize);
    return static_cast<std::int16_t>(std::clamp(range, -32768.0, static_cast<double>(ScrollLimit)));
}

ChartLayout LayoutSeats(const records::AlldataRecord& settings, int orientation, std::int32_t zoomPercent,
                        double viewHeight, double viewWidth) {
    ChartLayout layout;
    layout.seatCount = records::SeatsShown(settings);
    const Extent e = ChartExtent(settings, orientation);
    layout.hMax = ScrollMaximum(e.horizontal, zoomPercent, viewWidth);
    layout.vMax = ScrollMaximum(e.vertical, zoomPercent, viewHeight);
    // The view starts where the plan's top left corner lies on the screen.
    layout.hValue = orientation == OrientDown || orientation == OrientRight ? layout.hMax : 0;
    layout.vValue = orientation == OrientDown || orientation == OrientLeft ? layout.vMax : 0;
    for (int i = 0; i < layout.seatCount; ++i) layout.seats[i] = PlaceSeat(settings, i, orientation, zoomPercent);
    return layout;
}

std::optional<ViewArrangement> ArrangeView(const records::AlldataRecord& settings, int orientation,
                                           std::int32_t zoomPercent, double clientHeight, double clientWidth) {
    // The minima equal ViewTop plus the bottom margin and ViewLeft plus the right margin, so any
    // area that would leave the view zero or negative size is refused.
    if (clientHeight <= MinClientHeight || clientWidth <= MinClientWidth) return std::nullopt;
    ViewArrangement a;
    // A client area 6000 high and 10000 wide gives a view 6000 − 600 − 250 = 5150 high and 10000 −
    // 1920 − 250 = 7830 wide.
    a.view = {ViewTop, ViewLeft, clientHeight - ViewTop - ViewMarginBottom, clientWidth - ViewLeft - ViewMarginRight};
    const Extent e = ChartExtent(settings, orientation);

    auto bar = [&](double top, double left, double length, std::int32_t extent, double viewSize) {
        ScrollBarPlace b;
        b.top = top;
        b.left = left;
        b.length = length;
        b.max = ScrollMaximum(extent, zoomPercent, viewSize);
        // A range of exactly 0, a canvas as large as the view, still shows the bar.
        b.visible = b.max >= 0;
        if (!b.visible) b.max = 0;
        return b;
    };
    a.hScroll = bar(a.view.height + ViewTop, ViewLeft, a.view.width, e.horizontal, a.view.width);
    a.vScroll = bar(ViewTop, a.view.width + ViewLeft, a.view.height, e.vertical, a.view.height);
    a.cornerVisible = a.hScroll.visible || a.vScroll.visible;
    a.cornerTop = a.view.height + ViewTop;
    a.cornerLeft = a.view.width + ViewLeft;
    return a;
}

bool ZoomFitsWidth(const records::AlldataRecord& settings, std::int32_t zoomPercent, double viewWidth) {
    const double overhang = static_cast<double>(ZoomFactor(zoomPercent)) * settings.ChartWidth - viewWidth;
    return std::isfinite(overhang) && overhang <= ScrollLimit;
}

std::int16_t ChartZoom(const records::AlldataRecord& settings, int orientation, std::int16_t zoomPercent,
                       double viewHeight, double viewWidth) {
    // ChartWidth 25000 at zoom 200 against a view 7830 wide overhangs by 42170, beyond 32767, so
    // 100 is returned, and that 100 is not itself tested.
    if (!ZoomFitsWidth(settings, zoomPercent, viewWidth)) return 100;
    const Extent e = ChartExtent(settings, orientation);
    const double z = ZoomFactor(zoomPercent);
    if (z * e.horizontal - viewWidth > ScrollLimit || z * e.vertical - viewHeight > ScrollLimit) return 100;
    return zoomPercent;
}

}  // namespace board
