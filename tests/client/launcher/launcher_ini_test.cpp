// Lumbrisk.ini: the upgrade of old files, the tray menu's slots and names, the settings window's
// rewrite.
#include <gtest/gtest.h>

#include "client/launcher/LauncherIni.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using launcher::LauncherMenu;

// A temporary folder that the configuration points at, with Lumbrisk.ini named two ways. `path` is
// the Windows-style form that the launcher functions take, and `write` and `lines` go through the
// native path. `dir` is declared first, so it exists before `config` and `path` are built from it.
// `write` joins its lines with CRLF.
struct IniFolder {
    testsupport::TempDir dir;
    testsupport::ScopedConfig config{dir};
    std::string path = dir.win("Lumbrisk.ini");
    void write(std::initializer_list<std::string_view> lines) const { dir.put("Lumbrisk.ini", testsupport::CrLfLines(lines)); }
    std::vector<std::string> lines() const { return testsupport::ReadNativeLines(dir.nativePath("Lumbrisk.ini")); }
};

// The upgrade adds "HIDARI = 1" after the two header lines, so the default item and the registered
// items each move down one line. True reports that the file was rewritten.
TEST(UpgradeLauncherIni, InsertsTheLeftClickRuleAsTheThirdLine) {
    IniFolder f;
    f.write({"TITLE = Lumbrisk", "DEFLT = 1 1", "C:\\Ombrel\\Velkor.exe MAIN", "C:\\a.txt"});
    EXPECT_TRUE(launcher::UpgradeLauncherIni(f.path));
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"TITLE = Lumbrisk", "DEFLT = 1 1", "HIDARI = 1",
                                                   "C:\\Ombrel\\Velkor.exe MAIN", "C:\\a.txt"}));
}

// A long list loses no item to the upgrade.
TEST(UpgradeLauncherIni, KeepsEveryLineOfALongFile) {
    IniFolder f;
    std::vector<std::string> lines = {"TITLE = Lumbrisk", "DEFLT = 1 1"};
    // Items 3 to 150 make a file of 150 lines. The expected result is the same vector with the
    // rule inserted at index 2.
    for (int i = 3; i <= 150; ++i) lines.push_back("C:\\item" + std::to_string(i) + ".txt");
    f.dir.put("Lumbrisk.ini", testsupport::CrLfLines(lines));
    EXPECT_TRUE(launcher::UpgradeLauncherIni(f.path));
    lines.insert(lines.begin() + 2, "HIDARI = 1");
    EXPECT_EQ(f.lines(), lines);
}

// A file whose third line already is a HIDARI rule returns false and keeps its exact bytes,
// trailing empty line included. A two-line file with nothing to shift and a missing file also
// return false.
TEST(UpgradeLauncherIni, LeavesAnUpgradedOrShortFileAlone) {
    IniFolder f;
    f.write({"TITLE = Lumbrisk", "DEFLT = 1 1", "HIDARI = 0", ""});
    const std::string before = f.dir.bytes("Lumbrisk.ini");
    EXPECT_FALSE(launcher::UpgradeLauncherIni(f.path));
    EXPECT_EQ(f.dir.bytes("Lumbrisk.ini"), before);
    f.write({"TITLE = Lumbrisk", "DEFLT = 1 1"});
    EXPECT_FALSE(launcher::UpgradeLauncherIni(f.path));
    EXPECT_FALSE(launcher::UpgradeLauncherIni(f.dir.win("missing.ini")));
}

TEST(LauncherMenu, ItemNamesProgramPartsAndPictureWidths) {
    struct Case {
        std::string line, tag, programPart, name;
        int width;
    };
    // Each case is a one-item file read with base folder "C:\PC" and 31 slots. A bare name gets
    // the base folder in front. Arguments are cut from programPart, but an argument that is a path
    // names the item ("file"). A .lnk name loses its shortcut suffix but keeps the space ("日報 ").
    // Width is 30 plus 6 per single-width character and 12 per double-width one: "bar" gives 48,
    // "議事録" gives 66. The UNC folder keeps its whole text as the name, 12 characters, giving 102.
    for (const Case& c : std::initializer_list<Case>{
             {"Memo.txt", "C:\\PC\\Memo.txt", "C:\\PC\\Memo.txt", "Memo", 54},
             {"C:\\Tools\\calc.EXE -x", "C:\\Tools\\calc.EXE -x", "C:\\Tools\\calc.EXE", "calc", 54},
             {"C:\\Docs\\議事録.doc", "C:\\Docs\\議事録.doc", "C:\\Docs\\議事録.doc", "議事録", 66},
             {"C:\\PC\\日報 へのショートカット.lnk", "C:\\PC\\日報 へのショートカット.lnk",
              "C:\\PC\\日報 へのショートカット.lnk", "日報 ", 6 * 5 + 30},
             {"C:\\bin\\y.exe C:\\d\\file.txt", "C:\\bin\\y.exe C:\\d\\file.txt", "C:\\bin\\y.exe", "file", 54},
             {"C:\\bin\\bar.exe /x", "C:\\bin\\bar.exe /x", "C:\\bin\\bar.exe", "bar", 48},
             {"\\\\srv\\share\\", "\\\\srv\\share\\", "\\\\srv\\share\\", "\\\\srv\\share\\", 6 * 12 + 30},
         }) {
        IniFolder f;
        f.write({"TITLE = Lumbrisk", "DEFLT = 1 1", "HIDARI = 0", c.line});
        const LauncherMenu menu = launcher::ReadLauncherMenu(f.path, "C:\\PC", 31);
        ASSERT_EQ(menu.entries.size(), 1u) << c.line;
        EXPECT_EQ(menu.entries[0].tag, c.tag) << c.line;
        EXPECT_EQ(menu.entries[0].programPart, c.programPart) << c.line;
        EXPECT_EQ(menu.entries[0].name, c.name) << c.line;
        EXPECT_EQ(menu.entries[0].pictureWidth, c.width) << c.line;
    }
}

