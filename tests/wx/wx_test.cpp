// GUI tests: the forms as real windows under an X server (xvfb-run in CI), driven through the
// real widgets with input from the X server. Without an X server every test here is skipped
// with the reason.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "platform/os/errors.h"
#include "platform/ui/input.h"
#include "platform/ui/services.h"
#include "platform/ui/ui.h"
#include "platform/ui/wx/fonts.h"
#include "platform/ui/wx/msgbox.h"
#include "platform/ui/wx/testing.h"
#include "tests/support/support.h"
#include "tests/wx/gallery.h"
#include "tests/wx/test_session_manager.h"

namespace wxt = ui::wx::testing;

namespace {

#define REQUIRE_X(session) \
    if (!(session).available()) GTEST_SKIP() << "no X server: " << (session).why()

// The GUI session of a test: a test stuck on a dialog nobody answered fails instead of hanging.
class GuiSession : public wxt::Session {
public:
    GuiSession() : wxt::Session(30000) {
        onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    }
};

ui::wx::ScreenRect Middle(const ui::Object& o) {
    ui::wx::ScreenRect r = wxt::ScreenBox(o);
    return {r.x + r.width / 2, r.y + r.height / 2, 0, 0};
}

void ClickOn(const ui::Object& o) {
    if (o.kind() == ui::Kind::Menu) {
        wxt::ClickMenu(static_cast<const ui::Menu&>(o));
        return;
    }
    auto m = Middle(o);
    wxt::Click(m.x, m.y);
}

using testsupport::ShotPath;

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_X(session);
        form = std::make_unique<gallery::frmGallery>();
        form->Show();
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(*form) && wxt::ScreenBox(*form).width > 0; }, 3000));
        wxt::RunEventsFor(150);
    }
    void TearDown() override { form.reset(); }

    GuiSession session;
    std::unique_ptr<gallery::frmGallery> form;
};

TEST_F(Gallery, ShowsEveryControlAtItsTwipsSize) {
    EXPECT_EQ(wxt::WindowTitle(*form), "部品ギャラリー");
    // The client area is the outer box less the window frame (3 px borders, 22 px caption).
    ui::wx::ScreenRect client = wxt::NativeBox(*form);
    EXPECT_EQ(client.width, 640);
    EXPECT_EQ(client.height, 330);
    struct Case {
        const ui::Object* control;
        int x, y, w, h;
    };
    for (const Case& c : std::initializer_list<Case>{
             {&form->txtName, 48, 86, 150, 18},     // below the theme's minimum height of an entry
             {&form->txtMemo, 8, 110, 190, 60},
             {&form->txtCode, 440, 102, 120, 18},
             {&form->cmdOK, 210, 84, 70, 22},
             {&form->cmdColor, 362, 84, 70, 22},
             {&form->chkAbsent, 210, 112, 80, 16},
             {&form->fraStatus, 210, 136, 200, 72},
             {&form->optOut, 8, 38, 80, 16},        // inside the frame
             {&form->lstMembers, 8, 178, 120, 80},
             {&form->cboPlace, 210, 214, 96, 20},
             {&form->hsbZoom, 140, 242, 270, 16},
             {&form->vsbRow, 416, 136, 16, 120},
             {&form->picChart, 440, 136, 190, 120},
         }) {
        ui::wx::ScreenRect r = wxt::NativeBox(*c.control);
        EXPECT_EQ(r.x, c.x) << c.control->Name();
        EXPECT_EQ(r.y, c.y) << c.control->Name();
        EXPECT_EQ(r.width, c.w) << c.control->Name();
        EXPECT_EQ(r.height, c.h) << c.control->Name();
    }
    // The widgets themselves accept those sizes (the compact style lowers the theme's minimums),
    // so tightly packed rows do not spill over each other.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&form->txtName, &form->cmdOK, &form->chkAbsent,
                                                                          &form->cboPlace, &form->hsbZoom}) {
        ui::wx::ScreenRect min = wxt::NativeMinimum(*c);
        EXPECT_LE(min.height, wxt::NativeBox(*c).height) << c->Name();
    }
    EXPECT_EQ(wxt::NativeText(form->txtName), "山田太郎");
    EXPECT_EQ(wxt::NativeText(form->txtMemo), "連絡メモ\n二行目です。");
    EXPECT_EQ(wxt::NativeText(form->cmdOK), "決定");
    EXPECT_EQ(wxt::NativeText(form->cboPlace), "本社");
}

TEST_F(Gallery, PropertyChangesReachTheWidgetsAtOnce) {
    form->txtName.Text("佐藤花子");
    form->cmdOK.Caption("保存");
    form->chkAbsent.Visible(false);
    form->cmdCancel.Enabled(false);
    form->cboPlace.ListIndex(2);
    form->Caption("題名を変えた");
    form->cmdOK.Move(form->cmdOK.Left(), form->cmdOK.Top(), 1200, 330);
    EXPECT_EQ(wxt::NativeText(form->txtName), "佐藤花子");
    EXPECT_EQ(wxt::NativeText(form->cmdOK), "保存");
    EXPECT_FALSE(wxt::NativeShown(form->chkAbsent));
    EXPECT_FALSE(wxt::NativeEnabled(form->cmdCancel));
    EXPECT_EQ(wxt::NativeText(form->cboPlace), "自宅");
    EXPECT_EQ(wxt::WindowTitle(*form), "題名を変えた");
    EXPECT_EQ(wxt::NativeBox(form->cmdOK).width, 80);
    EXPECT_EQ(wxt::NativeBox(form->cmdOK).height, 22);
}

TEST_F(Gallery, StyleChangesRebuildTheWidgetInPlaceWithItsState) {
    // Styles a widget takes only when built: a new widget in the same box, showing the same state
    // and reporting to the same control.
    struct Case {
        const ui::Control* control;
        std::function<void()> restyle;
    };
    for (const Case& c : std::initializer_list<Case>{
             {&form->txtName, [&] { form->txtName.PasswordChar("*"); }},
             {&form->cmdOK, [&] { form->cmdOK.Style(ui::vbButtonGraphical); }},
             {&form->chkAbsent, [&] { form->chkAbsent.Style(ui::vbButtonGraphical); }},
             {&form->cboPlace, [&] { form->cboPlace.Style(ui::vbComboDropdown); }},
         }) {
        ui::wx::ScreenRect before = wxt::NativeBox(*c.control);
        c.restyle();
        wxt::RunEventsFor(50);
        ui::wx::ScreenRect after = wxt::NativeBox(*c.control);
        EXPECT_EQ(after.x, before.x) << c.control->Name();
        EXPECT_EQ(after.y, before.y) << c.control->Name();
        EXPECT_EQ(after.width, before.width) << c.control->Name();
        EXPECT_EQ(after.height, before.height) << c.control->Name();
        EXPECT_TRUE(wxt::NativeShown(*c.control)) << c.control->Name();
    }
    EXPECT_EQ(wxt::NativeText(form->txtName), "山田太郎");
    EXPECT_EQ(wxt::NativeText(form->cboPlace), "本社");
    form->cboPlace.ListIndex(2);
    EXPECT_EQ(wxt::NativeText(form->cboPlace), "自宅");
    ClickOn(form->cmdOK);
    EXPECT_TRUE(form->logged("cmdOK_Click"));
    ClickOn(form->chkAbsent);
    EXPECT_EQ(form->chkAbsent.Value(), ui::vbChecked);
}

