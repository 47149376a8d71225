// Form lifecycle: modal shows, unloading, activation, FormRef, the end of the program, timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/services.h"
#include "platform/os/errors.h"
#include "platform/text/numbers.h"
#include "platform/ui/testing.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;

namespace {

class frmDlg : public ui::Form {
public:
    explicit frmDlg(Log& log, std::string name = "frmDlg") : ui::Form(std::move(name)), log_(log) {
        txtValue.Move(120, 120, 1500, 300);
        cmdOK.Move(120, 600, 1000, 375);
        Load = [this] { log_.add(Name() + ".Load"); };
        Activate = [this] { log_.add(Name() + ".Activate"); };
        Deactivate = [this] { log_.add(Name() + ".Deactivate"); };
        QueryUnload = [this](int& cancel, int mode) {
            log_.add(Name() + ".QueryUnload " + std::to_string(mode));
            if (keepOpen) cancel = 1;
        };
        Unload = [this](int&) { log_.add(Name() + ".Unload"); };
        cmdOK.Click = [this] {
            log_.add(Name() + ".cmdOK.Click");
            ui::Unload(*this);
        };
    }
    ui::TextBox txtValue{this, "txtValue"};
    ui::CommandButton cmdOK{this, "cmdOK"};
    bool keepOpen = false;

private:
    Log& log_;
};

class frmMain : public ui::Form {
public:
    explicit frmMain(Log& log) : ui::Form("frmMain"), log_(log) {
        Caption("Ombrel　Dunmere");
        cmdShow.Move(120, 120, 1000, 375);
        tmrCheck.Interval(1000);
        tmrCheck.Tick = [this] { log_.add("frmMain.tmrCheck " + std::to_string(core::clock().TickMs())); };
        Activate = [this] { log_.add("frmMain.Activate"); };
        Deactivate = [this] { log_.add("frmMain.Deactivate"); };
        cmdShow.Click = [this] {
            log_.add("frmMain.cmdShow.Click");
            frmDlg dlg(log_);
            dlg.Show(ui::vbModal, this);
            log_.add("frmMain: modal show returned");
        };
    }
    ui::CommandButton cmdShow{this, "cmdShow"};
    ui::Timer tmrCheck{this, "tmrCheck"};

private:
    Log& log_;
};

}  // namespace

TEST(UiLifecycle, ModalShowFromAHandlerReturnsWhenTheFormUnloads) {
    ui::test::Session ui;
    Log log;
    frmMain main(log);
    main.Show();
    bool blocked = false;
    ui.onModal<frmDlg>([&](frmDlg& dlg) {
        blocked = !ui.canInput(main.cmdShow) && !ui.canInput(main);
        ui.advance(1000);   // the caller's timers run meanwhile
        ui.type(dlg.txtValue, "x");
        ui.click(dlg.cmdOK);
    });
    log.clear();
    ui.click(main.cmdShow);
    EXPECT_TRUE(blocked);
    EXPECT_EQ(log.lines, (Lines{"frmMain.cmdShow.Click", "frmDlg.Load", "frmMain.Deactivate", "frmDlg.Activate",
                                "frmMain.tmrCheck 1000", "frmDlg.cmdOK.Click", "frmDlg.QueryUnload 1",
                                "frmDlg.Unload", "frmMain.Activate", "frmMain: modal show returned"}));
    EXPECT_EQ(ui.modalsShown(), (Lines{"frmDlg"}));
    EXPECT_TRUE(ui.canInput(main.cmdShow));
    EXPECT_EQ(ui.activeForm(), &main);
}

TEST(UiLifecycle, HidingAModalFormEndsItsShowAndKeepsItLoaded) {
    ui::test::Session ui;
    Log log;
    frmDlg dlg(log);
    ui.onModal<frmDlg>([&](frmDlg& f) { f.Hide(); });
    dlg.Show(ui::vbModal);
    EXPECT_TRUE(dlg.loaded());
    EXPECT_FALSE(dlg.Visible());
}

TEST(UiLifecycle, QueryUnloadCancelKeepsTheForm) {
    ui::test::Session ui;
    Log log;
    frmDlg dlg(log);
    dlg.keepOpen = true;
    dlg.Show();
    log.clear();
    ui.closeBox(dlg);
    EXPECT_FALSE(ui::Unload(dlg));
    EXPECT_EQ(log.lines, (Lines{"frmDlg.QueryUnload 0", "frmDlg.QueryUnload 1"}));
    EXPECT_TRUE(dlg.loaded());
    EXPECT_TRUE(dlg.Visible());
    dlg.keepOpen = false;
    ui.closeBox(dlg);
    EXPECT_FALSE(dlg.loaded());
    // Without the Close item the close box does nothing.
    dlg.Show();
    dlg.CloseBoxEnabled(false);
    log.clear();
    ui::input::CloseBox(dlg);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(dlg.loaded());
}

