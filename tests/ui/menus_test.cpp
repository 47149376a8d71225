// Menus: the menu bar, pop-up menus, items loaded at run time, and the order of their events.
#include <gtest/gtest.h>

#include "platform/ui/array.h"
#include "platform/ui/testing.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;

namespace {

// A board-like window: a menu bar with a sub-menu, and a hidden status menu shown as a pop-up.
class frmBoard : public ui::Form {
public:
    explicit frmBoard(Log& log) : ui::Form("frmBoard"), log_(log) {
        Move(0, 0, 9000, 6000);
        mnuFile.Caption("ファイル(&F)");
        mnuView.Caption("表示倍率");
        mnuZoom.Caption("倍率");
        mnull1.Caption("-");
        mnuEnd.Caption("終了");
        setDAT.Caption("設定");
        setDAT.Visible(false);
        for (int i : {1, 11, 20, 21}) setDATA.Add(i).Caption("状態" + std::to_string(i));
        for (int j = 1; j <= 3; ++j) setIKI1.Add(j, &setDATA[21]).Caption("詳細" + std::to_string(j));
        mnuYoyaku.Caption("帰宅予約");
        mnuServer.Add(0).Caption("サーバ0");
        lblSeat.Move(1200, 1200, 1000, 300);

        for (ui::Menu* m : std::initializer_list<ui::Menu*>{&mnuFile, &mnuView, &mnuZoom, &mnuEnd, &setDAT, &mnuYoyaku})
            m->Click = [this, m] { log_.add(m->Name() + ".Click"); };
        mnuZoomLevel.Click = [this](int i) { log_.add("mnuZoomLevel(" + std::to_string(i) + ").Click"); };
        setDATA.Click = [this](int i) { log_.add("setDATA(" + std::to_string(i) + ").Click"); };
        setIKI1.Click = [this](int i) { log_.add("setIKI1(" + std::to_string(i) + ").Click"); };
        mnuServer.Click = [this](int i) { log_.add("mnuServer(" + std::to_string(i) + ").Click"); };
        lblSeat.MouseUp = [this](int button, int, double, double) {
            if (button != ui::vbRightButton) return;
            log_.add("PopupMenu");
            PopupMenu(setDAT, 0, {}, {}, popupDefault);
            log_.add("PopupMenu returned");
        };
    }

    ui::Menu mnuFile{this, "mnuFile"};
    ui::Menu mnuEnd{&mnuFile, "mnuEnd"};
    ui::Menu mnull1{&mnuFile, "mnull1"};
    ui::ControlArray<ui::Menu> mnuServer{&mnuFile, "mnuServer"};
    ui::Menu mnuView{this, "mnuView"};
    ui::Menu mnuZoom{&mnuView, "mnuZoom"};
    ui::ControlArray<ui::Menu> mnuZoomLevel{&mnuZoom, "mnuZoomLevel"};
    ui::Menu setDAT{this, "setDAT"};
    ui::ControlArray<ui::Menu> setDATA{&setDAT, "setDATA"};
    ui::ControlArray<ui::Menu> setIKI1{&setDAT, "setIKI1"};   // items of setDATA(21)
    ui::Menu mnuYoyaku{&setDAT, "mnuYoyaku"};
    ui::Label lblSeat{this, "lblSeat"};
    const ui::Menu* popupDefault = nullptr;

private:
    Log& log_;
};

std::vector<std::string> Captions(const ui::Menu& m) {
    std::vector<std::string> r;
    for (ui::Menu* item : m.items()) r.push_back(item->Caption());
    return r;
}

}  // namespace

TEST(UiMenus, MenuBarOpensEachMenuBeforeTheItemIsChosen) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    for (int i : {50, 100}) f.mnuZoomLevel.Add(i).Caption(std::to_string(i) + "%");
    f.Show();
    ui.menu(f.mnuZoomLevel[100]);
    ui.click(f.mnuEnd);   // a click on an item goes through its menu as well
    EXPECT_EQ(log.lines, (Lines{"mnuView.Click", "mnuZoom.Click", "mnuZoomLevel(100).Click", "mnuFile.Click",
                                "mnuEnd.Click"}));
    EXPECT_TRUE(f.hasMenuBar());
    EXPECT_EQ(f.lblSeat.TabIndex(), 0);   // menus stand outside the tab order
    EXPECT_EQ(f.mnuEnd.TabIndex(), -1);
}

