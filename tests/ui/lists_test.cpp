// Lists: the system's sort order, sorted lists, multi-select lists, TopIndex and file list boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/testing.h"
#include "platform/ui/ui.h"
#include "tests/support/support.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;

namespace {

class frmLists : public ui::Form {
public:
    explicit frmLists(Log& log) : ui::Form("frmLists"), log_(log) {
        Move(0, 0, 9000, 6000);
        List1.Move(120, 120, 3000, 2000);
        List1.Sorted(true);
        lstMulti.Move(3300, 120, 3000, 2000);
        lstMulti.MultiSelect(ui::vbMultiSelectExtended);
        File1.Move(120, 2400, 3000, 2000);
        txtName.Move(3300, 2400, 2000, 300);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&List1, &lstMulti, &File1})
            c->Click = [this, c] { log_.add(c->Name() + ".Click"); };
        File1.PathChange = [this] { log_.add("File1.PathChange"); };
        File1.PatternChange = [this] { log_.add("File1.PatternChange"); };
    }
    ui::ListBox List1{this, "List1"};
    ui::ListBox lstMulti{this, "lstMulti"};
    ui::FileListBox File1{this, "File1"};
    ui::TextBox txtName{this, "txtName"};

private:
    Log& log_;
};

std::vector<std::string> Items(const ui::ListControl& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
    return r;
}

std::vector<int> SelectedOf(const ui::ListBox& l) {
    std::vector<int> r;
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.Selected(i)) r.push_back(i);
    return r;
}

}  // namespace

TEST(UiCollate, TheSystemsListOrder) {
    // Each list in the order a sorted list keeps it.
    struct Ordered { std::vector<std::string> sorted; };
    for (const Ordered& o : std::initializer_list<Ordered>{
             {{"!", "0", "9", "a", "A", "ａ", "b", "Z"}},   // symbols, digits, letters; lower, upper, wide
             {{"coop", "co-op", "cop"}},                     // the hyphen counts last
             {{"か", "が", "がっこう", "かみ", "き"}},       // voicing counts after the letters
             {{"あい", "アイ", "ｱｲ", "あう"}},               // hiragana, katakana, half-width
             {{"Ｚ", "ｱ", "ン", "亜", "唖"}},                // letters, kana, kanji
             {{"0000田中", "0830佐藤", "1730鈴木", "1730鈴木一"}},
             {{"佐藤", "田中", "鈴木"}},                     // kanji by their Shift-JIS codes
         }) {
        for (std::size_t i = 0; i + 1 < o.sorted.size(); ++i) {
            EXPECT_LT(ui::CompareText(o.sorted[i], o.sorted[i + 1]), 0) << o.sorted[i] << " < " << o.sorted[i + 1];
            EXPECT_GT(ui::CompareText(o.sorted[i + 1], o.sorted[i]), 0) << o.sorted[i + 1] << " > " << o.sorted[i];
        }
    }
    EXPECT_EQ(ui::CompareText("同じ", "同じ"), 0);
}

TEST(UiLists, SortedListsPlaceEachItemAndKeepItsData) {
    ui::test::Session ui;
    Log log;
    frmLists f(log);
    for (const char* s : {"1730鈴木", "0830佐藤", "0000田中", "0830佐藤"}) {
        f.List1.AddItem(s);
        f.List1.ItemData(f.List1.NewIndex(), static_cast<std::int32_t>(std::string(s).size()));
    }
    EXPECT_EQ(Items(f.List1), (Lines{"0000田中", "0830佐藤", "0830佐藤", "1730鈴木"}));
    EXPECT_EQ(f.List1.NewIndex(), 2);   // after the item it equals
    EXPECT_EQ(f.List1.ItemData(3), 10);
    // An index given puts the item there, sorted or not.
    f.List1.AddItem("zzz", 0);
    EXPECT_EQ(f.List1.List(0), "zzz");

    ui::ComboBox cbo{&f, "cbo"};
    cbo.AddItem("b");
    cbo.AddItem("a");
    cbo.ListIndex(0);
    cbo.Sorted(true);   // items already there go in order; the chosen one stays chosen
    EXPECT_EQ(Items(cbo), (Lines{"a", "b"}));
    EXPECT_EQ(cbo.ListIndex(), 1);
    EXPECT_EQ(cbo.Text(), "b");
}

