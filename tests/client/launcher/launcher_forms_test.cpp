// The launcher's windows headless: the start-up, the tray's clicks and menu, the settings window
// with its drops, and the end of the session.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "client/launcher/Form1.h"
#include "client/launcher/Form2.h"
#include "launcher_fixture.h"
#include "platform/ui/input.h"
#include "platform/text/strings.h"
#include "platform/ui/testing.h"
#include "tests/support/faults.h"

namespace {

using ui::input::TrayButton;

// A launcher started on folders of its own.
struct Launch : launchertest::LauncherFolders {
    // Starts the launcher with a command line; the stand-in board takes item 0.
    launcher::Form1& start(const std::string& commandLine = "MAIN") {
        // The session is made before the form because Form1 is built over it. s is declared before
        // form, so form is destroyed first.
        s = session(commandLine);
        form = std::make_unique<launcher::Form1>(*s);
        // Loading inside ui.run runs Form1's load handler, where the launcher reads its files, may
        // start the default item and enters the tray.
        ui.run([&] { ui::Load(*form); });
        return *form;
    }
    // The default item line as the fixture's Lumbrisk.ini holds it: the program path followed by
    // MAIN.
    std::string board() const { return client().win("Velkor.exe") + " MAIN"; }

    // The clock starts at 9:00 on the day of the fixture's stamps. The tray's click timing and the
    // planned-time check below go by it.
    testsupport::TestClock clock{testsupport::At(2024, 5, 13, 9, 0)};
    ui::test::Session ui;
    std::unique_ptr<launcher::LauncherSession> s;
    std::unique_ptr<launcher::Form1> form;
};

// Mixes Launch into a gtest fixture so TEST_F bodies reach its members directly.
class LauncherForms : public ::testing::Test, public Launch {};

TEST_F(LauncherForms, StartsTheBoardAndStaysInTheTray) {
    // A file written before the left-click rule existed.
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 1", board(), "Memo.txt"}));
    launcher::Form1& f = start();
    // "DEFLT = 1 1" turns on the start switch, the second value, so the default item is started
    // once at launch.
    EXPECT_EQ(log.started, std::vector<std::string>{board()});
    EXPECT_FALSE(ui.ended());
    EXPECT_TRUE(f.tray.Shown());
    EXPECT_EQ(f.tray.Tip(), "Lumbrisk");
    EXPECT_EQ(f.Caption(), "Lumbrisk");
    EXPECT_FALSE(f.Visible());
    // P_TSK[0] carries the default item, P_TSK[1] has Memo.txt resolved against the program
    // folder, and P_TSK[2] is unused with two items.
    EXPECT_TRUE(f.P_TSK[0].Visible());
    EXPECT_EQ(f.P_TSK[1].Tag, client().win("Memo.txt"));
    EXPECT_FALSE(f.P_TSK[2].Visible());
    EXPECT_TRUE(f.mnuMemoRead.Visible());
    EXPECT_TRUE(f.mnuMemoRead.Enabled());
    EXPECT_TRUE(f.tmrLoop.Enabled());
    EXPECT_TRUE(f.tmrZaisekiChk.Enabled());
    // The start creates the ごみ箱 folder in the program folder.
    EXPECT_TRUE(client().exists("ごみ箱"));
    // The old file without the left-click line got it, the double click, before its menu was built.
    EXPECT_EQ(testsupport::ReadNativeLines(client().nativePath("Lumbrisk.ini")),
              (std::vector<std::string>{"TITLE = Lumbrisk", "DEFLT = 1 1", "HIDARI = 1", board(), "Memo.txt"}));
    // LeftClickMode follows the inserted HIDARI = 1.
    EXPECT_EQ(s->LeftClickMode, 1);
}

TEST(LauncherStartUp, Table) {
    struct Case {
        const char* what;
        std::string commandLine;
        std::function<void(Launch&)> arrange;
        bool boardStarted, resident;
    };
    // MAIN counts anywhere in the line, even inside a word. ID_CHANGE keeps the launcher from
    // starting the board. A second instance, mismatched or missing stamps and JYOCYU 0 each still
    // start the board, but the launcher then leaves the tray. A start switch of 0 starts nothing.
    for (const Case& c : std::vector<Case>{
             {"MAIN inside a word", "xMAINx", {}, true, true},
             {"after the personal settings", "MAIN ID_CHANGE", {}, false, true},
             {"a second launcher", "MAIN", [](Launch& t) { t.log.previousInstance = true; }, true, false},
             {"stamps of two days", "MAIN",
              [](Launch& t) {
                  t.client().put("更新日付.ini", testsupport::CrLfLines({"2024/05/13 08:00:00", "2024/05/14 08:00:00"}));
              },
              true, false},
             {"a fresh stamp file", "MAIN",
              [](Launch& t) { t.client().put("更新日付.ini", testsupport::CrLfLines({"2024/05/13 08:00:00", " "})); },
              true, false},
             {"no stamp file", "MAIN",
              [](Launch& t) { std::filesystem::remove(t.client().nativePath("更新日付.ini")); }, true, false},
             {"not resident", "MAIN",
              [](Launch& t) { t.client().put("個人情報.ini", testsupport::CrLfLines({"[JYOCYU]0"})); }, true, false},
             {"no start switch", "MAIN",
              [](Launch& t) {
                  t.client().put("Lumbrisk.ini",
                                 testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 0", "HIDARI = 0", t.board()}));
              },
              false, true},
         }) {
        // Each case gets fresh folders, since Launch's constructor writes them.
        Launch run;
        // arrange changes the files before start, so the launcher reads the changed ones.
        if (c.arrange) c.arrange(run);
        run.start(c.commandLine);
        EXPECT_EQ(!run.log.started.empty(), c.boardStarted) << c.what;
        EXPECT_EQ(!run.ui.ended(), c.resident) << c.what;
        EXPECT_EQ(run.form->tray.Shown(), c.resident) << c.what;
    }
}

// A lowercase "main" is not taken as the start word: the launcher refuses, ends and starts
// nothing. The box title is built from the program name given to the session.
TEST_F(LauncherForms, LowerCaseMainRefusesToRun) {
    ui.answer("行き先.exe から起動して下さい。", ui::vbOK);
    start("main");
    EXPECT_TRUE(ui.ended());
    EXPECT_EQ(ui.boxes().back().title, "Tirrow 動作不可能 12.20");
    EXPECT_TRUE(log.started.empty());
}

// Without Lumbrisk.ini, the launcher asks for the initial setup. It writes a fresh file with the
// start switch off and an empty default item line, and opens the settings window on top.
TEST_F(LauncherForms, NoLauncherFileOpensTheSettingsWindow) {
    std::filesystem::remove(client().nativePath("Lumbrisk.ini"));
    ui.answer("初期設定を行って下さい", ui::vbOK);
    launcher::Form1& f = start();
    EXPECT_TRUE(log.started.empty());
    ASSERT_TRUE(f.settingsWindow.loaded());
    EXPECT_TRUE(f.settingsWindow->TopMost());
    EXPECT_EQ(f.settingsWindow->Caption(), "Lumbrisk　ファイル・タスクランチャー");
    EXPECT_EQ(testsupport::ReadNativeLines(client().nativePath("Lumbrisk.ini")),
              (std::vector<std::string>{"TITLE = Lumbrisk", "DEFLT = 1 0", "HIDARI = 0", ""}));
}

// Without MEMO.exe in the program folder, both the memo item and its separator null1 are hidden.
TEST_F(LauncherForms, NoMemoReaderHidesTheMemoItem) {
    std::filesystem::remove(client().nativePath("MEMO.exe"));
    launcher::Form1& f = start();
    EXPECT_FALSE(f.mnuMemoRead.Visible());
    EXPECT_FALSE(f.null1.Visible());
}

// The fixture's HIDARI = 0 gives the single-click rule, under which a press starts the default
// item.
TEST_F(LauncherForms, SingleClickRule) {
    launcher::Form1& f = start("MAIN ID_CHANGE");
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    ui::input::TrayMouse(f.tray, TrayButton::LeftUp);
    EXPECT_EQ(log.started.size(), 1u);
    // A double click starts it once: its second press is the double click.
    clock.Advance(2000);
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    clock.Advance(200);
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    EXPECT_EQ(log.started.size(), 2u);
}

// Under HIDARI = 1 a lone press starts nothing. Two presses 300 ms apart start once, while 800 ms
// apart is outside the double-click time.
TEST_F(LauncherForms, DoubleClickRule) {
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 0", "HIDARI = 1", board()}));
    launcher::Form1& f = start();
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    EXPECT_TRUE(log.started.empty());
    clock.Advance(300);
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    EXPECT_EQ(log.started, std::vector<std::string>{board()});
    // Two presses further apart than the double-click time are two single presses.
    clock.Advance(2000);
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    clock.Advance(800);
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    EXPECT_EQ(log.started.size(), 1u);
}

TEST_F(LauncherForms, FailedStartSaysSo) {
    launcher::Form1& f = start("MAIN ID_CHANGE");
    // Any nonzero answer from StartItem counts as a failed start.
    log.startStatus = 2;
    ui.answer("起動に失敗しました。\n再登録してみて下さい。", ui::vbOK);
    f.P_TSK_Click(1);
    EXPECT_EQ(ui.boxes().back().title, "起動失敗");
}

// A program file that exists but cannot be started (an empty one, one without the execute bit) is
// a failed start like a missing one, at the start-up, from the tray and from 起動: the launcher
// says so and stays in the tray.
TEST_F(LauncherForms, ItemThatCannotStartLeavesTheLauncherInTheTray) {
    // An empty file with the execute bit and a text file named .exe are both real files.
    // realStarts hands them to the system desktop, so the start fails on its own.
    client().put("Velkor.exe", "");
    std::filesystem::permissions(client().nativePath("Velkor.exe"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    client().put("Tool.exe", "not a program");
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 1", "HIDARI = 0", board(),
                                                         client().win("Tool.exe")}));
    log.realStarts = true;
    ui.answer("起動に失敗しました。\n再登録してみて下さい。", ui::vbOK);
    launcher::Form1& f = start();
    EXPECT_EQ(log.started, std::vector<std::string>{board()});
    // Only the start-up start fails here, and it shows exactly one box.
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes().back().title, "起動失敗");
    EXPECT_FALSE(ui.ended());
    EXPECT_TRUE(f.tray.Shown());
    EXPECT_TRUE(f.tmrLoop.Enabled());
    EXPECT_TRUE(f.tmrZaisekiChk.Enabled());

