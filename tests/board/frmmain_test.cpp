// The board program from its start to the board window: each refusal as its one message, ending
// the program with nothing written; the second start; the menus, the status menu and the legend
// as the start leaves them; the end of the board window; the board's own failed writes, which show
// nothing; help and the about box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/memo/frmMemoList.h"
#include "board/startup/frmVersion.h"
#include "platform/os/shell.h"
#include "tests/board/board_window_fixture.h"
#include "tests/os/fixture.h"

namespace boardtest {
namespace {

constexpr const char* CommandTitle = "Velkor 動作不可能 12.20";

class BoardWindowTest : public BoardTest {};

TEST_F(BoardWindowTest, RefusalsShowTheirMessageEndTheProgramAndWriteNothing) {
    struct Case {
        const char* name;
        std::string commandLine;
        std::function<void(BoardFolders&)> breakIt;
        std::string prompt;
        std::string title;
        int icon;
        bool registration = false;   // the registration was asked for first, and cancelled
    };
    auto remove = [](std::vector<std::string> files) {
        return [files](BoardFolders& t) {
            for (const std::string& f : files) t.removeClient(f);
            std::filesystem::remove(t.serverNative("Alldata.tmp"));
        };
    };
    const std::vector<Case> cases = {
        {"command line", "main", remove({"set1.ini", "個人情報.ini", "Path.ini", "個人名称.ini"}),
         "行き先.EXEを起動して下さい。", CommandTitle, 0},
        {"set1.ini", "MAIN", remove({"set1.ini", "個人情報.ini", "Path.ini", "個人名称.ini"}), "set1.iniがありません。",
         "環境エラー", core::vbCritical},
        {"個人情報.ini", "MAIN", remove({"個人情報.ini", "Path.ini", "個人名称.ini"}), "個人情報.iniがありません。", "環境エラー",
         core::vbCritical},
        {"Path.ini", "MAIN", remove({"Path.ini", "個人名称.ini"}), "Path.iniがありません。", "環境エラー", core::vbCritical},
        {"identity", "MAIN", remove({"個人名称.ini"}), "個人名称を登録していないため終了します", "個人名称登録未実施",
         core::vbCritical, true},
        {"server copy", "MAIN",
         [](BoardFolders& t) {
             t.moveClientTo("office/SETUP/Ombrel");
             std::filesystem::remove(t.serverNative("Alldata.tmp"));
         },
         "共通サーバで起動しちゃ駄目ですよ！", CommandTitle, 0},
        {"settings record", "MAIN", [](BoardFolders& t) { std::filesystem::remove(t.serverNative("Alldata.tmp")); },
         "AllData.tmpが存在しません", CommandTitle, 0},
        {"settings record that is a folder", "MAIN",
         [](BoardFolders& t) {
             std::filesystem::remove(t.serverNative("Alldata.tmp"));
             std::filesystem::create_directory(t.serverNative("Alldata.tmp"));
         },
         "データの読み込みに失敗しました。", "読み込みエラー", core::vbCritical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFolders folders;
        c.breakIt(folders);
        const auto before = folders.snapshot();
        BoardRun run(folders, c.commandLine);
        int dialogs = 0;
        run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
            ++dialogs;
            run.ui.click(d.cmdNg);
        });
        if (c.registration) run.ui.answer("個人設定画面を表示しますので、個人名称をリストより選択して下さい", ui::vbOK);
        run.ui.answer(c.prompt, ui::vbOK);
        run.start();

        EXPECT_TRUE(run.ui.ended());
        EXPECT_EQ(run.main(), nullptr);
        EXPECT_EQ(dialogs, c.registration ? 1 : 0);
        ASSERT_EQ(run.ui.boxes().size(), c.registration ? 2u : 1u);
        const core::MessageBoxRequest& box = run.ui.boxes().back();
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon(), c.icon);
        EXPECT_EQ(box.buttons(), core::vbOKOnly);
        EXPECT_EQ(folders.snapshot(), before);
    }
}

TEST_F(BoardWindowTest, SecondStartBringsTheRunningBoardToTheFrontAndEnds) {
    const auto before = snapshot();
    {
        BoardRun run(*this);
        ui::App::PrevInstance(true);
        run.start();
        EXPECT_TRUE(run.ui.ended());
        EXPECT_EQ(run.main(), nullptr);
        EXPECT_EQ(run.broughtToFront, std::vector<std::string>{"Ombrel"});
        EXPECT_TRUE(run.ui.boxes().empty());
    }
    EXPECT_EQ(snapshot(), before);

    // With a /Path= value a board always runs, even one naming its own Path.ini: a primary board.
    BoardRun own(*this, "MAIN /Path=" + clientFolder() + "\\Path.ini");
    ui::App::PrevInstance(true);
    own.start();
    ASSERT_NE(own.main(), nullptr);
    EXPECT_TRUE(own.main()->Visible());
    EXPECT_FALSE(own.session.IsSecondaryBoard());
    EXPECT_TRUE(own.broughtToFront.empty());
}

