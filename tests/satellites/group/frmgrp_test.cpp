/*
 * Exercises the group overtime window as the board starts it, on a fixture office whose share
 * holds Nendata records and a settings record, with the clock fixed at 10:00 on 15 March 2004.
 * Each test seeds records with office.put, calls start to build a GantrelSession and an frmGrp
 * inside the UI test session, then drives controls and answers message boxes through that session.
 * The window has a group view, with one row per group plus a blank row and a totals row, and a
 * member view of one chosen group and month, from which members are cleared and the group's month
 * is applied. Results are checked by reading records back from the share, and byte snapshots of
 * DATA prove that refused or failed actions wrote nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/testing.h"
#include "satellites/group/frmGrp.h"
#include "tests/satellites/group/group_fixture.h"
#include "tests/support/faults.h"

namespace {

using gantrel::frmGrp;
using gantrel::GantrelSession;
using gantreltest::Entry;
using gantreltest::GroupOffice;
using testsupport::At;

// Gantrel started by the board on the office, today 15 March 2004.
class GantrelTest : public ::testing::Test {
protected:
    // Derived fixtures pass their own (id, name) pairs to the office, as NoGroups does with a
    // single group.
    explicit GantrelTest(const std::vector<std::pair<int, std::string>>& groups = {{0, "営業"}, {1, "総務"}, {5, "開発"}, {47, "HOKA"}})
        : office(groups) {}

    // The default /WAKE=1 is the switch the window needs to run at all; an empty command line is
    // refused, as RefusedWithoutTheBoard shows.
    void start(std::string commandLine = "/WAKE=1") {
        session = std::make_unique<GantrelSession>(office.server.client.win(), commandLine);
        // OpenForUser is replaced so that a request to open a file only appends its path to
        // `opened` and launches nothing.
        session->OpenForUser = [this](const std::string& path) { opened.push_back(path); };
        // The session is built first because the form is constructed from a reference to it.
        form = std::make_unique<frmGrp>(*session);
        // Show runs inside ui.run so boxes raised while loading take the queued answers and an end
        // of the program is recorded for ui.ended rather than leaving the test.
        ui.run([&] { form->Show(); });
    }
    // The rows of Main in order, whichever view is shown.
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        for (int i = 0; i < form->Main.ListCount(); ++i) all.push_back(form->Main.List(i));
        return all;
    }
    // The group names offered in Grplist for the member view.
    std::vector<std::string> groups() const {
        std::vector<std::string> all;
        for (int i = 0; i < form->Grplist.ListCount(); ++i) all.push_back(form->Grplist.List(i));
        return all;
    }

    GroupOffice office;
    // The fixed clock lets dates written by the window, such as UpdateDate, compare exactly
    // against At(2004, 3, 15).
    testsupport::TestClock clock{At(2004, 3, 15, 10)};
    ui::test::Session ui;
    std::unique_ptr<GantrelSession> session;
    // Declared after session, so it is destroyed first and never outlives the session it refers
    // to.
    std::unique_ptr<frmGrp> form;
    std::vector<std::string> opened;
};

TEST_F(GantrelTest, OpensOnTheGroupViewOfThisMonth) {
    // Record 301 holds the first group's entry for month 3; group rows map to records 301 onward,
    // so Sublist's third row names 303.
    office.put(301, 3, {.name = "営業", .written = At(2004, 3, 1), .planOvertime = 8, .members = 2});
    start();
    ASSERT_TRUE(form->Visible());
    EXPECT_EQ(form->Tukilist.Text(), "３月");
    EXPECT_EQ(form->ChosenMonth(), 3);
    EXPECT_EQ(groups(), (std::vector<std::string>{"営業", "総務", "開発", "HOKA"}));
    // GrpLast is 2 with these four groups listed, and -2 in NoGroups where none is listed.
    EXPECT_EQ(session->GrpLast, 2);
    EXPECT_EQ(form->TITLE.List(0), gantrel::ViewHeader);
    EXPECT_FALSE(form->TITLE.Enabled());
    // Three group lines (HOKA is left out), the blank line and the totals.
    ASSERT_EQ(form->Main.ListCount(), 5);
    EXPECT_TRUE(form->Main.List(0).starts_with("営業　　　｜ 008.00"));
    EXPECT_TRUE(form->Main.List(2).starts_with("開発　　　｜"));
    EXPECT_TRUE(form->Main.List(4).starts_with("集計結果　"));
    // Sublist holds the record number behind each row of Main.
    EXPECT_EQ(form->Sublist.List(2), "303");
    EXPECT_EQ(form->LineCnt, 5);
    // The group view's controls.
    EXPECT_FALSE(form->GrpAll.Enabled());
    EXPECT_EQ(form->GrpAll.BackColor(), 0xFF0000u);
    EXPECT_TRUE(form->Grpinn.Enabled());
    EXPECT_FALSE(form->Grplist.Visible());
    EXPECT_FALSE(form->Label1[0].Visible());
    EXPECT_FALSE(form->Sinbtn.Enabled());
    EXPECT_FALSE(form->Delbtn.Enabled());
    EXPECT_TRUE(form->cmdKinmuKanri.Enabled());
    EXPECT_TRUE(form->cmdKinmuJikan.Enabled());
}

TEST_F(GantrelTest, RefusedWithoutTheBoard) {
    ui.answer("Ombrelから起動されます", ui::vbOK);
    start("");
    EXPECT_TRUE(ui.ended());
}

TEST_F(GantrelTest, MemberViewFollowsTheMonthAndTheGroup) {
    office.put(4, 3, {.name = "鈴木 一郎", .group = "営業", .written = At(2004, 3, 2), .planOvertime = 4});
    office.put(5, 2, {.name = "佐藤 花子", .group = "営業", .written = At(2004, 2, 28), .planOvertime = 6});
    office.put(6, 3, {.name = "高橋 愛", .group = "総務", .written = At(2004, 3, 2)});
    start();
    // The member view opens on the first group, 営業, for March: only 鈴木 has a month 3 entry in that
    // group, so one member row plus the blank and totals rows give three.
    ui.click(form->Grpinn);
    EXPECT_TRUE(form->Grplist.Visible());
    EXPECT_TRUE(form->Sinbtn.Enabled());
    EXPECT_TRUE(form->Delbtn.Enabled());
    EXPECT_FALSE(form->cmdKinmuKanri.Enabled());
    ASSERT_EQ(form->Main.ListCount(), 3);
    EXPECT_TRUE(form->Main.List(0).starts_with("鈴木　　　"));
    EXPECT_EQ(form->MemberCnt, 1);

    // 佐藤's entry is in month 2, so February's member view lists her instead of 鈴木.
    ui.choose(form->Tukilist, "２月");   // the member view of February
    ASSERT_EQ(form->Main.ListCount(), 3);
    EXPECT_TRUE(form->Main.List(0).starts_with("佐藤　　　"));

    ui.choose(form->Tukilist, "３月");
    ui.choose(form->Grplist, "総務");
    EXPECT_TRUE(form->Main.List(0).starts_with("高橋　　　"));
    EXPECT_TRUE(form->Sinbtn.Enabled());
    ui.choose(form->Grplist, "HOKA");     // the last listed group is never applied
    EXPECT_FALSE(form->Sinbtn.Enabled());
    EXPECT_EQ(form->Main.ListCount(), 0);

    ui.click(form->GrpAll);               // the group view of March again
    // Back in the group view, a month change redraws the group rows but keeps the view, and
    // ChosenMonth follows the combo.
    EXPECT_EQ(form->Main.ListCount(), 5);
    ui.choose(form->Tukilist, "２月");
    EXPECT_EQ(form->Main.ListCount(), 5);
    EXPECT_EQ(form->ChosenMonth(), 2);
}

class NoGroups : public GantrelTest {
protected:
    // The only group here has a name beginning with blanks, and it is not listed, so both views
    // stay empty.
    NoGroups() : GantrelTest({{3, "    ABCD"}}) {}
};

TEST_F(NoGroups, EmptyListsAndNoApplication) {
    office.put(1, 3, {.name = "無所属", .written = At(2004, 3, 2)});   // a blank group field
    start();
    EXPECT_TRUE(groups().empty());
    EXPECT_EQ(session->GrpLast, -2);
    EXPECT_EQ(form->Main.ListCount(), 0);
    ui.click(form->Grpinn);
    EXPECT_EQ(form->Main.ListCount(), 0);
    EXPECT_FALSE(form->Sinbtn.Enabled());
}

TEST_F(GantrelTest, AMissingNendataIsAReadErrorAndLeavesTheListsEmpty) {
    // The window must report the missing file with its path and must not create it again, as the
    // exists check confirms.
    std::filesystem::remove(office.server.data.nativePath("Nendata.tmp"));
    ui.answer("データの読み込みに失敗しました。\r\n" + office.nendata(), ui::vbOK);
    start();
    EXPECT_EQ(ui.boxes().back().title, "読み込みエラー");
    EXPECT_EQ(ui.boxes().back().style, ui::vbOKOnly | ui::vbCritical);
    EXPECT_EQ(form->Main.ListCount(), 0);
    EXPECT_EQ(form->LineCnt, 0);
    EXPECT_FALSE(office.server.data.exists("Nendata.tmp"));
}

TEST_F(GantrelTest, ClearingAskedForTheSelectedMemberOnly) {
    office.put(4, 3, {.name = "鈴木 一郎", .group = "営業", .written = At(2004, 3, 2), .planOvertime = 4});
    office.put(9, 3, {.name = "佐藤 花子", .group = "営業", .written = At(2004, 3, 2), .planOvertime = 6});
    start();
    ui.click(form->Grpinn);
    const testsupport::Snapshot before = office.server.snapshot("DATA");
    const std::string hint = "リストにて削除するデータを選択してから押すと、\r\nリストから削除出来ます。\r\n"
                             "削除したデータは勤務表にて再設定すると復元出来ます。";
    for (int line : {-1, 2, 3}) {   // nothing, the blank line, the totals line
        // For -1 nothing is selected, so Delbtn is pressed with ListIndex -1.
        if (line >= 0) ui.select(form->Main, line);
        ui.answer(hint, ui::vbOK);
        ui.click(form->Delbtn);
        EXPECT_EQ(ui.boxes().back().style, ui::vbOKOnly);
        EXPECT_EQ(ui.boxes().back().title, "確認");
    }
    // Row 1 is 佐藤 (record 9), listed after 鈴木 (record 4); answering No must leave DATA byte for
    // byte as it was.
    ui.select(form->Main, 1);
    ui.answer("リストにて選択したデータを削除しますか？", ui::vbNo);
    ui.click(form->Delbtn);
    EXPECT_TRUE(testsupport::SameBytes(before, office.server.snapshot("DATA")));

    ui.answer("リストにて選択したデータを削除しますか？", ui::vbYes);
    ui.click(form->Delbtn);
    EXPECT_EQ(ui.boxes().back().style, ui::vbYesNo | ui::vbQuestion);
    // Clearing zeroes the selected member's month 3 UpdateDate and leaves the other member's entry
    // untouched.
    EXPECT_EQ(office.record(9).MonthEntry[3].UpdateDate, 0);
    EXPECT_EQ(office.record(4).MonthEntry[3].Name.get(), "鈴木 一郎");
    ASSERT_EQ(form->Main.ListCount(), 3);   // redrawn without the cleared member
    EXPECT_TRUE(form->Main.List(0).starts_with("鈴木　　　"));
}

TEST_F(GantrelTest, AFailedClearIsReportedAndTheViewRedrawn) {
    office.put(4, 3, {.name = "鈴木 一郎", .group = "営業", .written = At(2004, 3, 2)});
    start();
    ui.click(form->Grpinn);
    ui.select(form->Main, 0);
    // Every write fails with EACCES from the first call; the window reports error 70 under
    // オープンエラー, redraws the list and drops the selection.
    testsupport::IoFault locked(testsupport::Io::Write, testsupport::AfterCalls{0}, EACCES);
    ui.answer("リストにて選択したデータを削除しますか？", ui::vbYes);
    ui.answer("書き込み失敗しました。（70）", ui::vbOK);
    ui.click(form->Delbtn);
    EXPECT_EQ(ui.boxes().back().title, "オープンエラー");
    EXPECT_EQ(form->Main.ListCount(), 3);
    EXPECT_EQ(form->Main.ListIndex(), -1);
}

TEST_F(GantrelTest, ApplicationStoresTheMemberViewOnTheScreen) {
    // Worked values for the application: PlanOvertime 10 and 20 average to 15, FlexCount 1 and 2
    // sum to 3, and MemberCount is 2.
    office.put(4, 3, {.name = "鈴木", .group = "総務", .written = At(2004, 3, 2), .planOvertime = 10, .flex = 1});
    office.put(9, 3, {.name = "佐藤", .group = "総務", .written = At(2004, 3, 2), .planOvertime = 20, .flex = 2});
    start();
    ui.click(form->Grpinn);
    ui.choose(form->Grplist, "総務");
    ui.answer("グループとして申請しますが、宜しいですか？", ui::vbNo);
    ui.click(form->Sinbtn);
    // Record 302 is 総務's group record; answering No leaves it an empty record.
    EXPECT_EQ(office.record(302), records::NendataRecord{});

    // The group was applied before: its other months and the reserved fields are kept.
    records::NendataRecord held;
    // The reserved bytes and each month's reserved words get distinct values, so any write beyond
    // month 3's data fields would show.
    held.Reserved.fill(0x5A);
    for (int m = 0; m <= 12; ++m) {
        records::NendataMonth& month = held.MonthEntry[static_cast<std::size_t>(m)];
        month = Entry{.name = "総務", .written = At(2003, 12, 1), .planOvertime = 30, .members = 5}.month();
        month.Reserved = {1, 2, 3, 4, 5, 6, static_cast<std::int16_t>(m)};
    }
    office.server.write(302, held);

    ui.answer("グループとして申請しますが、宜しいですか？", ui::vbYes);
    ui.click(form->Sinbtn);
    EXPECT_EQ(ui.boxes().back().title, "申請確認");
    const records::NendataRecord after = office.record(302);
    const records::NendataMonth e = after.MonthEntry[3];
    EXPECT_EQ(e.Name.get(), "総務");
    // The date alone is stored, without the clock's 10:00.
    EXPECT_EQ(e.UpdateDate, At(2004, 3, 15));
    EXPECT_FLOAT_EQ(e.PlanOvertime, 15);
    EXPECT_FLOAT_EQ(e.FlexCount, 3);
    EXPECT_EQ(e.MemberCount, 2);
    EXPECT_EQ(e.Reserved, held.MonthEntry[3].Reserved);
    EXPECT_EQ(after.Reserved, held.Reserved);
    for (int m = 0; m <= 12; ++m) {
        if (m == 3) continue;
        EXPECT_EQ(after.MonthEntry[static_cast<std::size_t>(m)], held.MonthEntry[static_cast<std::size_t>(m)]) << m;
    }

    ui.click(form->GrpAll);
    // The group view then shows the stored average, 15, on 総務's row.
    EXPECT_TRUE(form->Main.List(1).starts_with("総務　　　｜ 015.00"));
}

// A member view that could not be read shows no members and no totals: applying it would store
// zeros and a member count of 0 over the group's month, so only a member view that was read offers
// the application.
TEST_F(GantrelTest, AMemberViewThatFailedToReadCannotBeApplied) {
    office.put(4, 3, {.name = "鈴木", .group = "総務", .written = At(2004, 3, 2), .planOvertime = 10});
    records::NendataRecord applied = office.record(302);
    // 総務 already holds a March application of 7 hours and 4 members, which both failing cases must
    // leave intact.
    applied.MonthEntry[3] = Entry{.name = "総務", .written = At(2004, 3, 1), .planOvertime = 7, .members = 4}.month();
    office.server.write(302, applied);
    start();
    ui.click(form->Grpinn);
    ui.choose(form->Grplist, "総務");
    ASSERT_TRUE(form->Sinbtn.Enabled());

    const std::string nendata = office.server.data.nativePath("Nendata.tmp");
    // The file's bytes are kept so the missing-file case can put them back.
    const std::string kept = testsupport::ReadNativeFile(nendata);
    struct Case {
        const char* name;
        bool missing;   // Nendata.tmp gone, else every read of the share fails
    };
    for (const Case& c : {Case{"missing file", true}, Case{"failing read", false}}) {
        SCOPED_TRACE(c.name);
        std::optional<testsupport::IoFault> failing;
        if (c.missing) std::filesystem::remove(nendata);
        else failing.emplace(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
        const testsupport::Snapshot before = office.server.snapshot("DATA");
        // One read-failure box is queued for each of the three reads that follow: the month change
        // and the two group choices.
        for (int box = 0; box < 3; ++box) ui.answer("データの読み込みに失敗しました。", ui::vbOK);
        ui.choose(form->Tukilist, "２月");
        EXPECT_EQ(form->Main.ListCount(), 0);
        EXPECT_FALSE(form->Sinbtn.Enabled());
        ui.choose(form->Grplist, "営業");   // choosing a group does not offer it either
        EXPECT_FALSE(form->Sinbtn.Enabled());
        ui.choose(form->Grplist, "総務");
        // Called directly, past the disabled button and its question, to show the routine itself
        // writes nothing after a failed read.
        form->GrpSinsei();                   // nothing is written, no file is created
        EXPECT_TRUE(testsupport::SameBytes(before, office.server.snapshot("DATA")));

        // Read again, the member view offers the application again.
        failing.reset();
        if (c.missing) testsupport::WriteNativeFile(nendata, kept);
        ui.choose(form->Tukilist, "３月");
        ASSERT_EQ(form->Main.ListCount(), 3);
        EXPECT_TRUE(form->Sinbtn.Enabled());
        EXPECT_EQ(office.record(302), applied);
    }
}

// A settings record holding a seat count beyond the chart's 300 seats: the member view reads the
// persons of the 300 seats.
TEST_F(GantrelTest, ASeatCountBeyondTheChartViewsTheMembersOfItsSeats) {
    // The settings record is written to record 1 of the share, with the seat count at the int32
    // maximum.
    office.settings.SeatCount = std::numeric_limits<std::int32_t>::max();
    office.server.write(1, office.settings);
    office.put(300, 3, {.name = "末席", .group = "総務", .written = At(2004, 3, 2), .planOvertime = 2});
    start();
    ui.click(form->Grpinn);
    ui.choose(form->Grplist, "総務");
    ASSERT_EQ(form->Main.ListCount(), 3);
    EXPECT_TRUE(form->Main.List(0).starts_with("末席　　　｜ 002.00"));
    // Sublist names the seat's own record, 300.
    EXPECT_EQ(form->Sublist.List(0), "300");
    EXPECT_EQ(form->MemberCnt, 1);
}

TEST_F(GantrelTest, ALowWindowKeepsTheListVisible) {
    start();
    const double listHeight = form->Main.Height();
    // The frame is outer minus inner height, so Height(x + frame) gives an inner height of x
    // twips.
    const double frame = form->Height() - form->ScaleHeight();
    form->Height(2100 + frame);   // 2100 twips inside: nothing moves
    EXPECT_EQ(form->Main.Height(), listHeight);
    form->Height(2300 + frame);
    EXPECT_GT(form->Main.Height(), 0);
    // At 2300 twips the end button sits 100 twips above the bottom and the list keeps a positive
    // height.
    EXPECT_EQ(form->Endbtn.Top(), 2300 - form->Endbtn.Height() - 100);
    form->Height(6000 + frame);
    // At 6000 twips the list takes the inner height less 1800 and 600, here 3600.
    EXPECT_EQ(form->Main.Height(), 6000 - 1800 - 600);
}

TEST_F(GantrelTest, EndButtonEndsTheProgram) {
    start();
    ui.click(form->Endbtn);
    // ended means the whole program ended, not only that the window closed.
    EXPECT_TRUE(ui.ended());
}

}  // namespace