TEST(LauncherMenu, HeaderValuesAndEmptyLines) {
    IniFolder f;
    f.write({"TITLE = 総務ランチャー", "DEFLT = 1 1", "HIDARI = 1", "", "C:\\a.txt", "", "C:\\b.txt"});
    // The fourth line is empty here, so there is no default item.
    const LauncherMenu menu = launcher::ReadLauncherMenu(f.path, "C:\\PC", 31);
    EXPECT_EQ(menu.header.title, "総務ランチャー");
    EXPECT_EQ(menu.header.defaultItemAutoStart, 1);
    EXPECT_EQ(menu.header.leftClickMode, 1);
    // No default item: slot 0 is the first registered item; empty lines take no slot.
    ASSERT_EQ(menu.entries.size(), 2u);
    EXPECT_EQ(menu.entries[0].tag, "C:\\a.txt");
    EXPECT_EQ(menu.entries[1].tag, "C:\\b.txt");
}

TEST(LauncherMenu, ShortFirstLineAndMoreLinesThanSlots) {
    IniFolder f;
    std::vector<std::string> lines = {"TITLE", "DEFLT = 1 0", "HIDARI = 0", "C:\\default.exe"};
    for (int i = 1; i <= 32; ++i) lines.push_back("C:\\item" + std::to_string(i) + ".txt");
    f.dir.put("Lumbrisk.ini", testsupport::CrLfLines(lines));
    // "TITLE" without "=" falls back to "Lumbrisk". The default item takes slot 0 and item1 to
    // item30 take slots 1 to 30. item31 and item32 find no slot, because 31 is the limit.
    const LauncherMenu menu = launcher::ReadLauncherMenu(f.path, "C:\\PC", 31);
    EXPECT_EQ(menu.header.title, "Lumbrisk");
    ASSERT_EQ(menu.entries.size(), 31u);
    EXPECT_EQ(menu.entries[0].tag, "C:\\default.exe");
    EXPECT_EQ(menu.entries[30].tag, "C:\\item30.txt");
}

TEST(LauncherMenu, MissingFileGivesNoItems) {
    IniFolder f;
    // No file was written into the folder.
    const LauncherMenu menu = launcher::ReadLauncherMenu(f.path, "C:\\PC", 31);
    EXPECT_FALSE(menu.fileFound);
    EXPECT_TRUE(menu.entries.empty());
}

TEST(LauncherSettings, WritesTheFormatAndReadsItBack) {
    IniFolder f;
    // The two flags become the two DEFLT digits in order (false then true gives "0 1"), and the 0
    // becomes "HIDARI = 0". The default item is stored with its surrounding spaces trimmed, and it
    // reads back the same way.
    ASSERT_TRUE(launcher::WriteLauncherIni(
        f.path, launcher::LauncherIniLines("Lumbrisk", false, true, 0, "  C:\\v.exe MAIN ", {"C:\\a.txt"})));
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"TITLE = Lumbrisk", "DEFLT = 0 1", "HIDARI = 0", "C:\\v.exe MAIN",
                                                   "C:\\a.txt"}));
    const launcher::LauncherSettings s = launcher::ReadLauncherSettings(f.path);
    EXPECT_FALSE(s.defaultOffered);
    EXPECT_EQ(s.autoStart, 1);
    EXPECT_EQ(s.defaultItem, "C:\\v.exe MAIN");
    EXPECT_EQ(s.items, std::vector<std::string>{"C:\\a.txt"});
}

TEST(LauncherSettings, AFailedWriteKeepsTheOldFile) {
    IniFolder f;
    f.write({"TITLE = Lumbrisk", "DEFLT = 1 0", "HIDARI = 0", "", "C:\\a.txt"});
    const std::string before = f.dir.bytes("Lumbrisk.ini");
    // The fault makes the first write call fail. WriteLauncherIni then reports false and the
    // existing file's bytes are unchanged.
    testsupport::IoFault fault(testsupport::Io::Write, testsupport::AfterCalls{0});
    EXPECT_FALSE(launcher::WriteLauncherIni(f.path, launcher::LauncherIniLines("Lumbrisk", true, false, 0, "", {})));
    EXPECT_EQ(f.dir.bytes("Lumbrisk.ini"), before);
}

TEST(LauncherSettings, ArrangeItems) {
    // With 0 the item at the index in the third argument is removed, and -1 removes none. With 1
    // the item at the index swaps with the next one (0 gives b,a,c); with 2 it swaps with the
    // previous one (2 gives a,c,b). The empty entry of the first list is dropped.
    const std::vector<std::string> items = {"a", "b", "", "c"};
    using V = std::vector<std::string>;
    EXPECT_EQ(launcher::ArrangeLauncherItems(items, 0, -1), (V{"a", "b", "c"}));
    EXPECT_EQ(launcher::ArrangeLauncherItems(items, 0, 1), (V{"a", "c"}));
    EXPECT_EQ(launcher::ArrangeLauncherItems({"a", "b", "c"}, 1, 0), (V{"b", "a", "c"}));
    EXPECT_EQ(launcher::ArrangeLauncherItems({"a", "b", "c"}, 2, 2), (V{"a", "c", "b"}));
}

}  // namespace
