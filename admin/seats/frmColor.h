#pragma once
// 座席色設定: the colour of each of the ten statuses and of the unset state, the names of the ten
// statuses (a blank name takes a status out of use) and the five flags per status that rule how the
// board sets, resets and questions it, with a small legend of the named statuses in their colours.
#include <array>

#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

// The statuses (status index 0 to 9); index 10 of the colours is the unset state.
inline constexpr int StatusCount = 10;

// The colours デフォルトの色に戻す restores, 0x00BBGGRR by status index, the unset state last.
inline constexpr std::array<std::int32_t, StatusCount + 1> DefaultStatusColours = {
    0x00FFFF, 0xC0C0C0, 0x0000FF, 0xFF00FF, 0x00FF00, 0xFFFF00, 0x808040, 0xFF8080, 0x408080, 0x0080FF, 0xFFFFFF};

// The legend's layout: ten slots in two columns of rows 240 twips apart, each 795 wide; the named
// statuses take the slots in index order, the unnamed ones are hidden; the last one shown, when it
// stands alone in the left column, spans both columns (1575).
struct LegendPlace {
    bool shown = false;
    double top = 0, left = 0, width = 795;
};
std::array<LegendPlace, StatusCount> LegendLayout(const std::array<bool, StatusCount>& named);

class frmColor : public ui::Form {
public:
    explicit frmColor(AdminSession& session);

    ui::Label lblTitle{this, "lblTitle"};
    ui::Frame Frame1{this, "Frame1"};                                // 色設定
    ui::ControlArray<ui::CommandButton> cmdColor{&Frame1, "cmdColor"};
    ui::Label lblColorHint{&Frame1, "lblColorHint"};
    ui::Frame Frame2{this, "Frame2"};                                // 名前設定
    ui::ControlArray<ui::TextBox> txtColor{&Frame2, "txtColor"};
    ui::Label lblNameHint{&Frame2, "lblNameHint"};
    ui::Frame Frame3{this, "Frame3"};                                // 初期化設定
    ui::ControlArray<ui::CheckBox> chkColor{&Frame3, "chkColor"};
    ui::Label lblResetHint{&Frame3, "lblResetHint"};
    ui::Frame Frame4{this, "Frame4"};                                // 帰宅にしますか？の表示
    ui::ControlArray<ui::CheckBox> chkKitaku{&Frame4, "chkKitaku"};
    ui::Label lblAskHint{&Frame4, "lblAskHint"};
    ui::Frame Frame5{this, "Frame5"};                                // 時刻の強制設定
    ui::ControlArray<ui::CheckBox> chkFuki{&Frame5, "chkFuki"};
    ui::Label lblTimeHint{&Frame5, "lblTimeHint"};
    ui::Frame Frame6{this, "Frame6"};                                // 期間の強制設定
    ui::ControlArray<ui::CheckBox> chkKikan{&Frame6, "chkKikan"};
    ui::Label lblPeriodHint{&Frame6, "lblPeriodHint"};
    ui::Frame Frame7{this, "Frame7"};                                // 設定ボタンを表示する
    ui::ControlArray<ui::CheckBox> chkSetbtn{&Frame7, "chkSetbtn"};
    ui::Label lblSetHint{&Frame7, "lblSetHint"};
    ui::Frame Frame8{this, "Frame8"};                                // 表示イメージ
    ui::Frame picImage{&Frame8, "picImage"};
    ui::ControlArray<ui::Label> Label4{&picImage, "Label4"};
    ui::Label lblImageHint{&Frame8, "lblImageHint"};

    ui::CommandButton cmdDefoult{this, "cmdDefoult"};   // デフォルトの色に戻す
    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    // Fills the window from the record.
    void ColorShow();
    // Names to the captions, colours to the legend, then the legend's layout.
    void ColorPreview();

private:
    void Form_Load();
    void cmdColor_Click(int index);
    void cmdDefoult_Click();
    void txtColor_Change(int index);
    void txtColor_Click(int index);
    void chkFuki_Click(int index);
    void chkKikan_Click(int index);
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdEnd_Click();
    void cmdHelp_Click();
    // The set-button rule of status i: its force-time and force-period boxes work only while the
    // set button is shown.
    void SetButtonRule(int index);
    void ShowColour(int index, std::int32_t colour);

    // False while ColorShow fills the names, so they do not redraw the legend one by one.
    bool filled_ = false;
    std::array<std::int32_t, StatusCount + 1> colours_{};
    AdminSession& session_;
};

}  // namespace admin
