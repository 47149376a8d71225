#pragma once
// The security-duty panels: for each rota in use, its title and the person on duty today, read from
// Touban.tmp, Touban2.tmp .. Touban6.tmp in the ServerFolder. Each refresh rebuilds the panels of
// the rotas in use; a rota file missing from a reachable ServerFolder is a broken installation that
// ends the board.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardSession.h"
#include "platform/core/msgbox.h"
#include "shared/records/roster.h"

namespace board {

// The tip text of every duty panel.
inline constexpr std::string_view DutyPanelTip = "ダブルクリックで設定画面を表示します。";

// The name on duty on day `dayNumber` of the rota record, trimmed, or nothing: a day number outside
// 1 to 31, a name beginning with two blanks (or empty), or an entry set neither in the calendar
// month of now − 6 hours nor in the month before (year and month compared), which is a leftover of
// the record's use two or more months ago.
std::optional<std::string> DutyNameOf(const records::ToubanRecord& rota, int dayNumber, double now);

// One panel after a refresh: item 0 the title (trimmed, empty when blank), item 1 today's name when
// there is one.
struct DutyPanel {
    int rota = 0;                    // 1 to 6 (the panel lstToban(rota − 1))
    std::vector<std::string> lines;
};

struct [[nodiscard]] DutyRefresh {
    std::vector<DutyPanel> panels;   // the rotas in use refreshed, in order
    // A rota file could not be looked for because the ServerFolder cannot be read: 読み込みエラー.
    // Its panel shows the title alone and the later rotas are refreshed as usual.
    bool readError = false;
    // A rota file is missing from the ServerFolder: the message to show before the board ends
    // through its normal unload; the rotas after it are not refreshed.
    std::optional<core::MessageBoxRequest> missingFile;
};

// The message for a rota file missing from the ServerFolder.
core::MessageBoxRequest MissingRotaFileRequest(std::string_view exeName, std::string_view serverFolder,
                                               std::string_view fileName);

// RefreshDutyLists: rebuilds the panels of the rotas in use for the time `now`. The day comes from
// the calendar date of `now` (no six-hour shift); only the stale test looks six hours back. A rota
// file that exists but cannot be read shows its title alone.
DutyRefresh RefreshDutyLists(const BoardSession& session, double now);

}  // namespace board
