#pragma once
// A PC's program folder with the launcher's files beside a server folder (the client-folder
// fixture: Path.ini naming DATA, an identity for seat 5): 更新日付.ini with two stamps of one day,
// 個人情報.ini with the launcher resident and asking at a shutdown, a settings record with the
// default statuses and a Lumbrisk.ini with the board as default item. The desktop is a stand-in
// that records what the launcher starts and asks of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/launcher/Form1.h"
#include "client/launcher/LauncherSession.h"
#include "shared/records/create.h"
#include "shared/records/defaults.h"
#include "tests/support/client_folder.h"
#include "tests/support/support.h"

namespace launchertest {

struct DesktopLog {
    std::vector<std::string> started;     // command lines started (StartItem)
    std::vector<std::string> fronted;     // titles brought to the front
    std::vector<std::string> pages;       // web addresses opened
    int shutDownDialogs = 0;
    int minimised = 0;
    bool previousInstance = false;
    std::int16_t startStatus = 0;         // what StartItem answers
    bool realStarts = false;              // StartItem starts for real, as the system desktop does
    std::vector<launcher::RunningProgram> running;
};

class LauncherFolders {
public:
    LauncherFolders() {
        client().put("更新日付.ini", testsupport::CrLfLines({"2024/05/13 08:00:00", "2024/05/13 23:59:59"}));
        client().put("個人情報.ini", testsupport::CrLfLines({"[JYOCYU]1", "[WinEnd]1", "[WinEd2]0", "[STOPWB]0"}));
        client().put("Lumbrisk.ini", testsupport::CrLfLines({"TITLE = Lumbrisk", "DEFLT = 1 1", "HIDARI = 0",
                                                             client().win("Velkor.exe") + " MAIN", "Memo.txt"}));
        client().put("MEMO.exe", "memo");
        writeAlldata(CurrentRecord());
        for (int seat = 1; seat <= 10; ++seat) server.write(seat, records::BlankZasekiRecord(seat));
    }

    static records::AlldataRecord CurrentRecord() {
        records::AlldataRecord r;
        records::SetInitialSeatLayout(r);
        records::SetStatusDefaults(r);
        r.FeatureFlag[2] = 1;   // memos on
        records::StampRunningVersion(r);
        return r;
    }
    void writeAlldata(const records::AlldataRecord& r) const { server.write(1, r); }

    const testsupport::Folder& client() const { return server.client; }

    // The launcher's session over the stand-in desktop.
    std::unique_ptr<launcher::LauncherSession> session(const std::string& commandLine = "MAIN") {
        launcher::LauncherDesktop d;
        d.RunningPrograms = [this] { return log.running; };
        d.StartItem = [this](std::string_view c) {
            log.started.emplace_back(c);
            return log.realStarts ? launcher::SystemDesktop().StartItem(c) : log.startStatus;
        };
        d.PreviousInstance = [this] { return log.previousInstance; };
        d.BringToFront = [this](std::string_view t) { log.fronted.emplace_back(t); };
        d.HomePageOpen = [this](std::string_view a) { log.pages.emplace_back(a); };
        d.ShutDownDialog = [this] { ++log.shutDownDialogs; };
        d.MinimizeAllWindows = [this] { ++log.minimised; };
        d.OpenDocument = [](std::string_view) {};
        return std::make_unique<launcher::LauncherSession>(client().win(), commandLine, "Tirrow.exe", std::move(d));
    }

    testsupport::ClientFolder server;   // seat 5, 山田
    DesktopLog log;
};

}  // namespace launchertest
