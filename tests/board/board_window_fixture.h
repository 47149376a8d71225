#pragma once
// The board program started headless on the folders of BoardFolders: one run of the program per
// object, with the desktop answered by the test (this PC is "PC-05" with the address 192.0.2.5;
// windows brought to the front are only noted).
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardProgram.h"
#include "board/startup/frmKojin.h"
#include "platform/ui/testing.h"
#include "tests/board/board_fixture.h"

namespace boardtest {

class BoardRun {
public:
    explicit BoardRun(const BoardFolders& folders, const std::string& commandLine = "MAIN")
        : session(folders.clientFolder(), commandLine, "Velkor.exe"), program(session) {
        ui::App::PrevInstance(false);
        session.desktop.PcNameGet = [this] { return computerName; };
        session.desktop.IpAddressGet = [this](std::string_view name) {
            return name == computerName ? ipAddress : std::string();
        };
        session.desktop.TskActiveLike = [this](std::string_view text) {
            broughtToFront.emplace_back(text);
            return true;
        };
    }
    ~BoardRun() { ui::App::PrevInstance(false); }

    // Runs the program's start: the start window, then the board window (or a refusal).
    void start() {
        ui.run([this] { program.Start(); });
    }
    board::frmMain* main() { return program.BoardWindow(); }

    ui::test::Session ui;   // first: the forms go before it
    board::BoardSession session;
    board::BoardProgram program;
    std::string computerName = ComputerName;
    std::string ipAddress = "192.0.2.5";
    std::vector<std::string> broughtToFront;
};

}  // namespace boardtest
