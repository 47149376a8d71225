/*
 * Turns a file dropped on the settings window into a kind and a path. A non-shortcut is registered
 * by its own name. A shortcut's bytes are scanned as CP932 lines for a drive path, the line after
 * a "$" line, and an arguments line.
 */
#include "client/launcher/Shortcuts.h"

#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace launcher {

namespace {

// The lines of the shortcut's bytes: each ends at a CR (an LF right after it belongs to that end);
// a last line without a CR counts.
std::vector<std::string> CrLines(std::string_view bytes) {
    // For example, "a\r\nb\rc" gives the lines a, b and c; a trailing CR adds no empty line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(text::Cp932Decode(bytes.substr(start)));
            break;
        }
        lines.push_back(text::Cp932Decode(bytes.substr(start, cr - start)));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

bool IsPlainFile(std::string_view name) {
    // Only the first ".lnk" counts, and case matters: both "x.lnk.lnk" and "X.LNK" are plain
    // files.
    const std::size_t at = name.find(".lnk");
    return at == std::string_view::npos || at + 4 != name.size();
}

}  // namespace

DroppedItem ResolveShortcutBytes(std::string_view fileName, std::string_view bytes) {
    DroppedItem item;
    if (IsPlainFile(fileName)) return {KindPlainFile, std::string(fileName)};
    const std::vector<std::string> lines = CrLines(bytes);
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string& line = lines[i++];
        if (line.find("\\\\") != std::string::npos) {
            return {KindCopiedShortcut, std::string(fileName)};
        }
        // Characters 2 and 3 must be ":\", as in "C:\Tools\a.exe"; any other line is skipped.
        if (text::Mid(line, 2, 2) != ":\\") continue;
        const std::size_t cut = line.find('\x1d');
        item.path = cut == std::string::npos ? line : line.substr(0, cut);
        item.kind = KindCopiedShortcut;
        // The target's arguments follow the line after a "$".
        bool complete = false;
        while (i < lines.size()) {
            if (lines[i++].find('$') == std::string::npos) continue;
            item.kind = KindShortcutTarget;
            if (i >= lines.size()) break;
            // The line after the "$" line is joined on without a separator.
            item.path += lines[i++];
            if (i + 3 > lines.size()) break;
            i += 3;
            const std::string& arguments = lines[i - 1];
            if (text::Len(arguments) > 1) {
                item.path += " " + arguments;
                item.kind = KindTargetWithArguments;
            }
            complete = true;
            break;
        }
        // The item reverts only when the scan reached the end. With one or two lines left after
        // the joined line, the target stands without arguments and the scan goes on.
        if (!complete && i >= lines.size()) {
            item.path = std::string(fileName);
            item.kind = KindCopiedShortcut;
        }
    }
    // With no drive-path or network line at all, the result is KindNothing with an empty path.
    return item;
}

DroppedItem ResolveDroppedShortcut(std::string_view fileName) {
    if (IsPlainFile(fileName)) return {KindPlainFile, std::string(fileName)};
    try {
        return ResolveShortcutBytes(fileName, os::ReadAllBytes(fileName));
    } catch (const os::IoError&) {
        // An unreadable shortcut gives KindNothing with an empty path.
        return {};
    }
}

}  // namespace launcher
