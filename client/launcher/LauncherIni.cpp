#include "client/launcher/LauncherIni.h"

#include <algorithm>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/helpers/keylines.h"

namespace launcher {

namespace {

// A value that is not a number reads as 0.
std::int16_t NumberOf(std::string_view text) { return helpers::KeyValueInteger(text).value_or(0); }

std::vector<std::string> ReadLines(std::string_view path, bool& found) {
    found = os::FileExists(path);
    return found ? helpers::ReadLinesQuietly(path) : std::vector<std::string>{};
}

std::string LineAt(const std::vector<std::string>& lines, std::size_t i) { return i < lines.size() ? lines[i] : ""; }

}  // namespace

bool UpgradeLauncherIni(std::string_view iniPath) {
    if (!os::FileExists(iniPath)) return false;
    std::vector<std::string> lines;
    try {
        lines = os::ReadTextLines(iniPath);
    } catch (const os::IoError&) {
        return false;
    }
    // A third line that already begins with "HIDARI = " makes a second call return false and
    // leaves the file untouched.
    if (lines.size() < 3 || text::Left(lines[2], 9) == "HIDARI = ") return false;
    lines.insert(lines.begin() + 2, "HIDARI = 1");
    try {
        os::WriteTextLines(iniPath, lines);
    } catch (const os::IoError&) {
        return false;
    }
    return true;
}

std::string LauncherProgramPart(std::string_view line) {
    const std::size_t at = text::InStr(text::UCase(line), ".EXE");
    // Example: "C:\a\b.exe /x" finds ".EXE" at 7, and Left(line, 10) keeps "C:\a\b.exe".
    return at == 0 ? std::string(line) : text::Left(line, at + 3);
}

std::string LauncherItemName(std::string_view line) {
    const std::size_t length = text::Len(line);
    std::size_t dot = text::InStrRev(line, ".");
    // Without a dot the end lies just past the last character, so the name runs to the end of the
    // line.
    if (dot == 0) dot = length + 1;
    const std::size_t slash = text::InStrRev(text::Left(line, dot - 1), "\\");
    std::size_t shortcutWord = text::InStr(line, "への");
    if (shortcutWord == 0) shortcutWord = length + 1;
    const std::size_t end = std::min(dot, shortcutWord);
    // Example: "C:\a\b.exe" gives dot 7 and slash 5, so Mid(line, 6, 1) returns "b". When "への"
    // comes before the last "\", or nothing lies between, the whole trimmed line is used.
    if (slash + 1 >= end) return text::Trim(line);
    return text::Mid(line, slash + 1, end - slash - 1);
}

// Example: the name "b" is one byte, so 6 + 30 = 36 pixels.
int LauncherPictureWidth(std::string_view name) { return 6 * static_cast<int>(text::Cp932ByteLen(name)) + 30; }

LauncherMenu ReadLauncherMenu(std::string_view iniPath, std::string_view clientFolder, int slotCount) {
    LauncherMenu menu;
    const std::vector<std::string> lines = ReadLines(iniPath, menu.fileFound);
    if (!menu.fileFound) return menu;
    // A first line of fewer than nine characters gives no title.
    menu.header.title = text::Mid(LineAt(lines, 0), 9);
    if (menu.header.title.empty()) menu.header.title = std::string(ApplicationTitle);
    // "DEFLT = d s" puts d at character 9 and s at 11; "HIDARI = " fills nine characters, so its
    // value starts at 10.
    menu.header.defaultItemAutoStart = NumberOf(text::Mid(LineAt(lines, 1), 11, 1));
    menu.header.leftClickMode = NumberOf(text::Mid(LineAt(lines, 2), 10));
    // Items start at the fourth line, so the default item takes slot 0 when present. Empty lines
    // are skipped before the slot limit is checked, so they never use a slot.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (line.empty()) continue;
        if (static_cast<int>(menu.entries.size()) >= slotCount) break;
        // A bare file name is taken to be in the program folder, and the tag keeps the prefixed
        // form.
        if (line.find('\\') == std::string::npos) line = std::string(clientFolder) + "\\" + line;
        LauncherMenuEntry e;
        e.programPart = LauncherProgramPart(line);
        e.name = LauncherItemName(line);
        e.pictureWidth = LauncherPictureWidth(e.name);
        e.tag = std::move(line);
        menu.entries.push_back(std::move(e));
    }
    return menu;
}

LauncherSettings ReadLauncherSettings(std::string_view iniPath) {
    LauncherSettings s;
    const std::vector<std::string> lines = ReadLines(iniPath, s.fileFound);
    if (!s.fileFound) return s;
    s.title = text::Mid(LineAt(lines, 0), 9);
    s.defaultOffered = NumberOf(text::Mid(LineAt(lines, 1), 9, 1)) != 0;
    s.autoStart = NumberOf(text::Mid(LineAt(lines, 1), 11, 1));
    s.leftClickMode = NumberOf(text::Mid(LineAt(lines, 2), 10));
    s.defaultItem = text::Trim(LineAt(lines, 3));
    // Unlike the menu, the default item is kept apart from the items, and no count limit applies.
    for (std::size_t i = 4; i < lines.size(); ++i)
        if (!lines[i].empty()) s.items.push_back(lines[i]);
    return s;
}

std::vector<std::string> LauncherIniLines(std::string_view title, bool defaultOffered, bool autoStart,
                                          int leftClickMode, std::string_view defaultItem,
                                          const std::vector<std::string>& items) {
    std::vector<std::string> lines;
    lines.push_back("TITLE = " + std::string(title));
    // Example: an offered default item without auto start writes "DEFLT = 1 0".
    lines.push_back(std::string("DEFLT = ") + (defaultOffered ? "1" : "0") + " " + (autoStart ? "1" : "0"));
    lines.push_back("HIDARI = " + std::to_string(leftClickMode));
    lines.push_back(text::Trim(defaultItem));
    lines.insert(lines.end(), items.begin(), items.end());
    return lines;
}

bool WriteLauncherIni(std::string_view iniPath, const std::vector<std::string>& lines) {
    try {
        os::WriteTextLines(iniPath, lines);
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

std::vector<std::string> ArrangeLauncherItems(const std::vector<std::string>& items, int mode, int index) {
    std::vector<std::string> out;
    const int count = static_cast<int>(items.size());
    // The static empty string gives a reference that outlives the call for positions outside the
    // list.
    auto at = [&](int i) -> const std::string& {
        static const std::string none;
        return i >= 0 && i < count ? items[static_cast<std::size_t>(i)] : none;
    };
    // Modes 1 and 2 keep the item count. Example with a b c d and index 1: mode 1 gives a c b d,
    // and mode 2 gives b a c d. Any mode other than 0 or 1 acts as mode 2.
    for (int i = 0; i < count; ++i) {
        switch (mode) {
        case 0:
            if (i != index && !items[static_cast<std::size_t>(i)].empty()) out.push_back(items[static_cast<std::size_t>(i)]);
            break;
        case 1: out.push_back(i == index ? at(i + 1) : i == index + 1 ? at(i - 1) : at(i)); break;
        default: out.push_back(i == index - 1 ? at(i + 1) : i == index ? at(i - 1) : at(i)); break;
        }
    }
    return out;
}

}  // namespace launcher
