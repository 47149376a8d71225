// One record changed where it stands, and a write the user asked for that shows its failure.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/services.h"
#include "platform/os/errors.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "tests/support/faults.h"
#include "tests/support/server_folder.h"

namespace {

using records::NendataRecord;

// Fills every month entry alike and sets Reserved[0] to 7, so fields outside a change are not
// default and would show if a rewrite lost them.
NendataRecord Person(const char* name, std::int16_t members) {
    NendataRecord r;
    for (records::NendataMonth& e : r.MonthEntry) {
        e.Name.set(name);
        e.MemberCount = members;
    }
    r.Reserved[0] = 7;
    return r;
}

// Of three records only record 2 gets the change; its neighbours stay equal to what was written.
TEST(RewriteRecordOf, ChangesOnlyWhatTheChangeDoes) {
    testsupport::ServerFolder server;
    for (int n = 1; n <= 3; ++n) server.write(n, Person("鈴木", static_cast<std::int16_t>(n)));
    records::RewriteRecordOf<NendataRecord>(server.data.win("Nendata.tmp"), 2,
                                            [](NendataRecord& r) { r.MonthEntry[4].PlanTotal = 12.5f; });
    NendataRecord expected = Person("鈴木", 2);
    expected.MonthEntry[4].PlanTotal = 12.5f;
    EXPECT_EQ(server.read<NendataRecord>(2), expected);
    EXPECT_EQ(server.read<NendataRecord>(1), Person("鈴木", 1));
    EXPECT_EQ(server.read<NendataRecord>(3), Person("鈴木", 3));
    // The length stays at 3 × NendataRecord::Length, so the rewrite neither appends nor truncates.
    EXPECT_EQ(server.data.size("Nendata.tmp"), 3 * NendataRecord::Length);
}

// A missing file is created, and a record beyond the end is read as NUL bytes and written there.
TEST(RewriteRecordOf, RecordBeyondTheEndOfAMissingFile) {
    testsupport::ServerFolder server;
    // The change is handed a default record, which the lambda checks. Records 1 and 2 before it
    // come out as default records too.
    records::RewriteRecordOf<NendataRecord>(server.data.win("Nendata.tmp"), 3, [](NendataRecord& r) {
        EXPECT_EQ(r, NendataRecord{});
        r.MonthEntry[1].Name.set("営業");
    });
    NendataRecord expected;
    expected.MonthEntry[1].Name.set("営業");
    EXPECT_EQ(server.read<NendataRecord>(3), expected);
    EXPECT_EQ(server.read<NendataRecord>(1), NendataRecord{});
    EXPECT_EQ(server.data.size("Nendata.tmp"), 3 * NendataRecord::Length);
}

// A read fault must throw os::IoError before the change runs, leaving every byte in the data
// folder as it was.
TEST(RewriteRecordOf, AFailedReadWritesNothing) {
    testsupport::ServerFolder server;
    server.write(1, Person("鈴木", 1));
    const testsupport::Snapshot before = server.snapshot("DATA");
    bool changed = false;
    try {
        // Reads fail from the first call on while this guard lives.
        testsupport::IoFault failing(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
        records::RewriteRecordOf<NendataRecord>(server.data.win("Nendata.tmp"), 1, [&](NendataRecord&) { changed = true; });
        ADD_FAILURE() << "the failed read was not reported";
    } catch (const os::IoError& e) {
        EXPECT_EQ(e.number(), os::ErrDeviceIO);
    }
    EXPECT_FALSE(changed);
    EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot("DATA")));
}

// Error 75 puts its number in the prompt and gives the locked-write title.
TEST(WriteFailureRequest, AFailedWriteGivesTheFailedWriteMessage) {
    const core::MessageBoxRequest shown = records::WriteFailureRequest(os::IoError(os::ErrPathFileAccess, "Tuki.tmp"));
    EXPECT_EQ(shown.prompt, "書き込み失敗しました。（75）\r\nしばらくしてから再実行して下さい。");
    EXPECT_EQ(shown.title, "書き込みロック中");
    EXPECT_EQ(shown.icon(), core::vbCritical);
}

}  // namespace
