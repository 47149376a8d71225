#pragma once
// The administrator program's main window: the seat-layout editor and the hub that opens the
// seat register, the forced version-up, the size presets and the settings dialogs. It shows the
// seats as the session holds them and follows the session's seat notifications.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "admin/AdminSession.h"
#include "platform/core/notification.h"
#include "platform/ui/ui.h"

namespace admin {

class frmSekiHen;

class Form1 : public ui::Form {
public:
    explicit Form1(AdminSession& session);
    ~Form1() override;

    // ---- fields above the canvas ----
    ui::ControlArray<ui::Label> KOTEI{this, "KOTEI"};   // 0 縦サイズ, 1 横サイズ, 2 移動単位, 3 座席数
    ui::TextBox cmdTate{this, "cmdTate"};               // canvas height
    ui::TextBox cmdYoko{this, "cmdYoko"};               // canvas width
    ui::TextBox txtTani{this, "txtTani"};               // move unit
    ui::TextBox txtMax{this, "txtMax"};                 // seat count
    ui::Label Label2{this, "Label2"};                   // "座席はドラッグして移動する。"
    ui::Label Label3{this, "Label3"};                   // "ダブルクリックで座席向き変更"

    // ---- buttons ----
    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};
    ui::CommandButton cmdName{this, "cmdName"};
    ui::CommandButton cmdSekiHen{this, "cmdSekiHen"};
    ui::CommandButton cmdUp{this, "cmdUp"};
    ui::CommandButton cmdOption{this, "cmdOption"};
    ui::CommandButton cmdKinmu{this, "cmdKinmu"};
    ui::CommandButton cmdKanri{this, "cmdKanri"};
    ui::CommandButton cmdMemo{this, "cmdMemo"};
    ui::CommandButton cmdSc{this, "cmdSc"};
    ui::CommandButton cmdKaigi{this, "cmdKaigi"};
    ui::CommandButton cmdServer{this, "cmdServer"};
    ui::CommandButton cmdColor{this, "cmdColor"};
    ui::CommandButton cmdHoan{this, "cmdHoan"};
    ui::CommandButton cmdRen{this, "cmdRen"};
    ui::CommandButton cmdAllClr{this, "cmdAllClr"};

    // ---- the viewport, the canvas in it, the seats and the band on the canvas ----
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame3{&Frame1, "Frame3"};
    ui::ControlArray<ui::Shape> Shape1{&Frame3, "Shape1"};   // seat boxes, index = seat number - 1
    ui::ControlArray<ui::Label> Label1{&Frame3, "Label1"};   // seat captions, over the boxes
    ui::Shape sha1{&Frame3, "sha1"};                         // the rubber band
    ui::HScrollBar Hscroll1{this, "Hscroll1"};
    ui::VScrollBar VScroll1{this, "VScroll1"};
    ui::CommandButton cmdKaiten{this, "cmdKaiten"};          // the corner button

    // ---- editor state ----
    // The fill of a selected seat's box; the selection itself is held apart (IsSelected).
    static constexpr ui::Color SelectedFill = 0xFFFF80;
    std::int16_t DragSeat = -1;
    bool BandActive = false;
    std::int32_t BandAnchorX = 0, BandAnchorY = 0;
    std::int32_t TopmostSelected = -1, LeftmostSelected = -1;
    std::int16_t CornerStep = 0;

    // How each settings dialog is shown (modal, except the notice page); the dialog sets the
    // session's DialogChanged flag (NoticeChanged for the notice page) when its 保存 changed the
    // record. A dialog that is not part of the program has none, and its button stays disabled.
    std::array<std::function<void()>, SettingsDialogCount> SettingsDialogShow;

    // ---- procedures ----
    // Clears the selection: the boxes of seats 1 to SeatCount are filled white; hides the band.
    void ClearLayoutSelection();
    // Whether seat `index` belongs to the band's selection.
    bool IsSelected(int index) const { return selected_[static_cast<std::size_t>(index)]; }
    // Has the session load the seats from Zaseki.tmp (they are then shown as it holds them);
    // reports a failed read.
    void LoadSeatCaptions();
    // Loads the settings record and puts canvas size, fields and seat geometry on the screen.
    void ApplyLayout();
    // Copies fields and geometry into the settings record and writes it.
    void SaveLayout();
    // Enables the 勤務表関連 button when its dialog is part of the program.
    void EnableKinmuButton();
    // Opens a settings dialog and writes the record afterwards as that dialog's rule says.
    void OpenSettingsDialog(SettingsDialog which);
    // The size-preset window (created on first use).
    frmSekiHen& SekiHen();
    bool SekiHenOpen() const;

    AdminSession& session() { return session_; }

private:
    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void Form_Unload(int& cancel);
    void Frame3_MouseDown(int button, int shift, double x, double y);
    void Frame3_MouseMove(int button, int shift, double x, double y);
    void Frame3_MouseUp(int button, int shift, double x, double y);
    void Label1_MouseDown(int index, int button, int shift, double x, double y);
    void Label1_MouseMove(int index, int button, int shift, double x, double y);
    void Label1_MouseUp(int index, int button, int shift, double x, double y);
    void Label1_DblClick(int index);
    void Hscroll1_Change();
    void VScroll1_Change();
    void cmdKaiten_Click();
    void cmdTate_Change();
    void cmdYoko_Change();
    void txtTani_Change();
    void txtMax_Change();
    void txtMax_LostFocus();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdEnd_Click();
    void cmdHelp_Click();
    void cmdName_Click();
    void cmdSekiHen_Click();
    void cmdUp_Click();
    // The Click of every settings button (cmdOption ... cmdRen): its dialog.
    void SettingsButton_Click(SettingsDialog which);
    void cmdALLClr_Click();

    // The canvas size field's change rule (height or width).
    void CanvasSizeChanged(ui::TextBox& field, bool height);
    // The move unit of a drag step.
    std::int32_t MoveUnit() const;
    // Adds seat `index` to the selection and fills its box.
    void SelectSeat(int index);
    void PlaceSeat(int index, double top, double left);
    // Shows seat `index` as the session holds it (shown or hidden, its caption).
    void ShowSeat(int index);
    // Writes the settings record, reporting a failure.
    void SaveSettings();

    AdminSession& session_;
    std::array<bool, SeatTotal> selected_{};
    std::unique_ptr<ui::FormRef<frmSekiHen>> sekiHen_;
    // Last, so they end first: no notification reaches a window being destroyed.
    core::Subscription seatsShown_, seatShown_;
};

}  // namespace admin
