#pragma once
// The board's refresh: the seat chart from Zaseki.tmp and the duty lists, run by the button
// 情報更新, by the automatic refresh every 1, 3 or 5 minutes and after the board's own changes. A
// refresh returns what the board window shows: the seats that changed, the duty panels, a read
// error (the box 読み込みエラー, never two at once) or the end of the board for a missing rota file.
#include <array>
#include <optional>
#include <string_view>

#include "board/BoardSession.h"
#include "board/chart/DutyLists.h"
#include "board/chart/SeatChart.h"
#include "board/chart/SeatSelection.h"
#include "board/side/PlanNoticePanels.h"
#include "platform/core/msgbox.h"
#include "shared/client/PersonalSettings.h"
#include "shared/records/messages.h"

namespace board {

// ---- automatic refresh ----

// The items of the menu 自動更新設定 ([CHK01D]) and the minutes between their refreshes.
inline constexpr std::array<std::string_view, 4> AutoRefreshItems = {"手動更新", "１分更新", "３分更新", "５分更新"};
inline constexpr std::array<int, 4> AutoRefreshMinutes = {0, 1, 3, 5};
inline constexpr int AutoRefreshTickMs = 60000;
// The refresh button's caption while the automatic refresh is off and on.
inline constexpr std::string_view RefreshCaption = "情報更新";
inline constexpr std::string_view AutoRefreshCaption = "自動更新中";

// The automatic refresh: a tick every minute (Timer2), counted towards the chosen period. Ticks
// that fall while a status entry is open are not counted.
class AutoRefresh {
public:
    // mAKset_Click: chooses item 0 (manual) to 3, restarts the count and stores the item in
    // [CHK01D]. False for an index that names no item (nothing changes).
    [[nodiscard]] bool Choose(int item, client::PersonalSettings& personal);
    int item() const { return item_; }
    bool on() const { return item_ != 0; }
    // The timer runs while an automatic item is chosen; "個人情報" is disabled meanwhile.
    bool timerEnabled() const { return on(); }
    std::string_view buttonCaption() const { return on() ? AutoRefreshCaption : RefreshCaption; }
    // Timer2_Timer: true when this tick refreshes the board (the refresh button's action): every
    // tick for "１分更新", the third for "３分更新", the fifth for "５分更新".
    bool Tick(bool statusEntryOpen);

private:
    int item_ = 0;
    int ticks_ = 0;
};

// ---- the refresh ----

struct [[nodiscard]] BoardRefreshResult {
    ChartRefresh chart;
    DutyRefresh duty;
    // The box 読み込みエラー is due: the seat file could not be read, or the ServerFolder could not
    // be read to look for a rota file.
    bool readError() const { return chart.outcome == ChartRefresh::Outcome::ReadError || duty.readError; }
    // A rota file is missing: show this message, then unload the board window the normal way (which
    // writes the personal settings) and end the program.
    const std::optional<core::MessageBoxRequest>& endBoard() const { return duty.missingFile; }
};

// RefreshBoard: allows the hover tip again, refreshes the seat chart from the ServerFolder's
// Zaseki.tmp and the duty lists, for the time `now`.
BoardRefreshResult RefreshBoard(const BoardSession& session, SeatChart& chart, SeatSelection& selection, double now);

// The refresh button's action (kosinbtm_Click): no current seat (the window empties the status
// text boxes and the plan list), RefreshBoard, no selection, the notices read again. The window
// rebuilds the memo list last.
struct [[nodiscard]] RefreshButtonResult {
    BoardRefreshResult board;
    Notices notices;
};
RefreshButtonResult RefreshButtonAction(const BoardSession& session, SeatChart& chart, SeatSelection& selection,
                                        double now);

}  // namespace board
