#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/faults.h"
#include "tests/support/server_folder.h"
#include "timesheet/YearSummary.h"

namespace {

timesheet::MonthFigures SampleFigures() {
    timesheet::MonthFigures f;
    f.PlanRegular = 155.004f;
    f.PlanOvertime = -3.506f;
    f.ActualRegular = 147.25f;
    f.ActualOvertime = 12.5f;
    f.FlexCount = 2;
    f.LateLeaveCount = 1;
    f.LeaveDays = 1.5f;
    f.After22Count = 3;
    f.NoRestWeekCount = 1;
    f.NoOvertimeDayOvertime = 4;
    f.DirectRatio = 66.6666f;
    f.DirectHours = 106.333f;
    f.IndirectHours = 53.4167f;
    return f;
}

}  // namespace

TEST(WriteNendataMonth, WritesTheShownMonthsEntryRoundedAsShown) {
    testsupport::ServerFolder server;
    records::NendataRecord before;
    for (int m = 0; m <= 12; ++m) before.MonthEntry[static_cast<std::size_t>(m)].Name.set("old" + std::to_string(m));
    before.MonthEntry[4].MemberCount = 7;
    before.MonthEntry[4].Reserved[3] = 9;
    server.write(5, before);

    timesheet::YearEntry entry{" 山田 ", "G1", testsupport::At(2026, 5, 20)};
    ASSERT_TRUE(timesheet::WriteNendataMonth(server.data.win("Nendata.tmp"), 5, 4, entry, SampleFigures()).ok());

    auto after = server.read<records::NendataRecord>(5);
    const records::NendataMonth& e = after.MonthEntry[4];
    EXPECT_EQ(e.Name.get(), "山田");
    EXPECT_EQ(e.Name.raw().substr(4), "      ");
    EXPECT_EQ(e.Group.raw(), "G1  ");
    EXPECT_EQ(e.UpdateDate, testsupport::At(2026, 5, 20));
    EXPECT_FLOAT_EQ(e.PlanRegular, 155.00f);
    EXPECT_FLOAT_EQ(e.PlanOvertime, -3.51f);
    EXPECT_FLOAT_EQ(e.PlanTotal, 151.49f);
    EXPECT_FLOAT_EQ(e.ActualRegular, 147.25f);
    EXPECT_FLOAT_EQ(e.ActualOvertime, 12.5f);
    EXPECT_FLOAT_EQ(e.ActualTotal, 159.75f);
    EXPECT_FLOAT_EQ(e.FlexCount, 2);
    EXPECT_FLOAT_EQ(e.LateLeaveCount, 1);
    EXPECT_FLOAT_EQ(e.LeaveDays, 1.5f);
    EXPECT_FLOAT_EQ(e.After22Count, 3);
    EXPECT_FLOAT_EQ(e.NoRestWeekCount, 1);
    EXPECT_FLOAT_EQ(e.NoOvertimeDayOvertime, 4);
    EXPECT_FLOAT_EQ(e.DirectRatio, 66.67f);
    EXPECT_FLOAT_EQ(e.DirectHours, 106.33f);
    EXPECT_FLOAT_EQ(e.IndirectHours, 53.42f);
    EXPECT_EQ(e.MemberCount, 7);
    EXPECT_EQ(e.Reserved[3], 9);

    // Every other entry and the reserved bytes keep their bytes.
    std::string b = before.encode(), a = after.encode();
    auto at = records::MonthEntryOffset(4);
    EXPECT_EQ(a.substr(0, at), b.substr(0, at));
    EXPECT_EQ(a.substr(at + 98), b.substr(at + 98));
    // The entry's bytes: a float at 22 in little-endian order.
    float planTotal = 0;
    std::memcpy(&planTotal, a.data() + at + 22, 4);
    EXPECT_FLOAT_EQ(planTotal, 151.49f);
}

TEST(WriteNendataMonth, NoSeatOrNoMonthWritesNothing) {
    testsupport::ServerFolder server;
    auto before = server.snapshot();
    for (auto [seat, month] : {std::pair{0, 4}, {5, 0}, {5, 13}, {-1, 4}})
        EXPECT_TRUE(timesheet::WriteNendataMonth(server.data.win("Nendata.tmp"), seat, month, {"a", "b", 1}, {}).ok());
    EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot()));
}

// The save shows the failure's message; the write itself shows nothing.
TEST(WriteNendataMonth, AFailedWriteGivesItsError) {
    testsupport::ServerFolder server;
    server.write(5, records::NendataRecord{});
    testsupport::ScriptedBoxes boxes;
    testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{0});
    const client::SaveResult written =
        timesheet::WriteNendataMonth(server.data.win("Nendata.tmp"), 5, 4, {"a", "b", 1}, SampleFigures());
    EXPECT_FALSE(written.ok());
    ASSERT_TRUE(written.error);
    EXPECT_EQ(written.error->number(), 61);
    EXPECT_TRUE(boxes.shown().empty());
}
