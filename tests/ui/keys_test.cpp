// Keys: KeyDown, KeyPress and KeyUp with the form's KeyPreview, key codes, shift states and changed
// or cancelled characters.
#include <gtest/gtest.h>

#include "platform/ui/testing.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;

namespace {

class frmKeys : public ui::Form {
public:
    explicit frmKeys(Log& log) : ui::Form("frmKeys"), log_(log) {
        Move(0, 0, 6000, 4000);
        txtGrep.Move(120, 120, 2000, 300);
        txtGrep.MaxLength(10);
        cmdOK.Move(120, 600, 1000, 375);
        KeyDown = [this](int& k, int s) { log_.add("Form.KeyDown " + std::to_string(k) + " " + std::to_string(s)); if (k == formCancels) k = 0; };
        KeyUp = [this](int& k, int s) { log_.add("Form.KeyUp " + std::to_string(k) + " " + std::to_string(s)); };
        KeyPress = [this](int& k) {
            log_.add("Form.KeyPress " + std::to_string(k));
            if (k == '*') k = 0;
            if (k == 'x') k = 'y';
        };
        txtGrep.KeyDown = [this](int& k, int s) { log_.add("txtGrep.KeyDown " + std::to_string(k) + " " + std::to_string(s)); };
        txtGrep.KeyUp = [this](int& k, int s) { log_.add("txtGrep.KeyUp " + std::to_string(k) + " " + std::to_string(s)); };
        txtGrep.KeyPress = [this](int& k) {
            log_.add("txtGrep.KeyPress " + std::to_string(k));
            if (k == '#') k = 0;
            if (k >= 'a' && k <= 'z') k -= 32;
        };
        txtGrep.Change = [this] { log_.add("txtGrep.Change " + txtGrep.Text()); };
        cmdOK.Click = [this] { log_.add("cmdOK.Click"); };
    }
    ui::TextBox txtGrep{this, "txtGrep"};
    ui::CommandButton cmdOK{this, "cmdOK"};
    int formCancels = -1;

private:
    Log& log_;
};

}  // namespace

TEST(UiKeys, TypingGivesKeyDownKeyPressChangeKeyUp) {
    ui::test::Session ui;
    Log log;
    frmKeys f(log);
    f.Show();
    log.clear();
    ui.type(f.txtGrep, "aB");
    EXPECT_EQ(log.lines, (Lines{"txtGrep.KeyDown 65 0", "txtGrep.KeyPress 97", "txtGrep.Change A", "txtGrep.KeyUp 65 0",
                                "txtGrep.KeyDown 66 1", "txtGrep.KeyPress 66", "txtGrep.Change AB",
                                "txtGrep.KeyUp 66 1"}));
    // A character from the input method has no key of its own: KeyPress only.
    log.clear();
    ui.type(f.txtGrep, "鈴");
    EXPECT_EQ(log.lines, (Lines{"txtGrep.KeyPress " + std::to_string(0x9234), "txtGrep.Change AB鈴"}));
}

TEST(UiKeys, KeyPreviewLetsTheFormSeeEveryKeyFirstAndCancelIt) {
    ui::test::Session ui;
    Log log;
    frmKeys f(log);
    f.KeyPreview(true);
    f.Show();
    log.clear();
    ui.type(f.txtGrep, "x*#");
    EXPECT_EQ(log.lines, (Lines{
                             // x: the form makes it y, the text box upper case
                             "Form.KeyDown 88 0", "txtGrep.KeyDown 88 0", "Form.KeyPress 120", "txtGrep.KeyPress 121",
                             "txtGrep.Change Y", "Form.KeyUp 88 0", "txtGrep.KeyUp 88 0",
                             // *: no key of its own; the form drops it before the text box sees it
                             "Form.KeyPress 42",
                             // #: the text box drops it
                             "Form.KeyPress 35", "txtGrep.KeyPress 35"}));
    EXPECT_EQ(f.txtGrep.Text(), "Y");

    // A key code the form sets to 0 does not reach the control's KeyDown; its character still
    // comes through KeyPress.
    f.formCancels = ui::vbKeyA;
    log.clear();
    ui.pressKey(f.txtGrep, ui::vbKeyA);
    EXPECT_EQ(log.lines, (Lines{"Form.KeyDown 65 0", "Form.KeyPress 97", "txtGrep.KeyPress 97", "txtGrep.Change YA",
                                "Form.KeyUp 65 0", "txtGrep.KeyUp 65 0"}));
}