TEST(UiLifecycle, DeactivateOnlyBetweenFormsOfTheProgram) {
    ui::test::Session ui;
    Log log;
    frmDlg a(log, "frmA"), b(log, "frmB");
    a.Show();
    b.Show();
    log.clear();
    ui.answer("確認", ui::vbOK);
    ui::MsgBox("確認します", ui::vbOKOnly);
    ui::input::Activated(b);   // b is still the active form: nothing
    ui.activate(a);
    ui.activate(a);
    EXPECT_EQ(log.lines, (Lines{"frmB.Deactivate", "frmA.Activate"}));
    // Unloading the active form activates the one before it, without a Deactivate of its own.
    log.clear();
    ui::Unload(a);
    EXPECT_EQ(log.lines, (Lines{"frmA.QueryUnload 1", "frmA.Unload", "frmB.Activate"}));
}

TEST(UiLifecycle, FocusLeavesWithTheActiveFormAndComesBack) {
    ui::test::Session ui;
    Log log;
    frmDlg a(log, "frmA"), b(log, "frmB");
    a.txtValue.LostFocus = [&] { log.add("frmA.txtValue.LostFocus"); };
    a.txtValue.GotFocus = [&] { log.add("frmA.txtValue.GotFocus"); };
    a.Show();
    b.Show();
    ui.activate(a);
    EXPECT_EQ(log.lines, (Lines{"frmA.Load", "frmA.Activate", "frmA.txtValue.GotFocus", "frmB.Load",
                                "frmA.txtValue.LostFocus", "frmA.Deactivate", "frmB.Activate", "frmB.Deactivate",
                                "frmA.Activate", "frmA.txtValue.GotFocus"}));
}

TEST(UiLifecycle, OwnedFormsUnloadWithTheirOwner) {
    ui::test::Session ui;
    Log log;
    frmDlg main(log, "Form1"), tool(log, "frmSekiHen");
    main.Show();
    tool.Show();
    tool.Owner(&main);
    log.clear();
    ui::Unload(main);
    EXPECT_EQ(log.lines, (Lines{"Form1.QueryUnload 1", "Form1.Unload", "frmSekiHen.QueryUnload 5", "frmSekiHen.Unload"}));
    EXPECT_FALSE(tool.loaded());
    EXPECT_TRUE(ui.ended());
}

TEST(UiLifecycle, FormRefGivesAFreshFormAfterUnload) {
    ui::test::Session ui;
    Log log;
    ui::FormRef<frmDlg> frm2([&] { return std::make_unique<frmDlg>(log, "frm2"); });
    ui.onModal<frmDlg>([&](frmDlg& f) {
        ui.type(f.txtValue, "edited");
        ui.click(f.cmdOK);   // unloads itself from its own handler
    });
    frmDlg* first = &*frm2;
    frm2->Show(ui::vbModal);
    EXPECT_EQ(first->txtValue.Text(), "edited");   // the old object lives until it is replaced
    EXPECT_FALSE(frm2.loaded());
    frmDlg& second = *frm2;
    EXPECT_EQ(second.txtValue.Text(), "");          // design-time state
    EXPECT_FALSE(second.loaded());
    // Several instances of one class live side by side.
    frmDlg other(log, "frm2");
    other.Show();
    second.Show();
    other.txtValue.Text("mine");
    EXPECT_EQ(second.txtValue.Text(), "");
}

// A dialog with a companion window of its own, held by a FormRef.
class frmWithCompanion : public ui::Form {
public:
    explicit frmWithCompanion(Log& log)
        : ui::Form("frmWithCompanion"), companion([&log] { return std::make_unique<frmDlg>(log, "frmCompanion"); }) {}
    ui::FormRef<frmDlg> companion;
};

