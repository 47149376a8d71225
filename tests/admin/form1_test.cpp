// The main window's seat-layout editor, driven headless: dragging, the band, turning, the fields,
// saving and cancelling, the size presets, the settings dialogs' writes, initialise-all and the end.
#include <gtest/gtest.h>

#include "admin/Form1.h"
#include "admin/seats/frm2.h"
#include "admin/seats/frmSekiHen.h"
#include "admin/settings/frmVerUp.h"
#include "shared/records/create.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/faults.h"

namespace admintest {
namespace {

using admin::Form1;

class Form1Test : public AdminTest {
protected:
    // Drags seat `index` from a point inside its caption to canvas point (x, y) and releases it.
    void drag(Form1& f, int index, double x, double y, int button = ui::vbLeftButton) {
        press(f, index, button);
        ui.mouseMove(f.Frame3, x, y, button);
        ui.mouseUp(f.Frame3, x, y, button);
    }
    void press(Form1& f, int index, int button = ui::vbLeftButton) {
        ui.mouseDown(f.Frame3, f.Label1[index].Left() + 100, f.Label1[index].Top() + 100, button);
        ASSERT_EQ(f.DragSeat, index);
    }
    // A band from one canvas point to another.
    void band(Form1& f, double x1, double y1, double x2, double y2) {
        ui.mouseDown(f.Frame3, x1, y1);
        ui.mouseMove(f.Frame3, x2, y2);
        ui.mouseUp(f.Frame3, x2, y2);
    }
    static bool selected(Form1& f, int index) { return f.Shape1[index].FillColor() == Form1::SelectedFill; }
    static void expectAt(Form1& f, int index, double top, double left) {
        EXPECT_EQ(f.Shape1[index].Top(), top) << "seat index " << index;
        EXPECT_EQ(f.Shape1[index].Left(), left) << "seat index " << index;
        EXPECT_EQ(f.Label1[index].Top(), top) << "seat index " << index;
        EXPECT_EQ(f.Label1[index].Left(), left + 50) << "seat index " << index;
    }
};

TEST_F(Form1Test, LoadShowsTheStoredLayoutAndMakesTheRotaFiles) {
    records::ZasekiRecord z = records::ZasekiRecord{};
    z.SeatNo = 1;
    z.Name.set("山田");
    z.Extension = 1234;
    z.Group.set("GRP1");
    z.PcName.set("PC01");
    z.Remarks.set("携帯 090");
    writeSeat(1, z);
    auto f = openMain();

    EXPECT_EQ(f->cmdTate.Text(), "5000");
    EXPECT_EQ(f->cmdYoko.Text(), "15000");
    EXPECT_EQ(f->txtMax.Text(), "100");
    EXPECT_EQ(f->txtTani.Text(), "120");
    EXPECT_EQ(f->Frame3.Height(), 5000);
    EXPECT_EQ(f->Frame3.Width(), 15000);
    expectAt(*f, 0, 600, 3960);
    expectAt(*f, 5, 600, 4320);
    expectAt(*f, 10, 600, 4920);
    EXPECT_EQ(f->Label1[0].Caption(), "1\r\n山田");
    EXPECT_EQ(f->Label1[1].Caption(), "2\r\n");
    EXPECT_EQ(f->Label1[0].FontSize(), 8);
    EXPECT_EQ(session.Seats[0].Summary, "山田   01234GRP1PC01            携帯 090");
    EXPECT_TRUE(f->Label1[99].Visible());
    EXPECT_FALSE(f->Label1[100].Visible());
    EXPECT_FALSE(f->Shape1[100].Visible());
    EXPECT_FALSE(f->cmdAllClr.Visible());
    for (const char* name : {"Touban.tmp", "Touban2.tmp", "Touban6.tmp", "Kinmu.tmp"})
        EXPECT_TRUE(std::filesystem::exists(dir.nativePath(name))) << name;
    // Loading a record of the running version writes nothing back.
    EXPECT_EQ(readAlldata(), LayoutRecord());
}

TEST_F(Form1Test, AnEmptyFolderReachesTheWindowWithNothingShown) {
    auto f = std::make_unique<Form1>(session);
    f->Show();
    EXPECT_TRUE(f->loaded());
    EXPECT_EQ(f->txtMax.Text(), "0");
    EXPECT_FALSE(f->Label1[0].Visible());
}

TEST_F(Form1Test, SingleDragSnapsToTheMoveUnit) {
    // The seat's caption lies at top 600; the pointer is then at canvas y = 600 + y.
    struct Case { const char* unit; double y; double top; };
    const Case cases[] = {
        {"120", 250, 600},   // 120 * (650 \ 120)
        {"120", 330, 720},   // 120 * (730 \ 120)
        {"100", 330, 700},
        // A unit that cannot serve as a grid is taken as 1: the seat follows the pointer.
        {"0", 253, 653},
        {"", 253, 653},
        {"abc", 253, 653},
        {"70000", 253, 653},
    };
    auto f = openMain();
    int seat = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("unit '") + c.unit + "' y " + std::to_string(c.y));
        f->txtTani.Text(c.unit);
        ASSERT_EQ(f->Label1[seat].Top(), 600);
        const double left = f->Shape1[seat].Left();
        drag(*f, seat, left + 50 + 100, 600 + c.y);
        EXPECT_EQ(f->Shape1[seat].Top(), c.top);
        EXPECT_EQ(f->Label1[seat].Top(), c.top);
        EXPECT_EQ(f->DragSeat, -1);
        seat += 5;   // the next seat whose caption lies at top 600
    }
}