TEST_F(Gallery, ClicksReachButtonsLabelsAndChoices) {
    ClickOn(form->cmdOK);
    EXPECT_TRUE(form->logged("cmdOK_Click"));
    // A windowless label over a shape: the runtime's hit test finds the label.
    ClickOn(form->lblSeat[3]);
    EXPECT_TRUE(form->logged("lblSeat_Click(3)"));
    ClickOn(form->chkAbsent);
    EXPECT_EQ(form->chkAbsent.Value(), ui::vbChecked);
    EXPECT_TRUE(form->logged("chkAbsent_Click(1)"));
    ClickOn(form->optOut);
    EXPECT_TRUE(form->optOut.Value());
    EXPECT_FALSE(form->optIn.Value());
    EXPECT_TRUE(form->logged("optOut_Click"));
    ClickOn(form->optHome);   // graphical option: a toggle that stays down
    EXPECT_TRUE(form->optHome.Value());
    EXPECT_FALSE(form->optOut.Value());
    ClickOn(form->chkBold);
    EXPECT_EQ(form->chkBold.Value(), ui::vbChecked);
    EXPECT_TRUE(form->lblTitle.FontBold());
    // The second item of the list: items are about a fifth of the box high.
    ui::wx::ScreenRect list = wxt::ScreenBox(form->lstMembers);
    int before = static_cast<int>(form->log.size());
    wxt::Click(list.x + 30, list.y + 4);
    EXPECT_EQ(form->lstMembers.ListIndex(), 0);
    EXPECT_GT(static_cast<int>(form->log.size()), before);
    EXPECT_EQ(form->log.back(), "lstMembers_Click(0)");
    // The right arrow of the scroll bar: one SmallChange.
    ui::wx::ScreenRect bar = wxt::ScreenBox(form->hsbZoom);
    wxt::Click(bar.x + bar.width - 5, bar.y + bar.height / 2);
    EXPECT_EQ(form->hsbZoom.Value(), 110);
    EXPECT_EQ(form->log.back(), "hsbZoom_Change(110)");
}

TEST_F(Gallery, TextTypedIntoAnEditableComboBoxReachesTheModel) {
    ui::wx::ScreenRect box = wxt::ScreenBox(form->cboNote);
    wxt::Click(box.x + 10, box.y + box.height / 2);
    wxt::TypeText("x");
    EXPECT_NE(form->cboNote.Text().find('x'), std::string::npos) << form->cboNote.Text();
    EXPECT_EQ(wxt::NativeText(form->cboNote), form->cboNote.Text());
    EXPECT_TRUE(form->logged("cboNote_Change"));
}

TEST_F(Gallery, DragMovesALabelWithThePointer) {
    double left = form->lblDrag.Left(), top = form->lblDrag.Top();
    auto m = Middle(form->lblDrag);
    wxt::Drag(m.x, m.y, m.x + 60, m.y + 30);
    EXPECT_TRUE(form->logged("lblDrag_MouseDown"));
    EXPECT_TRUE(form->logged("lblDrag_MouseUp"));
    EXPECT_DOUBLE_EQ(form->lblDrag.Left(), left + 60 * 15);
    EXPECT_DOUBLE_EQ(form->lblDrag.Top(), top + 30 * 15);

    // A scroll bar's thumb, dragged half way down: Scroll while it moves, Change at the release.
    ui::wx::ScreenRect bar = wxt::ScreenBox(form->vsbRow);
    int thumbY = bar.y + 16 + 8;   // below the up arrow (16 px square)
    wxt::Drag(bar.x + 8, thumbY, bar.x + 8, thumbY + (bar.height - 48) / 2);
    EXPECT_EQ(form->vsbRow.Value(), 5);
    EXPECT_TRUE(form->logged("vsbRow_Scroll"));
    EXPECT_EQ(form->log.back(), "vsbRow_Change(5)");
}

TEST_F(Gallery, TypedAndCommittedTextReachKeyPressAndChange) {
    form->txtName.Text("");
    ClickOn(form->txtName);
    ASSERT_TRUE(form->txtName.hasFocus());
    form->log.clear();
    wxt::TypeText("ab");
    EXPECT_EQ(form->txtName.Text(), "ab");
    EXPECT_EQ(form->log, (std::vector<std::string>{"txtName_KeyPress(97)", "txtName_Change", "txtName_KeyPress(98)",
                                                   "txtName_Change"}));
    // Text committed by an input method arrives without key presses: each character still goes
    // through KeyPress, then one Change.
    form->log.clear();
    ASSERT_TRUE(wxt::CommitText("日本"));
    EXPECT_EQ(form->txtName.Text(), "ab日本");
    EXPECT_EQ(form->log, (std::vector<std::string>{"txtName_KeyPress(26085)", "txtName_KeyPress(26412)",
                                                   "txtName_Change"}));
    EXPECT_EQ(form->txtName.SelStart(), 4);
}

TEST_F(Gallery, KeyPressCanDropOrReplaceKeys) {
    // The code box takes letters and digits only, lower case letters turned upper case, as input
    // checks do.
    ClickOn(form->txtCode);
    ASSERT_TRUE(form->txtCode.hasFocus());
    wxt::TypeText("a1-2b");
    EXPECT_EQ(form->txtCode.Text(), "A12B");
    EXPECT_EQ(wxt::NativeText(form->txtCode), "A12B");
    EXPECT_TRUE(form->logged("txtCode_KeyPress(97->65)"));
    EXPECT_TRUE(form->logged("txtCode_KeyPress(45->0)"));
    ASSERT_TRUE(wxt::CommitText("x日"));
    EXPECT_EQ(form->txtCode.Text(), "A12BX");
    EXPECT_EQ(wxt::NativeText(form->txtCode), "A12BX");
    // Backspace is a key the check lets through.
    wxt::PressKey(wxt::Key::Backspace);
    EXPECT_EQ(form->txtCode.Text(), "A12B");
    EXPECT_EQ(wxt::NativeText(form->txtCode), "A12B");
}

TEST_F(Gallery, EnterAndEscPressTheDefaultAndCancelButtons) {
    ClickOn(form->txtName);
    wxt::PressKey(wxt::Key::Enter);
    EXPECT_TRUE(form->logged("cmdOK_Click"));
    // Esc: the Cancel button asks whether to close; the box's default button (はい) takes Enter.
    wxt::When([] { return wxt::MessageBoxShown().has_value(); }, [] { wxt::PressKey(wxt::Key::Enter); });
    wxt::PressKey(wxt::Key::Escape);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return !form->loaded(); }, 3000));
    EXPECT_TRUE(form->logged("cmdCancel_Click"));
}

TEST_F(Gallery, TimerRunsAndTheScreenshotShowsTheForm) {
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return form->ticks >= 3; }, 3000));
    EXPECT_EQ(form->lblClock.Caption(), "時計：" + std::to_string(form->ticks));
    std::string path = ShotPath("gallery.png");
    std::string why;
    ASSERT_TRUE(wxt::SaveScreenshot(*form, path, &why)) << why;
    auto summary = wxt::SummarisePng(path);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->width, 640);
    EXPECT_EQ(summary->height, 330);
    // Text, shapes, widgets and the chart: a blank or single-colour window has a handful.
    EXPECT_GT(summary->colours, 50) << path;
}

TEST_F(Gallery, CloseBoxReachesQueryUnloadWithItsMode) {
    // What the window manager sends when the close box is clicked.
    wxt::RequestClose(*form);
    EXPECT_TRUE(form->logged("Form_QueryUnload(0)"));
    EXPECT_FALSE(form->loaded());
}

// ---- a whole program ----

