/*
 * Rebuilds the duty panels: for each rota 1 to 6 in use it looks for the rota's file in the
 * ServerFolder, reads the record of the current roster month and adds a panel with the title and,
 * through DutyNameOf, today's name. A missing file ends the refresh with a message, an unreachable
 * folder flags a read error, and a failed read leaves the title alone.
 */
#include "board/chart/DutyLists.h"

#include "board/BoardFeatures.h"
#include "board/startup/StartChecks.h"
#include "platform/os/errors.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/presence/BoardDay.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

// Year and month as one count of months.
int MonthCount(double date) { return text::Year(date) * 12 + text::Month(date) - 1; }

}  // namespace

std::optional<std::string> DutyNameOf(const records::ToubanRecord& rota, int dayNumber, double now) {
    if (dayNumber < 1 || dayNumber > 31) return std::nullopt;
    const std::string name = rota.DutyName[dayNumber].stored();
    // A name starting with two blanks counts as no entry.
    if (name.empty() || text::Left(name, 2) == "  ") return std::nullopt;
    // The two records serve every second roster month: an entry set before the month before the
    // board day's belongs to an earlier use of the record.
    const int current = MonthCount(presence::BoardDayTime(now));
    const int set = MonthCount(rota.DutySetDate[dayNumber]);
    if (set != current && set != current - 1) return std::nullopt;
    return text::Trim(name);
}

core::MessageBoxRequest MissingRotaFileRequest(std::string_view exeName, std::string_view serverFolder,
                                               std::string_view fileName) {
    core::MessageBoxRequest r;
    r.prompt = MessageLines({"サーバの共通ファイルがありません", std::string(serverFolder) + std::string(fileName), "",
                             "管理者の方は、Dunmere.exeを起動して下さい"});
    r.style = core::vbOKOnly | core::vbCritical;
    r.title = RefusalTitle(exeName);
    return r;
}

DutyRefresh RefreshDutyLists(const BoardSession& session, double now) {
    DutyRefresh result;
    // The roster month and day follow RosterStartDay, and the month selects the record number.
    const records::RosterMonthDay today = records::RosterMonthOf(now, session.settings.RosterStartDay);
    const int recordNo = records::ToubanRecordOf(today.month);
    const std::string folder = session.FromClientFolder(session.ServerFolder);
    for (int k = 1; k <= 6; ++k) {
        if (!DutyListShown(session.settings, k)) continue;
        const std::string_view file = records::ToubanFiles[k - 1];
        const client::FilePresence presence = client::LookForFile(folder, file);
        // Panels already built stay in the result; the rotas after this one are not looked at.
        if (presence == client::FilePresence::Missing) {
            result.missingFile = MissingRotaFileRequest(session.ExeName, session.ServerFolder, file);
            return result;
        }
        DutyPanel panel;
        panel.rota = k;
        panel.lines.push_back(DutyListTitle(session.settings, k));
        // The panel is still added, showing its title only, and the loop goes on.
        if (presence == client::FilePresence::Unreachable) {
            result.readError = true;
        } else {
            try {
                const auto rota = records::ReadRecordOf<records::ToubanRecord>(session.ServerFile(file), recordNo);
                if (std::optional<std::string> name = DutyNameOf(rota, today.dayNumber, now)) panel.lines.push_back(*name);
            } catch (const os::IoError&) {
                // The panel shows its title alone.
            }
        }
        result.panels.push_back(std::move(panel));
    }
    return result;
}

}  // namespace board
