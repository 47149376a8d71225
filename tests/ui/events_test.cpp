// Events of programmatic property sets, focus and typing.
#include <gtest/gtest.h>

#include "platform/ui/testing.h"
#include "tests/ui/test_forms.h"

using uitest::frmControls;
using uitest::Log;
using Lines = std::vector<std::string>;

TEST(UiEvents, ProgrammaticSetsFireOnceInOrder) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.lstItems.AddItem("a");
    f.lstItems.AddItem("b");
    f.cboKind.AddItem("Warvel対象");
    f.cboKind.AddItem("Warvel除外");
    f.Show();
    struct Case {
        const char* what;
        std::function<void()> set;
        Lines expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"text changes", [&] { f.txtName.Text("abc"); }, {"txtName.Change abc"}},
             {"same text: no Change", [&] { f.txtName.Text("abc"); }, {}},
             {"check box value", [&] { f.chkFlag.Value(ui::vbChecked); }, {"chkFlag.Click"}},
             {"same check value: no Click", [&] { f.chkFlag.Value(ui::vbChecked); }, {}},
             {"unchecking clicks too", [&] { f.chkFlag.Value(ui::vbUnchecked); }, {"chkFlag.Click"}},
             {"option set true", [&] { f.optA.Value(true); }, {"optA.Click"}},
             {"option already true", [&] { f.optA.Value(true); }, {}},
             {"other option of the group", [&] { f.optB.Value(true); }, {"optB.Click"}},
             {"option set false: no event", [&] { f.optC.Value(true); f.optC.Value(false); }, {"optC.Click"}},
             {"list index", [&] { f.lstItems.ListIndex(1); }, {"lstItems.Click"}},
             {"same list index", [&] { f.lstItems.ListIndex(1); }, {}},
             {"combo list index", [&] { f.cboKind.ListIndex(1); }, {"cboKind.Click"}},
             {"scroll value", [&] { f.VScroll1.Max(100); f.VScroll1.Value(40); }, {"VScroll1.Change 40"}},
             {"max below value moves it", [&] { f.VScroll1.Max(30); }, {"VScroll1.Change 30"}},
             {"max above value: nothing", [&] { f.VScroll1.Max(300); }, {}},
         }) {
        log.clear();
        c.set();
        EXPECT_EQ(log.lines, c.expected) << c.what;
    }
    EXPECT_FALSE(f.optA.Value());
    EXPECT_TRUE(f.optB.Value());
    EXPECT_EQ(f.cboKind.Text(), "Warvel除外");
    EXPECT_EQ(f.lstItems.Text(), "b");
}

TEST(UiEvents, InvalidValuesRaiseError380AndKeepTheValue) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.cboKind.AddItem("通常サイズ");
    f.cboKind.AddItem("通常＋２");
    f.VScroll1.Min(1);
    f.VScroll1.Max(300);
    f.VScroll1.Value(5);
    log.clear();
    for (int bad : {2, -2}) {
        try {
            f.cboKind.ListIndex(bad);
            ADD_FAILURE() << "ListIndex " << bad;
        } catch (const ui::InvalidPropertyValue& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    EXPECT_THROW(f.VScroll1.Value(301), ui::InvalidPropertyValue);
    EXPECT_THROW(f.VScroll1.Value(0), ui::InvalidPropertyValue);
    EXPECT_THROW(f.chkFlag.Value(3), ui::InvalidPropertyValue);
    EXPECT_EQ(f.cboKind.ListIndex(), -1);
    EXPECT_EQ(f.VScroll1.Value(), 5);
    EXPECT_TRUE(log.lines.empty());
}

TEST(UiEvents, ShowFiresLoadResizeActivateThenFirstControlGotFocus) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.Show();
    EXPECT_EQ(log.lines, (Lines{"Form.Load", "Form.Resize", "Form.Activate", "txtName.GotFocus"}));
    EXPECT_EQ(ui.focused(), &f.txtName);
    log.clear();
    f.Show();   // already shown and active: nothing
    EXPECT_TRUE(log.lines.empty());
}

TEST(UiEvents, ClickMovesFocusBeforeClick) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.Show();
    log.clear();
    ui.click(f.cmdOK);
    ui.click(f.cmdOK);
    ui.click(f.chkFlag);
    ui.click(f.optC);
    ui.click(f.lblHint);   // labels take no focus
    EXPECT_EQ(log.lines, (Lines{"txtName.LostFocus", "cmdOK.GotFocus", "cmdOK.Click", "cmdOK.Click",
                                "cmdOK.LostFocus", "chkFlag.GotFocus", "chkFlag.Click", "chkFlag.LostFocus",
                                "optC.GotFocus", "optC.Click", "lblHint.Click"}));
    EXPECT_EQ(f.chkFlag.Value(), ui::vbChecked);
    EXPECT_TRUE(f.optC.Value());
    EXPECT_EQ(ui.focused(), &f.optC);
}

TEST(UiEvents, LostFocusHandlerTakingTheFocusBackWins) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.txtName.LostFocus = [&] {
        log.add("txtName.LostFocus");
        f.txtName.SetFocus();   // a validation that keeps the focus in the field
    };
    f.Show();
    log.clear();
    ui.click(f.txtOther);
    EXPECT_EQ(ui.focused(), &f.txtName);
    EXPECT_EQ(log.lines, (Lines{"txtName.LostFocus", "txtName.GotFocus", "txtOther.Click"}));
}

