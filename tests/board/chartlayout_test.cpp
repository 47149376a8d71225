// The seat chart's geometry: places per orientation and zoom, scroll ranges, the view in the
// client area and the zoom fall-back.
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/chart/ChartLayout.h"
#include "board/chart/SeatChart.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::ChartRect;

// A chart of 15000 × 5000 twips with seat 1 at top 1000, left 2000, 600 high and 900 wide.
records::AlldataRecord OneSeatChart(std::int32_t width = 900) {
    records::AlldataRecord r;
    r.SeatCount = 1;
    r.ChartHeight = 5000;
    r.ChartWidth = 15000;
    r.SeatTop[0] = 1000;
    r.SeatLeft[0] = 2000;
    r.SeatHeight[0] = 600;
    r.SeatWidth[0] = width;
    return r;
}

ChartRect Times(double z, ChartRect r) { return {z * r.top, z * r.left, z * r.height, z * r.width}; }

TEST(ChartLayout, BoxAndLabelPerOrientationAndZoom) {
    struct Case {
        int orientation;
        ChartRect box, label;
    };
    const records::AlldataRecord chart = OneSeatChart();
    for (std::int32_t zoom : {100, 150, 75}) {
        const double z = zoom / 100.0;
        for (const Case& c : std::initializer_list<Case>{
                 {board::OrientUp, {1000, 2000, 600, 900}, {1075, 2075, 525, 825}},
                 {board::OrientDown, {3400, 12100, 600, 900}, {3475, 12175, 525, 825}},
                 {board::OrientRight, {2000, 3325, 900, 600}, {2075, 3325, 825, 600}},
                 {board::OrientLeft, {12100, 1000, 900, 600}, {12175, 1000, 825, 600}},
             }) {
            const board::SeatPlace p = board::PlaceSeat(chart, 0, c.orientation, zoom);
            EXPECT_EQ(p.box, Times(z, c.box)) << c.orientation << " " << zoom;
            EXPECT_EQ(p.label, Times(z, c.label)) << c.orientation << " " << zoom;
            EXPECT_TRUE(p.onCanvas);
        }
    }
}

// A seat narrower than the default seat is drawn 5 twips further left where the plan's right edge
// becomes the left one (down, and the top of the orientation left); its label is not shifted.
TEST(ChartLayout, NarrowSeatShiftsItsBoxAlone) {
    struct Case {
        std::int32_t width;
        int orientation;
        double boxLeftOrTop, labelLeftOrTop;
    };
    for (const Case& c : std::initializer_list<Case>{
             {374, board::OrientDown, 15000 - 2000 - 379, 15000 - 2000 - 299},
             {375, board::OrientDown, 15000 - 2000 - 375, 15000 - 2000 - 300},
             {374, board::OrientLeft, 15000 - 2000 - 379, 15000 - 2000 - 299},
             {375, board::OrientLeft, 15000 - 2000 - 375, 15000 - 2000 - 300},
         }) {
        const board::SeatPlace p = board::PlaceSeat(OneSeatChart(c.width), 0, c.orientation, 200);
        const bool down = c.orientation == board::OrientDown;
        EXPECT_EQ(down ? p.box.left : p.box.top, 2 * c.boxLeftOrTop) << c.width << " " << c.orientation;
        EXPECT_EQ(down ? p.label.left : p.label.top, 2 * c.labelLeftOrTop) << c.width << " " << c.orientation;
    }
}

TEST(ChartLayout, SeatBeyondTheCanvasIsOffItExceptUpsideDown) {
    records::AlldataRecord chart = OneSeatChart();
    chart.SeatTop[0] = 5200;   // below the plan's bottom edge
    EXPECT_FALSE(board::PlaceSeat(chart, 0, board::OrientUp, 100).onCanvas);
    EXPECT_TRUE(board::PlaceSeat(chart, 0, board::OrientDown, 100).onCanvas);
    chart.SeatTop[0] = 1000;
    chart.SeatLeft[0] = 15100;   // right of the plan: below the canvas turned to the right
    EXPECT_FALSE(board::PlaceSeat(chart, 0, board::OrientRight, 100).onCanvas);
    EXPECT_FALSE(board::PlaceSeat(chart, 0, board::OrientUp, 100).onCanvas);
}

