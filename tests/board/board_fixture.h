#pragma once
// A PC's program folder and a server folder made by the test: <tmp>/PC/Ombrel is the ClientFolder,
// <tmp>/office/DATA the ServerFolder (SETUP would lie beside it). The ClientFolder holds what an
// installed board needs (Path.ini naming the server's Zaseki.tmp, set1.ini, 個人情報.ini) and an
// identity for seat 5 registered on the computer "PC-05"; the server holds a settings record as the
// running version stores it. Tests change what their case needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardSession.h"
#include "board/chart/ChartLayout.h"
#include "board/chart/SeatChart.h"
#include "board/chart/SeatSelection.h"
#include "board/status/StatusEntry.h"
#include "board/StatusTable.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/records/alldata.h"
#include "shared/records/create.h"
#include "shared/records/defaults.h"
#include "shared/records/zaseki.h"
#include "tests/support/client_folder.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace boardtest {

inline constexpr const char* ComputerName = "PC-05";

class BoardFolders {
public:
    BoardFolders() {
        std::filesystem::create_directories(root.nativePath(client));
        std::filesystem::create_directories(root.nativePath("office/DATA"));
        testsupport::WriteClientFiles(testsupport::Folder(root.nativePath(client)), serverFolder(),
                                      {.seat = 5, .name = "山田", .pcName = ComputerName});
        writeAlldata(CurrentRecord());
        writeSeats(std::vector<records::ZasekiRecord>(1));
    }

    // "Z:\...\PC\Ombrel" and "Z:\...\office\DATA\".
    std::string clientFolder() const { return root.win(text::Replace(client, "/", "\\")); }
    std::string serverFolder() const { return root.win("office\\DATA") + "\\"; }
    std::string serverRoot() const { return root.win("office") + "\\"; }
    std::string clientNative(const std::string& name) const { return root.nativePath(client + "/" + name); }
    // Moves the ClientFolder with its files to another folder under the temporary root.
    void moveClientTo(const std::string& folder) {
        std::filesystem::create_directories(std::filesystem::path(root.nativePath(folder)).parent_path());
        std::filesystem::rename(root.nativePath(client), root.nativePath(folder));
        client = folder;
    }
    std::string serverNative(const std::string& name) const { return root.nativePath("office/DATA/" + name); }

    // A settings record as the running version stores it: 100 seats, the default status names and
    // colours, company "本社" and section "総務課".
    static records::AlldataRecord CurrentRecord() { return testsupport::OfficeSettings(); }
    // The record above with `seatCount` seats and no groups but the names given by GroupName entry.
    static records::AlldataRecord RecordWithGroups(std::int16_t seatCount,
                                                   std::initializer_list<std::pair<std::size_t, std::string>> groups) {
        records::AlldataRecord r = CurrentRecord();
        r.SeatCount = seatCount;
        for (auto& name : r.GroupName) name.clear();
        for (const auto& [index, name] : groups) r.GroupName.at(index).set(name);
        return r;
    }
    void writeAlldata(const records::AlldataRecord& r) { testsupport::WriteNativeFile(serverNative("Alldata.tmp"), r.encode()); }

    // A record file of the ServerFolder made whole with the record codec: element n is record n + 1.
    template <class R>
    void writeServerRecords(const std::string& name, const std::vector<R>& records) {
        std::string bytes;
        for (const R& r : records) bytes += r.encode();
        testsupport::WriteNativeFile(serverNative(name), bytes);
    }
    // A person's seat record: seat number, name and status as a board writes them.
    static records::ZasekiRecord Seat(std::int16_t seatNo, const std::string& name, std::int16_t statusCode = 1,
                                      std::int16_t statusDay = 0, const std::string& statusText = "") {
        records::ZasekiRecord z;
        z.SeatNo = seatNo;
        z.Name.set(name);
        z.Extension = 100 + seatNo;
        z.StatusCode = statusCode;
        z.StatusDay = statusDay;
        z.Destination.set(statusText);
        z.PcName.clear();
        z.Group.clear();
        z.Remarks.clear();
        return z;
    }
    // Zaseki.tmp with `count` seats named "K1", "K2", ... all present since the given board day.
    static std::vector<records::ZasekiRecord> namedSeats(int count, std::int16_t statusDay = 0) {
        std::vector<records::ZasekiRecord> seats;
        for (int n = 1; n <= count; ++n) seats.push_back(Seat(static_cast<std::int16_t>(n), "K" + std::to_string(n), 1, statusDay));
        return seats;
    }
    void writeSeats(const std::vector<records::ZasekiRecord>& seats) { writeServerRecords("Zaseki.tmp", seats); }
    // The status entry's office: 休暇 (code 2) and 会議 (code 4) have the set button, 会議 needs a
    // time, 出張 (code 6) has the set button and needs a period, 工場 (code 5) is written at once;
    // 休暇 has the detail texts 外出 and 通院. `r` is written with those settings. The seats 1 to 8
    // come back named, seat 5 the user's (山田), for the test to change and write.
    std::vector<records::ZasekiRecord> writeStatusOffice(records::AlldataRecord r) {
        r.StatusSetButton[2] = r.StatusSetButton[3] = r.StatusSetButton[5] = 1;
        r.StatusForceTime[3] = 1;
        r.StatusForcePeriod[5] = 1;
        writeAlldata(r);
        board::DetailTexts details{};
        details[0][0] = "外出";
        details[0][1] = "通院";
        writeClient("set1.ini", board::Set1Lines(details));
        std::vector<records::ZasekiRecord> seats = namedSeats(8, 1);
        seats[4].Name.set("山田");
        return seats;
    }
    // The bytes of Zaseki.tmp and its record n, as stored.
    std::string seatFileBytes() const { return testsupport::ReadNativeFile(serverNative("Zaseki.tmp")); }
    std::string seatBytes(int seatNo) const { return seatFileBytes().substr((seatNo - 1) * records::ZasekiRecord::Length, records::ZasekiRecord::Length); }
    records::ZasekiRecord seatRecord(int seatNo) const { return records::ZasekiRecord::decode(seatBytes(seatNo)); }
    // The ServerFolder goes away (a share that is down).
    void removeServerFolder() { std::filesystem::remove_all(root.nativePath("office/DATA")); }