TEST(WxProgram, RunsUntilItsLastFormIsUnloaded) {
    GuiSession session;
    REQUIRE_X(session);
    gallery::frmGallery form;
    // Cancel asks whether to close; Enter answers the box with its default button, はい.
    wxt::When([&] { return wxt::NativeShown(form); }, [&] {
        wxt::When([] { return wxt::MessageBoxShown().has_value(); }, [] { wxt::PressKey(wxt::Key::Enter); });
        ClickOn(form.cmdCancel);
    }, 200);
    int rc = ui::RunProgram([&] { form.Show(); });
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(form.loaded());
    EXPECT_TRUE(form.logged("cmdCancel_Click"));
    EXPECT_TRUE(ui::ProgramEnded());
}

// ---- modal forms and message boxes ----

class frmOwner : public ui::Form {
public:
    frmOwner() : ui::Form("frmOwner") {
        Caption("持ち主");
        Move(1500, 1500, 4500, 3000);
        cmdOpen.Move(300, 300, 1500, 360);
        cmdOpen.Caption("開く");
        tmrTick.Interval(50);
        tmrTick.Tick = [this] { ++ticks; };
    }
    ui::CommandButton cmdOpen{this, "cmdOpen"};
    ui::Timer tmrTick{this, "tmrTick"};
    int ticks = 0;
};

class frmDialog : public ui::Form {
public:
    frmDialog() : ui::Form("frmDialog") {
        Caption("ダイアログ");
        BorderStyle(ui::vbFixedDialog);
        Move(3000, 2400, 3600, 2400);
        cmdOK.Move(1200, 1200, 1200, 360);
        cmdOK.Caption("OK");
        cmdOK.Click = [this] {
            Answer = "了解";
            ui::Unload(*this);
        };
    }
    ui::CommandButton cmdOK{this, "cmdOK"};
    std::string Answer;
};

// An exception that leaves a handler of a real window: the run-time error box, then the end of
// the program without unload events; nothing reaches the toolkit.
TEST(WxProgram, RunTimeErrorShowsItsBoxAndEndsTheProgram) {
    GuiSession session;
    REQUIRE_X(session);
    frmOwner form;
    bool unloaded = false;
    form.Unload = [&](int&) { unloaded = true; };
    form.cmdOpen.Click = [] { throw os::IoError(os::ErrFileNotFound, "Z:\\DATA\\Zaseki.tmp"); };
    std::optional<wxt::ShownBox> seen;
    wxt::When([&] { return wxt::NativeShown(form) && wxt::ScreenBox(form).width > 0; }, [&] {
        wxt::When([] { return wxt::MessageBoxShown().has_value(); }, [&] {
            seen = wxt::MessageBoxShown();
            wxt::PressKey(wxt::Key::Enter);
        });
        ClickOn(form.cmdOpen);
    }, 200);
    EXPECT_EQ(ui::RunProgram([&] { form.Show(); }), 0);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->prompt, "実行時エラー '53':\n\nファイルが見つかりません。");
    EXPECT_EQ(seen->title, ui::App::Title());
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(unloaded);
    EXPECT_TRUE(ui::ProgramEnded());
}

TEST(WxModal, ModalDialogOverAModelessFormReturns) {
    GuiSession session;
    REQUIRE_X(session);
    frmOwner owner;
    frmDialog dlg;
    std::vector<std::string> steps;
    bool ownerBlocked = false;
    owner.cmdOpen.Click = [&] {
        steps.push_back("show");
        wxt::When([&] { return wxt::NativeShown(dlg); }, [&] {
            ownerBlocked = !wxt::NativeEnabled(owner) && !ui::input::CanInput(owner.cmdOpen);
            ClickOn(dlg.cmdOK);
        }, 100);
        dlg.Show(ui::vbModal, &owner);
        steps.push_back("returned " + dlg.Answer);
    };
    owner.Show();
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::ScreenBox(owner).width > 0; }, 3000));
    wxt::RunEventsFor(100);
    ClickOn(owner.cmdOpen);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return steps.size() == 2; }, 5000));
    EXPECT_EQ(steps[1], "returned 了解");
    EXPECT_TRUE(ownerBlocked);
    EXPECT_FALSE(dlg.loaded());
    EXPECT_TRUE(wxt::NativeEnabled(owner));
    EXPECT_TRUE(ui::input::CanInput(owner.cmdOpen));
}

TEST(WxModal, TimerFiresWhileAModalDialogIsOpen) {
    GuiSession session;
    REQUIRE_X(session);
    frmOwner owner;
    owner.Show();
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return owner.ticks > 0; }, 3000));
    int during = -1;
    int at = 0;
    wxt::When([] { return wxt::MessageBoxShown().has_value(); }, [&] {
        at = owner.ticks;
        wxt::After(500, [&] {
            during = owner.ticks - at;
            wxt::PressKey(wxt::Key::Enter);
        });
    });
    ui::MsgBoxResult r = ui::MsgBox("タイマーは動いていますか？", ui::vbOKCancel | ui::vbInformation, "確認");
    EXPECT_EQ(r, ui::vbOK);
    EXPECT_GE(during, 4);   // 500 ms at 50 ms, with room for a slow machine
}

TEST(WxMsgBox, JapaneseButtonsDefaultOnEnterCancelOnEsc) {
    GuiSession session;
    REQUIRE_X(session);
    struct Case {
        int style;
        std::vector<std::string> buttons;
        std::string focused;
        wxt::Key key;
        ui::MsgBoxResult expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {ui::vbOKOnly, {"OK"}, "OK", wxt::Key::Escape, ui::vbOK},
             {ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, {"はい", "いいえ", "キャンセル"}, "いいえ",
              wxt::Key::Enter, ui::vbNo},
             {ui::vbYesNoCancel | ui::vbExclamation, {"はい", "いいえ", "キャンセル"}, "はい", wxt::Key::Escape,
              ui::vbCancel},
             {ui::vbAbortRetryIgnore | ui::vbCritical | ui::vbDefaultButton3, {"中止", "再試行", "無視"}, "無視",
              wxt::Key::Enter, ui::vbIgnore},
             {ui::vbRetryCancel, {"再試行", "キャンセル"}, "再試行", wxt::Key::Escape, ui::vbCancel},
         }) {
        std::optional<wxt::ShownBox> seen;
        // The box is looked at once its default button holds the focus: on a loaded machine the
        // window manager may show it a moment before it gives it the focus.
        wxt::When(
            [] {
                const std::optional<wxt::ShownBox> box = wxt::MessageBoxShown();
                return box && !box->focused.empty();
            },
            [&] {
                seen = wxt::MessageBoxShown();
                wxt::PressKey(c.key);
            });
        ui::MsgBoxResult r = ui::MsgBox("書き込み失敗しました。（70）\r\nしばらくしてから再実行して下さい。", c.style, "オープンエラー");
        EXPECT_EQ(r, c.expected) << c.style;
        ASSERT_TRUE(seen) << c.style;
        EXPECT_EQ(seen->title, "オープンエラー");
        EXPECT_EQ(seen->prompt, "書き込み失敗しました。（70）\nしばらくしてから再実行して下さい。");
        EXPECT_EQ(seen->buttons, c.buttons) << c.style;
        EXPECT_EQ(seen->focused, c.focused) << c.style;
    }
}

TEST(WxMsgBox, YesNoBoxIgnoresEsc) {
    GuiSession session;
    REQUIRE_X(session);
    bool stillOpen = false;
    wxt::When([] { return wxt::MessageBoxShown().has_value(); }, [&] {
        wxt::PressKey(wxt::Key::Escape);
        wxt::After(300, [&] {
            stillOpen = wxt::MessageBoxShown().has_value();
            wxt::PressKey(wxt::Key::Enter);
        });
    });
    EXPECT_EQ(ui::MsgBox("削除しますか？", ui::vbYesNo), ui::vbYes);
    EXPECT_TRUE(stillOpen);
}