TEST(UiMenus, HiddenDisabledAndSeparatorItemsCannotBeChosen) {
    ui::test::Session ui;
    std::vector<std::string> failures;
    ui.onFailure = [&](const std::string& what) { failures.push_back(what); };
    Log log;
    frmBoard f(log);
    f.Show();
    f.mnuEnd.Enabled(false);
    ui.menu(f.mnuEnd);
    f.mnuEnd.Enabled(true);
    f.mnuFile.Enabled(false);   // the whole menu
    ui.menu(f.mnuEnd);
    f.mnuFile.Enabled(true);
    f.mnuEnd.Visible(false);
    ui.menu(f.mnuEnd);
    ui.menu(f.mnull1);
    ui.menu(f.setDATA[1]);      // its menu is hidden from the menu bar
    EXPECT_EQ(failures.size(), 5u);
    EXPECT_EQ(log.lines, (Lines{"mnuFile.Click", "mnuFile.Click", "mnuFile.Click"}));
    EXPECT_TRUE(f.mnull1.isSeparator());
}

TEST(UiMenus, ChoosingACheckedItemLeavesTheCheckToTheProgram) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    f.mnuZoomLevel.Add(100).Checked(true);
    f.mnuZoomLevel.Click = [&](int i) { f.mnuZoomLevel[i].Checked(!f.mnuZoomLevel[i].Checked()); };
    f.Show();
    EXPECT_TRUE(f.mnuZoomLevel[100].Checked());
    ui.menu(f.mnuZoomLevel[100]);
    EXPECT_FALSE(f.mnuZoomLevel[100].Checked());
}

TEST(UiMenus, PopupMenuRunsTheChosenItemsClickBeforeItReturns) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    f.popupDefault = &f.setDATA[1];
    f.Show();
    ui.answerPopup(&f.setIKI1[2]);
    ui.clickAt(f.lblSeat, 100, 100, ui::vbRightButton);
    EXPECT_EQ(log.lines, (Lines{"PopupMenu", "setDAT.Click", "setDATA(21).Click", "setIKI1(2).Click",
                                "PopupMenu returned"}));
    ASSERT_EQ(ui.popups().size(), 1u);
    const ui::PopupMenuRequest& r = ui.popups()[0].request;
    EXPECT_EQ(r.menu, &f.setDAT);
    EXPECT_TRUE(r.atPointer);
    EXPECT_EQ(r.defaultItem, &f.setDATA[1]);
    EXPECT_EQ(ui.popups()[0].owner, &f);

    // Cancelled: only the opening.
    log.clear();
    ui.answerPopup(nullptr);
    ui.clickAt(f.lblSeat, 100, 100, ui::vbRightButton);
    EXPECT_EQ(log.lines, (Lines{"PopupMenu", "setDAT.Click", "PopupMenu returned"}));
}

TEST(UiMenus, PopupMenuAtAPointWithAlignment) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    f.Show();
    ui.answerPopup(&f.mnuYoyaku);
    ui.run([&] { f.PopupMenu(f.setDAT, ui::vbPopupMenuRightAlign | ui::vbPopupMenuRightButton, 1500, 900); });
    ASSERT_EQ(ui.popups().size(), 1u);
    const ui::PopupMenuRequest& r = ui.popups()[0].request;
    EXPECT_FALSE(r.atPointer);
    EXPECT_EQ(r.x, 1500);
    EXPECT_EQ(r.y, 900);
    EXPECT_EQ(r.flags, ui::vbPopupMenuRightAlign | ui::vbPopupMenuRightButton);
    EXPECT_EQ(r.defaultItem, nullptr);
    EXPECT_EQ(log.lines, (Lines{"setDAT.Click", "mnuYoyaku.Click"}));
}

TEST(UiMenus, PopupMenuIsIgnoredWhileOneIsOpenAndForAMenuWithoutVisibleItems) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    f.Show();
    // The opening handler of the status menu tries a second pop-up menu: ignored.
    f.setDAT.Click = [&] {
        log.add("setDAT.Click");
        f.PopupMenu(f.mnuFile);
    };
    ui.answerPopup(&f.setDATA[11]);
    ui.run([&] { f.PopupMenu(f.setDAT); });
    EXPECT_EQ(log.lines, (Lines{"setDAT.Click", "setDATA(11).Click"}));
    EXPECT_EQ(ui.popups().size(), 1u);

    log.clear();
    f.mnuEnd.Visible(false);
    f.mnull1.Visible(false);
    f.mnuServer[0].Visible(false);
    ui.run([&] { f.PopupMenu(f.mnuFile); });   // nothing to show
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ui.popups().size(), 1u);
}

