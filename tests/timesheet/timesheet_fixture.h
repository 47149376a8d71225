#pragma once
// An office for the timesheet: the server folder (DATA) with a settings record, five seats, the
// duty patterns and the calendar, and a PC's program folder (CLIENT) as installed (the client-folder
// fixture: Path.ini naming the server's Zaseki.tmp) with the board's 個人情報.ini. Today is 12 May 2026 with
// the roster start day 21, so today's roster month is 5 (21 April to 20 May) in the odd area.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/testing.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"
#include "tests/support/client_folder.h"
#include "tests/support/faults.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"
#include "timesheet/TimesheetSession.h"

namespace timesheettest {

inline records::ZasekiRecord Seat(std::int16_t no, std::string_view name, std::string_view group = "") {
    records::ZasekiRecord z;
    z.SeatNo = no;
    z.Name.set(name);
    z.Group.set(group);
    return z;
}

// A duty pattern with its keys and day.
inline records::KinmuRecord Pattern(std::string_view calenKey, std::string_view memoKey) {
    records::KinmuRecord k;
    k.CalenKey.set(calenKey);
    k.MemoKey.set(memoKey);
    k.WorkStart = 830;
    k.WorkEnd = 1715;
    k.WorkHours = 775;
    return k;
}

class Office {
public:
    Office() {
        settings.SeatCount = 5;
        settings.RosterStartDay = 21;
        settings.RosterType[2] = 1;
        settings.RosterTypeName[1].set("本社");
        settings.WorkItemName[10].set("設計");
        settings.WorkItemCode[10].set("52");
        settings.WorkItemName[11].set("製造");
        settings.WorkItemCode[11].set("54");
        server.write(1, settings);
        server.write(1, Seat(1, "999"));
        server.write(2, Seat(2, "山田 太郎", "営業"));
        server.write(3, Seat(3, ""));
        server.write(4, Seat(4, "佐藤"));
        server.write(5, Seat(5, "鈴木 一郎"));
        for (int n = 1; n <= 40; ++n) server.write(n, n == 2 || n == 22 ? Pattern("休日", "振休") : Pattern("平日", "振出"));
        for (int m = 1; m <= 12; ++m) server.write(m, records::CalenRecord{});
        server.write(2, records::TukiRecord{});
        server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]1200", "[TOP   ]900"}));
    }

    // The session the board's start for seat `seat` gives.
    timesheet::TimesheetSession session(std::string commandLine = "/IDX=2") const {
        return timesheet::TimesheetSession(server.client.win(), std::move(commandLine));
    }
    std::string serverFolder() const { return server.data.win() + "\\"; }

    testsupport::ClientFolder server;
    testsupport::TestClock clock{testsupport::At(2026, 5, 12, 10)};
    ui::test::Session ui;
    records::AlldataRecord settings;
};

class TimesheetOffice : public ::testing::Test, public Office {};

// Another PC saving a person's month while this one reads it, for as long as it lives: the first
// read of the seat's month record and of its work-item record finds the new record's first part
// over the old one's rest (a read between the parts of a write); every later read finds the new
// record whole.
class SavedElsewhere {
public:
    SavedElsewhere(const testsupport::ServerFolder& server, std::int16_t seat, const records::TukiRecord& month,
                   std::string_view itemFile, const records::TimRecord& items)
        : month_(server, records::TukiFile, seat, month.encode()), items_(server, itemFile, seat, items.encode()),
          reads_(testsupport::Io::Read, [this](std::size_t bytes) {
              if (bytes == records::TukiRecord::Length) month_.read();
              if (bytes == records::TimRecord::Length) items_.read();
              return 0;
          }) {}

private:
    struct Record {
        Record(const testsupport::ServerFolder& server, std::string_view file, std::int16_t seat, std::string now)
            : path(server.data.nativePath(file)), seat(seat), now(std::move(now)) {}
        void read() {
            std::string found = now;
            if (reads++ == 0) {
                const std::string before = testsupport::ReadNativeRecord(path, now.size(), seat);
                found = now.substr(0, now.size() / 2) + before.substr(now.size() / 2);
            }
            testsupport::WriteNativeRecord(path, now.size(), seat, found);
        }
        std::string path;
        std::int16_t seat;
        std::string now;
        int reads = 0;
    };
    Record month_, items_;
    testsupport::OnEachIo reads_;
};

}  // namespace timesheettest