TEST(UiEvents, SetFocusOnTheFocusedControlFiresNothing) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.Show();
    log.clear();
    f.txtName.SetFocus();
    f.chkFlag.Enabled(false);
    f.chkFlag.SetFocus();   // cannot take it
    EXPECT_TRUE(log.lines.empty());
    f.txtOther.SetFocus();
    EXPECT_EQ(log.lines, (Lines{"txtName.LostFocus", "txtOther.GotFocus"}));
}

TEST(UiEvents, TypingFiresKeyPressAndChangePerCharacter) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.Show();
    log.clear();
    ui.type(f.txtName, "a#b");
    EXPECT_EQ(log.lines, (Lines{"txtName.KeyPress 97", "txtName.Change A", "txtName.KeyPress 35",
                                "txtName.KeyPress 98", "txtName.Change AB"}));
    EXPECT_EQ(f.txtName.SelStart(), 2);
}

TEST(UiEvents, TypingRespectsMaxLengthLockedAndSelection) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.txtOther.MaxLength(5);
    f.Show();
    ui.type(f.txtOther, "座席名称設定です");
    EXPECT_EQ(f.txtOther.Text(), "座席名称設");
    f.txtOther.SelStart(1);
    f.txtOther.SelLength(3);
    EXPECT_EQ(f.txtOther.SelText(), "席名称");
    ui.type(f.txtOther, "X");
    EXPECT_EQ(f.txtOther.Text(), "座X設");
    ui.type(f.txtOther, "\b\b");
    EXPECT_EQ(f.txtOther.Text(), "設");
    f.txtOther.Locked(true);
    ui.type(f.txtOther, "zz");
    EXPECT_EQ(f.txtOther.Text(), "設");
    ui.setText(f.txtOther, "");
    EXPECT_EQ(f.txtOther.Text(), "設");
    f.txtOther.Locked(false);
    ui.setText(f.txtOther, "新");
    EXPECT_EQ(f.txtOther.Text(), "新");
}

TEST(UiEvents, EnterAndEscPressTheDefaultAndCancelButtons) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.Show();
    log.clear();
    ui.type(f.txtName, "x\r");   // the Enter does not reach the text box's KeyPress
    ui.pressEsc(f);
    EXPECT_EQ(log.lines, (Lines{"txtName.KeyPress 120", "txtName.Change X", "cmdOK.Click", "cmdCancel.Click"}));
    EXPECT_EQ(ui.focused(), &f.txtName);   // the buttons do not take the focus
    // Without a default button Enter is a key like the others.
    f.cmdOK.Default(false);
    log.clear();
    ui.pressEnter(f);
    EXPECT_EQ(log.lines, (Lines{"txtName.KeyPress 13"}));
    // One default button per form.
    f.cmdCancel.Default(true);
    EXPECT_FALSE(f.cmdOK.Default());
}

TEST(UiEvents, UserChoicesAndScrolling) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.lstItems.AddItem("x");
    f.lstItems.AddItem("y");
    f.lstItems.ItemData(f.lstItems.NewIndex(), 42);
    f.VScroll1.Max(10);
    f.Show();
    log.clear();
    ui.choose(f.lstItems, "y");
    ui.choose(f.lstItems, 1);   // the same item again: no change
    ui::input::Scroll(f.VScroll1, 4, true);
    ui::input::Scroll(f.VScroll1, 6, true);
    ui::input::Scroll(f.VScroll1, 6);
    ui.scroll(f.VScroll1, 99);   // the bar stops at its maximum
    EXPECT_EQ(log.lines, (Lines{"txtName.LostFocus", "lstItems.GotFocus", "lstItems.Click", "lstItems.LostFocus",
                                "VScroll1.GotFocus", "VScroll1.Scroll 4", "VScroll1.Scroll 6", "VScroll1.Change 6",
                                "VScroll1.Change 10"}));
    EXPECT_EQ(f.lstItems.ItemData(f.lstItems.ListIndex()), 42);
}

TEST(UiEvents, ListEditsKeepTheSelectionOnItsItem) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    for (const char* s : {"a", "b", "c"}) f.lstItems.AddItem(s);
    f.lstItems.ListIndex(1);
    log.clear();
    f.lstItems.AddItem("first", 0);
    EXPECT_EQ(f.lstItems.ListIndex(), 2);
    EXPECT_EQ(f.lstItems.NewIndex(), 0);
    f.lstItems.RemoveItem(0);
    EXPECT_EQ(f.lstItems.Text(), "b");
    f.lstItems.RemoveItem(1);
    EXPECT_EQ(f.lstItems.ListIndex(), -1);
    f.lstItems.Clear();
    EXPECT_EQ(f.lstItems.ListCount(), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST(UiEvents, TabIndexOrdersTheFirstFocus) {
    ui::test::Session ui;
    Log log;
    frmControls f(log);
    f.cmdOK.TabIndex(0);
    EXPECT_EQ(f.txtName.TabIndex(), 1);
    EXPECT_EQ(f.txtOther.TabIndex(), 2);
    f.Show();
    EXPECT_EQ(ui.focused(), &f.cmdOK);
}
