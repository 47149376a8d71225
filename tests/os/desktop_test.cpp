#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/desktop.h"
#include "platform/os/shell.h"
#include "tests/os/fixture.h"
#include "tests/os/standins/standins.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteNativeFile;

// The desktop's associations are the test's own: XDG folders inside the temporary folder, where a
// test can register an application for plain text. The recorder stands in for the opener.
class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"docs", "work"}) std::filesystem::create_directories(tmp.nativePath(f));
        WriteNativeFile(tmp.nativePath("docs/renraku.txt"), "notice\n");
        recorder.useAsOpener();
    }
    void associateText() { desktop.associateText(); }
    // The opener's working folder and arguments, or nullopt when nothing was started.
    std::optional<ostest::ArgRecorder::Run> opened(os::OpenResult result, os::OpenResult expected) {
        EXPECT_EQ(static_cast<int>(result), static_cast<int>(expected));
        if (os::StartedProgramCount() == before) return std::nullopt;
        return recorder.lastRun();
    }

    TempDir tmp;
    testsupport::ScopedConfig config{tmp};
    standins::ScopedDesktop desktop{tmp.native()};
    ostest::ArgRecorder recorder{tmp};
    int before = os::StartedProgramCount();
};

TEST_F(ShellOpen, DocumentOpensWithItsApplicationFromTheWorkingFolder) {
    associateText();
    auto run = opened(os::ShellOpen(tmp.win("DOCS\\Renraku.TXT"), tmp.win("work")), os::OpenResult::Started);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->folder, tmp.nativePath("work"));
    EXPECT_EQ(run->args, std::vector<std::string>{tmp.nativePath("docs/renraku.txt")});
}

TEST_F(ShellOpen, TypeWithoutApplicationStartsNothing) {
    EXPECT_FALSE(opened(os::ShellOpen(tmp.win("docs\\renraku.txt"), tmp.win("docs")), os::OpenResult::NoApplication));
}

TEST_F(ShellOpen, MissingDocumentOrFolderStartsNothing) {
    associateText();
    EXPECT_FALSE(opened(os::ShellOpen(tmp.win("docs\\missing.txt")), os::OpenResult::NotFound));
    EXPECT_FALSE(opened(os::ShellOpen(tmp.win("nofolder\\renraku.txt"), tmp.win("nofolder")), os::OpenResult::NotFound));
}

// A web address goes to the opener as it is, which falls back to the desktop's browser.
TEST_F(ShellOpen, WebAddressGoesToTheOpener) {
    auto run = opened(os::ShellOpen("http://intra.example/a b?x=1&y=2"), os::OpenResult::Started);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->args, std::vector<std::string>{"http://intra.example/a b?x=1&y=2"});
    EXPECT_FALSE(opened(os::ShellOpen("ombrel-unknown-scheme:x"), os::OpenResult::NoApplication));
}

TEST(IsAddress, SchemesButNotDrives) {
    for (std::string_view a : {"http://x", "https://x/y", "mailto:a@b", "file:///tmp/x"}) EXPECT_TRUE(os::IsAddress(a)) << a;
    for (std::string_view p : {"C:\\x.txt", "\\\\srv\\share\\a:b", "renraku.ini", "..\\x", "1a:b", ""})
        EXPECT_FALSE(os::IsAddress(p)) << p;
}

TEST(ShutDownDialog, StartsTheDesktopsDialogOrReportsNone) {
    TempDir tmp;
    ostest::ArgRecorder recorder(tmp);
    {
        standins::ScopedEnv standIn("OMBREL_SHUTDOWN_DIALOG", recorder.script());
        ASSERT_TRUE(os::ShowShutDownDialog());
        auto run = recorder.lastRun();
        ASSERT_TRUE(run);
        EXPECT_TRUE(run->args.empty());
    }
    // No desktop dialog on the path: nothing is started.
    standins::ScopedEnv path("PATH", tmp.nativePath("empty"));
    int before = os::StartedProgramCount();
    EXPECT_FALSE(os::ShowShutDownDialog());
    EXPECT_EQ(os::StartedProgramCount(), before);
}

// The Exec line of a desktop entry: blanks split arguments unless quoted; the field codes of files
// and addresses go (no files are given), %i, %c, %k and %% stand for their values.
TEST(DesktopEntry, ExecLineIntoArguments) {
    using Args = std::vector<std::string>;
    struct Case {
        std::string_view exec, icon;
        std::optional<Args> argv;
    } cases[] = {
        {"/opt/tool/bin/tool --open %U", "", Args{"/opt/tool/bin/tool", "--open"}},
        {"tool %i --title=%c %k 100%% \"two  words\" \"say \\\"hi\\\" \\$HOME\" %f",
         "tool-icon",
         Args{"tool", "--icon", "tool-icon", "--title=道具", "/apps/tool.desktop", "100%", "two  words", "say \"hi\" $HOME"}},
        {"tool %i %F", "", Args{"tool"}},
        {"tool; rm -rf $HOME", "", Args{"tool;", "rm", "-rf", "$HOME"}},   // never a shell: words as they are
        {"tool %z", "", std::nullopt},
        {"tool \"unclosed", "", std::nullopt},
        {"%U", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(os::ExpandDesktopExec(c.exec, "道具", c.icon, "/apps/tool.desktop"), c.argv) << c.exec;
}

// A desktop entry starts its application: by its own Exec line when gio is not installed (its Path
// as the working folder), through "gio launch" when it is; an entry that is no application starts
// nothing.
TEST_F(ShellOpen, DesktopEntryStartsItsApplication) {
    std::filesystem::create_directories(tmp.nativePath("bin"));
    std::filesystem::create_directories(tmp.nativePath("empty"));
    WriteNativeFile(tmp.nativePath("docs/Tool.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Tool\nName[ja]=道具\nPath=" + tmp.nativePath("work") +
                        "\nExec=\"" + recorder.script() + "\" --title=%c %U \"a b\\sc\" %k\n[Desktop Action x]\nExec=other\n");
    WriteNativeFile(tmp.nativePath("docs/Site.desktop"), "[Desktop Entry]\nType=Link\nName=Site\nURL=http://intra.example/\n");
    {
        standins::ScopedEnv path("PATH", tmp.nativePath("empty"));
        auto run = opened(os::ShellOpen(tmp.win("docs\\Tool.desktop"), tmp.win("docs")), os::OpenResult::Started);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->folder, tmp.nativePath("work"));
        EXPECT_EQ(run->args, (std::vector<std::string>{"--title=Tool", "a b c", tmp.nativePath("docs/Tool.desktop")}));
        EXPECT_FALSE(opened(os::ShellOpen(tmp.win("docs\\Site.desktop")), os::OpenResult::NoApplication));
    }
    std::filesystem::copy_file(recorder.script(), tmp.nativePath("bin/gio"));
    standins::ScopedEnv path("PATH", tmp.nativePath("bin"));
    auto run = opened(os::ShellOpen(tmp.win("docs\\Tool.desktop"), tmp.win("docs")), os::OpenResult::Started);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->folder, tmp.nativePath("docs"));
    EXPECT_EQ(run->args, (std::vector<std::string>{"launch", tmp.nativePath("docs/Tool.desktop")}));
}

}  // namespace