TEST_F(Form1Test, SingleDragStaysOnTheCanvas) {
    auto f = openMain();
    // In canvas terms a seat goes to top = snap(y - 200), left = snap(x - 150).
    press(*f, 0);
    ui.mouseMove(f->Frame3, 150 + 14760, 800);    // left 14760: 14760 + 255 > 15000, refused
    expectAt(*f, 0, 600, 3960);
    ui.mouseMove(f->Frame3, 150 + 14640, 800);    // left 14640 is accepted
    expectAt(*f, 0, 600, 14640);
    ui.mouseMove(f->Frame3, 4110, 200 - 50);      // raw top -50 snaps to 0 and is accepted
    expectAt(*f, 0, 0, 3960);
    ui.mouseMove(f->Frame3, 4110, 200 - 120);     // raw top -120 (= -u) is refused
    expectAt(*f, 0, 0, 3960);
    ui.mouseMove(f->Frame3, 4110, 200 + 4800);    // top 4800: 4800 + 255 > 5000, refused
    expectAt(*f, 0, 0, 3960);
    ui.mouseUp(f->Frame3, 4110, 200 + 4800);
}

TEST_F(Form1Test, LargeCanvasPositionsAndScrollRangesDoNotOverflow) {
    auto f = openMain();
    f->cmdYoko.Text("35000");
    f->cmdTate.Text("35000");
    EXPECT_EQ(f->Frame3.Width(), 35000);
    EXPECT_EQ(f->Hscroll1.Max(), 35000 - static_cast<int>(f->Frame1.Width()));
    EXPECT_EQ(f->VScroll1.Max(), 35000 - static_cast<int>(f->Frame1.Height()));
    EXPECT_GT(f->Hscroll1.Max(), 20000);
    drag(*f, 0, 150 + 34000, 200 + 33000);
    expectAt(*f, 0, 33000, 33960);   // 120 * (34000 \ 120)
}

TEST_F(Form1Test, BandSelectsBoxesWhoseCornerLiesInIt) {
    auto f = openMain();
    // Seats 0-4 form the first column at left 3960, tops 600 to 3480.
    band(*f, 4000, 3500, 3900, 500);   // drawn from bottom right to top left
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(selected(*f, i)) << i;
    EXPECT_FALSE(selected(*f, 5));
    EXPECT_EQ(f->TopmostSelected, 0);
    EXPECT_EQ(f->LeftmostSelected, 0);
    EXPECT_FALSE(f->sha1.Visible());

    // A click on the free canvas clears the selection; a box whose corner is the click point is
    // selected by the 0 x 0 band.
    ui.clickAt(f->Frame3, 3960, 1320);
    EXPECT_TRUE(selected(*f, 1));
    EXPECT_FALSE(selected(*f, 0));
    EXPECT_EQ(f->TopmostSelected, 1);
    ui.clickAt(f->Frame3, 100, 100);
    EXPECT_FALSE(selected(*f, 1));
    EXPECT_EQ(f->TopmostSelected, -1);
}

