#include "admin/Form1.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "admin/AdminHelpers.h"
#include "admin/SeatLayout.h"
#include "admin/seats/frm2.h"
#include "admin/seats/frmColor.h"
#include "admin/settings/frmHoan.h"
#include "admin/settings/frmKaigi.h"
#include "admin/settings/frmKanriAdmin.h"
#include "admin/settings/frmKihon.h"
#include "admin/roster/frmKinMain.h"
#include "admin/settings/frmMemoChg.h"
#include "admin/settings/frmScChg.h"
#include "admin/seats/frmSekiHen.h"
#include "admin/settings/frmServer.h"
#include "admin/settings/frmVerUp.h"
#include "admin/settings/frmWebMain.h"
#include "platform/core/clock.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/create.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "shared/records/store.h"

namespace admin {

namespace {

constexpr double BandTop = 2040;        // the canvas area begins below the band of buttons and fields
constexpr double MarginLeft = 120;
constexpr double MarginRight = 300;
constexpr double MarginBottom = 300;
constexpr double BarThickness = 255;
constexpr double MaxCanvasSize = 35000;

// A settings dialog shown modal over the main window.
template <class Dialog>
std::function<void()> ModalDialog(AdminSession& session, Form1& main) {
    return [&session, &main] {
        Dialog dialog(session);
        dialog.Show(ui::vbModal, &main);
    };
}

// The second row of buttons: one per settings dialog, in this order from the left. Each is enabled
// only when its dialog is part of the program and opens it through OpenSettingsDialog.
struct SettingsButton {
    ui::CommandButton Form1::*button;
    SettingsDialog dialog;
    const char* caption;
};
constexpr SettingsButton SettingsButtons[SettingsDialogCount] = {
    {&Form1::cmdOption, SettingsDialog::Kihon, "基本設定"},
    {&Form1::cmdKinmu, SettingsDialog::KinMain, "勤務表関連"},
    {&Form1::cmdKanri, SettingsDialog::Kanri, "借用品管理"},
    {&Form1::cmdMemo, SettingsDialog::MemoChg, "メモ機能"},
    {&Form1::cmdSc, SettingsDialog::ScChg, "ｽｹｼﾞｭｰﾙ機能"},
    {&Form1::cmdKaigi, SettingsDialog::Kaigi, "会議室機能"},
    {&Form1::cmdServer, SettingsDialog::Server, "サーバ切替"},
    {&Form1::cmdColor, SettingsDialog::Color, "座席色設定"},
    {&Form1::cmdHoan, SettingsDialog::Hoan, "Warvel"},
    {&Form1::cmdRen, SettingsDialog::WebMain, "連絡事項"},
};

}  // namespace

Form1::Form1(AdminSession& session) : ui::Form("Form1"), session_(session) {
    Caption("Ombrel　Dunmere");
    Move(0, 0, 15000, 10800);
    StartUpPosition(ui::vbStartUpScreen);

    // First row: the layout's own buttons and the windows of the seats; the initialise-all button
    // in the third row.
    helpers::PlaceButtons(450, {
        {cmdSave, "保存", 120, 120, 1200},
        {cmdCancel, "取消", 1380, 120, 1200},
        {cmdEnd, "終了", 2640, 120, 1200},
        {cmdHelp, "？", 3900, 120, 600},
        {cmdName, "名前設定", 4800, 120, 1500},
        {cmdSekiHen, "座席外観変更", 6360, 120, 1500},
        {cmdUp, "強制ＵＰ", 7920, 120, 1500},
        {cmdAllClr, "全てのデータを初期値します", 8760, 1200, 3600},
    });
    cmdAllClr.Visible(false);
    // Second row: the settings buttons.
    for (int i = 0; i < SettingsDialogCount; ++i) {
        const SettingsButton& s = SettingsButtons[i];
        ui::CommandButton& b = this->*s.button;
        b.Caption(s.caption);
        b.Move(120 + 1440.0 * i, 660, 1380, 450);
        b.Click = [this, which = s.dialog] { SettingsButton_Click(which); };
    }
    // The settings dialogs of the program; a button without one stays disabled.
    SettingsDialogShow[static_cast<int>(SettingsDialog::KinMain)] = ModalDialog<frmKinMain>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::Kanri)] = [this] {
        frmKanriAdmin dialog(session_);
        dialog.KanriPath = records::FileIn(session_.folder(), records::KanriFile);
        dialog.Show(ui::vbModal, this);
    };
    SettingsDialogShow[static_cast<int>(SettingsDialog::Kihon)] = ModalDialog<frmKihon>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::MemoChg)] = ModalDialog<frmMemoChg>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::ScChg)] = ModalDialog<frmScChg>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::Kaigi)] = ModalDialog<frmKaigi>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::Server)] = ModalDialog<frmServer>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::Color)] = ModalDialog<frmColor>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::Hoan)] = ModalDialog<frmHoan>(session_, *this);
    SettingsDialogShow[static_cast<int>(SettingsDialog::WebMain)] =
        [this, notice = std::make_shared<ui::FormRef<frmWebMain>>([this] { return std::make_unique<frmWebMain>(session_); })] {
            notice->get().Show(ui::vbModeless, this);
        };

    // Third row: the fields, each named by its label.
    const char* labels[4] = {"縦サイズ", "横サイズ", "移動単位", "座席数"};
    ui::TextBox* fields[4] = {&cmdTate, &cmdYoko, &txtTani, &txtMax};
    for (int i = 0; i < 4; ++i) {
        ui::Label& l = KOTEI.Add(i);
        l.Caption(labels[i]);
        l.Alignment(ui::vbRightJustify);
        l.Move(120 + 2040.0 * i, 1260, 900, 255);
        fields[i]->Move(1080 + 2040.0 * i, 1200, 900, 330);
        fields[i]->Alignment(ui::vbRightJustify);
    }
    txtTani.Text("120");
    Label2.Caption("座席はドラッグして移動する。");
    Label2.Move(120, 1680, 3900, 255);
    Label3.Caption("ダブルクリックで座席向き変更");
    Label3.Move(4200, 1680, 3900, 255);

    // The viewport and the canvas; the seats: boxes first, captions over them, the band on top.
    Frame1.BorderStyle(0);
    Frame1.Move(MarginLeft, BandTop, 12000, 6000);
    Frame3.BorderStyle(0);
    Frame3.BackColor(0xC0C0C0);
    Frame3.Move(0, 0, 15000, 5000);
    for (int i = 0; i < SeatTotal; ++i) {
        ui::Shape& s = Shape1.Add(i);
        s.ShapeKind(ui::vbShapeRectangle);
        s.FillStyle(ui::vbFSSolid);
        s.FillColor(ui::vbWhite);
        s.BorderColor(ui::vbBlack);
        s.Move(0, 0, 375, 735);
    }
    for (int i = 0; i < SeatTotal; ++i) {
        ui::Label& l = Label1.Add(i);
        l.BackStyle(ui::vbTransparent);
        l.FontSize(8);
        l.Move(50, 0, 375, 735);
    }
    sha1.ShapeKind(ui::vbShapeRectangle);
    sha1.FillStyle(ui::vbFSTransparent);
    sha1.BorderColor(ui::vbBlue);
    sha1.Visible(false);
    sha1.ZOrder(ui::vbBringToFront);

    Hscroll1.Min(0);
    Hscroll1.Max(0);
    Hscroll1.SmallChange(3650);
    Hscroll1.LargeChange(3650);
    VScroll1.Min(0);
    VScroll1.Max(0);
    VScroll1.SmallChange(3000);
    VScroll1.LargeChange(3000);
    cmdKaiten.Caption("");

    // Events.
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Activate = [this] { Form_Activate(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    Frame3.MouseDown = [this](int b, int s, double x, double y) { Frame3_MouseDown(b, s, x, y); };
    Frame3.MouseMove = [this](int b, int s, double x, double y) { Frame3_MouseMove(b, s, x, y); };
    Frame3.MouseUp = [this](int b, int s, double x, double y) { Frame3_MouseUp(b, s, x, y); };
    Label1.MouseDown = [this](int i, int b, int s, double x, double y) { Label1_MouseDown(i, b, s, x, y); };
    Label1.MouseMove = [this](int i, int b, int s, double x, double y) { Label1_MouseMove(i, b, s, x, y); };
    Label1.MouseUp = [this](int i, int b, int s, double x, double y) { Label1_MouseUp(i, b, s, x, y); };
    Label1.DblClick = [this](int i) { Label1_DblClick(i); };
    Hscroll1.Change = [this] { Hscroll1_Change(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    cmdKaiten.Click = [this] { cmdKaiten_Click(); };
    cmdTate.Change = [this] { cmdTate_Change(); };
    cmdYoko.Change = [this] { cmdYoko_Change(); };
    txtTani.Change = [this] { txtTani_Change(); };
    txtMax.Change = [this] { txtMax_Change(); };
    txtMax.LostFocus = [this] { txtMax_LostFocus(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    cmdName.Click = [this] { cmdName_Click(); };
    cmdSekiHen.Click = [this] { cmdSekiHen_Click(); };
    cmdUp.Click = [this] { cmdUp_Click(); };
    cmdAllClr.Click = [this] { cmdALLClr_Click(); };

    // The seats follow the session: a reload of all of them, or one seat the register wrote.
    session_.MainWindow = this;
    seatsShown_ = session_.SeatsChanged.subscribe([this] {
        for (int i = 0; i < SeatTotal; ++i) ShowSeat(i);
    });
    seatShown_ = session_.SeatChanged.subscribe([this](int index) { ShowSeat(index); });
}

Form1::~Form1() {
    if (session_.MainWindow == this) session_.MainWindow = nullptr;
}

frmSekiHen& Form1::SekiHen() {
    if (!sekiHen_)
        sekiHen_ = std::make_unique<ui::FormRef<frmSekiHen>>([this] { return std::make_unique<frmSekiHen>(session_); });
    return sekiHen_->get();
}

bool Form1::SekiHenOpen() const { return sekiHen_ && sekiHen_->loaded(); }

// ---- start ----

void Form1::Form_Load() {
    session_.PresetHeight = session_.PresetWidth = 0;
    BandActive = false;
    DragSeat = -1;

    // The rota and duty-pattern files are made when one of them is missing.
    const std::string& folder = session_.folder();
    for (std::string_view name : records::ToubanFiles)
        records::ShowStoreReport(records::ToubanFileMake(records::FileIn(folder, name)));
    records::ShowStoreReport(records::KinmuFileMake(folder));

    ApplyLayout();
    LoadSeatCaptions();

    for (const SettingsButton& s : SettingsButtons)
        (this->*s.button).Enabled(static_cast<bool>(SettingsDialogShow[static_cast<int>(s.dialog)]));

    if (session_.InitialiseOffered) cmdAllClr.Visible(true);
}

void Form1::EnableKinmuButton() {
    cmdKinmu.Enabled(static_cast<bool>(SettingsDialogShow[static_cast<int>(SettingsDialog::KinMain)]));
}

// ---- the layout and the record ----

void Form1::ApplyLayout() {
    // A failed load keeps the window as it is.
    if (!records::ShowStoreReport(records::AlldataLoad(session_.store))) return;
    records::AlldataRecord& r = session_.store.record;
    if (r.ChartHeight > MaxCanvasSize) {
        r.ChartHeight = 5000;
        SaveSettings();
    }
    if (r.ChartWidth > MaxCanvasSize) {
        r.ChartWidth = 15000;
        SaveSettings();
    }

    // Setting a field to another text runs its change rule, which lays the window out again.
    Frame3.Height(std::max<double>(r.ChartHeight, 0));
    cmdTate.Text(text::NumberText(r.ChartHeight));
    Frame3.Width(std::max<double>(r.ChartWidth, 0));
    cmdYoko.Text(text::NumberText(r.ChartWidth));
    txtMax.Text(text::NumberText(r.SeatCount));

    for (int i = 0; i < SeatTotal; ++i) {
        double top = r.SeatTop[i], left = r.SeatLeft[i];
        double height = std::max<double>(r.SeatHeight[i], 0), width = std::max<double>(r.SeatWidth[i], 0);
        Label1[i].FontSize(8);
        Label1[i].Move(left + 50, top, width, height);
        Shape1[i].Move(left, top, width, height);
    }
}

void Form1::LoadSeatCaptions() {
    if (!session_.LoadSeatCaptions()) ShowReadFailure();
}

void Form1::ShowSeat(int index) {
    const SeatView& seat = session_.Seats[static_cast<std::size_t>(index)];
    Shape1[index].Visible(seat.Shown);
    Label1[index].Visible(seat.Shown);
    Label1[index].Caption(seat.Caption);
}

void Form1::SaveSettings() { records::ShowStoreReport(records::AlldataSave(session_.store)); }

void Form1::SaveLayout() {
    records::AlldataRecord& r = session_.store.record;
    // A field that does not hold a valid value keeps what is in use: the seat count of the record,
    // the canvas's current size (the last accepted value of its field).
    if (std::optional<std::int32_t> n = SeatCountIn(txtMax.Text())) r.SeatCount = *n;
    r.ChartHeight = static_cast<std::int32_t>(WholeTwips(Frame3.Height()));
    r.ChartWidth = static_cast<std::int32_t>(WholeTwips(Frame3.Width()));
    for (int i = 0; i < SeatTotal; ++i) {
        const ui::Shape& s = Shape1[i];
        r.SeatTop[i] = static_cast<std::int32_t>(WholeTwips(s.Top()));
        r.SeatLeft[i] = static_cast<std::int32_t>(WholeTwips(s.Left()));
        r.SeatHeight[i] = static_cast<std::int32_t>(WholeTwips(s.Height()));
        r.SeatWidth[i] = static_cast<std::int32_t>(WholeTwips(s.Width()));
    }
    SaveSettings();
}

void Form1::ClearLayoutSelection() {
    // The band selects shown seats only, so no hidden seat is left selected.
    selected_.fill(false);
    const int shown = records::SeatsShown(session_.store.record);
    for (int i = 0; i < shown; ++i) Shape1[i].FillColor(ui::vbWhite);
    sha1.Visible(false);
}

void Form1::SelectSeat(int index) {
    selected_[static_cast<std::size_t>(index)] = true;
    Shape1[index].FillColor(SelectedFill);
}

void Form1::PlaceSeat(int index, double top, double left) {
    Shape1[index].Move(left, top);
    Label1[index].Move(left + 50, top);
}

// ---- window layout and scrolling ----

void Form1::Form_Resize() {
    if (WindowState() == ui::vbMinimized) return;
    const double viewHeight = std::max(0.0, ScaleHeight() - BandTop - MarginBottom);
    const double viewWidth = std::max(0.0, ScaleWidth() - MarginLeft - MarginRight);
    Frame1.Move(MarginLeft, BandTop, viewWidth, viewHeight);

    Hscroll1.Move(MarginLeft, BandTop + viewHeight, viewWidth, BarThickness);
    std::int64_t hmax = WholeTwips(Frame3.Width() - viewWidth);
    if (hmax < 0) {
        Hscroll1.Visible(false);
        Hscroll1.Max(0);
    } else {
        Hscroll1.Visible(true);
        Hscroll1.Max(static_cast<int>(hmax));
    }

    VScroll1.Move(MarginLeft + viewWidth, BandTop, BarThickness, viewHeight);
    std::int64_t vmax = WholeTwips(Frame3.Height() - viewHeight);
    if (vmax < 0) {
        VScroll1.Visible(false);
        VScroll1.Max(0);
    } else {
        VScroll1.Visible(true);
        VScroll1.Max(static_cast<int>(vmax));
    }

    cmdKaiten.Move(MarginLeft + viewWidth, BandTop + viewHeight, BarThickness, BarThickness);
}

void Form1::Hscroll1_Change() { Frame3.Left(-Hscroll1.Value()); }

void Form1::VScroll1_Change() { Frame3.Top(-VScroll1.Value()); }

void Form1::cmdKaiten_Click() {
    CornerStep = static_cast<std::int16_t>(CornerStep + 1);
    if (CornerStep > 3) CornerStep = 0;
    switch (CornerStep) {
    case 1:   // bottom right
        Hscroll1.Value(Hscroll1.Max());
        VScroll1.Value(VScroll1.Max());
        break;
    case 2:   // bottom left
        Hscroll1.Value(0);
        VScroll1.Value(VScroll1.Max());
        break;
    case 3:   // top left
        Hscroll1.Value(0);
        VScroll1.Value(0);
        break;
    default:  // top right
        Hscroll1.Value(Hscroll1.Max());
        VScroll1.Value(0);
        break;
    }
}

// ---- dragging seats ----

std::int32_t Form1::MoveUnit() const { return MoveUnitIn(txtTani.Text()); }

void Form1::Label1_MouseDown(int index, int, int, double, double) {
    DragSeat = DragSeat < 0 ? static_cast<std::int16_t>(index) : std::int16_t{-1};
    // Pressing a selected seat keeps the selection, which then moves as a group.
    if (DragSeat == -1 || !IsSelected(DragSeat)) ClearLayoutSelection();
}

void Form1::Label1_MouseMove(int, int, int, double x, double y) {
    if (DragSeat < 0) return;
    const std::int64_t u = MoveUnit();
    const double canvasWidth = Frame3.Width(), canvasHeight = Frame3.Height();

    if (!IsSelected(DragSeat)) {
        const ui::Label& caption = Label1[DragSeat];
        if (std::optional<SeatPlace> p =
                DragSeatTo(DragSeat, caption.Left(), caption.Top(), x, y, u, canvasWidth, canvasHeight))
            PlaceSeat(p->index, p->top, p->left);
        return;
    }

    const int shown = records::SeatsShown(session_.store.record);
    std::vector<ui::Rect> captions;
    std::vector<bool> selected;
    for (int i = 0; i < SeatTotal; ++i) {
        captions.push_back(Label1[i].rect());
        selected.push_back(i < shown && IsSelected(i));
    }
    for (const SeatPlace& p : DragSelectionTo({captions, selected, TopmostSelected, LeftmostSelected}, x, y, u,
                                              canvasWidth, canvasHeight))
        PlaceSeat(p.index, p.top, p.left);
}

void Form1::Label1_MouseUp(int index, int button, int, double, double) {
    // While the size presets are open, the right button gives the seat the chosen size.
    const double height = session_.PresetHeight, width = session_.PresetWidth;
    if (button == ui::vbRightButton && height != 0) {
        Label1[index].Move(Label1[index].Left(), Label1[index].Top(), width, height);
        Shape1[index].Move(Shape1[index].Left(), Shape1[index].Top(), width, height);
    }
    DragSeat = -1;
}

void Form1::Label1_DblClick(int index) {
    // Turning a seat: height and width change places, the corner stays.
    const double height = static_cast<double>(WholeTwips(Shape1[index].Height()));
    const double width = static_cast<double>(WholeTwips(Shape1[index].Width()));
    Label1[index].Move(Label1[index].Left(), Label1[index].Top(), height, width);
    Shape1[index].Move(Shape1[index].Left(), Shape1[index].Top(), height, width);
}

// ---- the rubber band ----

void Form1::Frame3_MouseDown(int, int, double x, double y) {
    ClearLayoutSelection();
    BandActive = true;
    sha1.Move(x, y, 0, 0);
    BandAnchorY = static_cast<std::int32_t>(WholeTwips(y));
    BandAnchorX = static_cast<std::int32_t>(WholeTwips(x));
}

void Form1::Frame3_MouseMove(int, int, double x, double y) {
    if (!BandActive) return;
    const ui::Rect band = BandBetween(BandAnchorX, BandAnchorY, x, y);
    sha1.Move(band.Left, band.Top, band.Width, band.Height);
    sha1.Visible(true);
}

void Form1::Frame3_MouseUp(int, int, double, double) {
    BandActive = false;
    const int shown = records::SeatsShown(session_.store.record);
    std::vector<ui::Rect> boxes;
    for (int i = 0; i < shown; ++i) boxes.push_back(Shape1[i].rect());
    const BandSelection selection = SeatsInBand(boxes, sha1.rect());
    for (int i : selection.seats) SelectSeat(i);
    TopmostSelected = selection.topmost;
    LeftmostSelected = selection.leftmost;
    sha1.Visible(false);
}

// ---- fields ----

void Form1::CanvasSizeChanged(ui::TextBox& field, bool height) {
    // A size that rounds to no twips at all would be stored as a canvas of 0 by 保存.
    const double n = text::Val(field.Text());
    if (!(text::RoundHalfEven(n) > 0)) return;
    if (n > MaxCanvasSize) {
        ui::MsgBox("サイズが大きすぎます\r\n１～３５０００までにして下さい", ui::vbOKOnly | ui::vbExclamation, "指定エラー");
        field.Text(text::NumberText(height ? Frame3.Height() : Frame3.Width()));
        return;
    }
    if (height)
        Frame3.Height(n);
    else
        Frame3.Width(n);
    Form_Resize();
}

void Form1::cmdTate_Change() { CanvasSizeChanged(cmdTate, true); }

void Form1::cmdYoko_Change() { CanvasSizeChanged(cmdYoko, false); }

void Form1::txtTani_Change() {
    if (text::Val(txtTani.Text()) > 0) Form_Resize();
}

void Form1::txtMax_Change() {
    ClearLayoutSelection();
    if (std::optional<std::int32_t> n = SeatCountIn(txtMax.Text())) {
        session_.store.record.SeatCount = *n;
        LoadSeatCaptions();
    }
}

void Form1::txtMax_LostFocus() {
    if (SeatCountIn(txtMax.Text())) return;
    ui::MsgBox("座席数は１～３００席に設定して下さい\r\n仮に３００席に設定します", ui::vbOKOnly | ui::vbExclamation,
               "設定エラー");
    txtMax.Text("300");
}

// ---- buttons ----

void Form1::cmdSave_Click() {
    ClearLayoutSelection();
    SaveLayout();
    Form_Resize();
}

void Form1::cmdCancel_Click() {
    ClearLayoutSelection();
    DragSeat = -1;
    ApplyLayout();
    ClearLayoutSelection();
}

void Form1::cmdEnd_Click() {
    ClearLayoutSelection();
    ui::Unload(*this);
}

void Form1::cmdHelp_Click() {
    ClearLayoutSelection();
    session_.ShowHelp(*this, "共通サーバ設定　座席座標設定");
}

void Form1::cmdName_Click() {
    ClearLayoutSelection();
    {
        frm2 dialog(session_);
        dialog.Show(ui::vbModal, this);
    }
    LoadSeatCaptions();
}

void Form1::cmdSekiHen_Click() {
    ClearLayoutSelection();
    // Open already: only brought forward, keeping its choice.
    SekiHen().Show(ui::vbModeless, this);
}

void Form1::cmdUp_Click() {
    ClearLayoutSelection();
    frmVerUp dialog(session_);
    dialog.Show(ui::vbModal, this);
}

void Form1::OpenSettingsDialog(SettingsDialog which) {
    const int i = static_cast<int>(which);
    const std::function<void()>& show = SettingsDialogShow[i];
    if (!show) return;
    switch (which) {
    case SettingsDialog::Kihon:
        // The general settings are written whenever the dialog closes.
        show();
        SaveSettings();
        EnableKinmuButton();
        break;
    case SettingsDialog::KinMain:
        show();
        SaveSettings();
        break;
    case SettingsDialog::WebMain:
        // Modeless: its 保存 sets NoticeChanged, and the next activation of this window writes.
        session_.NoticeChanged = false;
        show();
        break;
    default:
        // Written only when the dialog's 保存 changed the record. The loan register's dialog is
        // given Kanri.tmp of the program folder by its show procedure.
        session_.DialogChanged[static_cast<std::size_t>(i)] = false;
        show();
        if (session_.DialogChanged[static_cast<std::size_t>(i)]) SaveSettings();
        break;
    }
}

void Form1::SettingsButton_Click(SettingsDialog which) {
    ClearLayoutSelection();
    OpenSettingsDialog(which);
}

void Form1::Form_Activate() {
    if (!session_.NoticeChanged) return;
    session_.NoticeChanged = false;
    SaveSettings();
}

void Form1::cmdALLClr_Click() {
    ClearLayoutSelection();
    const int style = ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion;
    if (ui::MsgBox("全てのデータをクリアしますか？\r\n\r\nバックアップは取りましたね？", style, "確認") != ui::vbYes) return;
    if (ui::MsgBox("ほんとに良いですか？", style, "確認") != ui::vbYes) return;
    const records::StoreReport report = records::InitialiseAllData(session_.store, core::clock());
    // The layout of the new record, as 取消 shows it, with the captions of the new seat file; then
    // what the rebuild has to tell.
    DragSeat = -1;
    ApplyLayout();
    ClearLayoutSelection();
    LoadSeatCaptions();
    records::ShowStoreReport(report);
}

// ---- the end ----

void Form1::Form_Unload(int& cancel) {
    // Nothing is saved here: the question reminds the administrator of 保存.
    if (ui::MsgBox("保存しましたか？", ui::vbYesNo | ui::vbQuestion, "終了確認") == ui::vbNo) {
        cancel = 1;
        return;
    }
    ui::End();
}

}  // namespace admin
