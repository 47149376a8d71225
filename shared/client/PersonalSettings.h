#pragma once
// The personal settings: 個人情報.ini in the ClientFolder, the per-server window file of a
// SecondaryBoard and Web.ini. Every field of PersonalSettings is named after its key of
// 個人情報.ini (Integer = 16 bits, Long = 32 bits); other programs read the file (the tray launcher,
// the updater, the timesheet program, the satellites and the memo reader), only the board writes it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/client/ClientFiles.h"
#include "shared/client/KojinFile.h"
#include "shared/helpers/windowbox.h"

namespace client {

// A window's box in twips.
using WindowBox = helpers::WindowBox;

struct PersonalSettings {
    std::int16_t MUKI = 0;    // chart orientation: 0 up, 1 down, 2 right, 3 left
    std::int16_t FONT = 0;    // point size of the seat labels
    std::int16_t BAIRIT = 0;  // chart zoom in percent
    std::int32_t LEFT = 0;    // board window box; LEFT and TOP also place the timesheet and the satellites
    std::int32_t TOP = 0;
    std::int32_t HEIGHT = 0;
    std::int32_t WIDTH = 0;
    std::int32_t HSCROL = 0;  // chart scroll positions
    std::int32_t VSCROL = 0;
    std::vector<std::string> LIST;  // the preset texts of the status-text entry, trimmed, in file order
    std::string IPMSG;              // messenger program, full path; empty = none
    std::int32_t DLPING = 0;        // 1 once the ping libraries were found
    std::int16_t WAKEWB = 0;        // at the first start of the board day: web link 1, schedule, timesheet
    std::int16_t WAKESC = 0;
    std::int16_t WAKEKI = 0;
    std::int16_t STOPWB = 0;  // after the own seat was set to 帰宅: the same three
    std::int16_t STOPSC = 0;
    std::int16_t STOPKI = 0;
    std::int32_t NODEL = 0;   // 1 = the memo reader keeps read memos addressed to the user
    double DATE = 0;          // last board start (date serial; 0 = 1899/12/30 00:00:00)
    std::int16_t IPCHK = 0;   // 1 = the own seat's PC field holds the IP address
    std::int16_t YOYAK1 = 0;  // going-home reservation: status code (0 = none) and text
    std::string YOYAK2;
    std::int16_t CHK01 = 0;   // 1 = keep the automatic-refresh choice
    std::int16_t CHK01D = 0;  // automatic-refresh item chosen last
    std::int16_t CHKHJ1 = 0;  // tip items shown
    std::int16_t CHKHJ2 = 0;
    std::int16_t CHKHJ3 = 0;
    std::int16_t CHKHJ4 = 0;
    std::int16_t CHKHJ5 = 0;
    std::int16_t CHKHJ6 = 0;
    std::int16_t LOG = 0;  // messenger options
    std::int16_t SEAL = 0;
    std::int16_t WinEnd = 0;  // Windows shutdown: ask about 帰宅 / set 帰宅 without asking
    std::int16_t WinEd2 = 0;
    std::int16_t JYOCYU = 0;  // 1 = the tray launcher stays resident
    std::int16_t TIME = 0;    // type of the time-entry panel
    std::int32_t MTOP = 0;    // memo list window box
    std::int32_t MLEFT = 0;
    std::int32_t MHEIGH = 0;
    std::int32_t MWIDTH = 0;
    std::int16_t MSEAC = 0;  // memo window's secret mode
    std::int32_t LTOP = 0;   // list view window box and its group order
    std::int32_t LLEFT = 0;
    std::int32_t LHEIGH = 0;
    std::int32_t LWIDTH = 0;
    std::int32_t LTYPE1 = 0;
    std::int32_t GAMN = 0;    // 1 = the board was last closed from its list view
    std::int32_t STIMER = 0;  // seconds the updater waits for the server folder

    std::int32_t WebAvailable = 0;          // 1 = a web view is available (Web.ini)
    // The presets taken before the switch to the list view; none while the board window has not
    // handed over to it since it was created.
    std::optional<std::array<std::string, 8>> PresetCopy;

    friend bool operator==(const PersonalSettings&, const PersonalSettings&) = default;
};

// The defaults set before 個人情報.ini is read. Fields without a default here (the window box,
// [IPMSG ], [DATE  ], [LOG   ], [CHKHJ2] to [CHKHJ6]) keep what they hold; [WinEnd] is -1, unset.
void SetPersonalDefaults(PersonalSettings& s);

// Applies the lines of 個人情報.ini in order: each [LIST  ] line appends its trimmed value to LIST;
// the old key [WEB   ] sets both [WAKEWB] and [STOPWB].
void ReadKojinLines(PersonalSettings& s, const KojinKeyLines& kojin);
void ReadKojinLines(PersonalSettings& s, const std::vector<std::string>& lines);
// Applies 個人情報.ini of the program folder; a missing or unreadable file changes nothing.
void ReadPersonalSettingsFile(PersonalSettings& s, std::string_view programFolder);

// The 56 lines of 個人情報.ini in their order; the eight [LIST  ] lines carry the presets given.
std::vector<std::string> KojinFileLines(const PersonalSettings& s, const std::array<std::string, 8>& presets);
// Writes 個人情報.ini of the program folder whole (KojinFileLines).
SaveResult WritePersonalSettingsFile(std::string_view programFolder, const PersonalSettings& s,
                                     const std::array<std::string, 8>& presets);

// The per-server window file of a SecondaryBoard: for a /Path= value holding "\SERVER00", the name
// after "\SERVER" ("...\SERVER0003.ini" gives "0003.ini"); empty when the marker is missing.
std::string ServerViewFileName(std::string_view pathValue);
// Applies its lines up to the first empty line: the 19 window keys, and [NAME  ] into ownName as it
// stands.
void ReadServerViewLines(PersonalSettings& s, std::string& ownName, const std::vector<std::string>& lines);
// Its 20 lines: the 19 window keys and [NAME  ] with the name as held.
std::vector<std::string> ServerViewFileLines(const PersonalSettings& s, std::string_view ownName);

}  // namespace client
