// The program folder's files: the names, the whole-file write, the look for a file, the identity's
// seat range and the schedule's start name.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/Schedule.h"
#include "tests/support/client_folder.h"
#include "tests/support/faults.h"

namespace {

// The number is zero-padded to four digits between SERVER and .ini, so 3 gives SERVER0003 and 10
// gives SERVER0010.
TEST(ServerPathFileName, FourDigits) {
    EXPECT_EQ(client::ServerPathFileName(3), "SERVER0003.ini");
    EXPECT_EQ(client::ServerPathFileName(10), "SERVER0010.ini");
}

// The first write succeeds; the second is made to fail partway through. The file on disk must
// still hold the first write's bytes exactly, neither cut short nor emptied.
TEST(WriteLinesWhole, AFailedWriteLeavesTheEarlierFileWhole) {
    testsupport::ClientFolder pc;
    const std::string path = pc.client.win("x.ini");
    ASSERT_TRUE(client::WriteLinesWhole(path, {"one", "二"}).ok());
    // Reading the lines back gives the same text, non-ASCII line included, so the write and the
    // read agree on the encoding.
    EXPECT_EQ(pc.lines("x.ini"), (std::vector<std::string>{"one", "二"}));
    // The fault lasts until the end of the test and makes writes fail once two bytes have gone
    // out, so a write straight into the file would leave a cut-down file.
    testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{2});
    const client::SaveResult r = client::WriteLinesWhole(path, {"three"});
    ASSERT_FALSE(r.ok());
    // Raw bytes are compared, not decoded lines, so the CRLF endings and the stored encoding of
    // the second line are checked as well.
    EXPECT_EQ(pc.client.bytes("x.ini"), "one\r\n" + std::string("\x93\xf1") + "\r\n");
}

// There are three outcomes: Present, Missing when the folder is reachable but lacks the file, and
// Unreachable when the folder itself does not exist.
TEST(LookForFile, PresentMissingOrUnreachable) {
    testsupport::ClientFolder pc;
    EXPECT_EQ(client::LookForFile(pc.programFolder(), client::PathFile), client::FilePresence::Present);
    // A name that differs only in letter case still counts as present.
    EXPECT_EQ(client::LookForFile(pc.programFolder(), "path.INI"), client::FilePresence::Present);
    EXPECT_EQ(client::LookForFile(pc.programFolder(), client::WebFile), client::FilePresence::Missing);
    // "gone" names a folder the fixture never created, so the folder itself cannot be reached.
    EXPECT_EQ(client::LookForFile(pc.client.win("gone"), client::PathFile), client::FilePresence::Unreachable);
}

// The roster files come in their order, Kinmu.tmp then Calen.tmp, and the first failure ends the
// copy; the outcome names the last copy begun: the one that failed, else the calendar's.
TEST(CopyRosterFiles, TheOutcomeNamesTheLastCopyBegun) {
    // Each case removes one server file, or none, and gives the file the outcome must name, its
    // error number (0 for success) and whether the client's Calen.tmp received the new content.
    struct Case {
        const char* missing;   // on the server
        std::string_view file;
        int error;
        bool calendarCopied;
    };
    // With nothing missing, both files copy and the outcome names Calen.tmp. When Kinmu.tmp is
    // missing the copy stops there with error 53, so Calen.tmp is never tried and keeps "old
    // calendar". When Calen.tmp is missing, the failure is on Calen.tmp itself.
    for (const Case& c : {Case{nullptr, "Calen.tmp", 0, true}, Case{"Kinmu.tmp", "Kinmu.tmp", 53, false},
                          Case{"Calen.tmp", "Calen.tmp", 53, false}}) {
        SCOPED_TRACE(c.missing ? c.missing : "none");
        testsupport::ClientFolder pc;
        pc.data.put("Kinmu.tmp", "patterns");
        pc.data.put("Calen.tmp", "calendar");
        // An older calendar already in the program folder shows whether the copy overwrote it.
        pc.client.put("Calen.tmp", "old calendar");
        if (c.missing) std::filesystem::remove(pc.data.nativePath(c.missing));
        const client::RosterCopy copied = client::CopyRosterFiles(pc.serverFolder(), pc.programFolder());
        EXPECT_EQ(copied.file, c.file);
        // source is the server-side path of the named file, even when that file was removed.
        EXPECT_EQ(copied.source, pc.data.win(c.file));
        ASSERT_EQ(copied.ok(), c.error == 0);
        if (!copied.ok()) {
            EXPECT_EQ(copied.error->number(), c.error);
        }
        EXPECT_EQ(pc.client.bytes("Calen.tmp"), c.calendarCopied ? "calendar" : "old calendar");
    }
}

// The cases show that 1 up to the seat count is accepted and so is -1. Zero and other negatives
// are refused. Without a seat count, 300 is still accepted and 301 is not.
TEST(ValidOwnSeat, SeatRange) {
    struct Case {
        std::int32_t seat;
        std::optional<std::int32_t> seatCount;
        bool valid;
    };
    for (const Case& c : {Case{-1, 100, true}, Case{1, 100, true}, Case{100, 100, true}, Case{101, 100, false},
                          Case{300, 300, true}, Case{301, 300, false}, Case{0, 100, false}, Case{-2, 100, false},
                          Case{300, std::nullopt, true}, Case{301, std::nullopt, false}})
        EXPECT_EQ(client::ValidOwnSeat(c.seat, c.seatCount), c.valid) << c.seat;
}

// Every slash and double quote is dropped and everything else is kept, spaces and non-ASCII
// included. A name made only of those characters becomes empty.
TEST(IdxNameValue, LosesSlashesAndDoubleQuotes) {
    struct Case {
        std::string name, value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"受付", "受付"}, {"a/b\"c", "abc"}, {"\"/\"", ""}, {"山田 太郎", "山田 太郎"}})
        EXPECT_EQ(client::IdxNameValue(c.name), c.value) << c.name;
}

}  // namespace
