// The PC of the demo office started as a user does, with new programs in SETUP (copied there and
// stamped with one time, as the forced version-up does) that it has not taken yet: the updater
// 行き先 copies them and starts the tray launcher, which starts the board and ends (the stamps of
// 更新日付.ini are not of one day yet); the board brings the updater itself up to date, completes
// the stamps and starts the updater again, which starts the launcher; the launcher now stays and
// starts the board, whose window appears. Under the X server of the run; skipped without one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/text/strings.h"
#include "shared/client/Stamps.h"
#include "tests/e2e/demo_office.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;

class PcOnDemoOffice : public DemoOffice {
protected:
    // A program file of the program folder runs (its name in any case: a program the updater
    // installed anew takes the spelling of the updater's list).
    bool running(const std::string& programFile) const {
        for (const os::SessionProcess& p : officePrograms())
            if (text::EqualsNoCase(p.ProgramFile, programFile)) return true;
        return false;
    }
};

TEST_F(PcOnDemoOffice, UpdaterLauncherAndBoardInTwoPasses) {
    const std::string setup = office + "/SETUP", client = office + "/CLIENT";
    const auto stamp = fs::file_time_type::clock::now();
    for (const char* program : {"行き先.exe", "Tirrow.exe", "Velkor.exe"}) {
        fs::remove(setup + "/" + program);
        fs::copy_file(bin + "/" + program, setup + "/" + program);
        fs::last_write_time(setup + "/" + program, stamp);
        fs::remove(client + "/" + program);
    }
    fs::copy_file(bin + "/行き先.exe", client + "/行き先.exe");
    fs::remove(client + "/更新日付.ini");

    pid_t updater = Start(client + "/行き先.exe", {}, client);
    ASSERT_GT(updater, 0);
    // The second pass: the stamps complete, the launcher resident and the board's window shown.
    std::optional<client::UpdateStamps> stamps;
    std::string why;
    ui::wx::ScreenRect where;
    bool done = false;
    for (int i = 0; i < 900 && !done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stamps = client::ReadUpdateStamps(client + "/更新日付.ini");
        done = stamps && !stamps->updater.empty() && running("Tirrow.exe") &&
               ui::wx::FindWindowByTitle(" Ombrel", &where, &why);
    }
    if (done) std::this_thread::sleep_for(std::chrono::milliseconds(2000));   // the launcher stays
    const std::string shot = ShotPath("demo-pc-board.png");
    const bool shot_saved = done && ui::wx::SaveWindowByTitle(" Ombrel", shot, &why);
    ASSERT_TRUE(done) << "the second pass did not come: stamps " << (stamps ? stamps->main + " / " + stamps->updater : "none")
                      << ", launcher " << (running("Tirrow.exe") ? "running" : "gone") << ", board "
                      << (running("Velkor.exe") ? "running" : "gone") << ", window: " << why;
    EXPECT_TRUE(running("Tirrow.exe"));
    EXPECT_TRUE(running("Velkor.exe"));
    EXPECT_TRUE(shot_saved) << why;
    // Both stamps are those of the SETUP images, of one day.
    ASSERT_TRUE(stamps);
    EXPECT_EQ(stamps->main, client::FileStamp(setup + "/Velkor.exe").value_or("?"));
    EXPECT_EQ(stamps->updater, client::FileStamp(setup + "/行き先.exe").value_or("?"));
    // The programs of the program folder are the new ones.
    for (const char* program : {"行き先.exe", "Tirrow.exe", "Velkor.exe"}) {
        const auto installed = os::ResolveNative(os::NativeToWindows(client) + "\\" + program);
        ASSERT_TRUE(installed) << program;
        EXPECT_EQ(fs::file_size(*installed), fs::file_size(bin + "/" + program)) << program;
    }
}

}  // namespace
