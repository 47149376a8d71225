#include "admin/settings/frmWeb.h"

#include "shared/helpers/ui/windows.h"
#include "shared/records/recordfiles.h"

namespace admin {

std::optional<ui::Rect> NoticeBoxBeside(const ui::Rect& window, int side, double height, double width) {
    const double T = window.Top, L = window.Left, H = window.Height, W = window.Width;
    switch (side) {
    case 0: return ui::Rect{L + W, T, width, H};
    case 1: return ui::Rect{L - width, T, width, H};
    case 2: return ui::Rect{L, T - height, W, height};
    case 3: return ui::Rect{L, T + H, W, height};
    default: return std::nullopt;
    }
}

frmWeb::frmWeb(AdminSession& session, ui::Form& dialog, bool& closing)
    : ui::Form("frmWeb"), session_(session), dialog_(dialog), closing_(closing) {
    Caption("連絡事項");
    ShowInTaskbar(false);
    Move(0, 0, 3000, 3000);
    mnuBack.Caption("戻る");
    mnuFoward.Caption("進む");
    mnuRefresh.Caption("更新");

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    mnuBack.Click = [this] { static_cast<void>(WebBrowser1.GoBack()); };   // no page before: the view keeps its page
    mnuFoward.Click = [this] { static_cast<void>(WebBrowser1.GoForward()); };   // no page after: the same
    mnuRefresh.Click = [this] { static_cast<void>(WebBrowser1.Refresh()); };   // a page gone keeps the view as it is
}

void frmWeb::Form_Load() {
    Icon(dialog_.Icon());
    const records::AlldataRecord& r = session_.store.record;
    if (std::optional<ui::Rect> box = NoticeBoxBeside(dialog_.rect(), r.NoticeSide, r.NoticeHeight, r.NoticeWidth))
        Move(box->Left, box->Top, box->Width, box->Height);
    if (session_.MainWindow) helpers::OyaWindowSet(*session_.MainWindow, *this);
    // A page that cannot be opened leaves the view empty.
    static_cast<void>(WebBrowser1.Navigate(records::FileIn(session_.folder(), "renraku.htm")));   // refused: left empty
}

void frmWeb::Form_Resize() {
    // The page fills the window from its top-left corner, less the room of the menu bar and the
    // window's edges; a window too small for that leaves the view as it is.
    const double height = Height() - 700, width = Width() - 100;
    if (height < 0 || width < 0) return;
    WebBrowser1.Move(0, 0, width, height);
}

void frmWeb::Form_Unload(int&) {
    // Closed by its own close box: the dialog it stands beside closes as well.
    if (!closing_) {
        if (session_.MainWindow && session_.MainWindow->Visible()) session_.MainWindow->Show();
        ui::Unload(dialog_);
    }
    closing_ = false;
}

}  // namespace admin
