// Finding, raising and closing the windows of other programs: stand-in programs with real windows
// under an X server (xvfb-run in CI). Without an X server every test here is skipped with the reason.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/os/shell.h"
#include "platform/os/x11windows.h"
#include "shared/helpers/tasks.h"
#include "tests/os/standins/standins.h"
#include "tests/support/support.h"

namespace {

using namespace helpers;
using testsupport::TempDir;

class OtherWindows : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!os::WindowSystemAvailable(&why)) GTEST_SKIP() << "no X server: " << why;
    }
    void TearDown() override {
        for (int pid : pids) {
            kill(pid, SIGKILL);
            static_cast<void>(os::WaitProgramEnd(pid, 10000));   // cleanup: a killed stand-in ends
        }
    }
    // Starts the window stand-in as the program file `name` with windows of these titles (the last
    // in front) and waits until they exist.
    void start(const std::string& name, const std::vector<std::string>& titles) {
        standins::Install(OMBREL_STANDIN_WINDOWS, tmp.nativePath(name));
        std::vector<std::string> argv{tmp.nativePath(name)};
        argv.insert(argv.end(), titles.begin(), titles.end());
        std::remove(record.c_str());
        int pid = os::StartProgram(argv);
        ASSERT_GT(pid, 0);
        pids.push_back(pid);
        ASSERT_TRUE(standins::WaitForLine(record, "ready"));
    }
    std::vector<std::string> titlesContaining(std::string_view text) {
        std::vector<std::string> r;
        for (const os::TopLevelWindow& w : os::TopLevelWindows())
            if (w.title.find(text) != std::string::npos) r.push_back(w.title);
        return r;
    }
    os::WindowId idOf(const std::string& title) {
        for (const os::TopLevelWindow& w : os::TopLevelWindows())
            if (w.title == title) return w.id;
        return 0;
    }

    TempDir tmp;
    std::string record = tmp.nativePath("windows.txt");
    standins::ScopedEnv recordEnv{"OMBREL_STANDIN_RECORD", record};
    std::vector<int> pids;
};

// Two matches: the one further back is found, and only it is asked to close.
TEST_F(OtherWindows, TskChkClosesOnlyTheMatchFurthestBack) {
    start("Tirrow.exe", {"Ombrel Lumbrisk one", "Ombrel Lumbrisk two"});
    os::WindowId back = idOf("Ombrel Lumbrisk one");
    TskChkResult r = TskChk("lumbrisk", -1);
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.window, back);
    EXPECT_TRUE(standins::WaitForLine(record, "closed Ombrel Lumbrisk one"));
    EXPECT_EQ(titlesContaining("Lumbrisk"), std::vector<std::string>{"Ombrel Lumbrisk two"});
    EXPECT_EQ(TskChk("LUMBRISK").window, idOf("Ombrel Lumbrisk two"));
}

TEST_F(OtherWindows, TskChkFindsHiddenWindowsButNotEmptyTitles) {
    start("Tirrow.exe", {"hidden:Ombrel Lumbrisk tray", ""});
    EXPECT_EQ(TskChk("Lumbrisk tray").found, 1);
    EXPECT_EQ(TskChk("Lumbrisk").window, idOf("Ombrel Lumbrisk tray"));
    EXPECT_EQ(TskChk("Lumbrisk tray", -1).found, 1);
    EXPECT_TRUE(standins::WaitForLine(record, "closed Ombrel Lumbrisk tray"));
    EXPECT_EQ(TskChk("ombrel-no-such-window").found, 0);
}

// An editor showing a file of the launcher's name is found, but it runs no program of the system:
// it is never closed.
TEST_F(OtherWindows, WindowOfAnotherProgramIsNeverClosed) {
    start("editor", {"Lumbrisk.ini - editor"});
    TskChkResult r = TskChk("Lumbrisk", -1);
    EXPECT_EQ(r.found, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(standins::WaitForLine(record, "closed Lumbrisk.ini - editor", 0));
    EXPECT_EQ(titlesContaining("Lumbrisk"), std::vector<std::string>{"Lumbrisk.ini - editor"});
}

TEST_F(OtherWindows, TskActiveNeedsTheWholeTitle) {
    start("Velkor.exe", {"ombrel-t Alpha", "ombrel-t Beta"});
    EXPECT_FALSE(TskActive("ombrel-t Alp"));
    EXPECT_EQ(titlesContaining("ombrel-t").front(), "ombrel-t Beta");
    EXPECT_TRUE(TskActive("OMBREL-T ALPHA"));
    EXPECT_EQ(titlesContaining("ombrel-t"), (std::vector<std::string>{"ombrel-t Alpha", "ombrel-t Beta"}));
}

// Every match is brought forward in turn, the one furthest back last, so it ends in front.
TEST_F(OtherWindows, TskActiveLikeBringsEveryMatchForward) {
    start("Velkor.exe", {"ombrel-t Alpha", "ombrel-t Beta", "ombrel-t Gamma", "other ombrel"});
    EXPECT_TRUE(TskActiveLike("OMBREL-T"));
    EXPECT_EQ(titlesContaining("ombrel"),
              (std::vector<std::string>{"ombrel-t Alpha", "ombrel-t Beta", "ombrel-t Gamma", "other ombrel"}));
    EXPECT_FALSE(TskActiveLike("ombrel-no-such-window"));
}

}  // namespace
