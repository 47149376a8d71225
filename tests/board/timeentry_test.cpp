// The time-entry panel: the clock face at every quadrant, on the vertical and at the centre, the
// time bar, the hour and minute lists, and the prefix put in front of the entry's text.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "board/status/TimeEntryPanel.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

// The face pic1: 5055 twips square, centre (2528, 2528), radius 0.9 × (2528 − 50) = 2230.
const board::ClockFace Face = board::ClockFaceOf(5055, 5055);

// A point at the distance from the centre, at the angle clockwise from 12 o'clock.
board::TwipPoint At(double distance, double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    return {Face.centreX + distance * std::sin(r), Face.centreY - distance * std::cos(r)};
}

TEST(ClockFace, Geometry) {
    EXPECT_EQ(Face.centreX, 2528);
    EXPECT_EQ(Face.centreY, 2528);
    EXPECT_EQ(Face.radius, 2230);
    const board::ClockFace wide = board::ClockFaceOf(6001, 4001);
    EXPECT_EQ(wide.centreX, 3000);
    EXPECT_EQ(wide.centreY, 2000);
    EXPECT_EQ(wide.radius, 1755);
}

TEST(ClockFace, PointerAndClickGiveTheTime) {
    constexpr board::FaceHalf AM = board::FaceHalf::Morning, PM = board::FaceHalf::Afternoon;
    struct Case {
        double distance, degrees;
        double angle;
        board::FaceHalf half;
        board::PickedTime time;
    };
    const double inner = 600, ring = 2000;
    for (const Case& c : std::initializer_list<Case>{
             {ring, 0, 360, PM, {24, 0}},       // straight above, on the vertical: no division by zero
             {inner, 0, 360, AM, {12, 0}},
             {inner, 180, 180, AM, {6, 0}},     // straight below
             {ring, 180, 180, PM, {18, 0}},
             {inner, 90, 90, AM, {3, 0}},
             {ring, 90, 90, PM, {15, 0}},
             {inner, 270, 270, AM, {9, 0}},
             {ring, 270, 270, PM, {21, 0}},
             {inner, 45, 45, AM, {1, 30}},      // each quadrant
             {inner, 135, 135, AM, {4, 30}},
             {ring, 225, 225, PM, {19, 30}},
             {ring, 315, 315, PM, {22, 30}},
             {inner, 3, 360, AM, {12, 0}},      // 3 degrees past 12 snaps to 360, not to 7.5
             {ring, 3, 360, PM, {24, 0}},
             {inner, 4, 7.5, AM, {0, 15}},
             {inner, 357, 360, AM, {12, 0}},
             {inner, 352, 352.5, AM, {11, 45}},
             {2229, 100, 97.5, PM, {15, 15}},   // just inside the rim
             {1115, 0, 360, AM, {12, 0}},       // half the radius still belongs to the morning face
             {1116, 0, 360, PM, {24, 0}},
         }) {
        const board::TwipPoint p = At(c.distance, c.degrees);
        const std::optional<board::ClockPointer> pointer = board::PointerOnFace(Face, p.x, p.y);
        ASSERT_TRUE(pointer) << c.distance << " " << c.degrees;
        EXPECT_EQ(pointer->angle, c.angle) << c.distance << " " << c.degrees;
        EXPECT_EQ(pointer->half, c.half) << c.distance << " " << c.degrees;
        board::ClockDial dial;
        EXPECT_TRUE(dial.MouseMove(Face, p.x, p.y));
        EXPECT_FALSE(dial.MouseMove(Face, p.x, p.y));   // same hand: nothing to redraw
        EXPECT_EQ(dial.MouseUp(Face, p.x, p.y), c.time) << c.distance << " " << c.degrees;
        EXPECT_EQ(dial.ChosenAngle, c.angle);
        EXPECT_EQ(dial.ChosenHalf, c.half);
    }
}

TEST(ClockFace, OutsideAndCentreAreIgnored) {
    board::ClockDial dial;
    EXPECT_FALSE(board::PointerOnFace(Face, Face.centreX, Face.centreY));
    EXPECT_FALSE(dial.MouseMove(Face, Face.centreX, Face.centreY));
    EXPECT_EQ(dial.MouseUp(Face, Face.centreX, Face.centreY), std::nullopt);
    EXPECT_EQ(dial.ChosenAngle, -1);
    // A click at exactly the radius counts; one twip further out does not.
    EXPECT_TRUE(dial.MouseUp(Face, Face.centreX, Face.centreY - Face.radius));
    EXPECT_EQ(dial.MouseUp(Face, Face.centreX, Face.centreY - Face.radius - 1), std::nullopt);
    EXPECT_EQ(dial.ChosenAngle, 360);
}

