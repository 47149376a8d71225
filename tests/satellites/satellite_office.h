#pragma once
// The office a satellite test runs in: the client-folder fixture (a server folder and an installed
// PC's program folder) with a settings record of the test's seat count, a seat file, and the fake
// clock.
//
//   satellitetest::Office office(testsupport::At(2026, 12, 21, 10));
//   office.settings.RosterStartDay = 21;
//   office.writeSettings();
//   office.seat(3, "山田");
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/records/alldata.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"
#include "tests/support/client_folder.h"
#include "tests/support/support.h"

namespace satellitetest {

class Office {
public:
    explicit Office(double now, int seatCount = 10) : clock(now) {
        settings.SeatCount = seatCount;
        writeSettings();
        for (int i = 1; i <= seatCount; ++i) seat(i, "");
    }

    testsupport::TestClock clock;
    testsupport::ClientFolder server;
    records::AlldataRecord settings = testsupport::OfficeSettings();

    void writeSettings() { server.write(1, settings); }

    // Seat n with a name ("" vacant), a status text and the duty-exclusion flag.
    records::ZasekiRecord seat(int n, std::string_view name, std::string_view destination = "", bool excluded = false) {
        records::ZasekiRecord r;
        r.SeatNo = static_cast<std::int16_t>(n);
        r.Name.set(name);
        r.Destination.set(destination);
        r.DutyExcluded = excluded ? 1 : 0;
        server.write(n, r);
        return r;
    }

    // The program folder in Windows form, as the programs get it.
    std::string clientFolder() const { return server.client.win(); }
};

}  // namespace satellitetest