TEST_F(Form1Test, BandIsShownWhileItIsDrawn) {
    auto f = openMain();
    ui.mouseDown(f->Frame3, 2000, 3000);   // left of every seat
    ui.mouseMove(f->Frame3, 1000, 3500);
    EXPECT_TRUE(f->BandActive);
    EXPECT_TRUE(f->sha1.Visible());
    EXPECT_EQ(f->sha1.rect(), (ui::Rect{1000, 3000, 1000, 500}));
    ui.mouseUp(f->Frame3, 1000, 3500);
    EXPECT_FALSE(f->BandActive);
}

TEST_F(Form1Test, GroupMovesBySamePointerOffset) {
    auto f = openMain();
    band(*f, 3900, 500, 4000, 3500);   // seats 0-4
    // Press seat 2 (caption top 2040) 100 below its top and move the pointer to y = 340 on that
    // caption: every selected seat gets top = snap(340 + its own top - 200), each snapped on its own.
    press(*f, 2);
    ui.mouseMove(f->Frame3, 4110, 2040 + 340);   // y = 340 on the pressed caption
    ui.mouseUp(f->Frame3, 4110, 2040 + 340);
    const double tops[5] = {720, 1440, 2160, 2880, 3600};   // snap(340 + T - 200)
    for (int i = 0; i < 5; ++i) expectAt(*f, i, tops[i], 3960);
    expectAt(*f, 5, 600, 4320);
    EXPECT_TRUE(selected(*f, 0));
}

// The selection is the editor's own data; the fill only shows it. A box painted over in another
// colour still belongs to the selection and moves with it, and a clear repaints it white.
TEST_F(Form1Test, TheSelectionDoesNotDependOnHowItsBoxesArePainted) {
    auto f = openMain();
    band(*f, 3900, 500, 4000, 3500);   // seats 0-4
    f->Shape1[2].FillColor(0x00FF00);
    EXPECT_TRUE(f->IsSelected(2));
    press(*f, 0);
    // y = 920 on seat 0's caption: every selected seat goes 720 down.
    ui.mouseMove(f->Frame3, 4110, 600 + 920);
    ui.mouseUp(f->Frame3, 4110, 600 + 920);
    for (int i = 0; i < 5; ++i) expectAt(*f, i, 600 + 720.0 * (i + 1), 3960);
    expectAt(*f, 5, 600, 4320);

    ui.click(f->cmdSave);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(f->IsSelected(i)) << i;
        EXPECT_EQ(f->Shape1[i].FillColor(), ui::vbWhite) << i;
    }
}

TEST_F(Form1Test, GroupMoveStaysOnTheCanvas) {
    auto f = openMain();
    band(*f, 3900, 500, 4000, 3500);   // seats 0-4, seat 4 at top 3480
    press(*f, 0);
    // 1440 down would put seat 4 at 4920, beyond the bottom edge (4920 + 255 > 5000): refused as a
    // whole, so no seat of the group moves.
    ui.mouseMove(f->Frame3, 4110, 700 + 1440);
    for (int i = 0; i < 5; ++i) expectAt(*f, i, 600 + 720.0 * i, 3960);
    // Up beyond the top of the topmost seat: refused.
    ui.mouseMove(f->Frame3, 4110, 700 - 800);
    expectAt(*f, 0, 600, 3960);
    // Right beyond the right edge: refused.
    ui.mouseMove(f->Frame3, 4110 + 11000, 700);
    expectAt(*f, 0, 600, 3960);
    ui.mouseUp(f->Frame3, 4110, 700);
}