TEST(UiLifecycle, AFormHoldingAFormRefIsDeletedWithTheFormItHolds) {
    ui::test::Session ui;
    Log log;
    {
        ui::FormRef<frmWithCompanion> dialog([&] { return std::make_unique<frmWithCompanion>(log); });
        dialog->Show();
        dialog->companion->Show();
        log.clear();
    }   // both are still loaded: unloaded without events and deleted
    EXPECT_TRUE(ui::Forms().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST(UiLifecycle, TheProgramEndsWithItsLastFormOrAtEnd) {
    ui::test::Session ui;
    Log log;
    {
        frmDlg a(log, "frmPassword"), b(log, "Form1");
        ui.onModal<frmDlg>([&](frmDlg& f) { ui.click(f.cmdOK); });
        ui.run([&] {
            a.Show(ui::vbModal);   // the start procedure goes on after its last form unloaded
            EXPECT_FALSE(ui.ended());
            b.Show();
        });
        EXPECT_FALSE(ui.ended());
        ui.closeBox(b);
        EXPECT_TRUE(ui.ended());
    }
    log.clear();
    frmDlg c(log, "Form1");
    ui.run([&] {
        c.Show();
        ui::End();
        log.add("not reached");
    });
    EXPECT_TRUE(ui.ended());
    EXPECT_FALSE(c.loaded());
    EXPECT_EQ(log.lines, (Lines{"Form1.Load", "Form1.Activate"}));   // End fires no unload events
}

TEST(UiLifecycle, EndInsideAModalFormStopsTheCallerToo) {
    ui::test::Session ui;
    Log log;
    frmMain main(log);
    ui.onModal<frmDlg>([&](frmDlg& dlg) {
        dlg.cmdOK.Click = [] { ui::End(); };
        ui.click(dlg.cmdOK);
    });
    main.Show();
    log.clear();
    ui.click(main.cmdShow);
    EXPECT_TRUE(ui.ended());
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "frmMain: modal show returned"), 0);
}

// An exception that leaves an event handler is a run-time error: the message box with its number
// and text, titled with the program's name, then the end of the program as End does it (no
// Unload handler runs on the state the error left).
TEST(UiLifecycle, ExceptionFromAHandlerIsARunTimeErrorThatEndsTheProgram) {
    struct Case {
        std::function<void()> fail;
        std::string prompt;
    };
    const Case cases[] = {
        {[] { throw os::IoError(os::ErrFileNotFound, "Z:\\x\\Zaseki.tmp"); }, "実行時エラー '53':\r\n\r\nファイルが見つかりません。"},
        {[] { throw os::IoError(os::ErrDiskFull, ""); }, "実行時エラー '61':\r\n\r\nディスクの空き容量が不足しています。"},
        {[] { throw text::OverflowError(); }, "実行時エラー '6':\r\n\r\nオーバーフローしました。"},
        {[] { throw ui::InvalidPropertyValue("Value"); }, "実行時エラー '380':\r\n\r\nプロパティの値が不正です。"},
        {[] { throw std::out_of_range("Label1(300)"); }, "実行時エラー '9':\r\n\r\nインデックスが有効範囲にありません。"},
        {[] { throw std::runtime_error("anything else"); }, "実行時エラー '5':\r\n\r\nプロシージャの呼び出し、または引数が不正です。"},
        {[] { throw 42; }, "実行時エラー '5':\r\n\r\nプロシージャの呼び出し、または引数が不正です。"},
    };
    for (const Case& c : cases) {
        ui::test::Session ui;
        Log log;
        frmMain main(log);
        frmDlg other(log);
        main.cmdShow.Click = [&] {
            c.fail();
            log.add("not reached");
        };
        main.Show();
        other.Show();
        log.clear();
        ui.answer("実行時エラー", ui::vbOK);
        ui.click(main.cmdShow);
        ASSERT_EQ(ui.boxes().size(), 1u) << c.prompt;
        EXPECT_EQ(ui.boxes()[0].prompt, c.prompt);
        EXPECT_EQ(ui.boxes()[0].title, ui::App::Title());
        EXPECT_EQ(ui.boxes()[0].style, ui::vbOKOnly | ui::vbCritical);
        EXPECT_TRUE(ui.ended()) << c.prompt;
        EXPECT_FALSE(main.loaded());
        EXPECT_FALSE(other.loaded());
        // No unload event, nothing after the throw; the timers are gone with the forms.
        ui.advance(5000);
        for (const std::string& line : log.lines)
            EXPECT_TRUE(line.ends_with(".Activate") || line.ends_with(".Deactivate")) << line;
    }
}

