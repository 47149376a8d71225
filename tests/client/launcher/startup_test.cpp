// The launcher's start-up sequence without its window: how it ends, which of the window's steps it
// took, and how far it read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/launcher/MemoPolling.h"
#include "client/launcher/StartUp.h"
#include "launcher_fixture.h"
#include "platform/ui/testing.h"

namespace {

using launcher::StartOutcome;

// Each case builds fresh folders, sets the clock to 09:00 on 13 May 2024, opens a UI session and
// applies its arrangement. It then runs StartLauncher with callbacks that only record which window
// steps were taken.
TEST(StartLauncher, OutcomesAndTheStepsTaken) {
    // An empty arrange is skipped. foldersRead is judged by whether ServerFolder was filled.
    struct Case {
        const char* what;
        std::string commandLine;
        std::function<void(launchertest::LauncherFolders&)> arrange;
        StartOutcome outcome;
        std::vector<std::string> steps;   // the window's steps, in order
        bool foldersRead;                 // the sequence got as far as Path.ini
        bool memoMenu;
    };
    const auto put = [](const char* name, std::vector<std::string> lines) {
        return [=](launchertest::LauncherFolders& t) { t.client().put(name, testsupport::CrLfLines(lines)); };
    };
    // Only "MAIN" starts the launcher; "main" ends with NotStartedByUpdater before any step or
    // read. ID_CHANGE builds the menu without starting the default item. A second launcher takes
    // the steps but never reads Path.ini. Without Lumbrisk.ini the settings open instead of the
    // default item, and without MEMO.exe the memo menu is off.
    for (const Case& c : std::vector<Case>{
             {"resident", "MAIN", {}, StartOutcome::Resident, {"menu", "default item"}, true, true},
             {"no start switch", "main", {}, StartOutcome::NotStartedByUpdater, {}, false, true},
             {"after the personal settings", "MAIN ID_CHANGE", {}, StartOutcome::Resident, {"menu"}, true, true},
             {"a second launcher", "MAIN", [](launchertest::LauncherFolders& t) { t.log.previousInstance = true; },
              StartOutcome::SecondLauncher, {"menu", "default item"}, false, true},
             {"stamps of two days", "MAIN", put("更新日付.ini", {"2024/05/13 08:00:00", "2024/05/14 08:00:00"}),
              StartOutcome::StampsOfTwoDays, {"menu", "default item"}, true, true},
             {"not resident", "MAIN", put("個人情報.ini", {"[JYOCYU]0"}), StartOutcome::NotResident,
              {"menu", "default item"}, true, true},
             {"no memo reader", "MAIN",
              [](launchertest::LauncherFolders& t) { std::filesystem::remove(t.client().nativePath("MEMO.exe")); },
              StartOutcome::Resident, {"menu", "default item"}, true, false},
             {"no launcher file", "MAIN",
              [](launchertest::LauncherFolders& t) { std::filesystem::remove(t.client().nativePath("Lumbrisk.ini")); },
              StartOutcome::Resident, {"menu", "settings"}, true, true},
         }) {
        launchertest::LauncherFolders folders;
        testsupport::TestClock clock{testsupport::At(2024, 5, 13, 9, 0)};
        ui::test::Session ui;
        if (c.arrange) c.arrange(folders);
        const auto session = folders.session(c.commandLine);
        // The polling object is built on the same session before the start, because StartLauncher
        // takes it by reference.
        launcher::MemoPolling polling(*session);
        std::vector<std::string> steps;
        const launcher::LauncherStart start = launcher::StartLauncher(
            *session, polling,
            {.buildMenu =
                 [&] {
                     steps.push_back("menu");
                     // What the menu's build reads of Lumbrisk.ini: the default item starts.
                     if (std::filesystem::exists(folders.client().nativePath("Lumbrisk.ini")))
                         session->DefaultItemAutoStart = 1;
                 },
             .startDefaultItem = [&] { steps.push_back("default item"); },
             .openSettings = [&] { steps.push_back("settings"); }});
        EXPECT_EQ(start.outcome, c.outcome) << c.what;
        EXPECT_EQ(steps, c.steps) << c.what;
        EXPECT_EQ(!session->ServerFolder.empty(), c.foldersRead) << c.what;
        // memoMenu is checked only on a resident start, and the refusal title only when the
        // updater switch is missing.
        if (c.outcome == StartOutcome::Resident) {
            EXPECT_EQ(start.memoMenu, c.memoMenu) << c.what;
        }
        if (c.outcome == StartOutcome::NotStartedByUpdater) {
            EXPECT_EQ(start.message.title, "Tirrow 動作不可能 12.20") << c.what;
        }
    }
}

}  // namespace