TEST_F(Form1Test, PressOnUnselectedSeatDragsItAlone) {
    auto f = openMain();
    band(*f, 3900, 500, 4000, 3500);
    press(*f, 10);
    EXPECT_FALSE(selected(*f, 0));
    ui.mouseMove(f->Frame3, 5300, 700);
    ui.mouseUp(f->Frame3, 5300, 700);
    expectAt(*f, 10, 480, 5040);   // snap(700 - 200), snap(5300 - 150)
    expectAt(*f, 0, 600, 3960);
}

TEST_F(Form1Test, DoubleClickTurnsTheSeat) {
    auto f = openMain();
    ui.dblClickAt(f->Frame3, 4110, 700);
    EXPECT_EQ(f->Shape1[0].Height(), 375);
    EXPECT_EQ(f->Shape1[0].Width(), 735);
    EXPECT_EQ(f->Label1[0].Height(), 375);
    EXPECT_EQ(f->Label1[0].Width(), 735);
    expectAt(*f, 0, 600, 3960);
    ui.dblClickAt(f->Frame3, 4110, 700);
    EXPECT_EQ(f->Shape1[0].Height(), 735);
    EXPECT_EQ(f->Shape1[0].Width(), 375);
    EXPECT_EQ(f->DragSeat, -1);
}

TEST_F(Form1Test, CanvasSizeFields) {
    auto f = openMain();
    f->cmdTate.Text("35000");
    EXPECT_EQ(f->Frame3.Height(), 35000);

    ui.answer("サイズが大きすぎます\r\n１～３５０００までにして下さい", ui::vbOK);
    f->cmdTate.Text("35001");
    EXPECT_EQ(f->cmdTate.Text(), "35000");
    EXPECT_EQ(f->Frame3.Height(), 35000);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].title, "指定エラー");
    EXPECT_EQ(ui.boxes()[0].icon(), ui::vbExclamation);

    for (const char* bad : {"0", "-5", "abc", ""}) {
        f->cmdYoko.Text(bad);
        EXPECT_EQ(f->Frame3.Width(), 15000) << bad;
    }
    EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(Form1Test, SaveStoresTheCanvasInUseWhenTheFieldHoldsNoSize) {
    auto f = openMain();
    f->cmdTate.Text("6000");
    f->cmdTate.Text("abc");
    f->cmdYoko.Text("0");
    ui.click(f->cmdSave);
    records::AlldataRecord r = readAlldata();
    EXPECT_EQ(r.ChartHeight, 6000);
    EXPECT_EQ(r.ChartWidth, 15000);
}

// A canvas size that rounds to no twips is not taken: 保存 keeps storing the canvas in use.
TEST_F(Form1Test, CanvasSizeThatRoundsToNoTwipsIsNotTaken) {
    auto f = openMain();
    for (const char* tiny : {"0.4", "0.5"}) {
        f->cmdTate.Text(tiny);
        f->cmdYoko.Text(tiny);
        EXPECT_EQ(f->Frame3.Height(), 5000) << tiny;
        EXPECT_EQ(f->Frame3.Width(), 15000) << tiny;
    }
    ui.click(f->cmdSave);
    EXPECT_EQ(readAlldata().ChartHeight, 5000);
    EXPECT_EQ(readAlldata().ChartWidth, 15000);
}

// The seat count is the number at the start of the field, read as Val reads it: a comma ends it.
TEST_F(Form1Test, SeatCountIsTheNumberValReads) {
    auto f = openMain();
    ui.setText(f->txtMax, "2,000");
    EXPECT_EQ(session.store.record.SeatCount, 2);
    EXPECT_TRUE(f->Label1[1].Visible());
    EXPECT_FALSE(f->Label1[2].Visible());
}

// Only a seat file that is not there reads as blank seats: a look at it that fails is a failed
// read, and the captions keep what they showed.
TEST_F(Form1Test, SeatFileThatCannotBeLookedAtIsAFailedRead) {
    records::ZasekiRecord z;
    z.Name.set("山田");
    writeSeat(1, z);
    auto f = openMain();
    EXPECT_EQ(f->Label1[0].Caption(), "1\r\n山田");
    {
        testsupport::IoFault stale(testsupport::Io::Check, testsupport::ForCalls{1}, ESTALE);
        EXPECT_FALSE(session.LoadSeatCaptions());
    }
    EXPECT_EQ(f->Label1[0].Caption(), "1\r\n山田");
}