TEST(UiLists, ComboTextSelectionIsKeptWithinTheTextAndResetByANewText) {
    ui::test::Session ui;
    Log log;
    frmLists f(log);
    ui::ComboBox cbo{&f, "cbo"};
    cbo.Text("～１１：００　会議");
    cbo.SelStart(7);
    cbo.SelLength(10);   // only what stands after the start
    EXPECT_EQ(cbo.SelStart(), 7);
    EXPECT_EQ(cbo.SelLength(), 2);
    cbo.SelStart(20);
    EXPECT_EQ(cbo.SelStart(), 9);
    EXPECT_EQ(cbo.SelLength(), 0);
    cbo.SelStart(2);
    cbo.SelLength(3);
    cbo.Text("会議");
    EXPECT_EQ(cbo.SelStart(), 0);
    EXPECT_EQ(cbo.SelLength(), 0);
}

TEST(UiLists, ExtendedSelectionByClicksWithShiftAndCtrl) {
    ui::test::Session ui;
    Log log;
    frmLists f(log);
    for (int i = 0; i < 6; ++i) f.lstMulti.AddItem("item" + std::to_string(i));
    f.Show();
    struct Step { int index, shift; std::vector<int> selected; };
    for (const Step& s : std::initializer_list<Step>{
             {1, 0, {1}},
             {3, ui::vbShiftMask, {1, 2, 3}},
             {5, ui::vbCtrlMask, {1, 2, 3, 5}},
             {2, ui::vbCtrlMask, {1, 3, 5}},
             {0, ui::vbShiftMask, {0, 1, 2}},   // from the last click without Shift (2)
             {4, 0, {4}},
         }) {
        log.clear();
        ui.select(f.lstMulti, s.index, s.shift);
        EXPECT_EQ(SelectedOf(f.lstMulti), s.selected) << s.index << " " << s.shift;
        EXPECT_EQ(f.lstMulti.ListIndex(), s.index);
        EXPECT_EQ(f.lstMulti.SelCount(), static_cast<int>(s.selected.size()));
        EXPECT_EQ(log.lines, (Lines{"lstMulti.Click"})) << s.index;
    }
    EXPECT_EQ(ui.focused(), &f.lstMulti);
}

TEST(UiLists, SimpleSelectionTogglesAndProgramSetsClick) {
    ui::test::Session ui;
    Log log;
    frmLists f(log);
    f.lstMulti.MultiSelect(ui::vbMultiSelectSimple);
    for (int i = 0; i < 4; ++i) f.lstMulti.AddItem("item" + std::to_string(i));
    f.Show();
    ui.select(f.lstMulti, 1);
    ui.select(f.lstMulti, 3);
    ui.select(f.lstMulti, 1);
    EXPECT_EQ(SelectedOf(f.lstMulti), (std::vector<int>{3}));
    EXPECT_EQ(f.lstMulti.ListIndex(), 1);   // the focus, not selected
    log.clear();
    f.lstMulti.Selected(0, true);
    f.lstMulti.Selected(0, true);           // no change: no Click
    f.lstMulti.Selected(3, false);
    EXPECT_EQ(log.lines, (Lines{"lstMulti.Click", "lstMulti.Click"}));
    EXPECT_EQ(SelectedOf(f.lstMulti), (std::vector<int>{0}));
    f.lstMulti.ListIndex(2);                // the item with the focus is selected as well
    EXPECT_EQ(SelectedOf(f.lstMulti), (std::vector<int>{0, 2}));
    f.lstMulti.Clear();
    EXPECT_EQ(f.lstMulti.SelCount(), 0);

    // Without MultiSelect, Selected is the ListIndex.
    f.List1.AddItem("a");
    f.List1.AddItem("b");
    log.clear();
    f.List1.Selected(1, true);
    EXPECT_EQ(f.List1.ListIndex(), 1);
    EXPECT_TRUE(f.List1.Selected(1));
    EXPECT_EQ(f.List1.SelCount(), 1);
    f.List1.Selected(1, false);
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_EQ(log.lines, (Lines{"List1.Click", "List1.Click"}));
    try {
        (void)f.List1.Selected(2);
        ADD_FAILURE() << "Selected(2)";
    } catch (const ui::InvalidPropertyValue& e) {
        EXPECT_EQ(e.number(), 381);
    }
}