// ---- common dialogs ----

TEST(WxDialogs, OpenFileDialogReturnsTheChosenFileInWindowsForm) {
    GuiSession session;
    REQUIRE_X(session);
    testsupport::TempDir dir;
    testsupport::WriteNativeFile(dir.nativePath("座席.ini"), "x");
    ui::OpenFileRequest req;
    req.title = "座席データを開く";
    req.initialFolder = dir.win();
    req.fileName = "座席.ini";
    req.filters = {{"設定ファイル(*.ini)", "*.INI"}};
    // The chooser selects the file once it has read the folder: a moment after it shows.
    wxt::When(wxt::ModalDialogShown, [] { wxt::PressKey(wxt::Key::Enter); }, 1000);
    std::optional<std::string> chosen = ui::ShowOpenFileDialog(req);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, dir.win("座席.ini"));
}

TEST(WxDialogs, ColourDialogAnswersTheChosenColour) {
    GuiSession session;
    REQUIRE_X(session);
    ui::ColorRequest req;
    req.initial = ui::RGB(255, 0, 0);
    wxt::When(wxt::ModalDialogShown, [] { wxt::PressKey(wxt::Key::Enter); }, 300);
    std::optional<ui::Color> chosen = ui::ShowColorDialog(req);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, ui::RGB(255, 0, 0));
}

// ---- fonts ----

TEST(WxFonts, MsFacesFallBackToTheIpaFaces) {
    GuiSession session;
    REQUIRE_X(session);
    struct Case {
        const char* face;
        const char* standIn;
    };
    for (const Case& c : std::initializer_list<Case>{{"ＭＳ ゴシック", "IPAGothic"},
                                                     {"ＭＳ Ｐゴシック", "IPAPGothic"},
                                                     {"ＭＳ 明朝", "IPAMincho"}}) {
        EXPECT_EQ(ui::wx::StandInFace(c.face), c.standIn);
        std::string shown = ui::wx::DisplayFace(c.face);
        // The MS faces are normally missing here; where one is installed it is used itself.
        EXPECT_TRUE(shown == c.standIn || shown == c.face) << shown;
    }
    EXPECT_EQ(ui::wx::DisplayFace("IPAGothic"), "IPAGothic");
    EXPECT_EQ(ui::wx::StandInFace("Arial"), "");
}

// ---- without an X server ----

TEST(WxHarness, WithoutAnXServerTheTestsSayWhyAndSkip) {
    // This very program, run with no display: every GUI test must skip with the reason.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" + self +
                      "' --gtest_filter='Gallery.ShowsEveryControlAtItsTwipsSize:WxModal.*' 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    int rc = ::pclose(pipe);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("no X server: DISPLAY is not set"), std::string::npos) << out;
    EXPECT_NE(out.find("[  SKIPPED ] 3 tests"), std::string::npos) << out;
    EXPECT_NE(out.find("[  PASSED  ] 0 tests"), std::string::npos) << out;
}

}  // namespace

// ---- menus, lists, keys, drawing and the web view (the gallery's second page) ----

namespace {

// A menu takes no click in its first half second (a press that opened it is let go there).
constexpr int MenuSettles = 600;

// Clicks a menu item once its menu has been open long enough (the menu may open later: a click
// that opens it is still under way).
void ChooseWhenShown(const ui::Menu& item) {
    wxt::When([&item] { return wxt::MenuBox(item).width > 0; }, [&item] { ClickOn(item); }, MenuSettles);
}

// The pixels of an image in one colour.
long Pixels(const ui::Image& image, ui::Color c) {
    return static_cast<long>(std::count(image.pixels().begin(), image.pixels().end(), c));
}

// The log from the first line `from` on.
std::vector<std::string> After(const std::vector<std::string>& log, const std::string& from) {
    auto at = std::find(log.begin(), log.end(), from);
    return std::vector<std::string>(at, log.end());
}

class Gallery2 : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_X(session);
        form = std::make_unique<gallery::frmGallery2>();
        form->Show();
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(*form) && wxt::ScreenBox(*form).width > 0; }, 3000));
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return loadedPages() >= 1; }, 10000)) << "the notice page did not load";
        wxt::RunEventsFor(150);
    }
    void TearDown() override { form.reset(); }

    int loadedPages() const {
        return static_cast<int>(std::count_if(form->log.begin(), form->log.end(), [](const std::string& s) {
            return s.rfind("webNotice_DocumentComplete", 0) == 0;
        }));
    }
    bool waitLogged(const std::string& what, int ms = 3000) {
        return wxt::RunEventsUntil([&] { return form->logged(what); }, ms);
    }

    GuiSession session;
    std::unique_ptr<gallery::frmGallery2> form;
};

}  // namespace

TEST_F(Gallery2, ScreenshotShowsTheSecondPage) {
    EXPECT_TRUE(wxt::NativeMenuBarShown(*form));
    // The menu bar sits above the client area, which keeps its size.
    ui::wx::ScreenRect client = wxt::NativeBox(*form);
    EXPECT_EQ(client.width, 640);
    EXPECT_EQ(client.height, 360);
    std::string path = ShotPath("gallery2.png");
    std::string why;
    ASSERT_TRUE(wxt::SaveScreenshot(*form, path, &why)) << why;
    // The drawing shows pixel for pixel: the window has as many pixels of each of its colours as
    // the picture box's image (no other part of the page has them).
    for (ui::Color c : {ui::vbRed, ui::vbYellow, ui::vbBlue}) {
        EXPECT_GT(Pixels(form->picDraw.image(), c), 0) << std::hex << c;
        EXPECT_EQ(wxt::CountPngPixels(path, c), Pixels(form->picDraw.image(), c)) << std::hex << c;
    }
}

TEST_F(Gallery2, MenuBarOpensMenusAndChoosesItems) {
    // A menu of the bar opens with its Click; an item chosen runs its own.
    ChooseWhenShown(form->mnuAdd);
    ClickOn(form->mnuFile);
    ASSERT_TRUE(waitLogged("mnuAdd_Click(1)"));
    EXPECT_EQ(form->log[form->log.size() - 2], "mnuFile_Click");
    // The item loaded there stands in the menu next time, behind the one it copies.
    ASSERT_TRUE(form->mnuRecent.exists(1));
    int below = 0;
    wxt::When([&] { return wxt::MenuBox(form->mnuRecent[1]).width > 0; }, [&] {
        below = wxt::MenuBox(form->mnuRecent[1]).y - wxt::MenuBox(form->mnuRecent[0]).y;
        ui::wx::ScreenRect client = wxt::ScreenBox(*form);
        static_cast<void>(   // the shot is to look at
            ui::wx::SaveScreenRect({client.x, client.y - 30, 320, 200}, ShotPath("gallery2-menu.png")));
        ClickOn(form->mnuRecent[1]);
    }, MenuSettles);
    ClickOn(form->mnuFile);
    ASSERT_TRUE(waitLogged("mnuRecent_Click(1)"));
    EXPECT_GT(below, 0);

    // A sub-menu opens with its Click too; a disabled item cannot be chosen, a hidden one is not there.
    wxt::When([&] { return wxt::MenuBox(form->mnuZoom).width > 0; }, [&] {
        EXPECT_EQ(wxt::MenuBox(form->mnuHidden).width, 0);
        ClickOn(form->mnuZoom);
        ChooseWhenShown(form->mnuZoomLevel[200]);
    }, MenuSettles);
    ClickOn(form->mnuView);
    ASSERT_TRUE(waitLogged("mnuZoomLevel_Click(200)"));
    EXPECT_TRUE(form->logged("mnuView_Click"));
    EXPECT_TRUE(form->logged("mnuZoom_Click"));
    EXPECT_TRUE(form->mnuZoomLevel[200].Checked());
    EXPECT_FALSE(form->mnuZoomLevel[100].Checked());

    // A menu of the bar without items is a command there.
    ClickOn(form->mnuRefresh);
    ASSERT_TRUE(waitLogged("mnuRefresh_Click"));
}

