// The server-folder fixture of every program's tests: record files written and read with the
// record codec past the file layer, and snapshots that tell what changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "tests/support/faults.h"
#include "tests/support/server_folder.h"

using records::AlldataRecord;
using records::TimRecord;
using records::ZasekiRecord;

TEST(ServerFolder, FoldersAndTheUsersOwnSettings) {
    testsupport::ServerFolder server;
    for (const testsupport::Folder* f : {&server.data, &server.setup, &server.client})
        EXPECT_TRUE(os::DirExists(f->win())) << f->native();
    EXPECT_EQ(server.data.native(), server.root().nativePath("DATA"));
    EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), server.root().nativePath("config"));
}

TEST(ServerFolder, RecordsByNumberInTheFileOfTheirType) {
    testsupport::ServerFolder server;
    ZasekiRecord seat;
    seat.SeatNo = 3;
    seat.Name.set("山田");
    server.write(3, seat);
    EXPECT_EQ(server.data.size("Zaseki.tmp"), 3 * ZasekiRecord::Length);
    EXPECT_EQ(server.read<ZasekiRecord>(3), seat);
    EXPECT_EQ(server.read<ZasekiRecord>(1), ZasekiRecord{});     // NUL bytes before it
    EXPECT_EQ(server.read<ZasekiRecord>(300), ZasekiRecord{});   // and beyond the end
    // The program reads the same record through the file layer.
    EXPECT_EQ(records::ReadRecordOf<ZasekiRecord>(server.data.win("Zaseki.tmp"), 3), seat);

    // A type several files hold is written to the file named.
    TimRecord totals;
    totals.ItemName[0].set("会議");
    server.write(records::TimguFile, 2, totals);
    EXPECT_EQ(server.read<TimRecord>(records::TimguFile, 2), totals);
    EXPECT_FALSE(server.data.exists("Timki.tmp"));

    // Reading a missing file creates nothing.
    EXPECT_EQ(server.read<AlldataRecord>(1), AlldataRecord{});
    EXPECT_FALSE(server.data.exists("Alldata.tmp"));
}

// The fixture sets up files whatever the test made of the file layer: read-only files and faults
// reach only the code under test.
TEST(ServerFolder, FixtureAccessIgnoresReadOnlyFilesAndFaults) {
    testsupport::ServerFolder server;
    AlldataRecord r;
    r.SeatCount = 12;
    server.write(1, r);
    os::SetReadOnly(server.data.win("Alldata.tmp"), true);
    testsupport::IoFault reads(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
    testsupport::IoFault writes(testsupport::Io::Write, testsupport::AfterCalls{0});
    r.SeatCount = 40;
    server.write(1, r);
    EXPECT_EQ(server.read<AlldataRecord>(1).SeatCount, 40);
    try {
        records::ReadRecordOf<AlldataRecord>(server.data.win("Alldata.tmp"), 1);
        ADD_FAILURE() << "the read was not refused";
    } catch (const os::IoError& e) {
        EXPECT_EQ(e.number(), os::ErrDeviceIO);
    }
    EXPECT_EQ(reads.failures(), 1);
}

TEST(ServerFolder, SnapshotsTellEveryDifference) {
    testsupport::ServerFolder server;
    server.data.put("Kinmu.tmp", "ABCDEF");
    server.setup.put("行き先.exe", "image");
    const testsupport::Snapshot before = server.snapshot();
    EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot()));
    EXPECT_EQ(server.snapshot("SETUP/行き先.exe").entries.at(""), "image");

    server.data.put("Kinmu.tmp", "ABXDEF");
    server.data.put("MEMO/ReadMe.tmp", "x");
    std::filesystem::remove(server.setup.nativePath("行き先.exe"));
    const ::testing::AssertionResult same = testsupport::SameBytes(before, server.snapshot());
    ASSERT_FALSE(same);
    const std::string what = same.message();
    for (const char* part : {"\"DATA/Kinmu.tmp\": 6 bytes, was 6; first difference at byte 2 (0x58, was 0x43)",
                             "\"SETUP/行き先.exe\" is missing (was a file of 5 bytes)",
                             "\"DATA/MEMO\" was added (a folder)", "\"DATA/MEMO/ReadMe.tmp\" was added (a file of 1 bytes)"})
        EXPECT_NE(what.find(part), std::string::npos) << part << "\n" << what;
}
