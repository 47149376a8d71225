// Shortcut files dropped on the settings window: what each registers.
#include <gtest/gtest.h>

#include "client/launcher/Shortcuts.h"
#include "platform/text/cp932.h"

namespace {

using launcher::ResolveShortcutBytes;

// Shortcut bytes: text pieces ended by CR (some by CR LF), the binary parts as the shell writes
// them stand around them.
std::string Bytes(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view l : lines) out += text::Cp932Encode(l) + "\r";
    return out;
}

TEST(ResolveDroppedShortcut, Kinds) {
    struct Case {
        std::string name, bytes;
        int kind;
        std::string path;
    };
    const std::string gs = "\x1d";
    for (const Case& c : std::initializer_list<Case>{
             // Not a shortcut, by the name's end (that case only) or ".lnk" also earlier.
             {"C:\\a\\Report.xls", "", 4, "C:\\a\\Report.xls"},
             {"C:\\a\\x.LNK", Bytes({"C:\\Tools\\x.exe"}), 4, "C:\\a\\x.LNK"},
             {"C:\\a\\a.lnk.lnk", Bytes({"C:\\Tools\\x.exe"}), 4, "C:\\a\\a.lnk.lnk"},
             // A network path anywhere: the shortcut itself.
             {"C:\\d\\net.lnk", Bytes({"L\x01", "\\\\server\\share\\doc.txt", "C:\\x"}), -1, "C:\\d\\net.lnk"},
             // A local target, then "$", the rest of the target, three lines, the arguments.
             {"C:\\d\\calc.lnk",
              Bytes({"L\x01", "C:\\Tools" + gs + "junk", "x", "$ok", "\\calc.exe", "a", "b", "-x"}), 3,
              "C:\\Tools\\calc.exe -x"},
             // The same without arguments (the third line is one character).
             {"C:\\d\\calc.lnk", Bytes({"C:\\Tools" + gs, "$", "\\calc.exe", "a", "b", "c"}), 1, "C:\\Tools\\calc.exe"},
             // A local target whose "$" never comes: the shortcut itself.
             {"C:\\d\\odd.lnk", Bytes({"C:\\Tools\\odd.exe", "no mark"}), -1, "C:\\d\\odd.lnk"},
             // Nothing recognisable.
             {"C:\\d\\empty.lnk", Bytes({"L\x01", "nothing"}), 0, ""},
         }) {
        const launcher::DroppedItem item = ResolveShortcutBytes(c.name, c.bytes);
        EXPECT_EQ(item.kind, c.kind) << c.name;
        EXPECT_EQ(item.path, c.path) << c.name;
    }
}

TEST(ResolveDroppedShortcut, LineFeedAfterCarriageReturnBelongsToTheEnd) {
    const std::string bytes = "C:\\Tools\x1d\r\n$\r\n\\x.exe\r\na\r\nb\r\n/q\r\n";
    const launcher::DroppedItem item = ResolveShortcutBytes("C:\\d\\x.lnk", bytes);
    EXPECT_EQ(item.kind, 3);
    EXPECT_EQ(item.path, "C:\\Tools\\x.exe /q");
}

}  // namespace
