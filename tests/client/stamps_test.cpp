// The stamps of the program images and 更新日付.ini.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "shared/client/Stamps.h"
#include "shared/programs/programs.h"
#include "tests/support/client_folder.h"
#include "tests/support/faults.h"

namespace {

// A moment is a day serial plus a time fraction, the form that os::SetFileDateTime and
// text::FormatDateTime take.
double Moment(int y, int mo, int d, int h, int mi, int s) { return text::DateSerial(y, mo, d) + text::TimeSerial(h, mi, s); }

TEST(FileStamp, TheLastWriteTime) {
    testsupport::ClientFolder pc;
    pc.client.put("a.exe", "x");
    os::SetFileDateTime(pc.client.win("a.exe"), Moment(2026, 3, 4, 5, 6, 7));
    // The stamp is the last write time as "yyyy/mm/dd hh:nn:ss". A missing file gives nullopt.
    EXPECT_EQ(client::FileStamp(pc.client.win("a.exe")), "2026/03/04 05:06:07");
    EXPECT_EQ(client::FileStamp(pc.client.win("b.exe")), std::nullopt);
}

TEST(SetupStamps, TheBoardAndUpdaterImagesOfSetup) {
    testsupport::ClientFolder pc;
    // The image is taken from the SETUP folder under the server root.
    EXPECT_EQ(client::SetupImage(pc.programFolder(), pc.serverRoot(), programs::Updater),
              pc.setup.win(programs::Updater));
    // A relative server root is taken from the program folder.
    EXPECT_EQ(client::SetupImage("C:\\PC\\Ombrel", "..\\", programs::Board), "C:\\PC\\SETUP\\Velkor.exe");

    // With neither image in SETUP, both stamps are empty strings rather than an error. The board
    // stamp comes first and the updater stamp second.
    EXPECT_EQ(client::SetupStamps(pc.programFolder(), pc.serverRoot()), (client::UpdateStamps{"", ""}));
    pc.setup.put(programs::Board, "board image");
    pc.setup.put(programs::Updater, "updater image");
    os::SetFileDateTime(pc.setup.win(programs::Board), Moment(2026, 1, 2, 3, 4, 5));
    os::SetFileDateTime(pc.setup.win(programs::Updater), Moment(2026, 6, 7, 8, 9, 10));
    EXPECT_EQ(client::SetupStamps(pc.programFolder(), pc.serverRoot()),
              (client::UpdateStamps{"2026/01/02 03:04:05", "2026/06/07 08:09:10"}));
}

TEST(UpdateStamps, WrittenAndReadBack) {
    testsupport::ClientFolder pc;
    const std::string dates = pc.client.win(client::UpdateDatesFile);
    // A missing 更新日付.ini gives nullopt, which differs from the empty stamps of an empty file
    // below.
    EXPECT_EQ(client::ReadUpdateStamps(dates), std::nullopt);

    ASSERT_TRUE(client::WriteUpdateStamps(dates, {"2026/01/02 03:04:05", "2026/06/07 08:09:10"}).ok());
    // Each stamp is written on its own line, in the order board then updater.
    EXPECT_EQ(pc.lines(client::UpdateDatesFile), (std::vector<std::string>{"2026/01/02 03:04:05", "2026/06/07 08:09:10"}));
    EXPECT_EQ(client::ReadUpdateStamps(dates), (client::UpdateStamps{"2026/01/02 03:04:05", "2026/06/07 08:09:10"}));

    // Missing lines are empty stamps.
    pc.writeLines(client::UpdateDatesFile, {"2026/01/02 03:04:05"});
    EXPECT_EQ(client::ReadUpdateStamps(dates), (client::UpdateStamps{"2026/01/02 03:04:05", ""}));
    pc.writeLines(client::UpdateDatesFile, {});
    // An empty file still gives a value, with both stamps empty.
    EXPECT_EQ(client::ReadUpdateStamps(dates), (client::UpdateStamps{"", ""}));
}

// A file of one line is told apart from one whose second line is empty.
TEST(UpdateStamps, AFileOfOneLineHasNoSecondLine) {
    testsupport::ClientFolder pc;
    const std::string dates = pc.client.win(client::UpdateDatesFile);
    struct Case {
        std::string bytes;
        bool secondLine;
    };
    // secondLine is true only when something follows the first line's CRLF, even an empty line or
    // a single blank. A trailing CRLF alone, a line with no CRLF, or an empty file all give false.
    for (const Case& c : {Case{"2026/01/02 03:04:05\r\n", false}, Case{"2026/01/02 03:04:05", false},
                          Case{"2026/01/02 03:04:05\r\n\r\n", true}, Case{"2026/01/02 03:04:05\r\n \r\n", true},
                          Case{"", false}}) {
        pc.client.put(client::UpdateDatesFile, c.bytes);
        const auto stamps = client::ReadUpdateStamps(dates);
        ASSERT_TRUE(stamps.has_value()) << c.bytes;
        EXPECT_EQ(stamps->secondLine, c.secondLine) << c.bytes;
    }
}

TEST(UpdateStamps, AFailedWriteIsReportedAndKeepsTheFile) {
    testsupport::ClientFolder pc;
    pc.writeLines(client::UpdateDatesFile, {"old main", "old updater"});
    {
        // The write fails after 3 bytes. The old lines that remain show the file is never left
        // part-written.
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{3});
        EXPECT_FALSE(client::WriteUpdateStamps(pc.client.win(client::UpdateDatesFile), {"new main", "new updater"}).ok());
    }
    EXPECT_EQ(pc.lines(client::UpdateDatesFile), (std::vector<std::string>{"old main", "old updater"}));
}

// The file is written whole as a file of the program folder: a symbolic link there to another
// folder's file is replaced, never written through.
TEST(UpdateStamps, AWriteReplacesALinkOutOfTheProgramFolder) {
    testsupport::ClientFolder pc;
    pc.root().put("elsewhere/更新日付.ini", "theirs");
    std::filesystem::create_symlink(pc.root().nativePath("elsewhere/更新日付.ini"), pc.client.nativePath(client::UpdateDatesFile));
    // The second stamp is a single blank, and it is written as it stands.
    ASSERT_TRUE(client::WriteUpdateStamps(pc.client.win(client::UpdateDatesFile), {"2026/01/02 03:04:05", " "}).ok());
    EXPECT_FALSE(std::filesystem::is_symlink(pc.client.nativePath(client::UpdateDatesFile)));
    // Each line ends with CRLF, so " " makes a second line that is present but blank.
    EXPECT_EQ(pc.client.bytes(client::UpdateDatesFile), "2026/01/02 03:04:05\r\n \r\n");
    // The file the link pointed to keeps its bytes.
    EXPECT_EQ(pc.root().bytes("elsewhere/更新日付.ini"), "theirs");
}

}  // namespace