// A timer's handler, and a handler under a modal form or under DoEvents, end the program the same
// way; the code that waits below them is ended too.
TEST(UiLifecycle, RunTimeErrorInATimerOrUnderAModalFormEndsTheCodeBelowIt) {
    {
        ui::test::Session ui;
        Log log;
        frmMain main(log);
        main.tmrCheck.Tick = [] { throw os::IoError(os::ErrDeviceIO, "Z:\\x"); };
        main.Show();
        ui.answer("実行時エラー '57':", ui::vbOK);
        ui.advance(1000);
        EXPECT_TRUE(ui.ended());
        EXPECT_FALSE(main.loaded());
    }
    {
        ui::test::Session ui;
        Log log;
        frmMain main(log);
        ui.onModal<frmDlg>([&](frmDlg& dlg) {
            dlg.cmdOK.Click = [] { throw std::runtime_error("in the dialog"); };
            ui.click(dlg.cmdOK);
        });
        main.Show();
        log.clear();
        ui.answer("実行時エラー '5':", ui::vbOK);
        ui.click(main.cmdShow);
        EXPECT_TRUE(ui.ended());
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "frmMain: modal show returned"), 0);
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "frmDlg.Unload"), 0);
    }
    {
        ui::test::Session ui;
        Log log;
        frmMain main(log);
        main.cmdShow.Click = [&] {
            core::CallAfter([] { throw std::runtime_error("called later"); });
            ui::DoEvents();
            log.add("after DoEvents");
        };
        main.Show();
        log.clear();
        ui.answer("実行時エラー '5':", ui::vbOK);
        ui.click(main.cmdShow);
        EXPECT_TRUE(ui.ended());
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST(UiLifecycle, UnansweredModalFormFailsTheTestAndIsClosed) {
    std::vector<std::string> failures;
    ui::test::Session ui;
    ui.onFailure = [&](const std::string& what) { failures.push_back(what); };
    Log log;
    frmDlg dlg(log);
    dlg.Show(ui::vbModal);
    EXPECT_FALSE(dlg.loaded());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("frmDlg"), std::string::npos);
    // Input to a control that cannot take it is a failure too.
    ui.click(dlg.cmdOK);
    EXPECT_EQ(failures.size(), 3u);
}

TEST(UiLifecycle, TimersFireInOrderAsTheClockAdvances) {
    ui::test::Session ui;
    Log log;
    struct frmTimers : ui::Form {
        explicit frmTimers(Log& log) : ui::Form("frmTimers") {
            tmrFast.Interval(300);
            tmrSlow.Interval(500);
            tmrOff.Interval(100);
            tmrOff.Enabled(false);
            auto stamp = [&log](const char* n) { log.add(std::string(n) + " " + std::to_string(core::clock().TickMs())); };
            tmrFast.Tick = [stamp] { stamp("fast"); };
            tmrSlow.Tick = [this, stamp] {
                stamp("slow");
                tmrFast.Interval(400);   // restarts the count from now
            };
            tmrOff.Tick = [stamp] { stamp("off"); };
        }
        ui::Timer tmrFast{this, "tmrFast"}, tmrSlow{this, "tmrSlow"}, tmrOff{this, "tmrOff"};
    } f(log);
    ui.advance(1000);   // not loaded: nothing runs
    EXPECT_TRUE(log.lines.empty());
    const std::int64_t t0 = ui.clock().TickMs();
    ui::Load(f);   // loaded and hidden: timers run
    ui.advance(1400);
    Lines expected;
    for (auto [n, t] : std::initializer_list<std::pair<const char*, int>>{
             {"fast", 300}, {"slow", 500}, {"fast", 900}, {"slow", 1000}, {"fast", 1300}})
        expected.push_back(std::string(n) + " " + std::to_string(t0 + t));
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(ui.clock().TickMs(), t0 + 1400);
    log.clear();
    ui::Unload(f);
    ui.advance(5000);
    EXPECT_TRUE(log.lines.empty());
}

TEST(UiLifecycle, StartUpPositionAndClientArea) {
    ui::test::Session ui;
    Log log;
    frmDlg dlg(log);
    dlg.BorderStyle(ui::vbFixedDialog);
    dlg.StartUpPosition(ui::vbStartUpScreen);
    dlg.Move(0, 0, 4500, 3000);
    dlg.Show();
    EXPECT_EQ(dlg.Left(), (ui::Screen::Width() - 4500) / 2);
    EXPECT_EQ(dlg.Top(), (ui::Screen::Height() - 3000) / 2);
    EXPECT_EQ(dlg.ScaleWidth(), 4500 - 6 * 15);
    EXPECT_EQ(dlg.ScaleHeight(), 3000 - 25 * 15);
    int resized = 0;
    dlg.Resize = [&] { ++resized; };
    dlg.Move(dlg.Left(), dlg.Top(), 5000, 3000);
    dlg.Move(100, 100, 5000, 3000);   // moved only: no Resize
    dlg.WindowState(ui::vbMinimized);
    EXPECT_EQ(resized, 2);
}
