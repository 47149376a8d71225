#pragma once
// What the board's windows share for the whole run: the command line, the personal settings, the
// identity, the folders derived from the path file, the settings record held in memory, the status
// table and the board-window state. The procedures here read and write files and return values;
// the windows show whatever there is to show.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/StatusTable.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/network.h"
#include "shared/helpers/tasks.h"
#include "shared/records/alldata.h"

namespace ui {
class Form;
}

namespace board {

// What the board asks of the desktop around it: this PC's computer name, the address of a computer
// name and bringing other windows to the front. Tests answer for the desktop here.
struct Desktop {
    std::function<std::string()> PcNameGet = helpers::PcNameGet;
    std::function<std::string(std::string_view)> IpAddressGet = helpers::IpAddressGet;
    std::function<bool(std::string_view)> TskActiveLike = helpers::TskActiveLike;
};

// The board window at the moment the personal settings are written with captureBoard -1.
struct BoardCapture {
    bool normal = false;                 // visible and neither minimised nor maximised
    client::WindowBox box;               // its box, rounded to whole twips
    std::int32_t hScroll = 0, vScroll = 0;
    std::vector<std::string> presets;    // the items of the preset list Combo1
};
// The memo list window at that moment, for captureMemoList -1.
struct MemoListCapture {
    bool visible = false;                // open and visible
    client::WindowBox box;
};

class BoardSession {
public:
    // clientFolder: the program folder (App.Path) in Windows form, without a trailing backslash;
    // commandLine: the program's arguments as the parent passed them; exeName: the program file
    // name as started ("Velkor.exe").
    BoardSession(std::string clientFolder, std::string commandLine, std::string exeName);

    // ---- the command line ----
    const std::string ClientFolder;
    const std::string CommandLine;
    const std::string ExeName;
    // The /Path= value of a SecondaryBoard, empty for a primary board (also when it names the
    // ClientFolder's own Path.ini).
    const std::string SecondaryBoardPath;
    bool IsSecondaryBoard() const { return !SecondaryBoardPath.empty(); }

    // ---- state shared by the board's windows ----
    client::PersonalSettings personal;
    client::Identity identity;
    // The folders from the path file: the ServerFolder and ServerRoot with their trailing
    // backslash, the MemoFolder and ScheduleFolder without.
    std::string ServerFolder, ServerRoot, MemoFolder, ScheduleFolder;
    // The settings record held in memory; the board never writes it back.
    records::AlldataRecord settings;
    bool settingsRead = false;   // the last load read Alldata.tmp
    StatusTable status;

    // Board-window state, reset at every creation of the board window.
    std::int16_t StartupDone = 0;
    std::int16_t ListViewMode = -1;            // -1 = no hand-over to the list view pending
    std::int16_t MemoListShownAtStart = 0;     // -1 = the start-up sequence opened the memo list
    std::int16_t PlanListInUse = 0;            // -1 = the roster feature is on and 勤務表.exe is there
    std::int16_t SilentGoHomeAtShutdown = 0;
    bool PingAvailable = false;

    void ResetWindowState();

    // ---- the program's windows ----
    Desktop desktop;
    // Shows the board window, creating it afresh when it was unloaded (its creation runs the whole
    // board start); set by the program's start.
    std::function<void()> ShowBoardWindow;
    // Shows the list view in the place of the board window `board` (SwitchToListView): the list
    // view outlives the board window, which unloads after it; set by the program's start.
    std::function<void(const ui::Form& board)> ShowListView;

    // ---- files ----
    // A file of the ClientFolder.
    std::string ClientFile(std::string_view name) const;
    // A path as the board opens it: a relative path is taken from the ClientFolder (the board's
    // current folder), an empty one is the ClientFolder itself; "..\" parts are resolved.
    std::string FromClientFolder(std::string_view path) const;
    // A shared file of the ServerFolder, as the board opens it.
    std::string ServerFile(std::string_view name) const;
    // Whether a program file lies in the ClientFolder.
    bool ProgramPresent(std::string_view exeName) const;

    // ---- personal settings ----
    // Fills the personal settings (defaults, 個人情報.ini, the per-server window file of a
    // SecondaryBoard, the memo list box, Web.ini), the folders from the path file and the settings
    // record with its defaults, and takes the settings record's values the personal settings follow
    // (server timeout, Windows-shutdown question, automatic refresh). boardBox is the board window's
    // own box, which the keys [LEFT  ] .. [WIDTH ] replace. The identity check and the local roster
    // copies are the start's (StartBoard).
    void ReadPersonalSettings(const client::WindowBox& boardBox);
    // The zoom falls back to 100 % when the zoomed chart, in the orientation of [MUKI  ], would need
    // a scroll range above 32767 twips in either direction in a view of the given size (ChartZoom).
    void ApplyZoomLimit(double viewHeight, double viewWidth);
    // Automatic refresh is allowed by the settings record (the menu items 1 to 3 are enabled).
    bool AutoRefreshAllowed() const { return settings.OptionFlag[18] != 0; }

    // Writes 個人情報.ini and, when a web view is available, Web.ini; a SecondaryBoard writes only
    // its per-server window file, and only when its /Path= value holds "\SERVER00". board (the
    // board window, captureBoard -1) and memoList (captureMemoList -1) are taken into the settings
    // first; without a board capture the presets come from PresetCopy when the board window took
    // one for the list view, and from the presets held (LIST) otherwise. Returns the first failure.
    client::SaveResult subKojinWrite(const BoardCapture* board, const MemoListCapture* memoList);

    // ---- settings record ----
    // Reads Alldata.tmp into the record held in memory (a failed read keeps what it held) and
    // applies the board's defaults for the stored version.
    void BoardAlldataLoad();
    // Refreshes the local Kinmu.tmp and Calen.tmp from the ServerFolder; the outcome is for tests,
    // the board does not report it.
    client::RosterCopy CopyRosterFilesToClient() const;

    // ---- identity ----
    bool IdentityFileExists() const;
    // Reads 個人名称.ini into the identity; true when its [ID    ] names a seat of the chart or -1.
    // Otherwise OwnSeat becomes -2 (no valid identity).
    [[nodiscard]] bool ReadIdentity();
    // Writes 個人名称.ini for the identity and, when written, takes it as the board's identity.
    client::SaveResult SaveIdentity(const client::Identity& newIdentity);

    // ---- status table ----
    // Builds the status table from the settings record and set1.ini (a file that cannot be read
    // gives empty detail texts); a file of the older form is rewritten in the current form, which
    // is returned (the board does not report it).
    client::SaveResult BuildStatusTable();
    // Writes set1.ini in the current form with these detail texts.
    client::SaveResult SaveDetailTexts(const DetailTexts& details) const;
};

}  // namespace board