    // The right release opens the menu and the queued choice picks P_TSK[1], Tool.exe, whose
    // failure adds a second box.
    ui.answerPopup(&f.P_TSK[1]);
    ui.answer("起動に失敗しました。\n再登録してみて下さい。", ui::vbOK);
    ui::input::TrayMouse(f.tray, TrayButton::RightUp);
    EXPECT_EQ(ui.boxes().size(), 2u);
    EXPECT_FALSE(ui.ended());

    // A failed start from the settings window is reported in its STATES label, not in a box, so
    // the box count stays at 2.
    f.P_SET_Click();
    launcher::Form2& w = *f.settingsWindow;
    ui.choose(w.List1, 0);
    ui.click(w.Command3);
    EXPECT_EQ(w.STATES.Caption(), "起動失敗：起動するタスクが無いみたい？");
    EXPECT_EQ(log.started.back(), client().win("Tool.exe"));
    EXPECT_EQ(ui.boxes().size(), 2u);
}

TEST_F(LauncherForms, RightClickOpensTheMenuUnlessBusy) {
    launcher::Form1& f = start("MAIN ID_CHANGE");
    // The chosen menu item P_SMALL minimises all windows once and leaves the launcher's own form
    // hidden.
    ui.answerPopup(&f.P_SMALL);
    ui::input::TrayMouse(f.tray, TrayButton::RightDown);
    ui::input::TrayMouse(f.tray, TrayButton::RightUp);
    ASSERT_EQ(ui.popups().size(), 1u);
    EXPECT_EQ(log.minimised, 1);
    EXPECT_FALSE(f.Visible());
    // While the settings window is open the menu stays closed; a left click still starts.
    ui.answerPopup(&f.P_SET);
    ui::input::TrayMouse(f.tray, TrayButton::RightUp);
    ASSERT_TRUE(f.settingsWindow.loaded());
    ui::input::TrayMouse(f.tray, TrayButton::RightUp);
    EXPECT_EQ(ui.popups().size(), 2u);
    ui::input::TrayMouse(f.tray, TrayButton::LeftDown);
    EXPECT_EQ(log.started.size(), 1u);
    // Closing the settings window with Command1 clears LauncherBusy, so the menu works again.
    ui.click(f.settingsWindow->Command1);
    EXPECT_FALSE(s->LauncherBusy);
}

