#pragma once
// The size presets 座席外観変更: while this window is open, releasing the right mouse button on a
// seat of the layout editor gives that seat the height and width chosen here. The choice is the
// session's PresetHeight and PresetWidth, 0 again when the window closes.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmSekiHen : public ui::Form {
public:
    explicit frmSekiHen(AdminSession& session);

    ui::Label Label1{this, "Label1"};   // "座席の外観（形）を変更します。"
    ui::Label Label2{this, "Label2"};   // "①右記から変更するサイズを選択します。"
    ui::Label Label3{this, "Label3"};   // "②変更する座席を　　　　　 します。"
    ui::Label Label4{this, "Label4"};   // "右クリック", over the gap of Label3
    ui::Label Label5{this, "Label5"};   // "＊この画面が出ている間のみ右クリック　"
    ui::Label Label6{this, "Label6"};   // "　で外観変更が可能です。"
    ui::Label Label7{this, "Label7"};   // "＊100% が標準サイズです。"
    ui::Frame Frame1{this, "Frame1"};   // "長さサイズ"
    ui::Frame Frame2{this, "Frame2"};   // "横幅サイズ"
    // Each button's index is its size in twips.
    ui::ControlArray<ui::OptionButton> optTate{&Frame1, "optTate"};
    ui::ControlArray<ui::OptionButton> optYoko{&Frame2, "optYoko"};

private:
    void Form_Load();
    void Form_Unload(int& cancel);
    void optTate_Click(int index);
    void optYoko_Click(int index);

    AdminSession& session_;
};

}  // namespace admin
