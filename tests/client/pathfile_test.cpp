// The path file: where a client program finds it, its first line, and the server folder and root
// it gives.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/text/strings.h"
#include "shared/client/PathFile.h"
#include "tests/support/client_folder.h"

namespace {

// Each case resolves a path against the program folder "C:\PC\Ombrel": an empty path gives the
// folder itself, ".." climbs one level so "..\DATA\Zaseki.tmp" becomes "C:\PC\DATA\Zaseki.tmp",
// and a leading single backslash keeps only the drive, so "\Ombrel\DATA\" becomes
// "C:\Ombrel\DATA\". A drive path or a "\\server\share" path is returned unchanged. A trailing
// backslash survives.
TEST(FromProgramFolder, PathsAsAProgramOpensThem) {
    struct Case {
        std::string path, opened;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"", "C:\\PC\\Ombrel"},
             {"Path.ini", "C:\\PC\\Ombrel\\Path.ini"},
             {"sub\\..\\Path.ini", "C:\\PC\\Ombrel\\Path.ini"},
             {"..\\DATA\\Zaseki.tmp", "C:\\PC\\DATA\\Zaseki.tmp"},
             {"\\Ombrel\\DATA\\", "C:\\Ombrel\\DATA\\"},
             {"D:\\Ombrel\\DATA\\", "D:\\Ombrel\\DATA\\"},
             {"\\\\fs01\\share\\DATA\\", "\\\\fs01\\share\\DATA\\"},
         })
        EXPECT_EQ(client::FromProgramFolder("C:\\PC\\Ombrel", c.path), c.opened) << c.path;
}

// An empty switch names Path.ini in the program folder, a bare file name is taken inside the
// program folder, and a full path with a drive is used as given.
TEST(PathFileOf, ThePathSwitchOrThePathIniOfTheProgramFolder) {
    EXPECT_EQ(client::PathFileOf("C:\\PC\\Ombrel", ""), "C:\\PC\\Ombrel\\Path.ini");
    EXPECT_EQ(client::PathFileOf("C:\\PC\\Ombrel", "SERVER0002.ini"), "C:\\PC\\Ombrel\\SERVER0002.ini");
    EXPECT_EQ(client::PathFileOf("C:\\PC\\Ombrel", "X:\\Ombrel\\Path.ini"), "X:\\Ombrel\\Path.ini");
}

// The server folder is the line up to and including its last backslash, and the root is the line
// up to and including the backslash before that. For example, "C:\Ombrel\DATA\Zaseki.tmp" gives
// "C:\Ombrel\DATA\" and "C:\Ombrel\". With one backslash the root is empty, and with none both
// parts are empty. The leading blank of the UNC case is trimmed away.
TEST(SplitServerPath, UpToTheLastBackslashAndTheOneBefore) {
    struct Case {
        std::string line, serverFolder, serverRoot, resolvedFolder, resolvedRoot;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"C:\\Ombrel\\DATA\\Zaseki.tmp", "C:\\Ombrel\\DATA\\", "C:\\Ombrel\\", "C:\\Ombrel\\DATA\\", "C:\\Ombrel\\"},
             {" \\\\fs01\\share\\DATA\\Zaseki.tmp", "\\\\fs01\\share\\DATA\\", "\\\\fs01\\share\\",
              "\\\\fs01\\share\\DATA\\", "\\\\fs01\\share\\"},
             {"C:\\Zaseki.tmp", "C:\\", "", "C:\\", ""},
             {"Zaseki.tmp", "", "", "", ""},
             {"", "", "", "", ""},
             {"..\\DATA\\Zaseki.tmp", "..\\DATA\\", "..\\", "C:\\PC\\DATA\\", "C:\\PC\\"},
         }) {
        EXPECT_EQ(client::SplitServerPath(c.line), (client::ServerPaths{c.serverFolder, c.serverRoot})) << c.line;
        // Resolving turns a relative part into a path from the program folder, as
        // FromProgramFolder does: "..\DATA\" becomes "C:\PC\DATA\". An empty part stays empty
        // here, even though FromProgramFolder would turn an empty path into the program folder
        // itself.
        EXPECT_EQ(client::ResolveServerPaths(c.line, "C:\\PC\\Ombrel"),
                  (client::ServerPaths{c.resolvedFolder, c.resolvedRoot}))
            << c.line;
    }
}

