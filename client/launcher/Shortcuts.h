#pragma once
// Files dropped on the settings window: a shortcut file (".lnk") is read for the local path it
// points at; anything else is registered by its own name.
#include <string>
#include <string_view>

namespace launcher {

// What a dropped file registers as (ItemKind).
enum ItemKind : int {
    KindNothing = 0,        // nothing usable
    KindPlainFile = 4,      // not a shortcut: registered by its own name
    KindShortcutTarget = 1, // the local target read out of a shortcut
    KindTargetWithArguments = 3,   // the target with the text that follows it joined on
    KindCopiedShortcut = -1,       // the shortcut itself is registered (a network target, or none readable)
};

struct DroppedItem {
    int kind = KindNothing;
    std::string path;
};

// Reads a dropped file (Windows-form path). A name that does not end in ".lnk" (that case only), or
// holds ".lnk" also before its end, is a plain file. A shortcut's bytes are read as Shift-JIS text
// lines ended by CR: a line with "\\" (a network path) registers the shortcut itself; a line whose
// characters 2 and 3 are ":\" gives the target up to the first character of code 29, completed by
// the line after the next one holding "$" and, when the third line after that is longer than one
// character, by a blank and that line (arguments); when the file ends first, the shortcut itself is
// registered. A shortcut that cannot be read gives nothing.
DroppedItem ResolveDroppedShortcut(std::string_view fileName);
// The same over the shortcut's bytes (tests; `fileName` names the shortcut).
DroppedItem ResolveShortcutBytes(std::string_view fileName, std::string_view bytes);

}  // namespace launcher
