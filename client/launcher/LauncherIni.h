#pragma once
// Lumbrisk.ini, the launcher's list in the PC's program folder: the title, the default item with
// its start switch, the left-click rule and the registered programs and documents of the tray menu.
//   line 1  "TITLE = " and the title
//   line 2  "DEFLT = d s": d 1 = the default item is offered in the settings window, s 1 = it starts
//           with the launcher
//   line 3  "HIDARI = n": 0 = a single left press on the tray icon starts item 0, else a double click
//   line 4  the default item (a command line; empty when none)
//   line 5… one registered item per line
// Shift-JIS text, lines ended by CR LF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/client/ClientFiles.h"
#include "shared/programs/programs.h"

namespace launcher {

inline constexpr std::string_view LauncherIniName = client::LauncherIniFile;
// The application title: the title when line 1 gives none (it holds the word by which the board
// finds the launcher's window).
inline constexpr std::string_view ApplicationTitle = programs::LauncherWindow;
// Items the settings window registers besides the default item; the tray menu has one more slot.
inline constexpr std::int16_t LauncherItemMaxDefault = 30;

// A file written before the left-click rule existed gets "HIDARI = 1" as its third line, the old
// third line and every later one moving down; a file whose third line begins with "HIDARI = " is
// left alone. True when the file was rewritten; a missing file or one of fewer than three lines is
// left as it is.
[[nodiscard]] bool UpgradeLauncherIni(std::string_view iniPath);

// The values of the first three lines as the tray menu reads them.
struct LauncherHeader {
    std::string title;                    // from character 9; ApplicationTitle when that is empty
    std::int16_t defaultItemAutoStart = 0;  // the value of character 11 of line 2
    std::int16_t leftClickMode = 0;       // the value of line 3 from character 10
};

// One slot of the tray menu.
struct LauncherMenuEntry {
    std::string tag;          // the command line started (an item without "\" in the program folder)
    std::string programPart;  // up to and including the first ".EXE" (any case), or the whole line
    std::string name;         // the name shown beside the icon
    int pictureWidth = 0;     // pixels: 6 per Shift-JIS byte of the name and 30
};

struct LauncherMenu {
    bool fileFound = false;
    LauncherHeader header;
    std::vector<LauncherMenuEntry> entries;   // slot 0 first: the default item, else the first item
};

// The menu that Lumbrisk.ini makes: empty lines take no slot; lines beyond the last slot
// (slotCount) are left out.
LauncherMenu ReadLauncherMenu(std::string_view iniPath, std::string_view clientFolder, int slotCount);
// The name an item line shows: the text between the last "\" and the last "." (or an earlier "への"),
// or the whole line trimmed when that is empty.
std::string LauncherItemName(std::string_view line);
// The program part of an item line (its icon is that file's).
std::string LauncherProgramPart(std::string_view line);
// The width of an item's menu picture.
int LauncherPictureWidth(std::string_view name);

// What the settings window shows of the file.
struct LauncherSettings {
    bool fileFound = false;
    std::string title;
    bool defaultOffered = false;   // d of line 2
    int autoStart = 0;             // s of line 2 (the value of character 11)
    int leftClickMode = 0;         // line 3 from character 10
    std::string defaultItem;       // line 4 trimmed
    std::vector<std::string> items;   // the further non-empty lines
};
LauncherSettings ReadLauncherSettings(std::string_view iniPath);

// The lines of the file the settings window writes.
std::vector<std::string> LauncherIniLines(std::string_view title, bool defaultOffered, bool autoStart,
                                          int leftClickMode, std::string_view defaultItem,
                                          const std::vector<std::string>& items);
// Writes the file through a temporary file and a rename: false when it could not be written, and
// the old file stays as it was.
[[nodiscard]] bool WriteLauncherIni(std::string_view iniPath, const std::vector<std::string>& lines);

// The items as the settings window writes them: mode 0 every item but the one at `index` (-1: all)
// and no empty one; mode 1 the items at index and index + 1 change places; mode 2 those at
// index - 1 and index.
std::vector<std::string> ArrangeLauncherItems(const std::vector<std::string>& items, int mode, int index);

}  // namespace launcher