TEST_F(BoardWindowTest, StartShowsTheBoardWindowWithItsMenusAndPersonalSettings) {
    records::AlldataRecord r = CurrentRecord();
    r.LoanRegisterName.set("　　　　　　　　　　");
    writeAlldata(r);
    writeClient("個人情報.ini", {"[FONT  ]12", "[BAIRIT]150", "[LEFT  ]1500", "[TOP   ]900", "[HEIGHT]9000",
                                 "[WIDTH ]13000", "[LIST  ]会議中 ", "[LIST  ]外出中"});
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(run.program.StartWindow(), nullptr);   // the splash went
    EXPECT_EQ(main->Caption(), "本社 総務課 Ombrel");
    EXPECT_EQ(main->Left(), 1500);
    EXPECT_EQ(main->Top(), 900);
    EXPECT_EQ(main->Width(), 13000);
    EXPECT_EQ(main->Height(), 9000);
    EXPECT_TRUE(main->KeyPreview());
    ASSERT_EQ(main->Combo1.ListCount(), 2);
    EXPECT_EQ(main->Combo1.List(0), "会議中");
    EXPECT_TRUE(main->mnuSize[12].Checked());
    EXPECT_FALSE(main->mnuSize[10].Checked());
    EXPECT_TRUE(main->mnuZaseki[150].Checked());
    EXPECT_EQ(main->mnuSize[8].Caption(), "サイズ　８");
    EXPECT_EQ(main->mnuZaseki[75].Caption(), "　７５％");

    // What this board offers now: its personal settings, help and about box and its end.
    for (ui::Menu* m : {&main->menuDATA, &main->mXdisp, &main->mhlpREV, &main->ENDsen}) {
        EXPECT_TRUE(m->Visible() && m->Enabled()) << m->Name();
    }
    EXPECT_TRUE(main->saisyou.Enabled());
    // What other windows and procedures bring stays disabled.
    for (ui::Menu* m : {&main->mAjisseki, &main->mGrp, &main->mnuKanri}) {
        EXPECT_FALSE(m->Enabled()) << m->Name();
    }
    // The chart's refresh and view items work.
    for (ui::Menu* m : {&main->mAksetMain, &main->mnuSizeMain, &main->mnuZasekiMain}) {
        EXPECT_TRUE(m->Enabled()) << m->Name();
    }
    EXPECT_TRUE(main->kosinbtm.Enabled());
    // A primary board: the orientation is set in the personal settings; no server copy of a
    // memo or schedule function without their programs.
    EXPECT_FALSE(main->mnuHoukouMain.Visible());
    EXPECT_FALSE(main->mMemo.Visible());
    EXPECT_FALSE(main->mnuSc.Visible());
    EXPECT_FALSE(main->mnull6.Visible());
    EXPECT_FALSE(main->mnuServer[0].Visible());
    // The loan register's stored name of full-width blanks leaves the program's name.
    EXPECT_EQ(main->mnuKanri.Caption(), "Lendrick");
}

