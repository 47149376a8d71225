// The loan-item register: the user-mode window preset from 個人名称.ini, borrowing and returning
// through the shared window, the caption, and a Kanri.tmp that is missing or cannot be read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/text/strings.h"
#include "platform/ui/testing.h"
#include "satellites/loans/frmKanriUser.h"
#include "shared/client/AKidouPack.h"
#include "shared/loans/KanriFile.h"
#include "tests/satellites/satellite_office.h"

namespace {

using records::KanriRecord;
using testsupport::At;

// A fresh empty loan record whose only change is its equipment name, set as wide text.
KanriRecord Item(std::string_view name) {
    KanriRecord r = loans::NewKanriRecord();
    loans::SetWideText(r.EquipName, name);
    return r;
}

class LendrickTest : public ::testing::Test {
protected:
    // Of the "[NAME  ]" lines, the last one is used, and the lower-case "[name  ]" tag is not read
    // as a name, so the borrower is 山田太郎. Every place gets an empty record, then place 2 gets the
    // projector.
    LendrickTest() {
        office.server.client.put("個人名称.ini",
                                 testsupport::CrLfLines({"[NAME  ]前の名前", "[ID    ]1", "[name  ]小文字", "[NAME  ]山田太郎"}));
        for (int n = 1; n <= loans::KanriPlaces; ++n) office.server.write(n, loans::NewKanriRecord());
        office.server.write(2, Item("プロジェクタ"));
    }
    // Builds the pack from the program folder and command line, shows the window inside the
    // session, and reports whether the window is still loaded after Show.
    bool open(std::string commandLine = "/WAKE=1") {
        pack = std::make_unique<client::AKidouPack>(office.clientFolder(), std::move(commandLine));
        window = std::make_unique<loans::frmKanriUser>(*pack);
        ui.run([&] { window->Show(); });
        return window->loaded();
    }
    // Combo boxes 3 and 4 hold the return hour and minute.
    void returnDue(std::string hour, std::string minute) {
        window->Combo1[3].Text(hour);
        window->Combo1[4].Text(minute);
    }

    // The fake clock's 10:05 on 15 June becomes the lending start time and the preset date.
    satellitetest::Office office{At(2026, 6, 15, 10, 5)};
    ui::test::Session ui;
    std::unique_ptr<client::AKidouPack> pack;
    std::unique_ptr<loans::frmKanriUser> window;
};

// The date boxes are preset to today, and the return hour starts empty. The management controls
// are hidden, the list has 100 rows, and borrowing is disabled until a row is chosen.
TEST_F(LendrickTest, UserModePresetFromTheRegisteredName) {
    ASSERT_TRUE(open());
    EXPECT_EQ(window->Caption(), "Lendrick");
    EXPECT_EQ(window->txtSiyousya.Text(), "山田太郎");
    EXPECT_EQ(window->Combo1[0].Text(), "2026");
    EXPECT_EQ(window->Combo1[1].Text(), "6");
    EXPECT_EQ(window->Combo1[2].Text(), "15");
    EXPECT_EQ(window->Combo1[3].Text(), "");
    EXPECT_FALSE(window->txtSetubi.Visible());
    EXPECT_FALSE(window->txtKanri.Visible());
    EXPECT_FALSE(window->cmdSetubi.Visible());
    EXPECT_FALSE(window->cmdHelp.Visible());
    EXPECT_EQ(window->BackColor(), 0x80FFFFu);
    EXPECT_EQ(window->lstKanri.ListCount(), 100);
    EXPECT_FALSE(window->cmdSave[0].Enabled());
}

// The board's place from 個人情報.ini, then back inside the desktop's work area.
TEST_F(LendrickTest, PlacedWhereTheBoardStandsInsideTheWorkArea) {
    // LEFT 600 fits and is kept. TOP 14000 would put the bottom past the work area, which ends at
    // 984 px × 15 = 14760 twips.
    office.server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]600", "[TOP   ]14000"}));
    ui.backend().screenInfo = {1280, 1024, 0, 0, 1280, 984};
    ASSERT_TRUE(open());
    EXPECT_EQ(window->Left(), 600);
    // The window is pulled up so that its bottom meets the work area's bottom.
    EXPECT_EQ(window->Top(), 984 * 15 - window->Height());
}

TEST_F(LendrickTest, BorrowAndReturn) {
    ASSERT_TRUE(open());
    // List row 1 is place 2, the projector.
    ui.choose(window->lstKanri, 1);
    ui.answer("返却日時が入力されてません", ui::vbOK);
    ui.click(window->cmdSave[0]);
    // Without a return time the loan is refused, and the reason follows a fixed heading.
    EXPECT_EQ(ui.boxes().back().prompt, "返却日時を見直して下さい\r\n\r\n返却日時が入力されてません");

    returnDue("17", "30");
    ui.answer("を借用しますか？", ui::vbYes);
    ui.click(window->cmdSave[0]);
    KanriRecord lent = office.server.read<KanriRecord>(2);
    // The borrower is stored padded with full-width spaces to five characters. Start and due times
    // use the clock's date with the chosen hour and minute.
    EXPECT_EQ(lent.Borrower.get(), "山田太郎　");
    EXPECT_EQ(lent.LendStart.get(), "2026/06/15 10:05");
    EXPECT_EQ(lent.ReturnDue.get(), "2026/06/15 17:30");

    ui.answer("を返却しますか？", ui::vbYes);
    ui.click(window->cmdSave[1]);
    // Returning blanks the borrower to five full-width spaces.
    EXPECT_EQ(office.server.read<KanriRecord>(2).Borrower.get(), "　　　　　");
    ui.click(window->cmdEnd);
    EXPECT_FALSE(window->loaded());
}