TEST_F(Gallery2, MenuBarFollowsTheMenusShown) {
    form->mnuWindow.Visible(false);
    form->mnuHidden.Visible(true);
    wxt::RunEventsFor(100);
    EXPECT_EQ(wxt::MenuBox(form->mnuWindow).width, 0);
    // Without visible menus the window loses its bar; the client area keeps its size.
    for (ui::Menu* m : {&form->mnuFile, &form->mnuView, &form->mnuRefresh}) m->Visible(false);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return !wxt::NativeMenuBarShown(*form); }, 2000));
    EXPECT_FALSE(form->hasMenuBar());
    wxt::RunEventsFor(200);
    EXPECT_EQ(wxt::NativeBox(*form).height, static_cast<int>(form->ScaleHeight() / 15));
    form->mnuView.Visible(true);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeMenuBarShown(*form); }, 2000));
    wxt::RunEventsFor(200);
    EXPECT_EQ(wxt::NativeBox(*form).height, 360);
    EXPECT_EQ(form->Height(), (360 + 25 + 20) * 15);   // the window's outer box, as the program set it
}

TEST_F(Gallery2, PopupMenuAtAPointWithASubMenu) {
    // The pop-up menu is modal: the clicks in it come while PopupMenu runs.
    wxt::When([&] { return wxt::MenuBox(form->mnuStatusMore).width > 0; }, [&] {
        ui::wx::ScreenRect m = wxt::MenuBox(form->mnuStatusItem[0]);
        static_cast<void>(   // the shot is to look at
            ui::wx::SaveScreenRect({m.x - 10, m.y - 10, m.width + 20, 120}, ShotPath("gallery2-popup.png")));
        ClickOn(form->mnuStatusMore);
        ChooseWhenShown(form->mnuStatusDetail[1]);
    }, MenuSettles);
    ClickOn(form->cmdPopup);
    ASSERT_TRUE(waitLogged("PopupMenu returned"));
    EXPECT_EQ(After(form->log, "mnuStatusMore_Click"),
              (std::vector<std::string>{"mnuStatusMore_Click", "mnuStatusDetail_Click(1)", "PopupMenu returned"}));
}

TEST_F(Gallery2, MultiSelectListsByClicksWithCtrlAndSimpleToggles) {
    auto middle = [&](const ui::Control& list, int i) {
        ui::wx::ScreenRect r = wxt::ListItemBox(list, i);
        EXPECT_GT(r.height, 0) << list.Name() << " " << i;
        return std::pair<int, int>{r.x + 20, r.y + r.height / 2};
    };
    auto [x0, y0] = middle(form->lstNames, 0);
    wxt::Click(x0, y0);
    auto [x2, y2] = middle(form->lstNames, 2);
    wxt::ClickWith(x2, y2, ui::vbCtrlMask);
    EXPECT_EQ(form->lstNames.SelCount(), 2);
    EXPECT_TRUE(form->lstNames.Selected(0));
    EXPECT_TRUE(form->lstNames.Selected(2));
    EXPECT_EQ(form->lstNames.ListIndex(), 2);
    EXPECT_TRUE(form->logged("lstNames_Click(2)"));
    // Ctrl on a selected item deselects it; the focus stays with it.
    wxt::ClickWith(x0, y0, ui::vbCtrlMask);
    EXPECT_FALSE(form->lstNames.Selected(0));
    EXPECT_EQ(form->lstNames.ListIndex(), 0);
    EXPECT_EQ(form->lstNames.SelCount(), 1);
    // The program's selection shows in the widget.
    form->lstNames.Selected(5, true);
    EXPECT_EQ(wxt::NativeSelection(form->lstNames), (std::vector<int>{2, 5}));

    // Simple: each click selects or deselects one item.
    auto [d1x, d1y] = middle(form->lstDays, 1);
    auto [d3x, d3y] = middle(form->lstDays, 3);
    wxt::Click(d1x, d1y);
    wxt::Click(d3x, d3y);
    EXPECT_EQ(wxt::NativeSelection(form->lstDays), (std::vector<int>{1, 3}));
    wxt::Click(d1x, d1y);
    EXPECT_FALSE(form->lstDays.Selected(1));
    EXPECT_TRUE(form->lstDays.Selected(3));
    EXPECT_EQ(form->lstDays.SelCount(), 1);

    // The list scrolls where the program says; where the user scrolls it comes back as TopIndex.
    form->lstNames.TopIndex(3);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return wxt::ListItemBox(form->lstNames, 2).height == 0; }, 2000));
    EXPECT_GT(wxt::ListItemBox(form->lstNames, 3).height, 0);
    EXPECT_EQ(form->lstNames.TopIndex(), 3);
    form->lstNames.TopIndex(0);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return wxt::ListItemBox(form->lstNames, 0).height > 0; }, 2000));
    ClickOn(form->lstNames);
    wxt::PressKeyCode(ui::vbKeyEnd);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return form->lstNames.TopIndex() > 0; }, 2000));
    EXPECT_EQ(form->lstNames.ListIndex(), 11);
    EXPECT_GT(wxt::ListItemBox(form->lstNames, form->lstNames.TopIndex()).height, 0);
}

TEST_F(Gallery2, SortedListsShowTheirItemsInTheSystemsOrder) {
    // Added out of order: symbols, digits, letters without regard to case or width, kana without
    // regard to their type or width, kanji by their codes.
    EXPECT_EQ(wxt::NativeItems(form->lstSorted), (std::vector<std::string>{"＃会議", "10階", "2階", "abe", "Tanaka", "ｲﾄｳ",
                                                                           "サイトウ", "さとう", "田中", "鈴木"}));
    EXPECT_EQ(wxt::NativeItems(form->cboSorted),
              (std::vector<std::string>{"a棟", "B棟", "ｶﾞｲｼｭﾂ", "支店", "自宅", "本社"}));
    // A text typed into the combo box and added stands at its place in both lists; the list box
    // selects it.
    ui::wx::ScreenRect box = wxt::ScreenBox(form->cboSorted);
    wxt::Click(box.x + 10, box.y + box.height / 2);
    wxt::TypeText("c1");
    ASSERT_EQ(form->cboSorted.Text(), "c1");
    ClickOn(form->cmdAddSorted);
    ASSERT_TRUE(waitLogged("cmdAddSorted_Click(c1,4)"));
    EXPECT_EQ(wxt::NativeItems(form->lstSorted), (std::vector<std::string>{"＃会議", "10階", "2階", "abe", "c1", "Tanaka",
                                                                           "ｲﾄｳ", "サイトウ", "さとう", "田中", "鈴木"}));
    EXPECT_EQ(wxt::NativeSelection(form->lstSorted), (std::vector<int>{4}));
    EXPECT_EQ(wxt::NativeItems(form->cboSorted),
              (std::vector<std::string>{"a棟", "B棟", "c1", "ｶﾞｲｼｭﾂ", "支店", "自宅", "本社"}));
    form->cboSorted.ListIndex(3);
    EXPECT_EQ(wxt::NativeText(form->cboSorted), "ｶﾞｲｼｭﾂ");
}