TEST(UiKeys, ShiftCtrlAltAndKeysThatTypeNothing) {
    ui::test::Session ui;
    Log log;
    frmKeys f(log);
    f.KeyPreview(true);
    f.Show();
    struct Case {
        int key, shift;
        Lines expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {ui::vbKeyShift, ui::vbShiftMask, {"Form.KeyDown 16 1", "txtGrep.KeyDown 16 1", "Form.KeyUp 16 1", "txtGrep.KeyUp 16 1"}},
             {ui::vbKeyF1, 0, {"Form.KeyDown 112 0", "txtGrep.KeyDown 112 0", "Form.KeyUp 112 0", "txtGrep.KeyUp 112 0"}},
             {'C', ui::vbCtrlMask, {"Form.KeyDown 67 2", "txtGrep.KeyDown 67 2", "Form.KeyPress 3", "txtGrep.KeyPress 3",
                                           "Form.KeyUp 67 2", "txtGrep.KeyUp 67 2"}},
             {'X', ui::vbAltMask | ui::vbShiftMask, {"Form.KeyDown 88 5", "txtGrep.KeyDown 88 5", "Form.KeyUp 88 5", "txtGrep.KeyUp 88 5"}},
         }) {
        log.clear();
        ui.pressKey(f, c.key, c.shift);   // the form's focused control
        EXPECT_EQ(log.lines, c.expected) << c.key;
    }
    EXPECT_EQ(f.txtGrep.Text(), "");
}

TEST(UiKeys, EnterGoesToTheDefaultButtonWithoutKeyEvents) {
    ui::test::Session ui;
    Log log;
    frmKeys f(log);
    f.KeyPreview(true);
    f.Show();
    log.clear();
    f.cmdOK.Default(true);
    ui.pressKey(f.txtGrep, ui::vbKeyReturn);
    EXPECT_EQ(log.lines, (Lines{"cmdOK.Click"}));
    f.cmdOK.Default(false);
    log.clear();
    ui.pressKey(f.txtGrep, ui::vbKeyReturn);
    EXPECT_EQ(log.lines, (Lines{"Form.KeyDown 13 0", "txtGrep.KeyDown 13 0", "Form.KeyPress 13", "txtGrep.KeyPress 13",
                                "Form.KeyUp 13 0", "txtGrep.KeyUp 13 0"}));
}

TEST(UiKeys, BackspaceAndDeleteEditTheText) {
    ui::test::Session ui;
    Log log;
    frmKeys f(log);
    f.Show();
    ui.type(f.txtGrep, "abcd");
    f.txtGrep.SelStart(1);
    log.clear();
    ui.pressKey(f.txtGrep, ui::vbKeyDelete);
    EXPECT_EQ(log.lines, (Lines{"txtGrep.KeyDown 46 0", "txtGrep.Change ACD", "txtGrep.KeyUp 46 0"}));
    ui.pressKey(f.txtGrep, ui::vbKeyBack);
    EXPECT_EQ(f.txtGrep.Text(), "CD");
    EXPECT_EQ(f.txtGrep.SelStart(), 0);
}

TEST(UiKeys, AFormWithoutAFocusedControlGetsTheKeysItself) {
    ui::test::Session ui;
    Log log;
    frmKeys f(log);
    f.txtGrep.Visible(false);
    f.cmdOK.Visible(false);
    f.Show();
    log.clear();
    ui.pressKey(f, ui::vbKeyA, ui::vbShiftMask);
    EXPECT_EQ(log.lines, (Lines{"Form.KeyDown 65 1", "Form.KeyPress 65", "Form.KeyUp 65 1"}));
}