TEST_F(Form1Test, SeatCountOutOfRangeBecomes300WhenTheFieldIsLeft) {
    for (const char* typed : {"0", "301"}) {
        SCOPED_TRACE(typed);
        auto f = openMain();
        ui.setText(f->txtMax, typed);
        EXPECT_NE(session.store.record.SeatCount, 300);
        EXPECT_EQ(f->txtMax.Text(), typed);
        ui.answer("座席数は１～３００席に設定して下さい\r\n仮に３００席に設定します", ui::vbOK);
        ui.focus(f->txtTani);
        EXPECT_EQ(f->txtMax.Text(), "300");
        EXPECT_EQ(session.store.record.SeatCount, 300);
        EXPECT_TRUE(f->Label1[299].Visible());
        EXPECT_EQ(ui.pendingAnswers(), 0u);
    }
}

TEST_F(Form1Test, SeatCountChangesTheShownSeatsAtOnce) {
    auto f = openMain();
    band(*f, 3900, 500, 4000, 3500);
    ui.setText(f->txtMax, "5");
    EXPECT_EQ(session.store.record.SeatCount, 5);
    EXPECT_TRUE(f->Label1[4].Visible());
    EXPECT_FALSE(f->Label1[5].Visible());
    EXPECT_FALSE(selected(*f, 0));
    // Not yet on disk.
    EXPECT_EQ(readAlldata().SeatCount, 100);
}

TEST_F(Form1Test, CornerButtonVisitsTheFourCorners) {
    auto f = openMain();
    f->cmdTate.Text("20000");
    f->cmdYoko.Text("30000");
    const int hmax = f->Hscroll1.Max(), vmax = f->VScroll1.Max();
    ASSERT_GT(hmax, 0);
    ASSERT_GT(vmax, 0);
    struct Corner { int h, v; };
    for (const Corner& c : {Corner{hmax, vmax}, Corner{0, vmax}, Corner{0, 0}, Corner{hmax, 0}, Corner{hmax, vmax}}) {
        ui.click(f->cmdKaiten);
        EXPECT_EQ(f->Hscroll1.Value(), c.h);
        EXPECT_EQ(f->VScroll1.Value(), c.v);
        EXPECT_EQ(f->Frame3.Left(), -c.h);
        EXPECT_EQ(f->Frame3.Top(), -c.v);
    }
}

TEST_F(Form1Test, ScrollBarsHideWhenTheCanvasFits) {
    auto f = openMain();
    f->cmdTate.Text("1000");
    f->cmdYoko.Text("1000");
    EXPECT_FALSE(f->Hscroll1.Visible());
    EXPECT_FALSE(f->VScroll1.Visible());
    EXPECT_EQ(f->Hscroll1.Max(), 0);
    EXPECT_EQ(f->Frame1.Top(), 2040);
    EXPECT_EQ(f->Frame1.Height(), f->ScaleHeight() - 2040 - 300);
}

TEST_F(Form1Test, WindowLayoutFollowsTheClientArea) {
    auto f = openMain();
    f->cmdTate.Text("20000");
    f->Move(0, 0, 12000, 9000);
    const double w = f->ScaleWidth(), h = f->ScaleHeight();
    const double vw = w - 120 - 300, vh = h - 2040 - 300;
    EXPECT_EQ(f->Frame1.rect(), (ui::Rect{120, 2040, vw, vh}));
    EXPECT_EQ(f->Hscroll1.Left(), 120);
    EXPECT_EQ(f->Hscroll1.Top(), 2040 + vh);
    EXPECT_EQ(f->Hscroll1.Width(), vw);
    EXPECT_EQ(f->Hscroll1.Max(), static_cast<int>(15000 - vw));
    EXPECT_EQ(f->VScroll1.Left(), 120 + vw);
    EXPECT_EQ(f->VScroll1.Top(), 2040);
    EXPECT_EQ(f->VScroll1.Height(), vh);
    EXPECT_EQ(f->VScroll1.Max(), static_cast<int>(20000 - vh));
    EXPECT_EQ(f->cmdKaiten.Left(), 120 + vw);
    EXPECT_EQ(f->cmdKaiten.Top(), 2040 + vh);
    EXPECT_EQ(f->cmdKaiten.Caption(), "");
    struct Steps { ui::ScrollBar& bar; int step; };
    for (const Steps& s : {Steps{f->Hscroll1, 3650}, Steps{f->VScroll1, 3000}}) {
        EXPECT_EQ(s.bar.Min(), 0) << s.bar.Name();
        EXPECT_EQ(s.bar.SmallChange(), s.step) << s.bar.Name();
        EXPECT_EQ(s.bar.LargeChange(), s.step) << s.bar.Name();
    }

    // Minimised, the window keeps its layout.
    const ui::Rect viewport = f->Frame1.rect();
    f->WindowState(ui::vbMinimized);
    f->cmdYoko.Text("30000");
    EXPECT_EQ(f->Frame1.rect(), viewport);
    EXPECT_EQ(f->Hscroll1.Max(), static_cast<int>(15000 - vw));
}