TEST_F(BoardWindowTest, StatusMenusAndLegendFollowTheStatusNamesAndDetailTexts) {
    records::AlldataRecord r = CurrentRecord();
    r.StatusName[2].set("長期休暇取得中");   // more than five characters
    r.StatusName[3].set("");                 // 会議 not in use; 6 to 8 are blank already
    writeAlldata(r);
    board::DetailTexts details;
    details[0][4] = "外出";                   // [24]
    writeClient("set1.ini", board::Set1Lines(details));

    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);

    EXPECT_TRUE(main->setDATA[1].Visible());
    EXPECT_EQ(main->setDATA[1].Caption(), "在席");
    EXPECT_EQ(main->setDATA[11].Caption(), "帰宅");
    // 長期休暇取 has a detail: a sub-menu holding only item 5.
    EXPECT_FALSE(main->setDATA[20].Visible());
    EXPECT_TRUE(main->setDATA[21].Visible());
    EXPECT_EQ(main->setDATA[21].Caption(), "長期休暇取");
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(main->setIKI1[j].Visible(), j == 5) << j;
    EXPECT_EQ(main->setIKI1[5].Caption(), "外出");
    // Unused statuses show neither entry; one without details is a plain entry.
    for (int s : {3, 6, 7, 8}) {
        EXPECT_FALSE(main->setDATA[10 * s].Visible()) << s;
        EXPECT_FALSE(main->setDATA[10 * s + 1].Visible()) << s;
    }
    EXPECT_TRUE(main->setDATA[50].Visible());
    EXPECT_FALSE(main->setDATA[51].Visible());

    // The legend: six statuses in three rows; the panels below move up.
    std::vector<int> shown;
    for (int s = 0; s < 10; ++s)
        if (main->Label4[s].Visible()) shown.push_back(s);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 4, 5, 9}));
    EXPECT_EQ(main->Label4[2].Caption(), "長期休暇取");
    EXPECT_EQ(main->Label4[9].Left(), 780);
    EXPECT_EQ(main->Label4[9].Top(), 480);
    EXPECT_EQ(main->Label4[0].BackColor(), static_cast<ui::Color>(r.StatusColour[0]));
    EXPECT_EQ(main->Frame4.Height(), 735);
    // Without Warvel.exe no duty panel shows and everything below them moves up by six panels; the
    // roster feature is off, so the notices take the plan list's place, 1100 twips taller.
    for (ui::ListBox& panel : main->lstToban) EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(main->Frame4.Top(), board::frmMain::LegendTop - 6 * board::frmMain::DutyPanelHeight);
    EXPECT_FALSE(main->time1.Visible());
    EXPECT_EQ(main->renraku.Top(), board::frmMain::PlanTop - 6 * board::frmMain::DutyPanelHeight - 480);
    EXPECT_EQ(main->renraku.Height(), board::frmMain::NoticeHeight + board::frmMain::PlanHeight);
}

TEST_F(BoardWindowTest, DutyPanelsFollowTheirFlagsWhenTheRotaProgramIsThere) {
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[5] = 1;    // list 1
    r.OptionFlag[7] = -1;   // list 2: not in use
    r.OptionFlag[19] = 1;   // list 3
    r.DutyTitle1.set("本日の当番");
    r.DutyTitle3.set("  戸締り  ");
    r.FeatureFlag[6] = r.FeatureFlag[7] = r.FeatureFlag[8] = 0;   // lists 4 to 6
    writeAlldata(r);
    testsupport::WriteNativeFile(clientNative("Warvel.exe"), "rota editor");
    // The rota files of the lists in use (the board ends when one is missing).
    for (const char* rota : {"Touban.tmp", "Touban3.tmp"}) testsupport::WriteNativeFile(serverNative(rota), "");
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->lstToban[0].Visible());
    EXPECT_FALSE(main->lstToban[1].Visible());
    EXPECT_TRUE(main->lstToban[2].Visible());
    EXPECT_EQ(main->lstToban[2].Top(), board::frmMain::DutyPanelTop + board::frmMain::DutyPanelHeight);
    EXPECT_TRUE(main->mnuHoanToban[0].Visible());
    EXPECT_EQ(main->mnuHoanToban[0].Caption(), "本日の当番");
    EXPECT_FALSE(main->mnuHoanToban[1].Visible());
    EXPECT_EQ(main->mnuHoanToban[2].Caption(), "戸締り");
    EXPECT_EQ(main->Frame4.Top(), board::frmMain::LegendTop - 4 * board::frmMain::DutyPanelHeight);
}

TEST_F(BoardWindowTest, SecondaryBoardOffersTheOrientationAndTheServersInsteadOfPersonalSettings) {
    const std::string pathFile = clientFolder() + "\\SERVER0002.ini";
    writeClient("SERVER0002.ini", {serverFolder() + "Zaseki.tmp"});
    writeClient("0002.ini", {"[MUKI  ]2"});
    records::AlldataRecord r = CurrentRecord();
    r.ServerName[1].set("第二事務所");
    r.WebLink[0].set("http://intra.example.org/");
    writeAlldata(r);

    BoardRun run(*this, "MAIN /Path=" + pathFile);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Caption(), "本社 総務課 Ombrel  サーバ：Ver.12.20");
    EXPECT_FALSE(main->menuDATA.Visible());
    EXPECT_FALSE(main->mnuYoyaku.Visible());
    EXPECT_TRUE(main->mnuHoukouMain.Visible());
    EXPECT_TRUE(main->mnuHoukou[2].Checked());
    EXPECT_FALSE(main->mnuMainServer.Enabled());
    EXPECT_TRUE(main->mnuServer[1].Visible());
    EXPECT_EQ(main->mnuServer[1].Caption(), "第二事務所");
    EXPECT_FALSE(main->mnuServer[0].Visible());
    EXPECT_TRUE(main->mnuWWW[0].Visible());
    EXPECT_FALSE(main->mnuWWW[1].Visible());
    EXPECT_TRUE(main->mnull6.Visible());
    EXPECT_EQ(run.session.identity.OwnSeat, -1);
}

