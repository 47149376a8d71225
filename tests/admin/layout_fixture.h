#pragma once
// The server folder of the test (DATA of the shared server-folder fixture, with SETUP beside it
// and a user configuration of the test's own), the administrator's session on it and the headless
// runtime.
// The settings record is written stamped with the running version, so loading it runs no upgrade
// step and writes nothing; its seats lie as a fresh store lays them out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "admin/AdminSession.h"
#include "admin/Form1.h"
#include "platform/ui/testing.h"
#include "shared/records/alldata.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"

namespace admintest {

class AdminTest : public ::testing::Test {
protected:
    AdminTest() { session.store.folder = dir.win(); }

    // A settings record as the running version stores it: 100 seats, canvas 5000 x 15000, seat i
    // at top 600 + 720 * (i mod 5), left 960 * (4 + i div 10) + 120 or + 480, 735 x 375.
    static records::AlldataRecord LayoutRecord() {
        records::AlldataRecord r;
        records::SetInitialSeatLayout(r);
        records::StampRunningVersion(r);
        return r;
    }

    void writeAlldata(const records::AlldataRecord& r) { server.write(1, r); }
    records::AlldataRecord readAlldata() const { return server.read<records::AlldataRecord>(1); }
    void writeSeat(int seatNo, const records::ZasekiRecord& z) { server.write(seatNo, z); }

    // The main window on a record written first, shown.
    std::unique_ptr<admin::Form1> openMain(const records::AlldataRecord& r = LayoutRecord()) {
        writeAlldata(r);
        auto f = std::make_unique<admin::Form1>(session);
        f->Show();
        return f;
    }

    // Every file of the folder (recursively) with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.native()))
            files[e.path().string()] = e.is_regular_file() ? testsupport::ReadNativeFile(e.path().string()) : "<dir>";
        return files;
    }

    testsupport::ServerFolder server;
    const testsupport::Folder& dir = server.data;
    ui::test::Session ui;
    admin::AdminSession session;
};

}  // namespace admintest
