/*
 * Tests the group views and their two writers against a GroupOffice whose Nendata.tmp holds 300
 * member records, with group records following them. The formatters are checked first: signed
 * hours, counts, dates and the five-character full-width name. MemberView filters one month's
 * entries of a group written in the year of `now` and adds a totals line. GroupView reads one
 * record per listed group and turns missing records into zeros. NendataDel and GrpSinsei rewrite
 * single records, and the last tests check error 53 or 70 with the file neither created nor
 * changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "satellites/group/GroupViews.h"
#include "tests/satellites/group/group_fixture.h"
#include "tests/support/faults.h"

namespace {

using namespace gantrel;
using gantreltest::Entry;
using gantreltest::GroupOffice;
using testsupport::At;

// The thirteen columns of a line.
std::vector<std::string> ColumnsOf(const std::string& line) {
    // Splits a view line at each full-width bar, so a complete line yields thirteen strings.
    std::vector<std::string> columns;
    std::size_t start = 0;
    // The bar is a multibyte character, so the next column starts past its whole byte length
    // rather than one byte on.
    for (std::size_t bar; (bar = line.find("｜", start)) != std::string::npos; start = bar + std::string("｜").size())
        columns.push_back(line.substr(start, bar - start));
    // The text after the last bar is the final column. A line without bars, including an empty
    // one, comes back as a single column.
    columns.push_back(line.substr(start));
    return columns;
}

// Hours always take seven characters: a sign or a space, then 000.00. A value too wide for that,
// such as 1234.5, drops decimals to stay seven wide. Group counts show one decimal only when the
// count is fractional, and 1234 widens the field to eight. Member counts are two digits with zero
// padding.
TEST(GroupViewFormats, Columns) {
    EXPECT_EQ(SignedHours(-1.5f), "-001.50");
    EXPECT_EQ(SignedHours(27), " 027.00");
    EXPECT_EQ(SignedHours(1234.5f), " 1234.5");
    EXPECT_EQ(SignedHours(0), " 000.00");
    EXPECT_EQ(CountText(2.5f, ViewKind::Group), "  2.5  ");
    EXPECT_EQ(CountText(3, ViewKind::Group), "    3  ");
    EXPECT_EQ(CountText(1234, ViewKind::Group), "  1234  ");
    EXPECT_EQ(CountText(3, ViewKind::Member), "   03  ");
    EXPECT_EQ(CountText(12, ViewKind::Member), "   12  ");
    // A date serial of 0 prints as 99/12/30, the base day of the serial.
    EXPECT_EQ(DateText(0), "99/12/30");
    EXPECT_EQ(DateText(At(2004, 6, 5, 13, 0)), "04/06/05");
    EXPECT_EQ(SingleText(0.1f), "0.1");
}

// Leading blanks are dropped, and the name ends at its first inner space. The rest becomes
// full-width, is cut to five characters or padded with full-width spaces, and an empty name gives
// five full-width spaces. Half-width katakana stays half-width, as does the hyphen after it.
TEST(GroupViewFormats, NameZenkaku) {
    struct Case {
        std::string_view name, shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"abc(1) more", "ａｂｃ（１"},
             {"山田 太郎", "山田　　　"},
             {"  john", "ｊｏｈｎ　"},
             {"ABCDEFG", "ＡＢＣＤＥ"},
             {"ｶﾀｶﾅ-1", "ｶﾀｶﾅ-"},
             {"", "　　　　　"},
         })
        EXPECT_EQ(NameZenkaku(c.name), c.shown) << c.name;
}

// With `now` in November 2004, the year runs from 1 April 2004. The last day of March falls
// outside it, January 2005 falls inside, and a never-written date of 0 never counts.
TEST(GroupViewFormats, CurrentEntries) {
    const double november = At(2004, 11, 20);
    EXPECT_TRUE(NendataCurrent(At(2004, 4, 1), november));
    EXPECT_FALSE(NendataCurrent(At(2004, 3, 31), november));
    EXPECT_TRUE(NendataCurrent(At(2005, 1, 1), november));
    EXPECT_FALSE(NendataCurrent(0, november));
}

class Views : public ::testing::Test {
protected:
    GroupOffice office;
    // At 15:30, but the totals line and the written dates carry only the day.
    const double now = At(2004, 11, 20, 15, 30);
};

// Seats 3 and 7 are in 営業 for month 11, and seat 8 in 総務 is left out. That gives two member lines,
// one blank line and the totals line.
TEST_F(Views, MemberViewAveragesHoursAndSumsCounts) {
    office.put(3, 11, {.name = "山田 太郎", .group = "営業", .written = At(2004, 11, 2), .planOvertime = 10, .flex = 1});
    office.put(7, 11, {.name = "Sato Hana", .group = "営業", .written = At(2004, 11, 3), .planOvertime = 20, .flex = 2,
                       .leaveDays = 1.5f});
    office.put(8, 11, {.name = "他課", .group = "総務", .written = At(2004, 11, 3), .planOvertime = 99});
    const ViewResult v = MemberView(office.nendata(), 40, "営業", 11, now);
    ASSERT_FALSE(v.error);
    ASSERT_EQ(v.lines.size(), 4u);
    EXPECT_EQ(v.records, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(v.LineCnt, 4);
    EXPECT_EQ(v.MemberCnt, 2);
    // The name is cut at its space, plan overtime is 10 and flex is 01. The last column is the day
    // the entry was written.
    EXPECT_EQ(v.lines[0], "山田　　　｜ 010.00｜ 000.00｜ 000.00｜ 000.00｜   01  ｜   00  ｜   00  ｜   00  ｜   00  ｜ 000.00｜ 00.00｜04/11/02");
    EXPECT_EQ(ColumnsOf(v.lines[1])[0], "Ｓａｔｏ　");
    EXPECT_EQ(v.lines[2], "");
    const std::vector<std::string> totals = ColumnsOf(v.lines[3]);
    ASSERT_EQ(totals.size(), 13u);
    EXPECT_EQ(totals[0], "集計結果　");
    // Plan overtime is averaged: (10 + 20) / 2 = 15.
    EXPECT_EQ(totals[1], " 015.00");   // average
    // Flex counts are summed: 1 + 2 = 3.
    EXPECT_EQ(totals[5], "   03  ");   // sum
    // Column 11 is summed too: 0 + 1.5 shows as 01.50.
    EXPECT_EQ(totals[11], " 01.50");
    // The totals line is dated with the day of `now`.
    EXPECT_EQ(totals[12], "04/11/20");
    EXPECT_FLOAT_EQ(v.totals[PlanOvertime], 15);
    EXPECT_FLOAT_EQ(v.totals[FlexCount], 3);
    EXPECT_FLOAT_EQ(v.totals[PlanTotal], 0);
}

// Trailing blanks of the group are ignored on both sides, so "AB        " matches "AB" and "AB  ".
// Case is kept, so "ab" does not match. The 31 March entry and the never-written one (date 0) are
// left out as well.
TEST_F(Views, MemberViewTakesOnlyThisYearsEntriesOfTheExactGroup) {
    office.put(1, 11, {.name = "四月", .group = "AB", .written = At(2004, 4, 30)});
    office.put(2, 11, {.name = "三月", .group = "AB", .written = At(2004, 3, 31)});
    office.put(3, 11, {.name = "小文字", .group = "ab", .written = At(2004, 11, 1)});
    office.put(4, 11, {.name = "空白付", .group = "AB  ", .written = At(2004, 11, 1)});
    office.put(5, 11, {.name = "未記入", .group = "AB", .written = 0});
    const ViewResult v = MemberView(office.nendata(), 40, "AB        ", 11, now);
    EXPECT_EQ(v.records, (std::vector<std::int32_t>{1, 4}));
}

// The only entry is in month 10. Month 11 therefore has no lines, not even a totals line, and
// every total stays zero.
TEST_F(Views, NoMembersNoLines) {
    office.put(1, 10, {.name = "先月", .group = "営業", .written = At(2004, 10, 30), .planOvertime = 5});
    const ViewResult v = MemberView(office.nendata(), 40, "営業", 11, now);
    EXPECT_TRUE(v.lines.empty());
    EXPECT_TRUE(v.records.empty());
    EXPECT_EQ(v.LineCnt, 0);
    EXPECT_EQ(v.MemberCnt, 0);
    EXPECT_EQ(v.totals, GrpTotal{});
}

// The last listed group gets no line. The others map in order to records 301 and 302, just past
// the 300 member records.
TEST_F(Views, GroupViewNamesRecordsAfterTheListAndReadsMissingRecordsAsZeros) {
    office.put(301, 11, {.name = "別名", .written = At(2004, 11, 5), .planOvertime = 10, .flex = 2.5f, .members = 3});
    // Record 302 lies beyond the end of the file.
    const ViewResult v = GroupView(office.nendata(), {"営業", "総務", "HOKA"}, 1, 11, now);
    ASSERT_FALSE(v.error);
    ASSERT_EQ(v.lines.size(), 4u);
    EXPECT_EQ(v.records, (std::vector<std::int32_t>{301, 302}));
    // The name column shows the listed group's name, not the name stored in the record ("別名").
    EXPECT_EQ(ColumnsOf(v.lines[0])[0], "営業　　　");
    EXPECT_EQ(ColumnsOf(v.lines[0])[5], "  2.5  ");
    // Record 302 is read as all zeros, so its date is the base day 99/12/30.
    EXPECT_EQ(v.lines[1], "総務　　　｜ 000.00｜ 000.00｜ 000.00｜ 000.00｜    0  ｜    0  ｜    0  ｜    0  ｜    0  ｜ 000.00｜ 00.00｜99/12/30");
    // Plan overtime averages (10 + 0) / 2 = 5, because the zero record counts.
    EXPECT_EQ(ColumnsOf(v.lines[3])[1], " 005.00");   // the never-written record lowers the average
    EXPECT_EQ(v.LineCnt, 4);
    // Reading past the end does not extend the file, which stays at 301 records.
    EXPECT_EQ(office.server.data.size("Nendata.tmp"), 301u * records::NendataRecord::Length);
}

// With a single listed group, the dropped last group leaves nothing to show, and an empty list
// gives the same result.
TEST_F(Views, GroupViewOfOneListedGroupIsEmpty) {
    const ViewResult v = GroupView(office.nendata(), {"HOKA"}, -1, 11, now);
    EXPECT_TRUE(v.lines.empty());
    EXPECT_EQ(v.LineCnt, 0);
    EXPECT_TRUE(GroupView(office.nendata(), {}, -2, 11, now).lines.empty());
}

TEST_F(Views, MissingFileIsAReadErrorAndNothingIsCreated) {
    // With Nendata.tmp gone, both views fail with error 53. They return no lines and a zero line
    // count.
    std::filesystem::remove(office.server.data.nativePath("Nendata.tmp"));
    for (const ViewResult& v : {GroupView(office.nendata(), {"営業", "総務"}, 0, 11, now),
                                MemberView(office.nendata(), 40, "営業", 11, now)}) {
        ASSERT_TRUE(v.error);
        EXPECT_EQ(v.error->number(), 53);
        EXPECT_TRUE(v.lines.empty());
        EXPECT_EQ(v.LineCnt, 0);
    }
    // Neither view creates the file as it reads.
    EXPECT_FALSE(office.server.data.exists("Nendata.tmp"));
}

// Record 12 gets marked leading bytes and thirteen filled months, each with its own member count
// and a marked Reserved integer.
TEST_F(Views, ClearingAMemberKeepsItsMemberCountsAndLeadingBytes) {
    records::NendataRecord r = office.record(12);
    r.Reserved[0] = 0x5A;
    r.Reserved[13] = 0xA5;
    for (int m = 0; m <= 12; ++m) {
        Entry e{.name = "鈴木 一郎", .group = "営業", .written = At(2004, 11, 1), .planOvertime = 3, .leaveDays = 1};
        e.members = static_cast<std::int16_t>(m + 1);
        r.MonthEntry[static_cast<std::size_t>(m)] = e.month();
        r.MonthEntry[static_cast<std::size_t>(m)].Reserved[6] = 77;
    }
    office.server.write(12, r);
    // Kept so the test can show that the clear touches record 12 only.
    const records::NendataRecord before13 = office.record(13);

    ASSERT_FALSE(NendataDel(office.nendata(), 12));

    const records::NendataRecord after = office.record(12);
    // The leading Reserved bytes survive the clear.
    EXPECT_EQ(after.Reserved, r.Reserved);
    for (int m = 0; m <= 12; ++m) {
        records::NendataMonth expected;
        expected.Name.set("");
        expected.Group.set("");
        expected.MemberCount = static_cast<std::int16_t>(m + 1);
        // Each month is blanked back to default values, including its Reserved integers, but keeps
        // its MemberCount.
        EXPECT_EQ(after.MonthEntry[static_cast<std::size_t>(m)], expected) << m;
        // Names become ten spaces and groups four spaces, rather than empty raw text.
        EXPECT_EQ(after.MonthEntry[static_cast<std::size_t>(m)].Name.raw(), "          ");
        EXPECT_EQ(after.MonthEntry[static_cast<std::size_t>(m)].Group.raw(), "    ");
    }
    EXPECT_EQ(office.record(13), before13);
    // The cleared entries now have date 0, so the member view shows nothing.
    EXPECT_TRUE(MemberView(office.nendata(), 40, "営業", 11, now).lines.empty());
}

TEST_F(Views, ApplyingWritesTheMonthOfTheGroupRecordOnlyAndExtendsTheFile) {
    GrpTotal totals{};
    totals[PlanOvertime] = 15;
    totals[FlexCount] = 3;
    totals[LeaveDays] = 2.5f;
    // The file starts at 300 member records, so group record 301 does not exist yet.
    ASSERT_EQ(office.server.data.size("Nendata.tmp"), 300u * records::NendataRecord::Length);

    // Group index 0 writes record 301 in month slot 4, with 2 members.
    ASSERT_FALSE(GrpSinsei(office.nendata(), 0, 4, "営業", totals, 2, now));

    // Writing record 301 grows the file by exactly one record.
    EXPECT_EQ(office.server.data.size("Nendata.tmp"), 301u * records::NendataRecord::Length);
    const records::NendataRecord g = office.record(301);
    for (int m = 0; m <= 12; ++m) {
        if (m == 4) continue;
        // The other twelve months of the new record stay default-valued.
        EXPECT_EQ(g.MonthEntry[static_cast<std::size_t>(m)], records::NendataMonth{}) << m;
    }
    const records::NendataMonth& e = g.MonthEntry[4];
    // The group's name goes into Name, padded to ten, while Group stays blank.
    EXPECT_EQ(text::Cp932Decode(e.Name.raw()), "営業      ");
    EXPECT_EQ(e.Group.raw(), "    ");
    // UpdateDate is the day of `now` without the 15:30 time.
    EXPECT_EQ(e.UpdateDate, At(2004, 11, 20));
    EXPECT_FLOAT_EQ(e.PlanOvertime, 15);
    EXPECT_FLOAT_EQ(e.FlexCount, 3);
    EXPECT_FLOAT_EQ(e.LeaveDays, 2.5f);
    EXPECT_EQ(e.MemberCount, 2);
    EXPECT_EQ(e.Reserved, (std::array<std::int16_t, 7>{}));

    // Group index 0 reads back from record 301, so month 4 shows the applied 15.
    const ViewResult v = GroupView(office.nendata(), {"営業", "総務"}, 0, 4, now);
    EXPECT_EQ(ColumnsOf(v.lines[0])[1], " 015.00");
}

// A group applied before: only the figures of the month applied change; its other months, the
// month's reserved integers and the record's leading bytes stay as read.
TEST_F(Views, ApplyingKeepsTheRestOfAnAppliedGroupRecord) {
    // Group index 1 maps to record 302. Its leading bytes, every month and each month's Reserved
    // integers are marked so that changes show up.
    records::NendataRecord held = office.record(302);
    for (std::size_t i = 0; i < held.Reserved.size(); ++i) held.Reserved[i] = static_cast<std::uint8_t>(0xA0 + i);
    for (int m = 0; m <= 12; ++m) {
        Entry e{.name = "総務", .written = At(2004, 10, 1), .planOvertime = 9, .flex = 1, .leaveDays = 4};
        e.members = static_cast<std::int16_t>(m + 3);
        records::NendataMonth& month = held.MonthEntry[static_cast<std::size_t>(m)];
        month = e.month();
        month.PlanTotal = 160;
        month.IndirectHours = 12;
        month.Reserved = {static_cast<std::int16_t>(m), 2, 3, 4, 5, 6, -7};
    }
    office.server.write(302, held);
    GrpTotal totals{};
    totals[PlanOvertime] = 15;
    totals[FlexCount] = 3;

    ASSERT_FALSE(GrpSinsei(office.nendata(), 1, 4, "総務", totals, 2, now));

    records::NendataRecord expected = held;
    records::NendataMonth& e = expected.MonthEntry[4];
    const std::array<std::int16_t, 7> reserved = e.Reserved;
    // The applied month is rebuilt from the totals alone. PlanTotal, IndirectHours and leave days
    // take the totals' values, which are zero here, and only the month's Reserved integers are
    // kept.
    e = Entry{.name = "総務", .written = At(2004, 11, 20), .planOvertime = 15, .flex = 3, .members = 2}.month();
    e.Reserved = reserved;
    EXPECT_EQ(office.record(302), expected);
}

// Both writes rewrite a record of the file there is: a missing Nendata.tmp is not created.
TEST_F(Views, WritesNeverCreateTheFile) {
    // Both writers fail with error 53 once the file is removed.
    std::filesystem::remove(office.server.data.nativePath("Nendata.tmp"));
    for (const std::optional<os::IoError>& failed :
         {GrpSinsei(office.nendata(), 0, 11, "営業", GrpTotal{}, 0, now), NendataDel(office.nendata(), 12)}) {
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->number(), 53);
    }
    // Neither failed write leaves a Nendata.tmp behind.
    EXPECT_FALSE(office.server.data.exists("Nendata.tmp"));
}

TEST_F(Views, AFailedWriteLeavesTheRecord) {
    office.put(12, 11, {.name = "鈴木", .group = "営業", .written = At(2004, 11, 1)});
    // The whole DATA folder is saved so that its bytes can be compared after the failed writes.
    const testsupport::Snapshot before = office.server.snapshot("DATA");
    {
        // Each write fails with EACCES, from the first call on, until this block ends.
        testsupport::IoFault locked(testsupport::Io::Write, testsupport::AfterCalls{0}, EACCES);
        const std::optional<os::IoError> cleared = NendataDel(office.nendata(), 12);
        ASSERT_TRUE(cleared);
        // The permission failure surfaces as error 70.
        EXPECT_EQ(cleared->number(), 70);
        EXPECT_TRUE(GrpSinsei(office.nendata(), 0, 11, "営業", GrpTotal{}, 0, now));
    }
    // Both failures leave every byte of the folder unchanged.
    EXPECT_TRUE(testsupport::SameBytes(before, office.server.snapshot("DATA")));
}

}  // namespace