TEST_F(LauncherForms, EndItemRemovesTheIcon) {
    launcher::Form1& f = start("MAIN ID_CHANGE");
    // Choosing P_END from the menu ends the launcher and removes its tray icon.
    ui.answerPopup(&f.P_END);
    ui::input::TrayMouse(f.tray, TrayButton::RightUp);
    EXPECT_TRUE(ui.ended());
    EXPECT_FALSE(f.tray.Shown());
}

TEST_F(LauncherForms, TrayTipIsCutOnACharacterBoundary) {
    // The tip is shortened so that the last character is dropped whole rather than cut through its
    // bytes. The caption keeps the whole title.
    const std::string title = std::string(61, 'x') + "総務";
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = " + title, "DEFLT = 1 0", "HIDARI = 0", ""}));
    launcher::Form1& f = start();
    EXPECT_EQ(f.tray.Tip(), std::string(61, 'x') + "総");
    EXPECT_EQ(f.Caption(), title);
}

// ---- the settings window ----

class SettingsWindow : public LauncherForms {
protected:
    // ID_CHANGE keeps the launch from starting anything, so the logs start empty.
    launcher::Form2& open() {
        launcher::Form1& f = start("MAIN ID_CHANGE");
        f.P_SET_Click();
        return *f.settingsWindow;
    }
    std::vector<std::string> fileLines() const { return testsupport::ReadNativeLines(client().nativePath("Lumbrisk.ini")); }
    // DragOver must offer a copy before the drop, as a real drag would.
    void drop(ui::Object& target, std::vector<std::string> files, double x = 60, double y = 60) {
        ui::DataObject data{true, std::move(files)};
        EXPECT_EQ(ui::input::DragOver(target, data, x, y), ui::vbDropEffectCopy);
        EXPECT_TRUE(ui::input::DragDrop(target, data, x, y));
    }
};

