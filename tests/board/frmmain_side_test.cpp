// The board window's side windows, from the board started headless: the memo composer for the
// seat of the pop-up menu and the memo list refreshed after it; the memo list at start and its box
// kept with the personal settings; the hand-over to the list view from its menus, the status legend
// and at start, and back; the message window and the messenger's start; the going-home reservation.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/memo/frmMemo.h"
#include "board/messages/frmSend1.h"
#include "board/side/frmWeb.h"
#include "board/messages/frmYoyaku.h"
#include "tests/board/board_window_fixture.h"
#include "tests/board/side_office.h"
#include "tests/os/standins/standins.h"

namespace boardtest {
namespace {

using board::frmMain;

class BoardSideTest : public BoardTest {
protected:
    // The Tools folder has to exist before a messenger test calls standins::Install on a path
    // inside it.
    BoardSideTest() {
        WriteSideOffice(*this);
        std::filesystem::create_directories(root.nativePath("Tools"));
    }

    // Starts the board; the memo list is open when the start-up sequence would open it.
    frmMain& start(BoardRun& run, bool memoList = true) {
        run.start();
        frmMain* main = run.main();
        EXPECT_NE(main, nullptr);
        // The memo list is opened on the UI runner, as the start-up sequence would do it. Passing
        // false leaves MemoList() null, which the menu and messenger tests rely on.
        if (memoList) run.ui.run([main] { main->OpenMemoListAtStart(); });
        return *main;
    }
    // The user right-clicked seat `seat` and chooses `item` of the status menu.
    static void popupItem(BoardRun& run, frmMain& main, int seat, ui::Menu& item) {
        // The status menu handlers read the seat from the selection, so CurrentSeat is set first.
        // The popup answer is queued before PopupMenu runs, and PopupMenu then returns `item` as
        // though the user had clicked it.
        main.selection.CurrentSeat = static_cast<std::int16_t>(seat);
        run.ui.answerPopup(&item);
        run.ui.run([&main] { main.PopupMenu(main.setDAT); });
    }
    // The file order from directory_iterator is unspecified, so index 0 is only meaningful when
    // exactly one memo exists. The constructor throws filesystem_error if the server's Memo folder
    // is missing.
    std::vector<std::string> memoFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(serverNative("Memo")))
            names.push_back(e.path().filename().string());
        return names;
    }
    // Matches a whole line exactly, including the padding inside the key, for example "[GAMN  ]0".
    bool hasLine(const std::string& file, const std::string& line) const {
        const std::vector<std::string> lines = clientLines(file);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// The board is started without the memo list, so what is checked is only what the start itself
// enables and shows.
TEST_F(BoardSideTest, SideItemsAreOfferedOnceTheBoardStarts) {
    BoardRun run(*this);
    frmMain& main = start(run, false);
    for (ui::Menu* m : {&main.mnuList, &main.mnuList2, &main.mnuYoyaku, &main.mAsousin, &main.mMemo})
        EXPECT_TRUE(m->Enabled()) << m->Name();
    EXPECT_TRUE(main.mnuList2.Visible());
    EXPECT_TRUE(main.mMemo.Visible());
}

TEST_F(BoardSideTest, MemoItemComposesForThePressedSeatAndRefreshesTheMemoList) {
    BoardRun run(*this);
    frmMain& main = start(run);
    board::frmMemoList* list = main.MemoList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lstName2.ListCount(), 0);

    std::string addressee;
    // The composer is modal, so its handler is registered before the popup. It runs inside
    // PopupMenu, and clicking cmdSend closes the composer.
    run.ui.onModal<board::frmMemo>([&](board::frmMemo& composer) {
        addressee = composer.lblAite.Caption();
        EXPECT_EQ(composer.Owner(), &main);
        run.ui.type(composer.txtMemo, "来客あり");
        run.ui.click(composer.cmdSend);
    });
    // Seat 7 is 高橋 in the side office, which gives the caption 宛先：高橋.
    popupItem(run, main, 7, main.mMemo);

    EXPECT_EQ(addressee, "宛先：高橋");
    EXPECT_EQ(main.selection.TargetSeat, 7);
    ASSERT_EQ(memoFiles().size(), 1u);
    // The list shows the new memo at once, not only at its own next rebuild.
    ASSERT_EQ(list->lstName2.ListCount(), 1);
    EXPECT_NE(list->lstFile.List(0).find(memoFiles()[0]), std::string::npos);
    // Sending the memo raises no message box.
    EXPECT_TRUE(run.ui.boxes().empty());
}

TEST_F(BoardSideTest, MemoListOpensAtStartOnlyWithTheMemoFunctionAndKeepsItsBox) {
    struct Case {
        const char* name;
        bool memoReader;
        bool shown;
    };
    // Both cases set FeatureFlag[2] to 1, so whether MEMO.exe exists in the client folder is the
    // only thing that decides whether the list opens.
    for (const Case& c : {Case{"memo function on", true, true}, Case{"no memo reader", false, false}}) {
        SCOPED_TRACE(c.name);
        // Each case builds its own folders, so the MEMO.exe written in the first case is absent in
        // the second.
        BoardFolders folders;
        records::AlldataRecord r = CurrentRecord();
        r.FeatureFlag[2] = 1;
        folders.writeAlldata(r);
        std::filesystem::create_directories(folders.serverNative("Memo"));
        if (c.memoReader) testsupport::WriteNativeFile(folders.clientNative("MEMO.exe"), "memo reader");
        // The stored box is top 3000, left 400, height 1600, width 5200. rect() reads it back as
        // {left 400, top 3000, width 5200, height 1600}.
        folders.writeClient("個人情報.ini", {"[MTOP  ]3000", "[MLEFT ]400", "[MHEIGH]1600", "[MWIDTH]5200"});
        BoardRun run(folders);
        frmMain& main = start(run);

        // A shown list is recorded as -1 and a list that was not shown as 0.
        EXPECT_EQ(run.session.MemoListShownAtStart, c.shown ? -1 : 0);
        ASSERT_EQ(main.MemoList() != nullptr, c.shown);
        if (c.shown) {
            board::frmMemoList& list = *main.MemoList();
            EXPECT_TRUE(list.Visible());
            EXPECT_EQ(list.rect(), (ui::Rect{400, 3000, 5200, 1600}));
            EXPECT_EQ(list.Owner(), &main);
            // The list is moved so that the saved values differ from the loaded ones: Move(700,
            // 2500, 6000, 1800) is saved as [MTOP  ]2500, [MLEFT ]700, [MHEIGH]1800 and
            // [MWIDTH]6000. Without a list, the loaded values are written back unchanged.
            list.Move(700, 2500, 6000, 1800);
        }
        main.subMemoListRefresh();   // with or without the list: nothing to report
        // Clicking saisyou ends the program, and the personal settings are written on the way out.
        run.ui.click(main.saisyou);
        EXPECT_TRUE(run.ui.ended());
        const std::vector<std::string> lines = folders.clientLines("個人情報.ini");
        for (const std::string& line : c.shown ? std::vector<std::string>{"[MTOP  ]2500", "[MLEFT ]700", "[MHEIGH]1800", "[MWIDTH]6000"}
                                               : std::vector<std::string>{"[MTOP  ]3000", "[MLEFT ]400", "[MHEIGH]1600", "[MWIDTH]5200"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

// The three entries to the list view: its first filter, the board window gone without ending the
// program, the memo list and the notice window closed, the settings written; メイン表示 brings a
// new board window.
TEST_F(BoardSideTest, ListViewTakesTheBoardsPlaceAndHandsBack) {
    struct Case {
        const char* name;
        std::function<void(BoardRun&, frmMain&)> choose;
        std::int16_t mode;
        int option;
    };
    // `mode` is the ListViewMode seen when the list view is shown. `option` is the index of the
    // kmok button expected to be set.
    const std::vector<Case> cases = {
        {"menu 全体情報", [](BoardRun& run, frmMain& m) { run.ui.menu(m.mnuList); }, 10, 10},
        {"menu bar", [](BoardRun& run, frmMain& m) { run.ui.menu(m.mnuList2); }, 10, 10},
        {"status legend", [](BoardRun& run, frmMain& m) { run.ui.click(m.Label4[4]); }, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries carry leading and trailing blanks. PresetCopy is expected to hold them
        // trimmed, with an empty third slot.
        writeClient("個人情報.ini", {"[LIST  ]会議中 ", "[LIST  ] 外出中"});
        BoardRun run(*this);
        frmMain& main = start(run);
        // A notice window is loaded only so the test can check that the hand-over unloads it.
        board::frmWeb notice(run.session);
        ui::Load(notice);
        // -2 stands apart from -1, which ListViewMode holds after the hand-back, and from both
        // expected modes.
        std::int16_t modeShown = -2;
        // The init-capture copies the previous handler before the assignment replaces it. The
        // wrapper records the mode at the moment of the call and then still shows the view,
        // instead of calling itself.
        run.session.ShowListView = [&, show = run.session.ShowListView](const ui::Form& board) {
            modeShown = run.session.ListViewMode;
            show(board);
        };

        c.choose(run, main);

        EXPECT_FALSE(run.ui.ended());
        EXPECT_EQ(run.main(), nullptr);
        EXPECT_FALSE(notice.loaded());
        EXPECT_EQ(modeShown, c.mode);
        EXPECT_EQ(run.session.MemoListShownAtStart, 0);
        board::frmList* list = run.program.ListWindow();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->Visible());
        EXPECT_TRUE(list->kmok[c.option].Value());
        EXPECT_EQ((*run.session.personal.PresetCopy)[0], "会議中");
        EXPECT_EQ((*run.session.personal.PresetCopy)[1], "外出中");
        EXPECT_EQ((*run.session.personal.PresetCopy)[2], "");
        EXPECT_TRUE(hasLine("個人情報.ini", "[GAMN  ]0"));

        // cmdMain brings a new board window and resets ListViewMode to -1, and the program stays
        // running.
        run.ui.click(list->cmdMain);
        EXPECT_FALSE(run.ui.ended());
        EXPECT_EQ(run.program.ListWindow(), nullptr);
        ASSERT_NE(run.main(), nullptr);
        EXPECT_TRUE(run.main()->Visible());
        EXPECT_EQ(run.session.ListViewMode, -1);
    }
}

// [GAMN  ]1 makes the start go straight to the list view with kmok[10] set. [LTYPE1]1 checks
// chkType1.
TEST_F(BoardSideTest, BoardLastClosedFromItsListViewOpensInTheListView) {
    writeClient("個人情報.ini", {"[GAMN  ]1", "[LTYPE1]1"});
    BoardRun run(*this);
    // run.start() is called directly because start() expects a board window, and none is created
    // here.
    run.start();
    EXPECT_FALSE(run.ui.ended());
    EXPECT_EQ(run.main(), nullptr);
    EXPECT_EQ(run.program.StartWindow(), nullptr);
    board::frmList* list = run.program.ListWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->kmok[10].Value());
    EXPECT_EQ(list->chkType1.Value(), ui::vbChecked);

    // Closed from the list view again: [GAMN  ] 1 for the next start, and the program ends.
    run.ui.closeBox(*list);
    EXPECT_TRUE(run.ui.ended());
    EXPECT_TRUE(hasLine("個人情報.ini", "[GAMN  ]1"));
}

TEST_F(BoardSideTest, MessageItemOpensTheMessageWindowForThePressedSeat) {
    BoardRun run(*this);
    frmMain& main = start(run, false);
    // The board is given a known rectangle, so the centre the message window is expected at is
    // (1000 + 6000, 2000 + 4500) = (7000, 6500). The tolerance of 1 allows for rounding of the
    // halved sizes.
    main.Move(1000, 2000, 12000, 9000);
    std::string name, address;
    double centreX = 0, centreY = 0;
    run.ui.onModal<board::frmSend1>([&](board::frmSend1& window) {
        name = window.NAM.Caption();
        address = window.ADR.Caption();
        centreX = window.Left() + window.Width() / 2;
        centreY = window.Top() + window.Height() / 2;
        // Command1 closes the modal window so that PopupMenu returns.
        run.ui.click(window.Command1);
    });
    popupItem(run, main, 7, main.mAsousin);
    EXPECT_EQ(main.selection.TargetSeat, 7);
    EXPECT_EQ(name, "高橋");
    EXPECT_EQ(address, "PC-07");
    EXPECT_NEAR(centreX, 1000 + 12000 / 2, 1);
    EXPECT_NEAR(centreY, 2000 + 9000 / 2, 1);
}

TEST_F(BoardSideTest, MessengerStartsWhenInstalledAndNotRunning) {
    standins::Install(OMBREL_STANDIN_MESSENGER, root.nativePath("Tools/IPMSG.EXE"));
    standins::Install(OMBREL_STANDIN_MESSENGER, root.nativePath("Tools/pobble.exe"));
    struct Case {
        const char* name;
        std::string path;
        std::int16_t port;
        bool running;
        std::string title;        // the window looked for; empty: none
        std::string arguments;    // the messenger started with these; "-": not started
        bool offered;
    };
    const std::vector<Case> cases = {
        {"IP Messenger with a port", root.win("Tools\\IPMSG.EXE"), 3000, false, "IPMSG", "3000", true},
        {"IP Messenger running", root.win("Tools\\IPMSG.EXE"), 3000, true, "IPMSG", "-", true},
        {"pop-up tool", root.win("Tools\\pobble.exe"), 0, false, "Pobble ポップアップ", "", true},
        {"missing file", root.win("Tools\\none.exe"), 0, false, "", "-", false},
        {"none set", "", 0, false, "", "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string record = root.nativePath("starts.txt");
        std::filesystem::remove(record);
        standins::ScopedEnv recordEnv("OMBREL_STANDIN_RECORD", record);
        records::AlldataRecord r = CurrentRecord();
        r.IpmsgPort = c.port;
        writeAlldata(r);   // no memo function: メモを残す hidden
        writeClient("個人情報.ini", {"[IPMSG ]" + c.path});
        BoardRun run(*this);
        frmMain& main = start(run, false);
        std::vector<std::string> looked;
        // Replaces the window lookup: it records each title asked about and answers with the
        // case's `running` flag.
        main.programs.window = [&](std::string_view title, bool) {
            looked.emplace_back(title);
            return c.running;
        };
        main.StartMessenger();

        EXPECT_EQ(main.mAsousin.Visible(), c.offered);
        EXPECT_EQ(main.mnull5.Visible(), c.offered);
        // When a title is expected, exactly one lookup is made; otherwise none is made.
        EXPECT_EQ(looked, c.title.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.title});
        if (c.arguments != "-") {
            ASSERT_TRUE(standins::WaitForLine(record, "end"));
            EXPECT_TRUE(standins::WaitForLine(record, "cmdline=" + c.arguments, 0));
            EXPECT_TRUE(standins::WaitForLine(record, "show=6", 0));   // minimised, without the focus
        } else {
            EXPECT_FALSE(std::filesystem::exists(record));
        }
    }
}

TEST_F(BoardSideTest, PersonalSettingsDialogStartsTheMessengerAgain) {
    standins::Install(OMBREL_STANDIN_MESSENGER, root.nativePath("Tools/ipmsg.exe"));
    BoardRun run(*this);
    frmMain& main = start(run, false);
    // Every lookup reports the messenger as running, so neither StartMessenger call starts a
    // process.
    main.programs.window = [](std::string_view, bool) { return true; };
    main.StartMessenger();
    EXPECT_FALSE(main.mAsousin.Visible());
    run.session.personal.IPMSG = root.win("Tools\\ipmsg.exe");
    // The dialog is dismissed with cmdNg, yet mAsousin becomes visible afterwards. Closing the
    // dialog runs the messenger start again with the path set just before.
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) { run.ui.click(d.cmdNg); });
    run.ui.menu(main.menuDATA);
    EXPECT_TRUE(main.mAsousin.Visible());
}

TEST_F(BoardSideTest, ReservationItemKeepsTheReservationInThePersonalSettings) {
    BoardRun run(*this);
    frmMain& main = start(run, false);
    run.ui.onModal<board::frmYoyaku>([&](board::frmYoyaku& dialog) {
        EXPECT_EQ(dialog.Owner(), &main);
        // Option1[2] is saved as YOYAK1 2, and the typed memo is saved as YOYAK2.
        run.ui.click(dialog.Option1[2]);
        run.ui.type(dialog.txtMemo, "休暇");
        run.ui.click(dialog.cmdOk);
    });
    popupItem(run, main, 5, main.mnuYoyaku);
    EXPECT_EQ(run.session.personal.YOYAK1, 2);
    EXPECT_EQ(run.session.personal.YOYAK2, "休暇");
    // The reservation reaches 個人情報.ini only when the program ends through saisyou.
    run.ui.click(main.saisyou);
    EXPECT_TRUE(hasLine("個人情報.ini", "[YOYAK1]2"));
    EXPECT_TRUE(hasLine("個人情報.ini", "[YOYAK2]休暇"));
}

}  // namespace
}  // namespace boardtest