TEST(UiMenus, PopupItemsThatCannotBeChosenAreFailures) {
    ui::test::Session ui;
    std::vector<std::string> failures;
    ui.onFailure = [&](const std::string& what) { failures.push_back(what); };
    Log log;
    frmBoard f(log);
    f.Show();
    f.setDATA[20].Visible(false);
    ui.answerPopup(&f.setDATA[20]);
    ui.answerPopup(&f.mnuEnd);            // not in the status menu
    ui.run([&] {
        f.PopupMenu(f.setDAT);
        f.PopupMenu(f.setDAT);
        f.PopupMenu(f.setDAT);            // nobody answers
    });
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_EQ(log.lines, (Lines{"setDAT.Click", "setDAT.Click", "setDAT.Click"}));
}

TEST(UiMenus, PopupFromAMousePressTakesTheMouse) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    f.MouseDown = [&](int, int, double, double) { f.PopupMenu(f.setDAT); };
    f.MouseUp = [&](int, int, double, double) { log.add("Form.MouseUp"); };
    f.Show();
    ui.answerPopup(&f.setDATA[1]);
    ui.mouseDown(f, 3000, 3000, ui::vbRightButton);
    EXPECT_EQ(ui.backend().capture(), nullptr);
    // The release after the menu closed is a fresh event of the window under the pointer.
    ui.mouseUp(f, 3000, 3000, ui::vbRightButton);
    EXPECT_EQ(log.lines, (Lines{"setDAT.Click", "setDATA(1).Click", "Form.MouseUp"}));
}

TEST(UiMenus, LoadedItemsStandBehindTheNextLowerIndexAndCopyItsFirstElement) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    f.mnuServer[0].Checked(true);
    f.Show();
    ui::Menu& m2 = f.mnuServer.Load(2);
    m2.Caption("サーバ2");
    ui::Menu& m1 = f.mnuServer.Load(1);
    m1.Caption("サーバ1");
    EXPECT_EQ(Captions(f.mnuFile), (Lines{"終了", "-", "サーバ0", "サーバ1", "サーバ2"}));
    EXPECT_TRUE(m1.Visible());
    EXPECT_TRUE(m1.Checked());
    EXPECT_TRUE(m1.created());
    ui.menu(f.mnuServer[2]);
    EXPECT_EQ(log.lines, (Lines{"mnuFile.Click", "mnuServer(2).Click"}));

    f.mnuServer.Unload(1);
    EXPECT_EQ(Captions(f.mnuFile), (Lines{"終了", "-", "サーバ0", "サーバ2"}));
    // A hidden first element gives hidden copies (a template item).
    f.mnuServer[0].Visible(false);
    EXPECT_FALSE(f.mnuServer.Load(5).Visible());
    // An element that holds items cannot go before them.
    EXPECT_THROW(f.setDATA.Unload(21), std::logic_error);
}

TEST(UiMenus, ItemsOfAnArrayStandWhereTheArrayIsDeclared) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    // The status items are added in the constructor, after 帰宅予約 exists, yet the array is
    // declared before it.
    EXPECT_EQ(Captions(f.setDAT), (Lines{"状態1", "状態11", "状態20", "状態21", "帰宅予約"}));
    f.Show();
    ui::Menu& m = f.setDATA.Add(30);
    m.Caption("状態30");
    EXPECT_EQ(Captions(f.setDAT), (Lines{"状態1", "状態11", "状態20", "状態21", "状態30", "帰宅予約"}));
}

TEST(UiMenus, TheMenuBarTakesRoomFromTheClientArea) {
    ui::test::Session ui;
    Log log;
    frmBoard f(log);
    const double withBar = f.ScaleHeight();
    f.mnuFile.Visible(false);
    f.mnuView.Visible(false);
    EXPECT_FALSE(f.hasMenuBar());
    EXPECT_EQ(f.ScaleHeight() - withBar, 20 * ui::TwipsPerPixel);
}