// A dropped file is appended to Lumbrisk.ini and also becomes tray item P_TSK[2]. The same path in
// upper case is refused as already registered, so paths are compared regardless of case. The list
// ends with Memo.txt and Report.xls.
TEST_F(SettingsWindow, DroppedFilesAreRegisteredOnce) {
    launcher::Form2& w = open();
    client().put("Report.xls", "x");
    drop(w.List1, {client().win("Report.xls")});
    EXPECT_EQ(w.STATES.Caption(), "登録成功");
    EXPECT_EQ(fileLines().back(), client().win("Report.xls"));
    EXPECT_EQ(form->P_TSK[2].Tag, client().win("Report.xls"));
    drop(w.List1, {text::UCase(client().win("Report.xls"))});
    EXPECT_EQ(w.STATES.Caption(), "登録中止：既に登録されています。");
    EXPECT_EQ(w.List1.ListCount(), 2);
}

// Memo.txt is already listed, so only 29 of the 30 dropped files fit: the limit counts every
// listed item. The file then holds four header lines plus 30 items.
TEST_F(SettingsWindow, ThirtyItemsAtMost) {
    launcher::Form2& w = open();
    std::vector<std::string> files;
    for (int i = 1; i <= 30; ++i) files.push_back("C:\\f" + std::to_string(i) + ".txt");
    drop(w.List1, files);
    EXPECT_EQ(w.List1.ListCount(), 30);
    drop(w.List1, {"C:\\f31.txt"});
    EXPECT_EQ(w.STATES.Caption(), "登録失敗：登録ＭＡＸは３０にしてま～す！");
    EXPECT_EQ(w.List1.ListCount(), 30);
    EXPECT_EQ(fileLines().size(), 4u + 30u);
}