// The updater takes the line as it stands: blanks stay where they are.
TEST(SplitServerPath, UntrimmedKeepsTheBlanks) {
    struct Case {
        std::string line, serverFolder, serverRoot;
    };
    for (const Case& c : std::initializer_list<Case>{
             {" C:\\Ombrel Data\\a b \\Zaseki .tmp", " C:\\Ombrel Data\\a b \\", " C:\\Ombrel Data\\"},
             {"\\Zaseki.tmp", "\\", ""},
             {"Zaseki.tmp ", "", ""},
         }) {
        // The untrimmed split keeps every blank, including the blank inside "a b ". "\Zaseki.tmp"
        // has only one backslash, so it gives folder "\" and an empty root.
        EXPECT_EQ(client::SplitServerPathUntrimmed(c.line), (client::ServerPaths{c.serverFolder, c.serverRoot})) << c.line;
        // For these lines the trimmed split equals the untrimmed split with each part trimmed, so
        // the two can differ only in blanks.
        EXPECT_EQ(client::SplitServerPath(c.line),
                  (client::ServerPaths{text::Trim(c.serverFolder), text::Trim(c.serverRoot)}))
            << c.line;
    }
}

TEST(PathFileLine, FirstLineInWindowsFormOrNothing) {
    // The fixture writes the program folder's Path.ini so that its first line names the fixture's
    // server folder followed by Zaseki.tmp.
    testsupport::ClientFolder pc;
    const std::string pathIni = client::PathFileOf(pc.programFolder(), "");
    EXPECT_EQ(client::PathFileLine(pathIni), pc.serverFolder() + "Zaseki.tmp");
    EXPECT_EQ(client::ResolveServerPaths(client::PathFileLine(pathIni), pc.programFolder()),
              (client::ServerPaths{pc.serverFolder(), pc.serverRoot()}));

    // A path file written on a Linux PC names a native path.
    pc.writeLines("native.ini", {"/srv/ombrel/DATA/Zaseki.tmp", "second line"});
    // Only the first line counts, and a native path comes back in Windows form, on drive Z: with
    // backslashes.
    EXPECT_EQ(client::PathFileLine(pc.client.win("native.ini")), "Z:\\srv\\ombrel\\DATA\\Zaseki.tmp");

    // Missing, empty or a folder: no line; each program applies its own rule to that.
    pc.writeLines("empty.ini", {});
    pc.client.makeFolder("folder.ini");
    // All three give an empty line rather than an error, so a caller cannot tell them apart by
    // this value.
    for (const char* name : {"missing.ini", "empty.ini", "folder.ini"})
        EXPECT_EQ(client::PathFileLine(pc.client.win(name)), "") << name;
}

TEST(WritePathFile, NamesTheServerFoldersSeatFile) {
    testsupport::ClientFolder pc;
    const std::string pathFile = pc.client.win("SERVER0001.ini");
    const std::string folder = pc.serverFolder();
    // The folder is passed without its trailing backslash, because substr drops the last
    // character. The line read back shows that the writer adds the backslash and "Zaseki.tmp"
    // itself.
    client::WritePathFile(pathFile, folder.substr(0, folder.size() - 1));
    EXPECT_EQ(client::PathFileLine(pathFile), folder + "Zaseki.tmp");
    EXPECT_EQ(client::ResolveServerPaths(client::PathFileLine(pathFile), pc.programFolder()),
              (client::ServerPaths{folder, pc.serverRoot()}));
}

}  // namespace