TEST_F(Gallery2, APictureFileShowsAtTheTopLeftOfItsBox) {
    const ui::Picture& picture = form->picLogo.Picture();
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.Width(), 64 * 15);
    EXPECT_EQ(picture.Height(), 48 * 15);
    // Inside the box's border, the picture's own pixels: each of its colours as often as in the file.
    const ui::Image& image = picture.image();
    ui::wx::ScreenRect box = wxt::ScreenBox(form->picLogo);
    std::string path = ShotPath("gallery2-picture.png");
    std::string why;
    ASSERT_TRUE(ui::wx::SaveScreenRect({box.x + 2, box.y + 2, image.width(), image.height()}, path, &why)) << why;
    for (ui::Color c : {image.pixel(0, 0), image.pixel(0, image.height() - 1), image.pixel(44, 14)}) {
        EXPECT_GT(Pixels(image, c), 0) << std::hex << c;
        EXPECT_EQ(wxt::CountPngPixels(path, c), Pixels(image, c)) << std::hex << c;
    }
}

TEST_F(Gallery2, AGrayedCheckBoxShowsGrayedUntilTheUserClicksIt) {
    // The box as the screen shows it: its check mark is that of neither state, and the program
    // brings it back.
    ui::wx::ScreenRect box = wxt::ScreenBox(form->chkHold);
    auto shown = [&](const std::string& name) {
        wxt::RunEventsFor(100);
        std::string path = ShotPath(name);
        std::string why;
        EXPECT_TRUE(ui::wx::SaveScreenRect({box.x, box.y, box.height + 4, box.height}, path, &why)) << why;
        return testsupport::ReadNativeFile(path);
    };
    ASSERT_EQ(form->chkHold.Value(), ui::vbGrayed);
    std::string grayed = shown("gallery2-hold-grayed.png");
    form->chkHold.Value(ui::vbChecked);
    std::string checked = shown("gallery2-hold-checked.png");
    form->chkHold.Value(ui::vbUnchecked);
    std::string unchecked = shown("gallery2-hold-unchecked.png");
    EXPECT_NE(grayed, checked);
    EXPECT_NE(grayed, unchecked);
    EXPECT_NE(checked, unchecked);
    form->chkHold.Value(ui::vbGrayed);
    EXPECT_EQ(shown("gallery2-hold-grayed-again.png"), grayed);
    // The user's click checks it.
    form->log.clear();
    ClickOn(form->chkHold);
    EXPECT_EQ(form->chkHold.Value(), ui::vbChecked);
    EXPECT_EQ(form->log, (std::vector<std::string>{"chkHold_Click(1)"}));
    EXPECT_EQ(shown("gallery2-hold-clicked.png"), checked);
}

TEST_F(Gallery2, AControlInsideAPictureBoxMovesWithIt) {
    ui::wx::ScreenRect pic = wxt::ScreenBox(form->picDraw), button = wxt::ScreenBox(form->cmdInPic);
    // Inside the box's border.
    EXPECT_EQ(button.x - pic.x, 2 + 96);
    EXPECT_EQ(button.y - pic.y, 2 + 92);
    form->picDraw.Move(form->picDraw.Left() + 4 * 15, form->picDraw.Top() + 3 * 15);
    wxt::RunEventsFor(100);
    ui::wx::ScreenRect moved = wxt::ScreenBox(form->cmdInPic);
    EXPECT_EQ(moved.x, button.x + 4);
    EXPECT_EQ(moved.y, button.y + 3);
    EXPECT_EQ(wxt::NativeBox(form->picDraw).x, 296 + 4);
    form->log.clear();
    wxt::Click(moved.x + moved.width / 2, moved.y + moved.height / 2);
    EXPECT_TRUE(waitLogged("cmdInPic_Click"));
}

TEST_F(Gallery2, FileListShowsTheFolderByItsPatterns) {
    EXPECT_EQ(wxt::NativeItems(form->filPages), (std::vector<std::string>{"memo.txt", "notice.htm", "second.htm"}));
    std::ofstream(form->folder + "/added.htm") << "x";
    ClickOn(form->mnuRefresh);
    ASSERT_TRUE(waitLogged("mnuRefresh_Click"));
    EXPECT_EQ(wxt::NativeItems(form->filPages),
              (std::vector<std::string>{"added.htm", "memo.txt", "notice.htm", "second.htm"}));
}

TEST_F(Gallery2, KeysWithShiftCtrlAndAltReachKeyDownAndKeyUp) {
    ClickOn(form->picDraw);
    ASSERT_TRUE(form->picDraw.hasFocus()) << (form->ActiveControl() ? form->ActiveControl()->Name() : "none");
    form->log.clear();
    wxt::PressKeyCode('A', ui::vbShiftMask);
    EXPECT_TRUE(form->logged("Form_KeyDown(65,1)"));
    EXPECT_TRUE(form->logged("Form_KeyUp(65,1)"));
    EXPECT_TRUE(form->logged("Form_KeyDown(16,1)"));   // Shift itself is a key
    form->log.clear();
    wxt::PressKeyCode(ui::vbKeyF1 + 1, ui::vbCtrlMask | ui::vbShiftMask);
    EXPECT_TRUE(form->logged("Form_KeyDown(113,3)"));
    EXPECT_TRUE(form->logged("Form_KeyUp(113,3)"));
    EXPECT_EQ(form->lblKeys.Caption(), "キー：113+Shift+Ctrl");
    form->log.clear();
    wxt::PressKeyCode(ui::vbKeyDown, 0);
    EXPECT_EQ(form->log, (std::vector<std::string>{"Form_KeyDown(40,0)", "Form_KeyUp(40,0)"}));
}

TEST_F(Gallery2, WebViewShowsAShiftJisPageAndRefusesScriptLinks) {
    // The notice page has no charset of its own: it is read as Shift-JIS.
    EXPECT_EQ(form->log.back().rfind("webNotice_DocumentComplete(", 0), 0u) << form->log.back();
    EXPECT_EQ(form->webNotice.LocationURL(), form->noticePage());
    EXPECT_EQ(wxt::RunPageScript(form->webNotice, "document.getElementById('text').innerText"),
              "会議は十五時から第二会議室です。");
    EXPECT_EQ(wxt::RunPageScript(form->webNotice, "document.title"), "お知らせ");

    // A javascript: link clicked on the page is refused and reported; the page stays.
    std::optional<std::string> where = wxt::RunPageScript(
        form->webNotice, "(function(){var r=document.getElementById('script').getBoundingClientRect();"
                         "return Math.round(r.left+r.width/2)+','+Math.round(r.top+r.height/2);})()");
    ASSERT_TRUE(where);
    int lx = 0, ly = 0;
    ASSERT_EQ(std::sscanf(where->c_str(), "%d,%d", &lx, &ly), 2) << *where;
    ui::wx::ScreenRect view = wxt::ScreenBox(form->webNotice);
    wxt::Click(view.x + lx, view.y + ly);
    ASSERT_TRUE(waitLogged("webNotice_NavigationRefused(javascript:document.title='script')"));
    wxt::RunEventsFor(200);
    EXPECT_EQ(wxt::RunPageScript(form->webNotice, "document.title"), "お知らせ");
    EXPECT_FALSE(form->webNotice.Busy());

    // Other schemes are refused through the view's own question.
    static_cast<void>(wxt::RunPageScript(form->webNotice, "document.getElementById('mail').click()"));   // told below
    ASSERT_TRUE(waitLogged("webNotice_NavigationRefused(mailto:soumu@example.com)"));

    // A link to a local page opens it through the runtime, with its own charset.
    static_cast<void>(wxt::RunPageScript(form->webNotice, "document.getElementById('next').click()"));   // told below
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return loadedPages() >= 2; }, 10000));
    EXPECT_NE(form->webNotice.LocationURL().find("second.htm"), std::string::npos) << form->webNotice.LocationURL();
    EXPECT_EQ(wxt::RunPageScript(form->webNotice, "document.getElementById('text').innerText"), "二ページ目です。");
    ClickOn(form->cmdBack);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return loadedPages() >= 3; }, 10000));
    EXPECT_EQ(form->webNotice.LocationURL(), form->noticePage());
}