TEST_F(SettingsWindow, DropOnTheDefaultItemAndOtherDragsRefused) {
    launcher::Form2& w = open();
    // The default item is a windowless label: the drop reaches it through the form.
    drop(w, {"C:\\Apps\\new.exe"}, w.DEF.Left() + 30, w.DEF.Top() + 30);
    EXPECT_EQ(w.DEF.Caption(), "C:\\Apps\\new.exe");
    EXPECT_EQ(fileLines()[3], "C:\\Apps\\new.exe");
    EXPECT_EQ(form->P_TSK[0].Tag, "C:\\Apps\\new.exe");
    // Text (no file list) and a drop on a part of the window that takes none are refused.
    ui::DataObject textDrag{false, {}};
    EXPECT_EQ(ui::input::DragOver(w.List1, textDrag, 60, 60), ui::vbDropEffectNone);
    ui::DataObject files{true, {"C:\\x.txt"}};
    EXPECT_FALSE(ui::input::DragDrop(w, files, w.Label1[0].Left() + 30, w.Label1[0].Top() + 30));
}

TEST_F(SettingsWindow, MovingAndItsEnds) {
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 0", "HIDARI = 0", "", "C:\\a.txt",
                                                         "C:\\b.txt", "C:\\c.txt"}));
    launcher::Form2& w = open();
    ui.click(w.cmdUp);
    EXPECT_EQ(w.STATES.Caption(), "移動失敗：移動するデータを選択して下さい。");
    ui.choose(w.List1, 0);
    ui.click(w.cmdUp);
    EXPECT_EQ(w.STATES.Caption(), "");
    EXPECT_EQ(w.List1.List(0), "C:\\a.txt");
    ui.click(w.cmdDown);
    EXPECT_EQ(fileLines()[4], "C:\\b.txt");
    EXPECT_EQ(fileLines()[5], "C:\\a.txt");
    EXPECT_EQ(w.List1.ListIndex(), 1);
    ui.choose(w.List1, 2);
    ui.click(w.cmdDown);
    EXPECT_EQ(w.List1.List(2), "C:\\c.txt");
    EXPECT_EQ(w.List1.ListIndex(), 2);
}

TEST_F(SettingsWindow, DeletingACopiedShortcutDeletesItsCopyOnly) {
    // net.lnk sits in the program folder, while net2.lnk lies elsewhere under the server root.
    client().put("net.lnk", "\\\\server\\share\\a.doc\r");
    server.root().put("elsewhere/net2.lnk", "x");
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 0", "HIDARI = 0", "",
                                                         client().win("net.lnk"), server.root().win("elsewhere\\net2.lnk")}));
    launcher::Form2& w = open();
    // Deleting the item for a shortcut outside the program folder keeps that shortcut file.
    // Deleting the one inside the program folder removes the file, leaving just the four header
    // lines.
    ui.choose(w.List1, 1);
    ui.click(w.Command2);
    EXPECT_EQ(w.STATES.Caption(), "削除成功");
    EXPECT_TRUE(server.root().exists("elsewhere/net2.lnk"));
    ui.choose(w.List1, 0);
    ui.click(w.Command2);
    EXPECT_FALSE(client().exists("net.lnk"));
    EXPECT_EQ(fileLines().size(), 4u);
}

TEST_F(SettingsWindow, DroppedNetworkShortcutIsCopied) {
    // A dropped shortcut that points to a network path is copied into the program folder, and the
    // copy, not the original, is registered.
    server.root().put("share/net.lnk", "L\r\\\\server\\share\\a.doc\r");
    launcher::Form2& w = open();
    drop(w.List1, {server.root().win("share\\net.lnk")});
    EXPECT_EQ(w.STATES.Caption(), "登録成功：ネットワークデータはショートカットから起動します。");
    EXPECT_TRUE(client().exists("net.lnk"));
    EXPECT_EQ(fileLines().back(), client().win("net.lnk"));
}

TEST_F(SettingsWindow, WithdrawnDefaultItemKeepsItsSwitch) {
    // With the first DEFLT value at 0, the default item and its switch are hidden. Closing writes
    // the line back unchanged, switch included.
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 0 1", "HIDARI = 0", board()}));
    launcher::Form2& w = open();
    EXPECT_FALSE(w.DEF.Visible());
    EXPECT_FALSE(w.Check1.Visible());
    ui.click(w.Command1);
    EXPECT_EQ(fileLines()[1], "DEFLT = 0 1");
}