    // Text files of the ClientFolder: CP932 lines ended by CR LF.
    void writeClient(const std::string& name, const std::vector<std::string>& lines) {
        testsupport::WriteNativeFile(clientNative(name), testsupport::CrLfLines(lines));
    }
    std::vector<std::string> clientLines(const std::string& name) const {
        return testsupport::ReadNativeLines(clientNative(name));
    }
    bool clientHas(const std::string& name) const { return std::filesystem::exists(clientNative(name)); }
    void removeClient(const std::string& name) { std::filesystem::remove(clientNative(name)); }

    // A session of the board started in the ClientFolder with this command line.
    board::BoardSession session(const std::string& commandLine = "MAIN") const {
        return board::BoardSession(clientFolder(), commandLine, "Velkor.exe");
    }

    // Every file under the temporary root with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root.native()))
            files[e.path().string()] = e.is_regular_file() ? testsupport::ReadNativeFile(e.path().string()) : "<dir>";
        return files;
    }

    testsupport::TempDir root;
    std::string client = "PC/Ombrel";   // the ClientFolder under the root
};

class BoardTest : public ::testing::Test, public BoardFolders {};

// A date and time as a date serial.
inline double Moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return text::DateSerial(year, month, day) + text::TimeSerial(hour, minute, second);
}

// The board window's parts on a board started in the folders: the personal settings and the
// settings record read, the status table built, the identity read (none in a SecondaryBoard), the
// chart laid out and read from Zaseki.tmp at `now`.
class BoardDesk {
public:
    explicit BoardDesk(const BoardFolders& folders, double now, const std::string& commandLine = "MAIN")
        : session(folders.session(commandLine)) {
        session.ReadPersonalSettings({});
        static_cast<void>(session.BuildStatusTable());   // the table is built whether set1.ini is rewritten or not
        if (session.IsSecondaryBoard())
            session.identity.OwnSeat = -1;
        else
            static_cast<void>(session.ReadIdentity());   // a board without a registration has no identity
        chart.Layout(session.settings, board::OrientUp, 100, 9000, 12000);
        EXPECT_NE(chart.Refresh(session.settings, session.ServerFile("Zaseki.tmp"), now).outcome,
                  board::ChartRefresh::Outcome::ReadError);
    }
    BoardDesk(const BoardDesk&) = delete;
    BoardDesk& operator=(const BoardDesk&) = delete;

    // The seats selected (seat numbers), the last of them the current seat.
    void select(std::initializer_list<int> seats) {
        selection.Clear(session.settings.SeatCount);
        for (int seat : seats) {
            selection.Select(seat - 1, true);
            selection.CurrentSeat = static_cast<std::int16_t>(seat);
        }
    }

    board::BoardSession session;
    board::SeatChart chart;
    board::SeatSelection selection;
    board::ReturnCheckTimer returnCheck;
    board::BoardWindowParts parts{session, chart, selection, returnCheck};
    board::StatusSetter setter;
};

// Writes through the file layer fail (disk full) after the given number of bytes while it lives.
class FailingWrites {
public:
    explicit FailingWrites(std::int64_t afterBytes)
        : fault_(testsupport::Io::Write, testsupport::AfterBytes{afterBytes}) {}

private:
    testsupport::IoFault fault_;
};

}  // namespace boardtest