TEST_F(Form1Test, StoredCanvasAbove35000IsReplacedAndWritten) {
    records::AlldataRecord r = LayoutRecord();
    r.ChartHeight = 35001;
    r.ChartWidth = 35000;
    auto f = openMain(r);
    EXPECT_EQ(f->Frame3.Height(), 5000);
    EXPECT_EQ(f->Frame3.Width(), 35000);
    EXPECT_EQ(readAlldata().ChartHeight, 5000);
    EXPECT_EQ(readAlldata().ChartWidth, 35000);
}

TEST_F(Form1Test, SaveWritesTheLayoutAndCancelRestoresIt) {
    auto f = openMain();
    drag(*f, 0, 4110, 1000);          // top 720
    ui.dblClickAt(f->Frame3, 4920 + 150, 700);   // seat 10 turned
    ui.click(f->cmdCancel);
    expectAt(*f, 0, 600, 3960);
    EXPECT_EQ(f->Shape1[10].Height(), 735);

    drag(*f, 0, 4110, 1000);
    ui.click(f->cmdSave);
    records::AlldataRecord r = readAlldata();
    EXPECT_EQ(r.SeatTop[0], 720);
    EXPECT_EQ(r.SeatLeft[0], 3960);
    EXPECT_EQ(r.SeatTop[1], 1320);
    EXPECT_EQ(r.SeatCount, 100);
    EXPECT_EQ(r.VersionMajor, 12);
    EXPECT_EQ(r.VersionMinor, 20);
}

TEST_F(Form1Test, SizePresetsApplyOnRightReleaseWhileOpen) {
    auto f = openMain();
    // Closed: a right click changes nothing.
    ui.clickAt(f->Frame3, 4110, 700, ui::vbRightButton);
    EXPECT_EQ(f->Shape1[0].Height(), 735);

    ui.click(f->cmdSekiHen);
    ASSERT_TRUE(f->SekiHenOpen());
    admin::frmSekiHen& p = f->SekiHen();
    EXPECT_EQ(session.PresetHeight, 735);
    EXPECT_EQ(session.PresetWidth, 375);
    EXPECT_EQ(p.Owner(), f.get());
    EXPECT_EQ(p.Left() + p.Width(), f->Left() + f->Width());
    EXPECT_EQ(p.Top(), f->Top());
    ui.click(p.optTate[1575]);   // " 216%"
    ui.click(p.optYoko[3610]);   // "1000%"
    EXPECT_EQ(p.optTate[1575].Caption(), " 216%");
    ui.clickAt(f->Frame3, 4110, 700, ui::vbRightButton);
    EXPECT_EQ(f->Shape1[0].Height(), 1575);
    EXPECT_EQ(f->Shape1[0].Width(), 3610);
    EXPECT_EQ(f->Label1[0].Height(), 1575);
    expectAt(*f, 0, 600, 3960);
    // The left button only drags.
    ui.clickAt(f->Frame3, 4920 + 150, 700);
    EXPECT_EQ(f->Shape1[10].Height(), 735);

    ui.closeBox(p);
    EXPECT_FALSE(f->SekiHenOpen());
    EXPECT_EQ(session.PresetHeight, 0);
    EXPECT_EQ(session.PresetWidth, 0);
    ui.clickAt(f->Frame3, 4920 + 150, 700, ui::vbRightButton);
    EXPECT_EQ(f->Shape1[10].Height(), 735);

    // Opened again it starts from 100% by 100%.
    ui.click(f->cmdSekiHen);
    EXPECT_EQ(session.PresetHeight, 735);
    EXPECT_TRUE(f->SekiHen().optTate[735].Value());
    EXPECT_TRUE(f->SekiHen().optYoko[375].Value());
}

