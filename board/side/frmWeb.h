#pragma once
// The docked notice window: shows the workplace's notice page (the settings record's
// NoticeAddress) in a web view beside the board window, on the side and at the size the settings
// record names, kept inside the desktop's work area. Its menu bar goes back, forward and reloads.
#include <cstdint>
#include <optional>
#include <string>

#include "board/BoardSession.h"
#include "platform/ui/ui.h"
#include "shared/client/PersonalSettings.h"

namespace board {

// How long the board waits for the notice window to report its load, in milliseconds.
inline constexpr std::int64_t NoticeWaitMs = 5000;

class frmWeb : public ui::Form {
public:
    explicit frmWeb(BoardSession& session);

    ui::WebBrowser WebBrowser1{this, "WebBrowser1"};
    ui::Menu mnuBack{this, "mnuBack"};
    ui::Menu mnuFoward{this, "mnuFoward"};
    ui::Menu mnuRefresh{this, "mnuRefresh"};

    // False while the window loads; its load sets it as its last step. The web view is laid out
    // only once it is set.
    bool NoticeWindowReady = false;

    // ShowNoticePage's show, once the board has found a notice page to show: closes the window
    // when it is open, loads it beside the board window (taking its icon) and shows it modeless,
    // then lets events run until the window reports its load, for at most NoticeWaitMs. True when
    // the report came.
    [[nodiscard]] bool ShowDocked(const ui::Form& board);

private:
    void Form_Load();
    void Form_Resize();
    void mnuBack_Click();
    void mnuFoward_Click();
    void mnuRefresh_Click();

    BoardSession& session_;
    std::string boardIcon_;
    std::optional<client::WindowBox> boardBox_;
};

}  // namespace board
