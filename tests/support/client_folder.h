#pragma once
// The client-folder fixture: a server folder (testsupport::ServerFolder: DATA, SETUP and CLIENT
// under one temporary root) whose CLIENT folder is a PC's program folder as installed: Path.ini
// naming the server folder's Zaseki.tmp, set1.ini with empty detail texts, an empty 個人情報.ini
// and 個人名称.ini registering the chosen seat; DATA holds the settings record of a test office.
// Program files of the system are played by the recorder stand-in, each copy recording its own
// start (its argument text, arguments and working folder):
//
//   testsupport::ClientFolder pc({.seat = 7, .name = "佐藤", .pcName = "PC-07"});
//   pc.installStandIn(programs::Timesheet);
//   ... the program under test starts it ...
//   std::optional<standins::Record> start = pc.started(programs::Timesheet);
//   EXPECT_EQ(start->cmdline, "/IDX=7");
//
// A test links ombrel_testsupport_client (it brings the record codec and the client layer).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/records/alldata.h"
#include "tests/os/standins/standins.h"
#include "tests/support/server_folder.h"

namespace testsupport {

// The person registered at the PC.
struct ClientSeat {
    std::int16_t seat = 5;
    std::string name = "山田";
    std::string pcName = "PC-05";
};

// A settings record as the running version stores it: the initial seat layout (100 seats), the
// default status names and colours, company "本社" and section "総務課", automatic refresh allowed,
// a server timeout of 10 seconds.
records::AlldataRecord OfficeSettings();

// Text files of a folder: CP932 lines ended by CR LF.
void WriteLines(const Folder& folder, std::string_view name, const std::vector<std::string>& lines);
std::vector<std::string> ReadLines(const Folder& folder, std::string_view name);

// The lines of set1.ini with every detail text empty.
std::vector<std::string> EmptySet1Lines();
// 個人名称.ini registering the seat (no IP address).
void WriteIdentity(const Folder& programFolder, const ClientSeat& seat);
// The program folder's files an installed client reads: Path.ini naming Zaseki.tmp of the server
// folder (Windows form, with its trailing backslash), set1.ini with empty detail texts, an empty
// 個人情報.ini and 個人名称.ini registering the seat.
void WriteClientFiles(const Folder& programFolder, std::string_view serverFolder, const ClientSeat& seat);

class ClientFolder : public ServerFolder {
public:
    explicit ClientFolder(ClientSeat seat = {});

    const ClientSeat seat;

    // The folders in Windows form: the program folder without, the server folder and the server
    // root with their trailing backslash.
    std::string programFolder() const { return client.win(); }
    std::string serverFolder() const { return data.win() + "\\"; }
    std::string serverRoot() const { return root().win() + "\\"; }

    // The program folder's text files (CP932, CR LF).
    void writeLines(std::string_view name, const std::vector<std::string>& lines) const {
        WriteLines(client, name, lines);
    }
    std::vector<std::string> lines(std::string_view name) const { return ReadLines(client, name); }

    // A program file played by the recorder stand-in, in the program folder or in another folder
    // of the root (SETUP). A program file's starts are recorded wherever it lies; the last start
    // is the one kept.
    void installStandIn(std::string_view programFile) const { installStandIn(client, programFile); }
    void installStandIn(const Folder& folder, std::string_view programFile) const;
    // The last start of the program file, once it has ended (waited for up to timeoutMs); nothing
    // when it was not started by then.
    std::optional<standins::Record> started(std::string_view programFile, int timeoutMs = 10000) const;
    // Whether the program file was started, without waiting.
    bool wasStarted(std::string_view programFile) const;
    // Forgets the recorded starts.
    void clearStarts() const;

private:
    std::string recordOf(std::string_view programFile) const;
    Folder starts_;
    standins::ScopedEnv recordDir_;
};

}  // namespace testsupport