TEST(ClockFace, HandEnds) {
    const board::TwipPoint twelve = board::ClockHandEnd(Face, 360);
    EXPECT_NEAR(twelve.x, Face.centreX, 0.01);
    EXPECT_NEAR(twelve.y, Face.centreY - Face.radius, 0.01);
    const board::TwipPoint three = board::ClockHandEnd(Face, 90);
    EXPECT_NEAR(three.x, Face.centreX + Face.radius, 0.01);
    EXPECT_NEAR(three.y, Face.centreY, 0.01);
}

TEST(TimeBar, Positions) {
    struct Case {
        int bar;
        double x;
        std::int32_t snapped;
        board::PickedTime time;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1, 4790, 4800, {24, 0}},
             {0, 30, 0, {0, 0}},
             {0, -250, 0, {0, 0}},       // released left of the bar's start
             {1, -10, 0, {12, 0}},
             {0, 5200, 4800, {12, 0}},
             {1, 1249, 1200, {15, 0}},
             {1, 1251, 1300, {15, 15}},
             {0, 2150, 2200, {5, 30}},   // 2150 + 50 = 2200
             {0, 350, 400, {1, 0}},
         }) {
        board::TimeBar bar;
        bar.MouseMove(c.bar, c.x);
        EXPECT_EQ(bar.BarHoverX, c.snapped) << c.x;
        EXPECT_EQ(bar.BarHoverIndex, c.bar);
        EXPECT_EQ(bar.MouseUp(c.bar, c.x), c.time) << c.bar << " " << c.x;
        EXPECT_EQ(bar.BarChosenX, c.snapped);
        EXPECT_EQ(bar.BarChosenIndex, c.bar);
    }
}

TEST(TimeLists, HoursRunOnPastMidnight) {
    const std::vector<std::string> late = board::HourItems(Moment(2026, 5, 1, 23, 40));
    ASSERT_EQ(late.size(), 25u);
    EXPECT_EQ(late.front(), " 23");
    EXPECT_EQ(late.back(), " 47");
    const std::vector<std::string> afternoon = board::HourItems(Moment(2026, 5, 1, 14, 5));
    EXPECT_EQ(afternoon.front(), " 14");
    EXPECT_EQ(afternoon.back(), " 38");
    const board::PickedTime t = board::TimeOfItems(" 25", board::MinuteItems[2]);
    EXPECT_EQ(t, (board::PickedTime{25, 30}));
    EXPECT_EQ(board::PutTimeIntoMemo("会議", t.hour, t.minute).text, "～２５：３０　会議");
}

TEST(TimePrefix, ReplacesOnlyARealPrefix) {
    struct Case {
        std::string base;
        std::string text;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"会議", "～１０：１５　会議"},
             {"～０９：３０　会議", "～１０：１５　会議"},      // an earlier time prefix
             {"～０３／２４　出張", "～１０：１５　出張"},      // a date prefix
             {"打合せ：本社", "～１０：１５　打合せ：本社"},    // a colon in the text itself
             {"Ａ社／Ｂ社訪問", "～１０：１５　Ａ社／Ｂ社訪問"},
             {"", "～１０：１５　"},
         }) {
        const board::PrefixedText r = board::PutTimeIntoMemo(c.base, 10, 15);
        EXPECT_EQ(r.text, c.text) << c.base;
        EXPECT_EQ(r.selStart, 7u);
        EXPECT_EQ(r.selLength, text::Len(c.text) - 7) << c.base;
    }
    EXPECT_EQ(board::TimePrefix(24, 0), "～２４：００　");
    EXPECT_EQ(board::TimePrefix(3, 0), "～０３：００　");
    EXPECT_EQ(board::DatePrefix(3, 5), "～０３／０５　");
}

TEST(TimeEntryKind, StoredValues) {
    for (std::int16_t stored : {-1, 3, 7}) EXPECT_EQ(board::TimeEntryKindOf(stored), board::ListKind) << stored;
    for (std::int16_t stored : {0, 1, 2}) EXPECT_EQ(board::TimeEntryKindOf(stored), stored);
}

}  // namespace
}  // namespace boardtest