TEST(ChartLayout, ScrollRangesAndStartValuesPerOrientation) {
    struct Case {
        int orientation;
        std::int16_t hMax, vMax;
        std::int32_t hValue, vValue;
    };
    const records::AlldataRecord chart = OneSeatChart();   // 15000 × 5000; view 3000 high, 8000 wide; 200 %
    for (const Case& c : std::initializer_list<Case>{
             {board::OrientUp, 22000, 7000, 0, 0},
             {board::OrientDown, 22000, 7000, 22000, 7000},
             {board::OrientRight, 2000, 27000, 2000, 0},
             {board::OrientLeft, 2000, 27000, 0, 27000},
         }) {
        const board::ChartLayout l = board::LayoutSeats(chart, c.orientation, 200, 3000, 8000);
        EXPECT_EQ(l.hMax, c.hMax) << c.orientation;
        EXPECT_EQ(l.vMax, c.vMax) << c.orientation;
        EXPECT_EQ(l.hValue, c.hValue) << c.orientation;
        EXPECT_EQ(l.vValue, c.vValue) << c.orientation;
    }
}

TEST(ChartLayout, ScrollMaximumRoundsHalfToEvenAndStaysInItsRange) {
    EXPECT_EQ(board::ScrollMaximum(15000, 100, 8000.5), 7000);     // 6999.5
    EXPECT_EQ(board::ScrollMaximum(15000, 100, 7999.5), 7000);     // 7000.5
    EXPECT_EQ(board::ScrollMaximum(35000, 200, 2000), 32767);      // 68000 cannot be held
    EXPECT_EQ(board::ScrollMaximum(5000, 100, 9000), -4000);
}

TEST(ChartLayout, ViewAndScrollBarsInTheClientArea) {
    const records::AlldataRecord chart = OneSeatChart();   // 15000 × 5000 at 100 %
    EXPECT_FALSE(board::ArrangeView(chart, board::OrientUp, 100, 850, 20000));
    EXPECT_FALSE(board::ArrangeView(chart, board::OrientUp, 100, 6000, 2170));

    // A view wider than the canvas: the horizontal bar is hidden with maximum 0, the corner button
    // shows while the vertical bar does.
    std::optional<board::ViewArrangement> a = board::ArrangeView(chart, board::OrientUp, 100, 5000, 20000);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->view, (ChartRect{600, 1920, 4150, 17830}));
    EXPECT_FALSE(a->hScroll.visible);
    EXPECT_EQ(a->hScroll.max, 0);
    EXPECT_EQ(a->hScroll.top, 4750);
    EXPECT_EQ(a->hScroll.length, 17830);
    EXPECT_TRUE(a->vScroll.visible);
    EXPECT_EQ(a->vScroll.max, 850);
    EXPECT_EQ(a->vScroll.left, 19750);
    EXPECT_EQ(a->vScroll.length, 4150);
    EXPECT_TRUE(a->cornerVisible);
    EXPECT_EQ(a->cornerTop, 4750);
    EXPECT_EQ(a->cornerLeft, 19750);

    a = board::ArrangeView(chart, board::OrientUp, 100, 7000, 20000);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->vScroll.visible);
    EXPECT_FALSE(a->cornerVisible);
}

TEST(ChartLayout, ZoomFallsBackTo100) {
    struct Case {
        std::int32_t chartHeight, chartWidth;
        int orientation;
        double viewHeight, viewWidth;
        std::int16_t zoom, shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {5000, 15000, board::OrientUp, 3000, 8000, 200, 200},     // horizontal range 22000
             {5000, 20000, board::OrientUp, 3000, 6000, 200, 100},     // 34000 beyond the limit
             {5000, 20000, board::OrientRight, 3000, 6000, 200, 100},  // the width test in every orientation
             {5000, 20000, board::OrientUp, 3000, 8000, 200, 200},     // 32000 fits
             {35000, 5000, board::OrientUp, 3000, 8000, 200, 100},     // vertical range 67000
             {5000, 35000, board::OrientLeft, 3000, 40000, 200, 100},  // turned: 70000 down the screen
         }) {
        records::AlldataRecord r;
        r.ChartHeight = c.chartHeight;
        r.ChartWidth = c.chartWidth;
        EXPECT_EQ(board::ChartZoom(r, c.orientation, c.zoom, c.viewHeight, c.viewWidth), c.shown)
            << c.chartHeight << "x" << c.chartWidth << " " << c.orientation;
    }
}

// Visibility follows the place and the data at every layout: a seat off the canvas in one
// orientation shows again in another.
TEST(ChartLayout, SeatOffTheCanvasComesBackInAnotherOrientation) {
    records::AlldataRecord r = OneSeatChart();
    r.SeatTop[0] = 5200;
    board::SeatChart chart;
    chart.Layout(r, board::OrientUp, 100, 3000, 8000);
    EXPECT_FALSE(chart.Visible(0));
    chart.Layout(r, board::OrientDown, 100, 3000, 8000);
    EXPECT_TRUE(chart.Visible(0));
    chart.Layout(r, board::OrientUp, 100, 3000, 8000);
    EXPECT_FALSE(chart.Visible(0));
    EXPECT_FALSE(chart.Visible(1));   // beyond the seat count
}

}  // namespace
}  // namespace boardtest