TEST_F(Form1Test, SettingsDialogButtonsAreDisabledWithoutTheirDialogs) {
    writeAlldata(LayoutRecord());
    {
        auto f = std::make_unique<Form1>(session);
        f->SettingsDialogShow = {};
        f->Show();
        for (ui::CommandButton* b : {&f->cmdOption, &f->cmdKinmu, &f->cmdKanri, &f->cmdMemo, &f->cmdSc, &f->cmdKaigi,
                                     &f->cmdServer, &f->cmdColor, &f->cmdHoan, &f->cmdRen})
            EXPECT_FALSE(b->Enabled()) << b->Name();
    }
    auto f = openMain();
    for (ui::CommandButton* b : {&f->cmdOption, &f->cmdKanri, &f->cmdMemo, &f->cmdSc, &f->cmdKaigi, &f->cmdServer,
                                 &f->cmdColor, &f->cmdHoan, &f->cmdRen})
        EXPECT_TRUE(b->Enabled()) << b->Name();
    EXPECT_TRUE(f->cmdSave.Enabled());

    // A dialog taken out of the program leaves its button disabled.
    Form1 g(session);
    g.SettingsDialogShow[static_cast<int>(admin::SettingsDialog::Color)] = {};
    g.Show();
    EXPECT_FALSE(g.cmdColor.Enabled());
}

TEST_F(Form1Test, GeneralSettingsAlwaysWriteOthersOnlyWhenChanged) {
    writeAlldata(LayoutRecord());
    Form1 f(session);
    int shown = 0;
    f.SettingsDialogShow[static_cast<int>(admin::SettingsDialog::Kihon)] = [&] { ++shown; };
    f.SettingsDialogShow[static_cast<int>(admin::SettingsDialog::Kaigi)] = {};
    bool memoSaves = false;
    f.SettingsDialogShow[static_cast<int>(admin::SettingsDialog::MemoChg)] = [&] {
        ++shown;
        if (memoSaves) session.DialogChanged[static_cast<int>(admin::SettingsDialog::MemoChg)] = true;
    };
    f.Show();
    EXPECT_TRUE(f.cmdOption.Enabled());
    EXPECT_TRUE(f.cmdMemo.Enabled());
    EXPECT_FALSE(f.cmdKaigi.Enabled());

    // The memo dialog closed without 保存 writes nothing.
    f.txtMax.Text("50");
    ui.click(f.cmdMemo);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(readAlldata().SeatCount, 100);
    // With 保存 it writes the record held in memory, seat count included, seat moves not.
    drag(f, 0, 4110, 1000);
    memoSaves = true;
    ui.click(f.cmdMemo);
    EXPECT_EQ(readAlldata().SeatCount, 50);
    EXPECT_EQ(readAlldata().SeatTop[0], 600);
    // 基本設定 writes whenever it closes.
    f.txtMax.Text("60");
    ui.click(f.cmdOption);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(readAlldata().SeatCount, 60);
}

TEST_F(Form1Test, NoticePageSaveIsWrittenAtTheNextActivation) {
    writeAlldata(LayoutRecord());
    Form1 f(session);
    ui::Form notice("frmWebMain");
    f.SettingsDialogShow[static_cast<int>(admin::SettingsDialog::WebMain)] = [&] { notice.Show(); };
    f.Show();
    EXPECT_TRUE(f.cmdRen.Enabled());
    session.NoticeChanged = true;   // left from before: cleared when the page is opened
    ui.click(f.cmdRen);
    EXPECT_TRUE(notice.Visible());
    ui.activate(f);
    EXPECT_EQ(readAlldata(), LayoutRecord());

    f.txtMax.Text("40");
    ui.activate(notice);
    session.NoticeChanged = true;   // the page's 保存
    ui.activate(f);
    EXPECT_FALSE(session.NoticeChanged);
    EXPECT_EQ(readAlldata().SeatCount, 40);
}

