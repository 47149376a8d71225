#pragma once
// 連絡事項: the notice window as the board shows it, beside the notice settings dialog, which stands
// for the board's main window. The administrator sizes it by example; it shows renraku.htm of the
// server folder and goes back, forward and refreshes the page by its menus.
#include <optional>

#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

// The box of the notice window beside a window box (top T, left L, height H, width W), by the side
// of the settings record: 0 right (T, L + W, H, `width`), 1 left (T, L - `width`, H, `width`), 2 top
// (T - `height`, L, `height`, W), 3 bottom (T + H, L, `height`, W). nullopt for any other side.
std::optional<ui::Rect> NoticeBoxBeside(const ui::Rect& window, int side, double height, double width);

class frmWeb : public ui::Form {
public:
    // The preview beside `dialog`. `closing` is the dialog's flag that it closes the preview itself;
    // otherwise closing the preview closes the dialog too.
    frmWeb(AdminSession& session, ui::Form& dialog, bool& closing);

    ui::Menu mnuBack{this, "mnuBack"};         // 戻る
    ui::Menu mnuFoward{this, "mnuFoward"};     // 進む
    ui::Menu mnuRefresh{this, "mnuRefresh"};   // 更新
    ui::WebBrowser WebBrowser1{this, "WebBrowser1"};

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& cancel);

    AdminSession& session_;
    ui::Form& dialog_;
    bool& closing_;
};

}  // namespace admin