// Boxes stored in 個人情報.ini that this desktop cannot show (huge, negative, zero, off the
// screen) are fitted into the work area: the board window at least at its designed size, the memo
// list at least 1500 × 1500 twips. A box whose caption is on the desktop is used as it is.
TEST_F(BoardWindowTest, StoredBoxesTheDesktopCannotShowAreFitted) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"on the desktop", {"[LEFT  ]2000", "[TOP   ]1000", "[HEIGHT]9000", "[WIDTH ]12000"}, true},
        {"&H7FFFFFFF tall", {"[LEFT  ]0", "[TOP   ]0", "[HEIGHT]2147483647", "[WIDTH ]12000"}, false},
        {"zero size", {"[LEFT  ]2000", "[TOP   ]1000", "[HEIGHT]0", "[WIDTH ]0"}, false},
        {"negative", {"[LEFT  ]-90000", "[TOP   ]-2147483647", "[HEIGHT]-5", "[WIDTH ]-5"}, false},
        {"on a lost display", {"[LEFT  ]40000", "[TOP   ]1000", "[HEIGHT]9000", "[WIDTH ]12000"}, false},
    };
    const ui::Rect work{0, 0, 15360, 10920};   // the headless work area
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = c.lines;
        for (const char* memo : {"[MTOP  ]-2147483647", "[MLEFT ]99999", "[MHEIGH]0", "[MWIDTH ]-1"}) lines.push_back(memo);
        writeClient("個人情報.ini", lines);
        BoardRun run(*this);
        run.start();
        board::frmMain* main = run.main();
        ASSERT_NE(main, nullptr);
        const double designedHeight = 9600, designedWidth = 12000;
        if (c.kept) {
            EXPECT_EQ(main->Left(), 2000);
            EXPECT_EQ(main->Top(), 1000);
        } else {
            EXPECT_GE(main->Left(), work.Left);
            EXPECT_GE(main->Top(), work.Top);
            EXPECT_LE(main->Left() + main->Width(), work.Left + work.Width);
            EXPECT_LE(main->Top() + main->Height(), work.Top + work.Height);
            EXPECT_GE(main->Height(), std::min(designedHeight, work.Height));
            EXPECT_GE(main->Width(), std::min(designedWidth, work.Width));
        }
        run.session.settings.FeatureFlag[2] = 1;   // the memo function on
        main->OpenMemoListAtStart();
        board::frmMemoList* list = main->MemoList();
        ASSERT_NE(list, nullptr);
        EXPECT_GE(list->Top(), work.Top);
        EXPECT_LE(list->Left() + list->Width(), work.Left + work.Width);
        EXPECT_GE(list->Height(), 1500);
        EXPECT_GE(list->Width(), 1500);
    }
}

TEST_F(BoardWindowTest, ClosingTheBoardWritesThePersonalSettingsAndEnds) {
    writeClient("個人情報.ini", {"[LIST  ]会議中", "[DATE  ]2026/04/30 08:15:00"});
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    run.session.personal.GAMN = 1;
    main->Move(2000, 1000, 12000, 9000);
    run.ui.click(main->saisyou);
    EXPECT_TRUE(run.ui.ended());

    const std::vector<std::string> lines = clientLines("個人情報.ini");
    ASSERT_GE(lines.size(), 56u);
    EXPECT_EQ(lines[3], "[LEFT  ]2000");
    EXPECT_EQ(lines[4], "[TOP   ]1000");
    EXPECT_EQ(lines[5], "[HEIGHT]9000");
    EXPECT_EQ(lines[6], "[WIDTH ]12000");
    EXPECT_EQ(lines[9], "[LIST  ]会議中");
    EXPECT_EQ(lines[10], "[LIST  ]");
    EXPECT_EQ(lines[26], "[DATE  ]2026/04/30 08:15:00");
    EXPECT_EQ(lines[54], "[GAMN  ]0");
}

