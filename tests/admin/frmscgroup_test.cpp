// スケジュールグループ作成: the persons offered, the members edited, and the group files written,
// replaced and deleted; names that would leave the server folder are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/ScheduleGroups.h"
#include "admin/settings/frmScGroup.h"
#include "platform/text/cp932.h"
#include "shared/records/create.h"
#include "tests/admin/layout_fixture.h"

namespace admintest {
namespace {

using admin::frmScGroup;

using testsupport::CrLfLines;

// Copies a list's entries in index order so whole lists can be compared.
std::vector<std::string> Items(const ui::ListControl& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

// Letters, kana, a hyphen, a single dot and an inner blank are accepted. Empty names, "..", path
// separators, a drive colon, wildcards, quotes, angle brackets, pipes, tabs and DEL are refused.
TEST(ScheduleGroups, GroupNamesThatWouldLeaveTheFolderAreRefused) {
    for (const char* name : {"営業", "A-1", "a.b", "ﾃｽﾄ", "課 長"}) EXPECT_TRUE(admin::GroupNameAllowed(name)) << name;
    for (const char* name : {"", "..", "a..", "..\\x", "a\\b", "a/b", "C:", "*", "a?", "\"a\"", "'a", "<a>", "a|b",
                             "a\tb", "\x7f"})
        EXPECT_FALSE(admin::GroupNameAllowed(name)) << name;
    // The Group_ prefix and .ini suffix are matched without regard to case. A name inside them
    // that would be refused yields nullopt.
    EXPECT_EQ(admin::GroupNameOf("Group_営業.ini"), "営業");
    EXPECT_EQ(admin::GroupNameOf("GROUP_abc.INI"), "abc");
    EXPECT_EQ(admin::GroupNameOf("Group_a\\..\\x.ini"), std::nullopt);
    // The seat number is padded with zeros to three digits and the name is trimmed.
    EXPECT_EQ(admin::MemberLine(12, " 山田 "), "012山田");
}

class ScGroupTest : public AdminTest {
protected:
    // Eight seats are written but SeatCount is 6. Seat 2 has no name, seat 3 carries 999, seat 4
    // is a fixed label, and seats 7 and 8 lie past the count.
    ScGroupTest() {
        session.store.record.SeatCount = 6;
        for (int seat = 1; seat <= 8; ++seat) {
            records::ZasekiRecord z = records::BlankZasekiRecord(seat);
            const char* names[] = {"山田", "", "999", "受付", "鈴木", "佐藤", "田中", "高橋"};
            z.Name.set(names[seat - 1]);
            if (seat == 4) z.FixedText = 1;
            writeSeat(seat, z);
        }
    }
};

TEST_F(ScGroupTest, OffersThePersonsOfTheShownSeats) {
    frmScGroup f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "スケジュールグループ作成");
    EXPECT_EQ(f.BackColor(), 0xFF00FFu);
    // Vacant and hidden seats, fixed labels and seats beyond the seat count are left out.
    EXPECT_EQ(Items(f.lstName), (std::vector<std::string>{"001山田", "005鈴木", "006佐藤"}));
    // No group files exist yet, so there is no group to choose.
    EXPECT_EQ(f.cboCngName.ListCount(), 0);

    // A seat count out of range is taken as 1 to 300.
    for (auto [count, persons] : {std::pair{0, 1}, {-5, 1}, {100000, 5}}) {
        session.store.record.SeatCount = count;
        // Called directly to rebuild the person list after SeatCount changes.
        f.subNameRead();
        EXPECT_EQ(f.lstName.ListCount(), persons) << count;
    }
}

TEST_F(ScGroupTest, AMissingSeatFileIsReported) {
    // Without the seat file, one OK-only box is shown, the file is not created, and no person is
    // offered.
    std::filesystem::remove(dir.nativePath("Zaseki.tmp"));
    ui.answer("Error - subNameRead", ui::vbOK);
    frmScGroup f(session);
    f.Show();
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes().back().style, ui::vbOKOnly);
    EXPECT_FALSE(dir.exists("Zaseki.tmp"));
    EXPECT_EQ(f.lstName.ListCount(), 0);
}

TEST_F(ScGroupTest, MembersAreAddedOnceMovedAndRemoved) {
    frmScGroup f(session);
    f.Show();
    // Person 0 is chosen twice but added only once.
    for (int i : {0, 1, 0, 2}) {
        ui.choose(f.lstName, i);
        ui.click(f.cmdAdd);
    }
    EXPECT_EQ(Items(f.lstFile), (std::vector<std::string>{"001山田", "005鈴木", "006佐藤"}));

    // cmdUp swaps the chosen member with the one above, and the selection moves with it.
    ui.choose(f.lstFile, 2);
    ui.click(f.cmdUp);
    EXPECT_EQ(Items(f.lstFile), (std::vector<std::string>{"001山田", "006佐藤", "005鈴木"}));
    EXPECT_EQ(f.lstFile.ListIndex(), 1);
    ui.click(f.cmdUp);
    ui.click(f.cmdUp);   // the first does not move
    EXPECT_EQ(Items(f.lstFile), (std::vector<std::string>{"006佐藤", "001山田", "005鈴木"}));
    ui.choose(f.lstFile, 2);
    ui.click(f.cmdDown);   // the last does not move
    EXPECT_EQ(f.lstFile.List(2), "005鈴木");

    ui.choose(f.lstFile, 1);
    // After a delete the selection stays on the same index while a row exists there. Once the last
    // row is removed, the index becomes -1.
    ui.click(f.cmdDel);
    EXPECT_EQ(Items(f.lstFile), (std::vector<std::string>{"006佐藤", "005鈴木"}));
    EXPECT_EQ(f.lstFile.ListIndex(), 1);
    ui.click(f.cmdDel);
    EXPECT_EQ(f.lstFile.ListIndex(), -1);
    ui.click(f.cmdDel);   // without a selection nothing happens
    EXPECT_EQ(Items(f.lstFile), std::vector<std::string>{"006佐藤"});
    ui.click(f.cmdClr);
    EXPECT_EQ(f.lstFile.ListCount(), 0);
}

TEST_F(ScGroupTest, NewGroupsAreWrittenReplacedAndListed) {
    frmScGroup f(session);
    f.Show();
    // With no name, an error is shown and focus goes to the name box. With a name but no members,
    // focus goes to cmdAdd.
    ui.answer("グループ名を入力して下さい", ui::vbOK);
    ui.click(f.cmdSave2);
    EXPECT_EQ(ui.boxes().back().title, "新規作成エラー");
    EXPECT_TRUE(f.txtNewName.hasFocus());
    ui.type(f.txtNewName, " 営業 ");   // four characters at most: " 営業 " fits
    ui.answer("グループメンバーを設定して下さい", ui::vbOK);
    ui.click(f.cmdSave2);
    EXPECT_TRUE(f.cmdAdd.hasFocus());

    // Members are written in the order they were added, 006 before 001. The group list shows the
    // name trimmed.
    for (int i : {2, 0}) {
        ui.choose(f.lstName, i);
        ui.click(f.cmdAdd);
    }
    ui.answer("保存しました", ui::vbOK);
    ui.click(f.cmdSave2);
    EXPECT_EQ(ui.boxes().back().title, "保存成功");
    EXPECT_EQ(dir.bytes("Group_営業.ini"), CrLfLines({"006佐藤", "001山田"}));
    EXPECT_EQ(Items(f.cboCngName), std::vector<std::string>{"営業"});

    // The same name again replaces the members without asking.
    ui.click(f.cmdClr);
    // Index 1 of the person list is 005鈴木.
    ui.choose(f.lstName, 1);
    ui.click(f.cmdAdd);
    ui.answer("保存しました", ui::vbOK);
    ui.click(f.cmdSave2);
    EXPECT_EQ(dir.bytes("Group_営業.ini"), CrLfLines({"005鈴木"}));
}

TEST_F(ScGroupTest, NamesWithPathOrWildcardCharactersAreRefused) {
    frmScGroup f(session);
    f.Show();
    ui.choose(f.lstName, 0);
    ui.click(f.cmdAdd);
    // Each refused name must leave the folder's files exactly as they were.
    const auto before = snapshot();
    for (const char* name : {"..", "..\\a", "a/b", "*", "x:y", "a|b", "<a>"}) {
        f.txtNewName.Text(name);
        ui.answer("グループ名に使用できない文字が含まれています", ui::vbOK);
        ui.click(f.cmdSave2);
        EXPECT_EQ(ui.boxes().back().title, "入力エラー") << name;
        EXPECT_TRUE(f.txtNewName.hasFocus()) << name;
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ScGroupTest, ChosenGroupsAreShownUpdatedAndDeleted) {
    // Other.ini lacks the Group_ prefix, so only two groups are listed.
    dir.put("Group_総務.ini", CrLfLines({"001山田", "999退職者"}));
    dir.put("Group_開発.ini", CrLfLines({"005鈴木"}));
    dir.put("Other.ini", "x");
    frmScGroup f(session);
    f.Show();
    ASSERT_EQ(f.cboCngName.ListCount(), 2);

    // Updating and deleting both need a group chosen first.
    ui.answer("グループを選択して下さい", ui::vbOK);
    ui.click(f.cmdSave1);
    EXPECT_EQ(ui.boxes().back().title, "更新エラー");
    EXPECT_TRUE(f.cboCngName.hasFocus());
    ui.answer("グループを選択して下さい", ui::vbOK);
    ui.click(f.cmdGroupDel);
    EXPECT_EQ(ui.boxes().back().title, "削除エラー");

    ui.choose(f.cboCngName, "総務");
    // The group's lines as they stand, also one of no registered person.
    EXPECT_EQ(Items(f.lstFile), (std::vector<std::string>{"001山田", "999退職者"}));
    ui.choose(f.lstFile, 1);
    ui.click(f.cmdDel);
    ui.choose(f.lstName, 2);
    ui.click(f.cmdAdd);
    ui.answer("保存しました", ui::vbOK);
    ui.click(f.cmdSave1);
    EXPECT_EQ(ui.boxes().back().title, "更新成功");
    // The removed line is gone and the added member is appended at the end.
    EXPECT_EQ(dir.bytes("Group_総務.ini"), CrLfLines({"001山田", "006佐藤"}));

    ui.click(f.cmdClr);
    ui.answer("グループメンバーを設定して下さい", ui::vbOK);
    // An update with no members is refused like a new group.
    ui.click(f.cmdSave1);
    EXPECT_EQ(ui.boxes().back().title, "更新エラー");

    // Deleting needs no confirmation; the member list is emptied.
    ui.choose(f.cboCngName, "開発");
    ASSERT_EQ(f.lstFile.ListCount(), 1);
    ui.answer("削除しました", ui::vbOK);
    ui.click(f.cmdGroupDel);
    EXPECT_EQ(ui.boxes().back().title, "削除成功");
    EXPECT_FALSE(dir.exists("Group_開発.ini"));
    // The deleted group also disappears from the group list.
    EXPECT_EQ(Items(f.cboCngName), std::vector<std::string>{"総務"});
    EXPECT_EQ(f.lstFile.ListCount(), 0);
}

TEST_F(ScGroupTest, AFailedWriteIsReportedWithoutSuccess) {
    // A folder with the file's name makes the write fail. Exactly one box is shown, with the path
    // on a second line, and the window stays open.
    dir.makeFolder("Group_営業.ini");   // a folder where the file would go
    frmScGroup f(session);
    f.Show();
    ui.choose(f.lstName, 0);
    ui.click(f.cmdAdd);
    f.txtNewName.Text("営業");
    ui.answer("ファイルの書き込みに失敗しました\r\n" + dir.win("Group_営業.ini"), ui::vbOK);
    ui.click(f.cmdSave2);
    EXPECT_EQ(ui.boxes().back().title, "書き込みエラー");
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_TRUE(f.Visible());
}

}  // namespace
}  // namespace admintest