TEST_F(Gallery2, WindowsWithoutATitleBarAndToolWindows) {
    struct Case {
        ui::Menu* item;
        std::unique_ptr<gallery::frmToolbox>* form;
        int clientWidth, clientHeight;
    };
    for (const Case& c : std::initializer_list<Case>{
             {&form->mnuTip, &form->tip, 220 - 6, 100 - 6},                 // the border only
             {&form->mnuTool, &form->tool, 220 - 6, 100 - 18 - 3},          // a small caption
             {&form->mnuSizableTool, &form->sizableTool, 220 - 8, 100 - 19 - 4},
         }) {
        ChooseWhenShown(*c.item);
        ClickOn(form->mnuWindow);
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return *c.form && wxt::NativeShown(**c.form); }, 3000)) << c.item->Name();
        wxt::RunEventsFor(100);
        EXPECT_EQ(wxt::NativeBox(**c.form).width, c.clientWidth) << c.item->Name();
        EXPECT_EQ(wxt::NativeBox(**c.form).height, c.clientHeight) << c.item->Name();
        EXPECT_EQ((*c.form)->Icon(), form->Icon());
        ClickOn((*c.form)->cmdClose);
        EXPECT_FALSE((*c.form)->loaded()) << c.item->Name();
    }
}

TEST_F(Gallery, RightClickOpensThePopupMenuAndItsChoiceRunsBeforeItReturns) {
    ChooseWhenShown(form->mnuSeatState[1]);
    auto m = Middle(form->lblSeat[2]);
    wxt::ClickWith(m.x, m.y, 0, 2);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return form->logged("PopupMenu returned"); }, 3000));
    EXPECT_EQ(After(form->log, "PopupMenu(2)"),
              (std::vector<std::string>{"PopupMenu(2)", "mnuSeatState_Click(1)", "PopupMenu returned"}));
    // Cancelled: Esc closes it and nothing is chosen.
    form->log.clear();
    wxt::When([&] { return wxt::MenuBox(form->mnuSeatState[0]).width > 0; }, [] { wxt::PressKey(wxt::Key::Escape); }, MenuSettles);
    wxt::ClickWith(m.x, m.y, 0, 2);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return form->logged("PopupMenu returned"); }, 3000));
    EXPECT_EQ(form->log, (std::vector<std::string>{"PopupMenu(2)", "PopupMenu returned"}));
}

// ---- the end of the session, in a program of its own ----