TEST_F(SettingsWindow, SwitchesSaveAtOnceOrOnClose) {
    launcher::Form2& w = open();
    // Check1 saves the start switch at once, while chkHidari changes LeftClickMode at once but
    // writes HIDARI only when the window is closed with Command1.
    ui.click(w.Check1);
    EXPECT_EQ(fileLines()[1], "DEFLT = 1 0");
    ui.click(w.chkHidari);
    EXPECT_EQ(s->LeftClickMode, 1);
    EXPECT_EQ(fileLines()[2], "HIDARI = 0");
    ui.click(w.Command1);
    EXPECT_EQ(fileLines()[2], "HIDARI = 1");
}

TEST_F(SettingsWindow, AFailedSaveKeepsTheFileAndSaysSo) {
    launcher::Form2& w = open();
    const std::string before = client().bytes("Lumbrisk.ini");
    {
        // AfterCalls{0} makes the very first write fail. The fault ends with the block.
        testsupport::IoFault fault(testsupport::Io::Write, testsupport::AfterCalls{0});
        drop(w.List1, {"C:\\new.txt"});
    }
    EXPECT_EQ(w.STATES.Caption(), "保存失敗：Lumbrisk.iniを書き込めません。");
    EXPECT_EQ(client().bytes("Lumbrisk.ini"), before);
}

// A name that Lumbrisk.ini cannot hold as one line as it is (a line break or another control
// character, a character outside Shift-JIS) is refused at the drop, on the list and on the default
// item alike: nothing is copied and the file stays as it was.
TEST(SettingsWindowDrop, NamesTheFileCannotHoldAreRefused) {
    constexpr std::string_view Refused = "登録失敗：ファイル名に使えない文字があります。";
    struct Case {
        const char* what;
        std::string file;    // dropped; empty: the network shortcut share\회의.lnk
        std::string shown;   // the path from its name that cannot be held on
        bool onDefault;
    };
    for (const Case& c : std::vector<Case>{
             {"a line break", "C:\\Docs\\a\nC:\\Tools\\evil.exe", "a\nC:\\Tools\\evil.exe", false},
             {"a line break, default item", "C:\\Docs\\a\r\nb.exe", "a\r\nb.exe", true},
             {"a tab", "C:\\Docs\\a\tb.txt", "a\tb.txt", false},
             {"outside Shift-JIS", "C:\\Docs\\회의록.txt", "회의록.txt", false},
             {"outside Shift-JIS in a folder", "C:\\회의\\議事録.txt", "회의\\議事録.txt", false},
             {"outside Shift-JIS, default item", "C:\\Docs\\café.exe", "café.exe", true},
             {"a shortcut copied into the program folder", "", "회의.lnk", false},
             {"a shortcut copied for the default item", "", "회의.lnk", true},
         }) {
        Launch run;
        // Every case gets this shortcut, but only cases with an empty file drop it.
        run.server.root().put("share/회의.lnk", "L\r\\\\server\\share\\a.doc\r");
        const std::string file = c.file.empty() ? run.server.root().win("share\\회의.lnk") : c.file;
        launcher::Form1& f = run.start("MAIN ID_CHANGE");
        f.P_SET_Click();
        launcher::Form2& w = *f.settingsWindow;
        const std::string before = run.client().bytes("Lumbrisk.ini");
        ui::DataObject data{true, {file}};
        // DEF is windowless, so drops meant for the default item go to the form at DEF's spot.
        ui::Object& target = c.onDefault ? static_cast<ui::Object&>(w) : w.List1;
        const double x = c.onDefault ? w.DEF.Left() + 30 : 60, y = c.onDefault ? w.DEF.Top() + 30 : 60;
        // The drop itself is taken: the refusal comes from the name check, not from the drag.
        EXPECT_TRUE(ui::input::DragDrop(target, data, x, y)) << c.what;
        EXPECT_EQ(w.STATES.Caption(), std::string(Refused) + c.shown) << c.what;
        EXPECT_EQ(run.client().bytes("Lumbrisk.ini"), before) << c.what;
        // The list keeps only Memo.txt, and the default item keeps the board line.
        EXPECT_EQ(w.List1.ListCount(), 1) << c.what;
        EXPECT_EQ(w.DEF.Caption(), run.board()) << c.what;
        EXPECT_FALSE(run.client().exists("회의.lnk")) << c.what;
    }
}