TEST_F(Form1Test, SeatRegisterAndVersionUpAreModalAndTheCaptionsFollowTheRegister) {
    auto f = openMain();
    ui.onModal<admin::frm2>([&](admin::frm2& d) {
        records::ZasekiRecord z = records::BlankZasekiRecord(1);
        z.Name.set("鈴木");
        writeSeat(1, z);
        ui::Unload(d);
    });
    ui.click(f->cmdName);
    EXPECT_EQ(f->Label1[0].Caption(), "1\r\n鈴木");
    ui.onModal<admin::frmVerUp>([&](admin::frmVerUp& d) { ui::Unload(d); });
    ui.click(f->cmdUp);
    EXPECT_EQ(ui.modalsShown(), (std::vector<std::string>{"frm2", "frmVerUp"}));
}

TEST_F(Form1Test, InitialiseAllIsOfferedOnlyWhenStartedWithAnArgument) {
    session.InitialiseOffered = true;
    auto f = openMain();
    EXPECT_TRUE(f->cmdAllClr.Visible());
    EXPECT_EQ(f->cmdAllClr.Caption(), "全てのデータを初期値します");
}

TEST_F(Form1Test, InitialiseAllAnsweredNoChangesNoFile) {
    session.InitialiseOffered = true;
    auto f = openMain();
    band(*f, 3900, 500, 4000, 3500);
    const auto before = snapshot();

    ui.answer("全てのデータをクリアしますか？\r\n\r\nバックアップは取りましたね？", ui::vbNo);
    ui.click(f->cmdAllClr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(selected(*f, 0));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].title, "確認");
    EXPECT_EQ(ui.boxes()[0].style, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion);

    ui.answer("全てのデータをクリアしますか？", ui::vbYes);
    ui.answer("ほんとに良いですか？", ui::vbNo);
    ui.click(f->cmdAllClr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(ui.boxes().back().style, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion);
}

TEST_F(Form1Test, InitialiseAllBuildsAFreshStoreAndShowsIt) {
    session.InitialiseOffered = true;
    auto f = std::make_unique<Form1>(session);   // an empty folder
    f->Show();
    ui.answer("全てのデータをクリアしますか？", ui::vbYes);
    ui.answer("ほんとに良いですか？", ui::vbYes);
    ui.answer("全てクリアしました", ui::vbOK);
    ui.click(f->cmdAllClr);
    EXPECT_EQ(ui.pendingAnswers(), 0u);

    EXPECT_EQ(std::filesystem::file_size(dir.nativePath("Alldata.tmp")), 11041u);
    EXPECT_EQ(std::filesystem::file_size(dir.nativePath("Zaseki.tmp")), 42000u);
    records::AlldataRecord r = readAlldata();
    EXPECT_EQ(r.SeatCount, 100);
    EXPECT_EQ(records::StoredVersion(r), 12200);
    // The window shows the new layout.
    EXPECT_EQ(f->txtMax.Text(), "100");
    EXPECT_EQ(f->cmdTate.Text(), "5000");
    EXPECT_TRUE(f->Label1[99].Visible());
    expectAt(*f, 10, 600, 4920);
    EXPECT_EQ(f->Label1[0].Caption(), "1\r\n");
}

TEST_F(Form1Test, EndAsksAndNoKeepsTheWindow) {
    auto f = openMain();
    ui.answer("保存しましたか？", ui::vbNo);
    ui.click(f->cmdEnd);
    EXPECT_TRUE(f->loaded());
    EXPECT_FALSE(ui.ended());
    EXPECT_EQ(ui.boxes().back().title, "終了確認");

    ui.answer("保存しましたか？", ui::vbYes);
    ui.closeBox(*f);
    EXPECT_TRUE(ui.ended());
}

}  // namespace
}  // namespace admintest