namespace {

// The session-end probe program (tests/wx/standins/session.cpp), started with its own log.
class Probe {
public:
    explicit Probe(std::vector<std::string> args = {}, std::vector<std::string> env = {}) {
        log_ = (std::filesystem::temp_directory_path() / ("ombrel-probe-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(++count_) + ".log"))
                   .string();
        std::filesystem::remove(log_);
        std::vector<std::string> argv{OMBREL_SESSION_PROBE, log_};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (std::string& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) environment.emplace_back(*e);
        for (std::string& e : env) {
            std::string key = e.substr(0, e.find('=') + 1);
            environment.erase(std::remove_if(environment.begin(), environment.end(),
                                             [&](const std::string& x) { return x.rfind(key, 0) == 0; }),
                              environment.end());
            environment.push_back(e);
        }
        std::vector<char*> cenv;
        for (std::string& e : environment) cenv.push_back(e.data());
        cenv.push_back(nullptr);
        if (posix_spawn(&pid_, cargv[0], nullptr, nullptr, cargv.data(), cenv.data()) != 0) pid_ = -1;
    }
    ~Probe() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove(log_);
    }
    bool started() const { return pid_ > 0; }
    std::string log() const {
        std::ifstream in(log_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool waitFor(const std::string& text, int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (log().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    void signal(int sig) { ::kill(pid_, sig); }
    // The exit code once it ended within `ms`; -1 when it did not (or ended by a signal).
    int waitExit(int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static inline int count_ = 0;
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string log_;
};

}  // namespace

// The probe shows its form; on a busy machine its toolkit may fail to start (as a test's may):
// the test then skips, as the others do.
#define PROBE_READY(probe)                                                                          \
    ASSERT_TRUE((probe).started());                                                                 \
    if (!(probe).waitFor("ready", 15000)) {                                                         \
        if ((probe).log() == "exit 1\n") GTEST_SKIP() << "the probe could not show its window";   \
        FAIL() << (probe).log();                                                                   \
    }

TEST(WxSession, SigtermUnloadsEveryFormWithTheSessionEndModeAndExitsZero) {
    GuiSession session;
    REQUIRE_X(session);
    Probe probe;
    PROBE_READY(probe);
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.waitExit(10000), 0) << probe.log();
    EXPECT_EQ(probe.log(), "resize 0\nready\nQueryUnload 2\nUnload\nexit 0\n");
}

TEST(WxSession, AFormThatCancelsKeepsTheProgramUntilTheNextSignal) {
    GuiSession session;
    REQUIRE_X(session);
    Probe probe({"cancel-once"});
    PROBE_READY(probe);
    probe.signal(SIGHUP);
    ASSERT_TRUE(probe.waitFor("cancelled", 5000)) << probe.log();
    EXPECT_EQ(probe.waitExit(300), -1);   // still running
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.waitExit(10000), 0) << probe.log();
    EXPECT_EQ(probe.log(), "resize 0\nready\nQueryUnload 2\ncancelled\nQueryUnload 2\nUnload\nexit 0\n");
}

// A program that joins the desktop's session manager: a logout the manager lets programs cancel
// asks its forms first, as a question they may say no to; a form that cancels cancels the logout
// and the program goes on. At the next logout the form agrees, and the manager's end unloads it
// without asking again.
TEST(WxSession, ALogoutIsCancelledThroughTheSessionManager) {
    GuiSession session;
    REQUIRE_X(session);
    wxtest::TestSessionManager manager;
    if (manager.address().empty()) GTEST_SKIP() << "no session manager can listen here: " << manager.why();
    const std::string auth = (std::filesystem::temp_directory_path() / ("ombrel-ice-" + std::to_string(::getpid()))).string();
    Probe probe({"cancel-once", "join-sm"}, {"SESSION_MANAGER=" + manager.address(), "ICEAUTHORITY=" + auth});
    // The probe waits for the manager's answer while it connects.
    ASSERT_TRUE(manager.until([&] { return manager.registered; }, 15000)) << probe.log();
    PROBE_READY(probe);

    manager.saveYourselfForLogout();
    ASSERT_TRUE(manager.until([&] { return manager.interactRequests == 1; }, 5000)) << probe.log();
    manager.interact();
    ASSERT_TRUE(manager.until([&] { return manager.saveYourselfDone.size() == 1; }, 5000)) << probe.log();
    EXPECT_EQ(manager.interactDone, std::vector<bool>{true});   // the logout is cancelled
    manager.shutdownCancelled();
    EXPECT_EQ(probe.waitExit(300), -1);   // still running

    manager.saveYourselfForLogout();
    ASSERT_TRUE(manager.until([&] { return manager.interactRequests == 2; }, 5000)) << probe.log();
    manager.interact();
    ASSERT_TRUE(manager.until([&] { return manager.saveYourselfDone.size() == 2; }, 5000)) << probe.log();
    EXPECT_EQ(manager.interactDone, (std::vector<bool>{true, false}));
    EXPECT_EQ(manager.saveYourselfDone, (std::vector<bool>{true, true}));
    manager.die();
    EXPECT_EQ(probe.waitExit(10000), 0) << probe.log();
    EXPECT_EQ(probe.log(), "resize 0\nready\nQueryUnload 2 cancellable\ncancelled\nQueryUnload 2 cancellable\nUnload\nexit 0\n");
    std::filesystem::remove(auth);
}

TEST(WxSession, AProgramStartedMinimisedShowsItsFirstFormMinimised) {
    GuiSession session;
    REQUIRE_X(session);
    Probe probe({}, {"OMBREL_SHOW=6"});
    PROBE_READY(probe);
    // Minimised when it first shows (without a window manager the X server shows it all the same).
    EXPECT_EQ(probe.log().rfind("resize 1\n", 0), 0u) << probe.log();
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.waitExit(10000), 0) << probe.log();
}

TEST(WxSession, LosingTheDisplayEndsTheSessionToo) {
    // The probe on an X server of its own, which then goes away.
    const char* xvfb = "/usr/bin/Xvfb";
    if (::access(xvfb, X_OK) != 0) GTEST_SKIP() << "no Xvfb";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::vector<std::string> argv{xvfb, "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0",
                                  "800x600x24"};
    std::vector<char*> cargv;
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    struct Server {
        pid_t pid = -1;
        void stop() {
            if (pid <= 0) return;
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
        ~Server() { stop(); }
    } server;
    int spawned = posix_spawn(&server.pid, xvfb, nullptr, nullptr, cargv.data(), environ);
    ::close(fds[1]);
    std::string display;
    char ch;
    while (spawned == 0 && ::read(fds[0], &ch, 1) == 1 && ch != '\n') display += ch;
    ::close(fds[0]);
    ASSERT_EQ(spawned, 0);
    ASSERT_FALSE(display.empty());
    Probe probe({}, {"DISPLAY=:" + display});
    PROBE_READY(probe);
    server.stop();
    EXPECT_EQ(probe.waitExit(10000), 0) << probe.log();
    EXPECT_EQ(probe.log(), "resize 0\nready\nQueryUnload 2\nUnload\n");
}

TEST(WxDialogs, FolderDialogCancelledGivesNothing) {
    GuiSession session;
    REQUIRE_X(session);
    ui::FolderRequest req;
    req.prompt = "ﾌｫﾙﾀﾞを指定して下さい。";
    wxt::When(wxt::ModalDialogShown, [] { wxt::PressKey(wxt::Key::Escape); }, 300);
    EXPECT_FALSE(ui::ShowFolderDialog(req));
}

// ---- short lists ----

namespace {

// Shows a form and waits until the X server shows it; false when it did not.
[[nodiscard]] bool ShownOnScreen(ui::Form& f) {
    f.Show();
    if (!wxt::RunEventsUntil([&] { return wxt::ScreenBox(f).width > 0; }, 3000)) return false;
    wxt::RunEventsFor(150);
    return true;
}

// A window with a list as short as the board's duty panels: two lines of the default 9-point face
// in 450 twips (30 pixels).
class frmShortList : public ui::Form {
public:
    frmShortList() : ui::Form("frmShortList") {
        Caption("当番");
        Move(1500, 1500, 3000, 1500);
        lstDuty.Move(60, 60, 1800, 450);
        lstDuty.AddItem("本日の電源当番");
        lstDuty.AddItem("佐藤 花子");
    }
    ui::ListBox lstDuty{this, "lstDuty"};
};

}  // namespace

TEST(WxShortList, TwoLinesShowWholeInThirtyPixels) {
    GuiSession session;
    REQUIRE_X(session);
    frmShortList form;
    ASSERT_TRUE(ShownOnScreen(form));
    static_cast<void>(wxt::SaveScreenshot(form, ShotPath("short-list.png")));   // to look at
    const ui::wx::ScreenRect list = wxt::ScreenBox(form.lstDuty);
    ASSERT_EQ(list.height, 30);
    const ui::wx::ScreenRect first = wxt::ListItemBox(form.lstDuty, 0), second = wxt::ListItemBox(form.lstDuty, 1);
    ASSERT_GT(first.height, 0);
    ASSERT_GT(second.height, 0);
    // The second line right below the first, and room in the list for both: a line is as tall as
    // its text (12 pixels) with little more.
    EXPECT_EQ(second.y, first.y + first.height);
    EXPECT_LE(first.y + 2 * first.height, list.y + list.height);
    EXPECT_GE(first.height, 12);
}

// ---- a text box that the program rewrites ----

namespace {

// A secret memo shown read-only on grey, answered as the memo reader does: its text replaced by
// the reply, the caret after the reply's first lines, the box pink and editable.
class frmReply : public ui::Form {
public:
    frmReply() : ui::Form("frmReply") {
        Caption("メモ機能");
        Move(1500, 1500, 6000, 3600);
        txtMemo.MultiLine(true);
        txtMemo.ScrollBars(ui::vbVertical);
        txtMemo.Locked(true);
        txtMemo.BackColor(Grey);
        txtMemo.Move(0, 0, 5800, 2400);
        txtMemo.Text("佐藤様より電話がありました。\r\n折り返しお願いします。");
        cmdReply.Move(120, 2520, 1200, 375);
        cmdReply.Caption("返信");
        cmdReply.Click = [this] {
            const std::string header = "2026/05/12(火) 10:00\r\n--------------------------";
            txtMemo.Text(header + "\r\n\r\n\r\n>-----Original Message-----\r\n>" + txtMemo.Text());
            txtMemo.SelStart(static_cast<int>(header.size()));
            txtMemo.SelLength(0);
            txtMemo.BackColor(Pink);
            txtMemo.Locked(false);
        };
    }
    static constexpr ui::Color Grey = 0x00E0E0E0, Pink = 0x00FFA0FF;
    ui::TextBox txtMemo{this, "txtMemo"};
    ui::CommandButton cmdReply{this, "cmdReply"};
};

}  // namespace

TEST(WxTextBox, TextWrittenOnOneColourShowsOnTheNext) {
    GuiSession session;
    REQUIRE_X(session);
    frmReply form;
    ASSERT_TRUE(ShownOnScreen(form));
    ClickOn(form.cmdReply);
    ASSERT_EQ(form.txtMemo.BackColor(), frmReply::Pink);
    wxt::RunEventsFor(200);
    // Inside the box's border: the reply's lines on pink, nothing left of the grey (the black
    // text's smoothed edges on pink are never a neutral grey).
    const ui::wx::ScreenRect box = wxt::ScreenBox(form.txtMemo);
    const std::string path = ShotPath("reply.png");
    std::string why;
    ASSERT_TRUE(ui::wx::SaveScreenRect({box.x + 2, box.y + 2, box.width - 20, box.height - 4}, path, &why)) << why;
    EXPECT_EQ(wxt::CountPngPixels(path, frmReply::Grey, 2), 0) << path;
    EXPECT_GT(wxt::CountPngPixels(path, frmReply::Pink), 0) << path;
}