// ↑, ↓ and 削除 with a save that fails change nothing and say so; a shortcut copy stays with its item.
TEST_F(SettingsWindow, AFailedSaveOfAMoveOrDeleteSaysSoAndKeepsTheCopy) {
    client().put("net.lnk", "\\\\server\\share\\a.doc\r");
    client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 0", "HIDARI = 0", "",
                                                         client().win("net.lnk"), "C:\\a.txt", "C:\\b.txt"}));
    launcher::Form2& w = open();
    const std::string before = client().bytes("Lumbrisk.ini");
    // Each button is pressed in turn on the same window. Each failure must leave the list as it
    // was, so the next button starts from the same state. Index 1 (C:\a.txt) can move both ways,
    // and index 0 is the copied shortcut for the delete.
    for (ui::CommandButton* button : {&w.cmdUp, &w.cmdDown, &w.Command2}) {
        ui.choose(w.List1, button == &w.Command2 ? 0 : 1);
        {
            testsupport::IoFault fault(testsupport::Io::Write, testsupport::AfterCalls{0});
            ui.click(*button);
        }
        EXPECT_EQ(w.STATES.Caption(), "保存失敗：Lumbrisk.iniを書き込めません。") << button->Caption();
        EXPECT_EQ(client().bytes("Lumbrisk.ini"), before) << button->Caption();
        EXPECT_EQ(w.List1.List(0), client().win("net.lnk")) << button->Caption();
        EXPECT_EQ(w.List1.List(1), "C:\\a.txt") << button->Caption();
        EXPECT_EQ(w.List1.ListCount(), 3) << button->Caption();
        EXPECT_TRUE(client().exists("net.lnk")) << button->Caption();
    }
}

TEST_F(SettingsWindow, StartButton) {
    launcher::Form2& w = open();
    // Starting with nothing selected only says so. With item 0 selected and StartItem answering 0,
    // it reports success.
    ui.click(w.Command3);
    EXPECT_EQ(w.STATES.Caption(), "起動失敗：起動するデータを選択して下さい。");
    ui.choose(w.List1, 0);
    ui.click(w.Command3);
    EXPECT_EQ(w.STATES.Caption(), "起動成功");
    EXPECT_FALSE(w.Command5.Visible());   // no Lumbrisk.hlp
}

// ---- the end of the session ----

class SessionEnd : public LauncherForms {
protected:
    // Rewrites seat 5's record, the fixture's own seat, with the given status code and destination
    // 会議.
    void setSeat(std::int16_t code) {
        records::ZasekiRecord z = records::BlankZasekiRecord(5);
        z.StatusCode = code;
        z.Destination.set("会議");
        server.write(5, z);
    }
    records::ZasekiRecord seat() const { return server.read<records::ZasekiRecord>(5); }
    void asksAboutMeetings() {
        records::AlldataRecord r = CurrentRecord();
        // The array is indexed by status code minus one.
        r.StatusAskGoHome[3] = 1;   // code 4
        writeAlldata(r);
    }
};

// A cancellable logout is refused first: QuerySessionEnd returns false. About a second later the
// launcher asks, and a yes writes code 3 to the seat, opens the shut-down dialog once and ends the
// launcher.
TEST_F(SessionEnd, CancellableLogoutAsksAfterCancelling) {
    asksAboutMeetings();
    setSeat(4);
    start("MAIN ID_CHANGE");
    EXPECT_FALSE(ui::input::QuerySessionEnd());
    EXPECT_FALSE(ui.ended());
    ui.answer("おつかれさまでした", ui::vbYes);
    ui.advance(1000);
    EXPECT_EQ(seat().StatusCode, 3);
    EXPECT_EQ(log.shutDownDialogs, 1);
    EXPECT_TRUE(ui.ended());
}

