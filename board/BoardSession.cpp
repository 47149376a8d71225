#include "board/BoardSession.h"

#include "board/BoardAlldata.h"
#include "board/chart/ChartLayout.h"
#include "board/startup/StartChecks.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/PathFile.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/keylines.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"

namespace board {

BoardSession::BoardSession(std::string clientFolder, std::string commandLine, std::string exeName)
    : ClientFolder(std::move(clientFolder)),
      CommandLine(std::move(commandLine)),
      ExeName(std::move(exeName)),
      SecondaryBoardPath(SecondaryBoardPathOf(PathSwitchValue(CommandLine), ClientFolder)) {}

void BoardSession::ResetWindowState() {
    StartupDone = 0;
    ListViewMode = -1;
    MemoListShownAtStart = 0;
    PlanListInUse = 0;
    SilentGoHomeAtShutdown = 0;
}

std::string BoardSession::ClientFile(std::string_view name) const { return records::FileIn(ClientFolder, name); }

std::string BoardSession::FromClientFolder(std::string_view path) const {
    return client::FromProgramFolder(ClientFolder, path);
}

std::string BoardSession::ServerFile(std::string_view name) const {
    return records::FileIn(FromClientFolder(ServerFolder), name);
}

bool BoardSession::ProgramPresent(std::string_view exeName) const { return os::FileExists(ClientFile(exeName)); }

void BoardSession::ReadPersonalSettings(const client::WindowBox& boardBox) {
    client::SetPersonalDefaults(personal);
    personal.PresetCopy.reset();
    identity.OwnIpAddress.clear();
    personal.TOP = boardBox.top;
    personal.LEFT = boardBox.left;
    personal.HEIGHT = boardBox.height;
    personal.WIDTH = boardBox.width;
    client::ReadPersonalSettingsFile(personal, ClientFolder);

    if (IsSecondaryBoard()) {
        const std::string viewFile = client::ServerViewFileName(SecondaryBoardPath);
        if (!viewFile.empty())
            client::ReadServerViewLines(personal, identity.OwnName, helpers::ReadLinesQuietly(ClientFile(viewFile)));
    }

    // The memo list opens along the bottom of the board window unless its place was stored.
    if (personal.MTOP == -1 && personal.MLEFT == -1) {
        personal.MTOP = personal.TOP + personal.HEIGHT - 1500;
        personal.MLEFT = personal.LEFT;
    }

    if (os::FileExists(ClientFile(client::WebFile)) || helpers::DllChk("SHDOCVW.DLL")) personal.WebAvailable = 1;

    // The folders: the first line of the path file up to its last backslash, and up to the one before.
    const client::ServerPaths paths =
        client::SplitServerPath(client::PathFileLine(client::PathFileOf(ClientFolder, SecondaryBoardPath)));
    ServerFolder = paths.ServerFolder;
    ServerRoot = paths.ServerRoot;
    MemoFolder = helpers::PathChg(ServerFolder + "Memo", ClientFolder);
    ScheduleFolder = helpers::PathChg(ServerFolder + "Schedule", ClientFolder);

    BoardAlldataLoad();

    personal.STIMER = settings.ServerTimeout;
    if (personal.WinEnd == -1) personal.WinEnd = settings.OptionFlag[9];
    if (settings.OptionFlag[17] == 1) personal.WinEnd = 1;
    if (!AutoRefreshAllowed()) personal.CHK01 = personal.CHK01D = 0;
}

void BoardSession::ApplyZoomLimit(double viewHeight, double viewWidth) {
    personal.BAIRIT = ChartZoom(settings, personal.MUKI, personal.BAIRIT, viewHeight, viewWidth);
}

client::SaveResult BoardSession::subKojinWrite(const BoardCapture* board, const MemoListCapture* memoList) {
    if (board && board->normal) {
        personal.TOP = board->box.top;
        personal.LEFT = board->box.left;
        personal.HEIGHT = board->box.height;
        personal.WIDTH = board->box.width;
        personal.HSCROL = board->hScroll;
        personal.VSCROL = board->vScroll;
    }
    if (memoList && memoList->visible) {
        personal.MTOP = memoList->box.top;
        personal.MLEFT = memoList->box.left;
        personal.MHEIGH = memoList->box.height;
        personal.MWIDTH = memoList->box.width;
    }

    if (IsSecondaryBoard()) {
        const std::string viewFile = client::ServerViewFileName(SecondaryBoardPath);
        if (viewFile.empty()) return {};
        return client::WriteLinesWhole(ClientFile(viewFile), client::ServerViewFileLines(personal, identity.OwnName));
    }

    // Without the board window's list, the presets taken for the list view, or else those held.
    std::array<std::string, 8> presets;
    if (personal.PresetCopy)
        presets = *personal.PresetCopy;
    else
        for (std::size_t i = 0; i < presets.size() && i < personal.LIST.size(); ++i) presets[i] = personal.LIST[i];
    if (board)
        for (std::size_t i = 0; i < presets.size(); ++i)
            presets[i] = i < board->presets.size() ? text::Trim(board->presets[i]) : std::string();
    client::SaveResult result = client::WritePersonalSettingsFile(ClientFolder, personal, presets);
    if (personal.WebAvailable == 1) {
        client::SaveResult web = client::WriteLinesWhole(ClientFile(client::WebFile), {"1"});
        if (result.ok()) result = web;
    }
    return result;
}

void BoardSession::BoardAlldataLoad() {
    settingsRead = ReadSettingsRecord(ServerFile(records::AlldataFile), settings);
    const std::string timesheet = ClientFile(programs::Timesheet);
    ApplyBoardDefaults(settings, os::FileExists(timesheet) || !os::ResolveNative(timesheet));
}

client::RosterCopy BoardSession::CopyRosterFilesToClient() const {
    return client::CopyRosterFiles(ServerFile(""), ClientFolder);
}

bool BoardSession::IdentityFileExists() const { return os::FileExists(ClientFile(client::IdentityFile)); }

bool BoardSession::ReadIdentity() {
    std::optional<std::int16_t> id = client::ReadIdentityFile(identity, ClientFolder);
    std::optional<std::int32_t> seatCount;
    if (settingsRead) seatCount = records::SeatsShown(settings);
    if (id && client::ValidOwnSeat(*id, seatCount)) {
        identity.OwnSeat = *id;
        return true;
    }
    identity.OwnSeat = -2;
    return false;
}

client::SaveResult BoardSession::SaveIdentity(const client::Identity& newIdentity) {
    client::SaveResult result = client::WriteIdentityFile(ClientFolder, newIdentity);
    if (result.ok()) identity = newIdentity;
    return result;
}

client::SaveResult BoardSession::BuildStatusTable() {
    const std::string path = ClientFile(client::Set1File);
    Set1Contents set1 = ReadSet1Lines(helpers::ReadLinesQuietly(path));
    status = MakeStatusTable(settings, set1.details);
    if (!set1.oldForm) return {};
    return client::WriteLinesWhole(path, Set1Lines(set1.details));
}

client::SaveResult BoardSession::SaveDetailTexts(const DetailTexts& details) const {
    return client::WriteLinesWhole(ClientFile(client::Set1File), Set1Lines(details));
}

}  // namespace board
