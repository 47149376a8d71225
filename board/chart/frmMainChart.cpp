// The board window, the seat chart: its surface and seat labels, layout, refresh and automatic refresh, selection and tips, duty lists, plan list and notices.
#include <algorithm>
#include <string>

#include "board/chart/ChartLayout.h"
#include "board/chart/DutyLists.h"
#include "board/FormBox.h"
#include "board/side/PlanNoticePanels.h"
#include "board/side/SideWindowGeometry.h"
#include "board/frmMain.h"
#include "platform/core/clock.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/shellhelpers.h"

namespace board {

namespace {

// The constructor of the chart controls builds this many seat boxes and this many seat labels.
// LoadChart keeps every seat from SeatsShown up to this count hidden.
constexpr int Seats = 300;
// The scroll surface and the canvas: larger than any chart the layout editor makes.
constexpr double SurfaceSize = 200000;
// Small and large changes use the same step, so an arrow click and a page click both move the
// surface by 3650 across or 3000 down.
constexpr int HScrollStep = 3650, VScrollStep = 3000;
// HoverMs is the tip timer's period. RelayoutMs is the single delay Timer4 waits after the
// personal settings change before it relays out a turned chart.
constexpr int HoverMs = 300, RelayoutMs = 100;
constexpr ui::Color ChartGrey = 0x808080;
constexpr const char* SeatFont = "ＭＳ Ｐゴシック";

// Keeps only the low 24 bits of a stored colour, so 0x80FF0000 becomes 0xFF0000 before it is
// compared with a control's colour or set on it.
ui::Color Colour(std::int32_t c) { return static_cast<ui::Color>(c) & 0xFFFFFF; }

}  // namespace

// ---- the controls ----

void frmMain::InitChartControls() {
    // Frame1 is the view. It starts at the designed 9500 by 8000 box until Form_Resize arranges it
    // from the window size.
    Frame1.BorderStyle(0);
    Frame1.Move(ViewLeft, ViewTop, 9500, 8000);
    // Frame2 and Frame3 are both grey surfaces of SurfaceSize. The scroll handlers move only
    // Frame2, by setting its Left and Top to the negated scroll values.
    for (ui::Frame* f : {&Frame2, &Frame3}) {
        f->BorderStyle(0);
        f->BackColor(ChartGrey);
        f->Move(0, 0, SurfaceSize, SurfaceSize);
    }
    // The boxes first, the labels after them: every name lies over the boxes.
    for (int i = 0; i < Seats; ++i) {
        // Indexes run from 0. The hover code adds 1 to turn an index into a seat number.
        ui::Shape& box = Shape1.Add(i);
        box.ShapeKind(ui::vbShapeRectangle);
        box.FillStyle(ui::vbFSSolid);
        box.FillColor(static_cast<ui::Color>(InitialBoxColour));
        box.BackStyle(ui::vbTransparent);
        // Every box starts hidden. ShowSeat later shows only the seats that chart.Visible reports.
        box.Visible(false);
    }
    for (int i = 0; i < Seats; ++i) {
        ui::Label& name = Label1.Add(i);
        name.BackStyle(ui::vbTransparent);
        name.Alignment(ui::vbCenter);
        name.FontName(SeatFont);
        name.Visible(false);
    }
    // Both bars start with an empty range and hidden. LayoutChart and Form_Resize set their maxima
    // and visibility later.
    for (ui::ScrollBar* bar : {static_cast<ui::ScrollBar*>(&HScroll1), static_cast<ui::ScrollBar*>(&VScroll1)}) {
        bar->Min(0);
        bar->Max(0);
        bar->Visible(false);
    }
    HScroll1.SmallChange(HScrollStep);
    HScroll1.LargeChange(HScrollStep);
    VScroll1.SmallChange(VScrollStep);
    VScroll1.LargeChange(VScrollStep);
    // DAMMY stays hidden and out of the tab order until Form_Resize shows it in the corner where
    // the two bars meet.
    DAMMY.Visible(false);
    DAMMY.TabStop(false);
    NOWTIME.Move(ViewLeft, 300, 4500, 240);
    // The tip box is read-only and hidden. Timer1_Timer fills it, moves it and shows it.
    Tiptxt.Locked(true);
    Tiptxt.BackColor(static_cast<ui::Color>(TipColour));
    Tiptxt.FontName("ＭＳ ゴシック");
    Tiptxt.FontSize(9.75);
    Tiptxt.FontBold(true);
    Tiptxt.Height(TipHeight);
    Tiptxt.TabStop(false);
    Tiptxt.Visible(false);
    // The hover timer starts off. Label1_MouseMove switches it on, and moving over the form or any
    // frame switches it off.
    Timer1.Interval(HoverMs);
    Timer1.Enabled(false);
    Timer2.Interval(AutoRefreshTickMs);
    Timer2.Enabled(false);
    // An interval of 0 keeps Timer4 idle. AfterPersonalSettings arms it, and its tick sets the
    // interval back to 0, so it fires only once each time.
    Timer4.Interval(0);

    kosinbtm.Enabled(true);
    for (ui::Menu& m : mnuWWW) m.Enabled(true);

    Resize = [this] { Form_Resize(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    KeyUp = [this](int&, int) { Form_KeyUp(); };
    // Scroll and Change both reach the same handler, so the surface follows the thumb while it is
    // dragged, not only when it is released.
    HScroll1.Change = [this] { Hscroll1_Change(); };
    HScroll1.Scroll = [this] { Hscroll1_Change(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
    Label1.MouseUp = [this](int index, int button, int, double, double) { Label1_MouseUp(index, button); };
    Label1.MouseMove = [this](int index, int, int, double, double) { Label1_MouseMove(index); };
    // Leaving a seat for the form or a frame hides the tip and stops the timer. A tip therefore
    // appears only while the pointer rests on a seat label.
    auto hideTipAndStop = [this](int, int, double, double) {
        HideTip();
        Timer1.Enabled(false);
    };
    MouseMove = hideTipAndStop;
    Frame1.MouseMove = hideTipAndStop;
    Frame2.MouseMove = hideTipAndStop;
    Frame3.MouseMove = hideTipAndStop;
    // Moving over the tip itself only hides it and leaves Timer1 running.
    Tiptxt.MouseMove = [this](int, int, double, double) { HideTip(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer4.Tick = [this] { Timer4_timer(); };
    kosinbtm.Click = [this] { kosinbtm_Click(); };
    mAkset.Click = [this](int index) { mAKset_Click(index); };
    mAdip.Click = [this](int index) { mAdip_Click(index); };
    mnuTipAll.Click = [this] { mnuTipAll_Click(); };
    mnuSize.Click = [this](int index) { mnuSize_Click(index); };
    mnuZaseki.Click = [this](int index) { mnuZaseki_Click(index); };
    mnuHoukou.Click = [this](int index) { mnuHoukou_Click(index); };
    mnuWWW.Click = [this](int index) { mnuWWW_Click(index); };
}

void frmMain::LoadChart() {
    const records::AlldataRecord& s = session_.settings;
    // Seats beyond the seat count are never shown.
    for (int i = records::SeatsShown(s); i < Seats; ++i) {
        Shape1[i].Visible(false);
        Label1[i].Visible(false);
    }
    // This runs with the view's size before InitSeatChart lays out the chart from the stored zoom
    // and orientation.
    session_.ApplyZoomLimit(Frame1.Height(), Frame1.Width());
    InitSeatChart();
    HScroll1.Visible(s.ShowHScroll != 0);
    VScroll1.Visible(s.ShowVScroll != 0);
    ShowNotices(ReadNotices(session_));
    // The scroll values the board was left with; a value a bar does not take leaves it.
    const client::PersonalSettings& p = session_.personal;
    for (auto [bar, value] : {std::pair<ui::ScrollBar*, std::int32_t>{&HScroll1, p.HSCROL}, {&VScroll1, p.VSCROL}}) {
        // For example, a stored HSCROL of 5000 against a Max of 3650 is skipped, and the bar keeps
        // the value LayoutChart gave it.
        if (value >= bar->Min() && value <= bar->Max()) bar->Value(value);
    }
    const bool autoAllowed = session_.AutoRefreshAllowed();
    // Item 0 is manual refresh and stays enabled. The timed items from 1 on follow
    // AutoRefreshAllowed.
    for (int i = 1; i < mAkset.Count(); ++i) mAkset[i].Enabled(autoAllowed);
    for (ui::Menu& m : mAkset) m.Checked(m.Index() == autoRefresh.item());
    CheckTipItems();
}

void frmMain::CheckTipItems() {
    const TipItems items = TipItemsOf(session_.personal);
    // The mAdip items are indexed 1 to 6 and TipItems from 0, hence i - 1.
    for (int i = 1; i <= 6; ++i) mAdip[i].Checked(items[i - 1]);
}

// ---- layout ----

void frmMain::InitSeatChart() {
    // The stored orientation (MUKI) and zoom (BAIRIT) together with the view's size give the seat
    // places. LayoutChart then copies them onto the controls.
    chart.Layout(session_.settings, session_.personal.MUKI, session_.personal.BAIRIT, Frame1.Height(), Frame1.Width());
    LayoutChart();
    Combo1.Visible(false);
}

void frmMain::LayoutChart() {
    const ChartLayout& l = chart.layout();
    // A negative hMax gives an empty range. The value is clamped into the range, so an hValue of
    // 5000 against an hMax of 3000 becomes 3000.
    HScroll1.Max(std::max<int>(l.hMax, 0));
    VScroll1.Max(std::max<int>(l.vMax, 0));
    HScroll1.Value(std::clamp<int>(l.hValue, 0, HScroll1.Max()));
    VScroll1.Value(std::clamp<int>(l.vValue, 0, VScroll1.Max()));
    // Only seats below seatCount are moved and shown. Labels and boxes beyond it keep their
    // earlier state.
    for (int i = 0; i < l.seatCount; ++i) {
        const SeatPlace& place = l.seats[i];
        Shape1[i].Move(place.box.left, place.box.top, place.box.width, place.box.height);
        Label1[i].Move(place.label.left, place.label.top, place.label.width, place.label.height);
        ShowSeat(i);
    }
}

// What seat index i shows: name, colours, tags and visibility, as the chart holds them.
void frmMain::ShowSeat(int i) {
    // Only what changed is set, so that a refresh repaints only the seats it changed.
    const SeatView& v = chart.seat(i);
    ui::Label& name = Label1[i];
    ui::Shape& box = Shape1[i];
    if (name.Caption() != v.caption) name.Caption(v.caption);
    if (name.ForeColor() != Colour(v.nameColour)) name.ForeColor(Colour(v.nameColour));
    if (box.FillColor() != Colour(v.boxColour)) box.FillColor(Colour(v.boxColour));
    // The tags are set on every call whether or not they changed, because setting a tag repaints
    // nothing.
    name.Tag = v.tipData;
    box.Tag = v.statusText;
    const bool shown = chart.Visible(i);
    if (box.Visible() != shown) box.Visible(shown);
    if (name.Visible() != shown) name.Visible(shown);
}

// Font sizes come from the chart and the personal FONT item. Italic is only ever switched on here,
// so a label that is already italic stays italic.
void frmMain::SetSeatFonts() {
    for (int i = 0; i < chart.layout().seatCount; ++i) {
        ui::Label& name = Label1[i];
        name.FontSize(chart.LabelFontSize(i, session_.personal.FONT));
        if (chart.LabelItalic(i)) name.FontItalic(true);
    }
}

void frmMain::Form_Resize() {
    if (!Visible()) return;
    client::PersonalSettings& p = session_.personal;
    const int state = WindowState();
    // Only a normal window stores its box in the personal settings, so maximising or minimising
    // leaves the stored normal box as it was.
    if (state == ui::vbNormal) {
        const client::WindowBox box = FormBoxOf(rect());
        p.TOP = box.top;
        p.LEFT = box.left;
        p.HEIGHT = box.height;
        p.WIDTH = box.width;
    }
    if (state != ui::vbMinimized) {
        const std::optional<ViewArrangement> a =
            ArrangeView(session_.settings, chart.orientation(), chart.zoomPercent(), ScaleHeight(), ScaleWidth());
        // When ArrangeView gives no arrangement, the handler returns before the refresh, before
        // the notice handling and before it records previousState_.
        if (!a) return;
        Frame1.Move(a->view.left, a->view.top, a->view.width, a->view.height);
        HScroll1.Move(a->hScroll.left, a->hScroll.top, a->hScroll.length, ViewMarginBottom);
        HScroll1.Max(a->hScroll.max);
        HScroll1.Visible(a->hScroll.visible);
        VScroll1.Move(a->vScroll.left, a->vScroll.top, ViewMarginRight, a->vScroll.length);
        VScroll1.Max(a->vScroll.max);
        VScroll1.Visible(a->vScroll.visible);
        if (a->cornerVisible) DAMMY.Move(a->cornerLeft, a->cornerTop, ViewMarginRight, ViewMarginBottom);
        DAMMY.Visible(a->cornerVisible);
    }
    if (saisyou.Enabled()) RefreshBoard();
    // Any state that is neither minimised nor maximised counts as Normal.
    auto stateOf = [](int s) {
        using State = board::WindowState;
        return s == ui::vbMinimized ? State::Minimised : s == ui::vbMaximized ? State::Maximised : State::Normal;
    };
    // NoticeOnBoardState decides the notice window's fate from the old and new window states.
    // previousState_ is updated afterwards, so the next resize compares against this one.
    switch (NoticeOnBoardState(stateOf(previousState_), stateOf(state))) {
    case NoticeAction::Close:
        if (NoticeWindow.loaded()) ui::Unload(*NoticeWindow);
        break;
    case NoticeAction::Show: ShowNoticePage(); break;
    case NoticeAction::None: break;
    }
    previousState_ = state;
}

void frmMain::Hscroll1_Change() {
    // For example, a scroll value of 3650 puts Frame2 at Left -3650 inside Frame1. The value is
    // stored only after start-up on a visible normal window, so the clamping done during start-up
    // and while minimised is not saved.
    Frame2.Left(-HScroll1.Value());
    if (session_.StartupDone != 0 && Visible() && WindowState() == ui::vbNormal) session_.personal.HSCROL = HScroll1.Value();
}

void frmMain::VScroll1_Change() {
    Frame2.Top(-VScroll1.Value());
    if (session_.StartupDone != 0 && Visible() && WindowState() == ui::vbNormal) session_.personal.VSCROL = VScroll1.Value();
}

void frmMain::mnuSize_Click(int index) {
    // Choosing the item that is already checked does nothing. The index is the point size itself,
    // stored straight into FONT.
    if (mnuSize[index].Checked()) return;
    for (ui::Menu& m : mnuSize) m.Checked(false);
    session_.personal.FONT = static_cast<std::int16_t>(index);
    SetSeatFonts();
    mnuSize[index].Checked(true);
}

void frmMain::mnuZaseki_Click(int index) {
    if (mnuZaseki[index].Checked()) return;
    for (ui::Menu& m : mnuZaseki) m.Checked(false);
    client::PersonalSettings& p = session_.personal;
    // The index is the zoom percent. ChartZoom may answer with a different zoom, and that answer
    // is what gets stored.
    p.BAIRIT = ChartZoom(session_.settings, chart.orientation(), static_cast<std::int16_t>(index), Frame1.Height(),
                         Frame1.Width());
    chart.Layout(session_.settings, chart.orientation(), p.BAIRIT, Frame1.Height(), Frame1.Width());
    Form_Resize();
    // LayoutChart runs after Form_Resize, so the scroll ranges and the seat places it sets are the
    // ones that stay.
    LayoutChart();
    // The chosen item carries the check even when the chart fell back to 100 %.
    mnuZaseki[index].Checked(true);
}

void frmMain::mnuHoukou_Click(int index) {
    // Unlike size and zoom, choosing the current direction again is not skipped. The turn is
    // applied later by Timer4, which AfterPersonalSettings arms.
    for (ui::Menu& m : mnuHoukou) m.Checked(false);
    session_.personal.MUKI = static_cast<std::int16_t>(index);
    mnuHoukou[index].Checked(true);
    AfterPersonalSettings();
}

void frmMain::AfterPersonalSettings() {
    Text1.Text("");
    Combo1.Text("");
    time1.Clear();
    selection.ClearCurrentSeat();
    ShowSelection();
    // A relayout takes place only when Timer4 finds that the chart's orientation differs from
    // MUKI.
    Timer4.Interval(RelayoutMs);
    StartMessenger();
    CheckMemoFeature();
}

void frmMain::Timer4_timer() {
    // Timer4 stops itself first so it fires only once. If the orientation is unchanged, for
    // example when settings were saved without a turn, nothing is relaid out.
    Timer4.Interval(0);
    client::PersonalSettings& p = session_.personal;
    if (chart.orientation() == p.MUKI) return;
    HScroll1.Value(0);
    VScroll1.Value(0);
    // A turned chart may need more scroll range than the zoom leaves: it falls back as at a zoom choice.
    p.BAIRIT = ChartZoom(session_.settings, p.MUKI, chart.zoomPercent(), Frame1.Height(), Frame1.Width());
    chart.Layout(session_.settings, p.MUKI, p.BAIRIT, Frame1.Height(), Frame1.Width());
    LayoutChart();
    RefreshBoard();
    // Here Form_Resize comes after LayoutChart, so the bar ranges from ArrangeView are the ones
    // left.
    Form_Resize();
}

// ---- refresh ----

void frmMain::RefreshBoard() {
    // The same moment is used for the refresh and for the time shown in NOWTIME.
    const double now = core::Now();
    ShowRefresh(board::RefreshBoard(session_, chart, selection, now), now);
}

void frmMain::ShowRefresh(const BoardRefreshResult& r, double now) {
    // Only the seats the refresh changed are repainted.
    for (int i : r.chart.changedSeats) ShowSeat(i);
    if (r.chart.fontsSet) SetSeatFonts();
    NOWTIME.Caption("更新時刻 " + text::FormatDateTime(now));
    ShowDutyLists(r.duty);
    if (r.readError()) readErrorBox.Report();
    // An end message from the refresh is shown, and then the board unloads and ends.
    if (const auto& end = r.endBoard()) {
        ui::MsgBox(*end);
        // The normal unload: the personal settings are written, then the program ends.
        ui::Unload(*this);
        ui::End();
    }
}

void frmMain::RefreshDutyPanels() {
    // Refreshes only the duty lists. A missing file ends the board in the same way as an end
    // message does in ShowRefresh.
    const DutyRefresh duty = RefreshDutyLists(session_, core::Now());
    ShowDutyLists(duty);
    if (duty.readError) readErrorBox.Report();
    if (duty.missingFile) {
        ui::MsgBox(*duty.missingFile);
        ui::Unload(*this);
        ui::End();
    }
}

void frmMain::ShowDutyLists(const DutyRefresh& duty) {
    for (const DutyPanel& panel : duty.panels) {
        // rota counts from 1 and the list array from 0, so rota 1 fills lstToban[0].
        ui::ListBox& list = lstToban[panel.rota - 1];
        list.Clear();
        for (const std::string& line : panel.lines) list.AddItem(line);
        list.ToolTipText(DutyPanelTip);
    }
}

void frmMain::kosinbtm_Click() {
    const double now = core::Now();
    ShowRefreshButton(RefreshButtonAction(session_, chart, selection, now), now);
}

void frmMain::ShowRefreshButton(const RefreshButtonResult& r, double now) {
    // The status entry and the plan list are emptied before the refreshed board, the selection
    // marks, the notices and the memo list are shown.
    Text1.Text("");
    Combo1.Text("");
    time1.Clear();
    ShowRefresh(r.board, now);
    ShowSelection();
    ShowNotices(r.notices);
    subMemoListRefresh();
}

void frmMain::mAKset_Click(int index) {
    // When Choose reports no change, the menus, the timer and the button stay as they were.
    if (!autoRefresh.Choose(index, session_.personal)) return;
    if (autoRefresh.on()) {
        menuDATA.Enabled(false);
    } else if (!session_.IsSecondaryBoard()) {
        // Turning automatic refresh off re-enables the personal settings item only on a board that
        // is not secondary, because ShowSettingsMenus hides that item on a secondary board.
        menuDATA.Enabled(true);
    }
    Timer2.Enabled(autoRefresh.timerEnabled());
    kosinbtm.Caption(autoRefresh.buttonCaption());
    for (ui::Menu& m : mAkset) m.Checked(m.Index() == index);
}

void frmMain::Timer2_Timer() {
    // Tick is told whether the status entry's 設定 button is showing. A refresh runs through the
    // refresh button's own handler.
    if (autoRefresh.Tick(Command1[0].Visible())) kosinbtm_Click();
}

// ---- selection ----

void frmMain::ShowSelection() {
    for (int i = 0; i < chart.layout().seatCount; ++i) {
        const bool bold = selection.Selected(i);
        // A selected seat's name is bold, and only labels whose state changes are touched.
        if (Label1[i].FontBold() != bold) Label1[i].FontBold(bold);
    }
}

void frmMain::Form_KeyDown(int, int shift) { selection.KeyDown(shift); }

void frmMain::Form_KeyUp() { selection.KeyUp(statusMenuRunning); }

void frmMain::Label1_MouseUp(int index, int button) {
    // planListInUse follows the -1 convention of PlanListInUse. The context's seat count is the
    // number of seats shown, not Seats.
    ClickContext context;
    context.secondaryBoard = session_.IsSecondaryBoard();
    context.ownSeat = session_.identity.OwnSeat;
    context.planListInUse = session_.PlanListInUse == -1;
    context.seatCount = records::SeatsShown(session_.settings);
    const SeatClick click = selection.Click(chart, index, button, context);
    if (!click.acted) return;
    if (click.closeEntry) DismissStatusEntry();
    if (click.showReservation) mnuYoyaku.Visible(*click.showReservation);
    Text1.Enabled(true);
    Combo1.Enabled(true);
    Text1.Text(click.statusText);
    if (click.showPlan) ShowPersonPlan();
    ShowSelection();
    // The status menu opens last, after the side column shows the clicked seat's text, plan and
    // selection.
    if (click.openStatusMenu) PopupMenu(setDAT);
}

void frmMain::ShowPersonPlan() {
    time1.Clear();
    // CurrentSeat counts from 1, and 0 means no seat is chosen, so the plan list stays empty.
    if (selection.CurrentSeat < 1) return;
    for (const std::string& line : board::ShowPersonPlan(session_, selection.CurrentSeat, core::Today())) time1.AddItem(line);
}

// ---- tips ----

ScrollValues frmMain::Scroll() const { return {HScroll1.Value(), VScroll1.Value()}; }

void frmMain::Label1_MouseMove(int index) {
    Timer1.Enabled(true);
    // The hover seat counts from 1, so label 0 is seat 1.
    selection.HoverSeat = static_cast<std::int16_t>(index + 1);
}

void frmMain::HideTip() {
    if (Tiptxt.Visible()) Tiptxt.Visible(false);
}

void frmMain::Timer1_Timer() {
    // Timer1 is not stopped here. While the pointer stays on a seat, the tip is placed again on
    // every tick.
    if (!selection.TipAllowed) return;
    const std::optional<TipPlace> place = PlaceSeatTip(chart, session_.settings, selection.HoverSeat,
                                                       TipItemsOf(session_.personal), Scroll(), Width());
    if (!place) return;
    // The box is hidden before it is moved and filled. It is shown, in front of the seat labels,
    // only when the text is not empty.
    Tiptxt.Visible(false);
    Tiptxt.Text(place->tip.text);
    Tiptxt.Move(place->left, place->top, place->tip.width, TipHeight);
    if (!place->tip.text.empty()) {
        Tiptxt.Visible(true);
        Tiptxt.ZOrder(ui::vbBringToFront);
    }
}

void frmMain::mAdip_Click(int index) {
    // The board is refreshed before the tip item is toggled and again after the selection is
    // cleared.
    kosinbtm_Click();
    TipItems items = TipItemsOf(session_.personal);
    ToggleTipItem(items, index);
    StoreTipItems(session_.personal, items);
    CheckTipItems();
    selection.ClearCurrentSeat();
    ShowSelection();
    RefreshBoard();
}

void frmMain::mnuTipAll_Click() {
    const ScreenBox board{Top(), Left(), Height(), Width()};
    for (const TipWindowPlace& place :
         AllSeatTipWindows(chart, session_.settings, TipItemsOf(session_.personal), Scroll(), board)) {
        TipWindows.push_back(std::make_unique<frmTip>());
        TipWindows.back()->ShowAt(place, *this);
    }
    mnuTipAll.Enabled(false);
}

// ---- notices and web links ----

void frmMain::ShowNotices(const Notices& notices) {
    renraku.Clear();
    // When the notices were not read, the list stays empty and keeps its visibility.
    if (!notices.read) return;
    if (notices.visible) renraku.Visible(*notices.visible);
    for (const std::string& row : notices.rows) renraku.AddItem(row);
    // The panel only ever widens here and is never narrowed back.
    if (NoticePanelWidens(renraku.Height(), notices.rows.size())) renraku.Width(NoticePanelWideWidth);
}

void frmMain::ShowNoticePage() {
    if (!NoticePageAddress(session_)) return;
    static_cast<void>(NoticeWindow->ShowDocked(*this));   // a page that does not report in time stays as it is
}

void frmMain::mnuWWW_Click(int index) {
    // The index is 0 or 1, matching ＷＥＢ１ and ＷＥＢ２. ShowSettingsMenus shows only the items whose
    // link is not blank.
    helpers::HomePageOpen(text::Trim(session_.settings.WebLink[index].stored()));
}

}  // namespace board