// The board's own writes are not reported: a start whose conversion of set1.ini and copies of the
// roster files fail opens the board without a message, and a board whose personal settings
// cannot be written when it closes ends without one (the answerer fails the test on any box).
TEST_F(BoardWindowTest, FailedWritesOfTheStartAndTheEndShowNoMessage) {
    // set1.ini in the older form, which the start rewrites: the statuses, then the details.
    writeClient("set1.ini", {"[00]在席", "[01]帰宅", "[02]休暇", "[03]会議", "[04]工場", "[05]出張", "[09]その他", "[99]",
                             "[20]外出"});
    testsupport::WriteNativeFile(serverNative("Kinmu.tmp"), "duty patterns");
    testsupport::WriteNativeFile(serverNative("Calen.tmp"), "calendar");
    const auto before = snapshot();
    BoardRun run(*this);
    {
        testsupport::IoFault diskFull(testsupport::Io::Write, testsupport::AfterCalls{0});
        run.start();
        EXPECT_GE(diskFull.failures(), 2);   // set1.ini, then Kinmu.tmp (which ends the copies)
    }
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(run.session.status.entries[20].text, "外出");   // the texts read are used all the same
    EXPECT_TRUE(run.ui.boxes().empty());
    EXPECT_EQ(snapshot(), before);

    {
        testsupport::IoFault diskFull(testsupport::Io::Write, testsupport::AfterCalls{0});
        run.ui.click(main->saisyou);
        EXPECT_GE(diskFull.failures(), 1);
    }
    EXPECT_TRUE(run.ui.ended());
    EXPECT_TRUE(run.ui.boxes().empty());
    EXPECT_EQ(snapshot(), before);
}

// ヘルプ opens the ServerFolder's help without a keyword (at its start), in its HTML form when there
// is one; a help file in the ClientFolder is not the one opened.
TEST_F(BoardWindowTest, HelpMenuOpensTheServerFoldersHelp) {
    ostest::ArgRecorder recorder(root);
    recorder.useAsOpener();
    testsupport::WriteNativeFile(serverNative("行き先ヘルプ.HLP"), "help");
    testsupport::WriteNativeFile(serverNative("行き先ヘルプ.html"), "<html></html>");
    testsupport::WriteNativeFile(clientNative("行き先ヘルプ.html"), "<html></html>");
    BoardRun run(*this);
    run.start();
    ASSERT_NE(run.main(), nullptr);
    const int started = os::StartedProgramCount();
    run.ui.menu(run.main()->mXdisp);
    ASSERT_EQ(os::StartedProgramCount(), started + 1);
    const auto opened = recorder.lastRun();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->args, std::vector<std::string>{"file://" + root.nativePath("office/DATA") +
                                                     "/%E8%A1%8C%E3%81%8D%E5%85%88%E3%83%98%E3%83%AB%E3%83%97.html"});
    EXPECT_TRUE(run.ui.boxes().empty());
}

TEST_F(BoardWindowTest, AboutBoxShowsTheVersionAndTheAdministrator) {
    struct Case {
        const char* section;
        const char* admin;
        const char* mail;
        std::string description, mailLine;
    };
    for (const Case& c : {Case{"", "", "", "", "E-Mail: "},
                          Case{"総務課", "山田太郎管理者です", " admin@example.org ", "総務課 山田太郎管理者",
                               "E-Mail: admin@example.org"},
                          Case{"", "山田", "", "山田", "E-Mail: "}}) {
        SCOPED_TRACE(c.description);
        BoardFolders folders;
        records::AlldataRecord r = CurrentRecord();
        r.TitleName[1].set(c.section);
        r.AdminName.set(c.admin);
        r.AdminMail.set(c.mail);
        folders.writeAlldata(r);
        BoardRun run(folders);
        run.start();
        ASSERT_NE(run.main(), nullptr);
        std::string caption, version, description, mail;
        bool closeBox = true;
        run.ui.onModal<board::frmVersion>([&](board::frmVersion& about) {
            caption = about.Caption();
            version = about.lblVersion.Caption();
            description = about.lblDescription[0].Caption();
            mail = about.Text2.Text();
            closeBox = about.CloseBoxEnabled();
            run.ui.click(about.cmdEnd);
        });
        run.ui.menu(run.main()->mhlpREV);
        EXPECT_EQ(caption, "Ombrelのﾊﾞｰｼﾞｮﾝ情報");
        EXPECT_EQ(version, "Ver 12.20");
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(mail, c.mailLine);
        EXPECT_FALSE(closeBox);
        EXPECT_TRUE(run.main()->Visible());
    }
}

}  // namespace
}  // namespace boardtest