TEST_F(SessionEnd, WebLinkInsteadOfTheShutDownDialog) {
    asksAboutMeetings();
    records::AlldataRecord r = CurrentRecord();
    r.StatusAskGoHome[3] = 1;
    r.WebLink[0].set("http://intra/");
    writeAlldata(r);
    // STOPWB 1 with a web link set opens that page in place of the shut-down dialog.
    client().put("個人情報.ini", testsupport::CrLfLines({"[JYOCYU]1", "[WinEnd]1", "[STOPWB]1"}));
    setSeat(4);
    start("MAIN ID_CHANGE");
    EXPECT_FALSE(ui::input::QuerySessionEnd());
    ui.answer("おつかれさまでした", ui::vbYes);
    ui.advance(1000);
    EXPECT_EQ(log.pages, std::vector<std::string>{"http://intra/"});
    EXPECT_EQ(log.shutDownDialogs, 0);
}

// STOPWB 1 with no web link still falls back to the shut-down dialog.
TEST_F(SessionEnd, EmptyWebLinkStillShowsTheShutDownDialog) {
    asksAboutMeetings();
    client().put("個人情報.ini", testsupport::CrLfLines({"[JYOCYU]1", "[WinEnd]1", "[STOPWB]1"}));
    setSeat(4);
    start("MAIN ID_CHANGE");
    EXPECT_FALSE(ui::input::QuerySessionEnd());
    ui.answer("おつかれさまでした", ui::vbYes);
    ui.advance(1000);
    EXPECT_TRUE(log.pages.empty());
    EXPECT_EQ(log.shutDownDialogs, 1);
}

// An end that cannot be cancelled asks nothing, writes nothing and shows no dialog.
TEST_F(SessionEnd, UncancellableEndAsksNothing) {
    asksAboutMeetings();
    setSeat(4);
    start("MAIN ID_CHANGE");
    EXPECT_TRUE(ui.endSession());
    EXPECT_EQ(seat().StatusCode, 4);
    EXPECT_EQ(log.shutDownDialogs, 0);
}

// WinEnd 0 with WinEd2 1 writes code 3 without asking, even at an end that cannot be cancelled.
TEST_F(SessionEnd, SilentModeWritesAtAnyEnd) {
    asksAboutMeetings();
    setSeat(4);
    client().put("個人情報.ini", testsupport::CrLfLines({"[JYOCYU]1", "[WinEnd]0", "[WinEd2]1"}));
    start("MAIN ID_CHANGE");
    EXPECT_TRUE(ui.endSession());
    EXPECT_EQ(seat().StatusCode, 3);
}

// When Velkor.exe is among the running programs, the logout is not held back and the seat's status
// is left to that program.
TEST_F(SessionEnd, BoardRunningLeavesPresenceToIt) {
    asksAboutMeetings();
    setSeat(4);
    log.running = {{42, "Velkor.exe"}};
    start("MAIN ID_CHANGE");
    EXPECT_TRUE(ui::input::QuerySessionEnd());
    EXPECT_EQ(seat().StatusCode, 4);
}

TEST_F(SessionEnd, SignalFileStartsTheCheckAtOnce) {
    records::ZasekiRecord z = records::BlankZasekiRecord(5);
    z.StatusCode = 4;
    // The destination's leading time is the planned 9:30, which the check compares against the
    // clock.
    z.Destination.set("～０９：３０　会議");
    server.write(5, z);
    launcher::Form1& f = start("MAIN ID_CHANGE");
    ui.advance(60000);   // 9:01, planned 9:30: waiting
    EXPECT_TRUE(f.tmrZaisekiChk.Enabled());
    clock.Set(testsupport::At(2024, 5, 13, 9, 35));
    // At 9:35 the planned time has passed. Answering no stops the check timer.
    ui.answer("予定の時刻を経過しています", ui::vbNo);
    ui.advance(60000);
    EXPECT_FALSE(f.tmrZaisekiChk.Enabled());
    // The board wrote the signal: the check runs at once and asks again.
    client().put("Send_MF_ZaisekiRead.ini", "");
    ui.answer("予定の時刻を経過しています", ui::vbYes);
    ui.advance(60000);
    ui.advance(10);
    EXPECT_FALSE(client().exists("Send_MF_ZaisekiRead.ini"));
    EXPECT_EQ(server.read<records::ZasekiRecord>(5).StatusCode, 1);
    EXPECT_FALSE(f.tmrZaisekiChk.Enabled());
}

}  // namespace
