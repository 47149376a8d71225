#pragma once
// A PC's program folder (CLIENT) set up for the updater, the server folder DATA and the SETUP
// folder beside it holding the client program images, with the updater's services answered by the
// test: pauses counted, starts recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "client/updater/Updater.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "shared/programs/programs.h"
#include "tests/support/client_folder.h"
#include "tests/support/support.h"

namespace updatertest {

// The bytes of a program file of ours whose version note says another minor version.
inline std::string OtherVersionImage() {
    std::ifstream in(OMBREL_UPDATER_EXE, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string note("\x07\0\0\0\x0c\0\0\0\x01\0\0\0Ombrel\0\0\x0c\0\0\0\x14\0\0\0", 28);
    const std::size_t at = bytes.find(note);
    EXPECT_NE(at, std::string::npos) << "no version note in " << OMBREL_UPDATER_EXE;
    if (at != std::string::npos) bytes[at + 24] = 19;  // 12.19.0
    return bytes;
}

inline std::string ProgramImage() {
    std::ifstream in(OMBREL_UPDATER_EXE, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UpdaterTest : public ::testing::Test {
protected:
    UpdaterTest() {
        data.put("Kinmu.tmp", "kinmu");
        data.put("Calen.tmp", "calen");
        for (std::string_view image : {programs::BoardEXE, programs::UpdaterEXE, programs::LauncherEXE})
            setup.put(image, std::string(image) + " image");
        setup.put("Lumbrisk.ini", "launcher settings");
        setup.put("Lumbrisk.ico", "icon");
        os::SetFileDateTime(setup.win(programs::BoardEXE), BoardImageTime);
    }

    updater::Updater Make(std::string commandLine = "") {
        return updater::Updater(client.win(), std::move(commandLine), "行き先",
                                {[this](int ms) { pauses.push_back(ms); },
                                 [this](const std::string& line) { starts.push_back(line); }});
    }
    updater::Outcome Run(std::string commandLine = "") { return Make(std::move(commandLine)).Run(); }

    // 更新日付.ini as a complete update at the current board image leaves it.
    void UpToDate() { client.put("更新日付.ini", std::string(BoardImageStamp) + "\r\n2024/04/30 08:00:00\r\n"); }
    std::string LauncherLine() const { return client.win(programs::Launcher) + " MAIN"; }

    static constexpr double BoardImageTime = 45413.5;   // 2024/05/01 12:00:00
    static constexpr std::string_view BoardImageStamp = "2024/05/01 12:00:00";

    // DATA with the settings record, SETUP, and CLIENT as installed (Path.ini, set1.ini, an empty
    // 個人情報.ini, 個人名称.ini).
    testsupport::ClientFolder pc;
    const testsupport::Folder& data = pc.data;
    const testsupport::Folder& setup = pc.setup;
    const testsupport::Folder& client = pc.client;
    testsupport::ScriptedBoxes boxes;
    std::vector<int> pauses;
    std::vector<std::string> starts;
};

}  // namespace updatertest