TEST(UiLists, TopIndexStaysWhereTheLastItemsStillFillTheList) {
    ui::test::Session ui;
    Log log;
    frmLists f(log);
    f.Show();
    const int rows = f.List1.visibleRows();
    ASSERT_GT(rows, 2);
    for (int i = 0; i < rows + 5; ++i) f.List1.AddItem("item" + std::to_string(100 + i));
    f.List1.TopIndex(3);
    EXPECT_EQ(f.List1.TopIndex(), 3);
    f.List1.TopIndex(rows + 4);
    EXPECT_EQ(f.List1.TopIndex(), 5);
    EXPECT_THROW(f.List1.TopIndex(rows + 5), ui::InvalidPropertyValue);
    ui.scrollList(f.List1, 1);
    EXPECT_EQ(f.List1.TopIndex(), 1);
    f.List1.TopIndex(5);
    for (int i = 0; i < 4; ++i) f.List1.RemoveItem(0);
    EXPECT_EQ(f.List1.TopIndex(), 1);
}

TEST(UiLists, FileListBoxListsAFolderByPatternsWithoutRegardToCase) {
    testsupport::TempDir dir;
    for (const char* name : {"MemoPtn2会議.ini", "memoptn1定例.INI", "MemoPtn3.txt", "other.ini", ".hidden.ini"})
        testsupport::WriteNativeFile(dir.nativePath(name), "x");
    ui::test::Session ui;
    Log log;
    frmLists f(log);
    f.File1.Pattern("MemoPtn*.ini");
    log.clear();
    f.File1.Path(dir.win() + "\\");
    EXPECT_EQ(f.File1.Path(), dir.win());
    EXPECT_EQ(Items(f.File1), (Lines{"memoptn1定例.INI", "MemoPtn2会議.ini"}));
    f.File1.Pattern("*.txt;other.*");
    EXPECT_EQ(Items(f.File1), (Lines{"MemoPtn3.txt", "other.ini"}));
    EXPECT_EQ(log.lines, (Lines{"File1.PathChange", "File1.PatternChange"}));

    testsupport::WriteNativeFile(dir.nativePath("a.txt"), "x");
    EXPECT_EQ(f.File1.ListCount(), 2);   // until it is read again
    f.File1.Refresh();
    EXPECT_EQ(Items(f.File1), (Lines{"a.txt", "MemoPtn3.txt", "other.ini"}));
    f.File1.ListIndex(1);
    EXPECT_EQ(f.File1.FileName(), "MemoPtn3.txt");

    // The folder named in another case; a missing folder raises 76 and keeps the list.
    std::string upper = dir.win();
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    log.clear();
    f.File1.Path(upper);
    EXPECT_EQ(f.File1.ListCount(), 3);
    try {
        f.File1.Path(dir.win("nothere"));
        ADD_FAILURE() << "missing folder";
    } catch (const ui::InvalidPropertyValue& e) {
        EXPECT_EQ(e.number(), 76);
    }
    EXPECT_EQ(f.File1.Path(), upper);
    EXPECT_EQ(f.File1.ListCount(), 3);
    EXPECT_EQ(log.lines, (Lines{"File1.PathChange"}));
}