TEST_F(LendrickTest, LongRegisteredNameStoredCutToFive) {
    office.server.client.put("個人名称.ini", testsupport::CrLfLines({"[NAME  ]長谷川健一郎太"}));
    ASSERT_TRUE(open());
    // The name is shown in full but stored cut to its first five characters.
    EXPECT_EQ(window->txtSiyousya.Text(), "長谷川健一郎太");
    ui.choose(window->lstKanri, 1);
    returnDue("9", "00");
    window->Combo1[2].Text("16");
    ui.answer("を借用しますか？", ui::vbYes);
    ui.click(window->cmdSave[0]);
    EXPECT_EQ(office.server.read<KanriRecord>(2).Borrower.get(), "長谷川健一");
}

// Another server's register through /PATH=, the borrower still the user of this PC.
TEST_F(LendrickTest, OtherServerKeepsTheLocalIdentity) {
    // Builds a second register in OTHER. Only place 5 holds an item, so the list shows it at row
    // 4.
    office.server.root().makeFolder("OTHER");
    testsupport::Folder other(office.server.root().nativePath("OTHER"));
    for (int n = 1; n <= loans::KanriPlaces; ++n)
        testsupport::WriteNativeRecord(other.nativePath("Kanri.tmp"), KanriRecord::Length, n,
                                       (n == 5 ? Item("カメラ") : loans::NewKanriRecord()).encode());
    // The server file names the other folder's Zaseki.tmp. The register is the Kanri.tmp beside
    // it, and the borrower's name still comes from this PC's ini.
    office.server.client.put("SERVER0001.ini", testsupport::CrLfLines({other.win("Zaseki.tmp")}));
    ASSERT_TRUE(open("/WAKE=1 /PATH=" + office.server.client.win("SERVER0001.ini")));
    EXPECT_EQ(window->KanriPath, other.win("Kanri.tmp"));
    EXPECT_EQ(window->txtSiyousya.Text(), "山田太郎");
    EXPECT_EQ(loans::RowItem(window->lstKanri.List(4)), "カメラ　　　　　　　");
}

TEST_F(LendrickTest, CaptionFromTheRegisterName) {
    struct Case {
        std::string stored, caption;
    };
    // A stored name becomes the caption, and a name made only of full-width spaces is kept as it
    // is. An empty name gives the default caption, "Lendrick".
    for (const Case& c : {Case{"備品貸出", "備品貸出"}, Case{"　　　　　　　　　　", "　　　　　　　　　　"},
                          Case{"", "Lendrick"}}) {
        office.settings.LoanRegisterName.set(c.stored);
        office.writeSettings();
        // Each case gets its own session and window, so captions do not carry over between cases.
        ui::test::Session run;
        client::AKidouPack p(office.clientFolder(), "/WAKE=1");
        loans::frmKanriUser w(p);
        w.Show();
        EXPECT_EQ(text::RTrim(w.Caption()), c.caption) << c.stored;
    }
}

// A missing Kanri.tmp is not created: the message, then the window leaves the screen and closes.
TEST_F(LendrickTest, MissingRegisterEndsTheProgram) {
    std::remove(office.server.data.nativePath("Kanri.tmp").c_str());
    // The whole server is saved so the test can show that nothing was written or created.
    const auto before = office.server.snapshot();
    ui.answer("共通データ(Kanri.tmp)がありません", ui::vbOK);
    ASSERT_TRUE(open());
    EXPECT_EQ(ui.boxes()[0].title, "共通データ無し");
    // After the message, the window moves off screen, and a short timer then unloads it.
    EXPECT_EQ(window->Left(), -10000);
    ui.advance(20);
    EXPECT_FALSE(window->loaded());
    EXPECT_TRUE(testsupport::SameBytes(before, office.server.snapshot()));
}

TEST_F(LendrickTest, UnreadableRegisterEndsTheProgram) {
    std::remove(office.server.data.nativePath("Kanri.tmp").c_str());
    // A folder in Kanri.tmp's place exists but cannot be read as the register.
    office.server.data.makeFolder("Kanri.tmp");
    ui.answer("データの読み込みに失敗しました。", ui::vbOK);
    ASSERT_TRUE(open());
    // The failure message ends with the register's path in Windows form.
    EXPECT_EQ(ui.boxes()[0].prompt, "データの読み込みに失敗しました。\r\n" + office.server.data.win("Kanri.tmp"));
    ui.advance(20);
    EXPECT_FALSE(window->loaded());
}

}  // namespace
