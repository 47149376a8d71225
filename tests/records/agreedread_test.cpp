// The agreed read of one record: read again until two successive reads give the same bytes, while
// another PC writes the record between the reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/errors.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "tests/support/faults.h"
#include "tests/support/server_folder.h"

namespace {

using records::TukiRecord;

std::string Month(std::int16_t odd, std::int16_t even) {
    TukiRecord t;
    t.OddArea.Month = odd;
    t.EvenArea.Month = even;
    return t.encode();
}

// What a read finds while a record is written: the new record's first part over the old one's rest.
std::string Torn(const std::string& now, const std::string& before) {
    return now.substr(0, TukiRecord::Length / 2) + before.substr(TukiRecord::Length / 2);
}

TEST(ReadAgreedRecord, ReadsAgainUntilTwoSuccessiveReadsAgree) {
    const std::string a = Month(1, 2), b = Month(3, 4), c = Month(5, 6);
    const struct {
        const char* what;
        std::vector<std::string> found;   // the record as each read finds it; the last one stays
        std::string agreed;
        int reads;
    } cases[] = {
        {"nothing written meanwhile", {a}, a, 2},
        {"the first read during a write", {Torn(b, a), b}, b, 3},
        {"two writes, each under a read", {Torn(b, a), b, Torn(c, b), c}, c, 5},
        {"agreeing at the last read", {a, b, a, b, a, b, a, b, c, c}, c, 10},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        testsupport::ServerFolder server;
        const std::string path = server.data.nativePath("Tuki.tmp");
        testsupport::WriteNativeRecord(path, TukiRecord::Length, 3, a);
        int reads = 0;
        testsupport::OnEachIo writer(testsupport::Io::Read, [&](std::size_t bytes) {
            if (bytes == TukiRecord::Length) {
                const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(reads), k.found.size() - 1);
                testsupport::WriteNativeRecord(path, TukiRecord::Length, 3, k.found[i]);
                ++reads;
            }
            return 0;
        });
        EXPECT_EQ(records::ReadAgreedRecordOf<TukiRecord>(server.data.win("Tuki.tmp"), 3).encode(), k.agreed);
        EXPECT_EQ(reads, k.reads);
    }
}

TEST(ReadAgreedRecord, ReadsThatNeverAgreeAreAFailedRead) {
    testsupport::ServerFolder server;
    const std::string path = server.data.nativePath("Tuki.tmp");
    testsupport::WriteNativeRecord(path, TukiRecord::Length, 3, Month(0, 0));
    int reads = 0;
    testsupport::OnEachIo writer(testsupport::Io::Read, [&](std::size_t bytes) {
        if (bytes == TukiRecord::Length)
            testsupport::WriteNativeRecord(path, TukiRecord::Length, 3, Month(static_cast<std::int16_t>(++reads), 0));
        return 0;
    });
    try {
        static_cast<void>(records::ReadAgreedRecordOf<TukiRecord>(server.data.win("Tuki.tmp"), 3));
        ADD_FAILURE() << "the reads never agreed, yet a record was taken";
    } catch (const os::IoError& e) {
        EXPECT_EQ(e.number(), os::ErrDeviceIO);
        EXPECT_EQ(e.path(), server.data.win("Tuki.tmp"));
    }
    EXPECT_EQ(reads, records::AgreedReadLimit);

    // A read that fails fails the agreed read as it is, without reading again.
    reads = 0;
    try {
        static_cast<void>(records::ReadAgreedRecordOf<TukiRecord>(server.data.win("Timki.tmp"), 3));
        ADD_FAILURE() << "a missing file was read";
    } catch (const os::IoError& e) {
        EXPECT_EQ(e.number(), os::ErrFileNotFound);
    }
    EXPECT_EQ(reads, 0);
}

}  // namespace
