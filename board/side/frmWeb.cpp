#include "board/side/frmWeb.h"

#include <chrono>
#include <thread>

#include "board/FormBox.h"
#include "board/side/SideWindowGeometry.h"
#include "platform/core/clock.h"
#include "platform/text/strings.h"
#include "platform/ui/services.h"
#include "platform/ui/web.h"
#include "shared/client/PersonalSettings.h"

namespace board {

namespace {

constexpr double DesignWidth = 2115, DesignHeight = 3195;

}  // namespace

frmWeb::frmWeb(BoardSession& session) : ui::Form("frmWeb"), session_(session) {
    Caption("連絡事項");
    BorderStyle(ui::vbSizable);
    FontName("ＭＳ ゴシック");
    FontSize(9);
    Move(Left(), Top(), DesignWidth, DesignHeight);
    WebBrowser1.Move(0, 0, DesignWidth - 100, DesignHeight - 700);
    mnuBack.Caption("戻る");
    mnuFoward.Caption("進む");
    mnuRefresh.Caption("更新");

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    mnuBack.Click = [this] { mnuBack_Click(); };
    mnuFoward.Click = [this] { mnuFoward_Click(); };
    mnuRefresh.Click = [this] { mnuRefresh_Click(); };
}

bool frmWeb::ShowDocked(const ui::Form& board) {
    if (loaded()) ui::Unload(*this);
    NoticeWindowReady = false;
    boardIcon_ = board.Icon();
    boardBox_ = FormBoxOf(board.rect());
    ui::Load(*this);
    Show(ui::vbModeless);
    // A window that never reports (its load broke off, or it was closed) does not hold up the
    // board for longer than the wait.
    const std::int64_t start = core::clock().TickMs();
    while (!NoticeWindowReady && loaded() && core::clock().TickMs() - start < NoticeWaitMs) {
        ui::DoEvents();
        if (!NoticeWindowReady) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return NoticeWindowReady;
}

void frmWeb::Form_Load() {
    if (!boardIcon_.empty()) Icon(boardIcon_);

    // Docked on the side the settings record names, inside the work area; any other side leaves
    // the window where the system put it.
    const records::AlldataRecord& s = session_.settings;
    if (boardBox_)
        if (std::optional<client::WindowBox> box = NoticeWindowBox(*boardBox_, s.NoticeSide, s.NoticeHeight,
                                                                   s.NoticeWidth, FormBoxOf(ui::Screen::WorkArea())))
            Move(box->left, box->top, box->width, box->height);

    // A web address as it stands, a file from the board's folder; the web view refuses anything else.
    const std::string address = text::Trim(s.NoticeAddress.stored());
    if (!address.empty())
        static_cast<void>(   // a refused address leaves the view empty
            WebBrowser1.Navigate(ui::ClassifyAddress(address).kind == ui::WebTarget::Kind::Web
                                     ? address
                                     : session_.FromClientFolder(address)));

    NoticeWindowReady = true;
}

void frmWeb::Form_Resize() {
    if (!NoticeWindowReady) return;
    const NoticeBrowserSize size = NoticeBrowserSizeOf(Height(), Width());
    WebBrowser1.Move(0, 0, size.width.value_or(WebBrowser1.Width()), size.height.value_or(WebBrowser1.Height()));
}

// The commands the web view cannot carry out (no page before or after) do nothing.
void frmWeb::mnuBack_Click() { static_cast<void>(WebBrowser1.GoBack()); }
void frmWeb::mnuFoward_Click() { static_cast<void>(WebBrowser1.GoForward()); }
void frmWeb::mnuRefresh_Click() { static_cast<void>(WebBrowser1.Refresh()); }

}  // namespace board
