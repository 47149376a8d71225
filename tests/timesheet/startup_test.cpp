// The timesheet's start: its refusals in their order with their texts, the seat of the command line
// and of an offline set, the server folder from the path file, and the local copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/msgbox.h"
#include "tests/support/faults.h"
#include "tests/timesheet/timesheet_fixture.h"
#include "timesheet/StartUp.h"

namespace timesheettest {
namespace {

using timesheet::Main;

// Puts the office behind a gtest fixture for the TEST_F cases.
class StartUp : public TimesheetOffice {};

// Each case breaks one thing in a complete office. The single box shows which check ran first, so
// reordering the checks changes these results.
TEST(StartUpRefusals, ComeInTheirOrderWithTheirTexts) {
    struct Case {
        const char* name;
        std::function<void(Office&)> breakIt;
        std::string commandLine;
        std::string prompt, title;
        int style;
    };
    for (const Case& c : std::vector<Case>{
             {"no 個人情報.ini", [](Office& t) { std::filesystem::remove(t.server.client.nativePath("個人情報.ini")); },
              "/IDX=2", "個人情報.iniがありません。", "環境エラー", core::vbCritical},
             {"no Path.ini", [](Office& t) { std::filesystem::remove(t.server.client.nativePath("Path.ini")); }, "",
              "Path.iniがありません。", "環境エラー", core::vbCritical},
             {"alone", [](Office&) {}, "", "Ombrelから起動されます\r\n単独では動作しません", "起動不可能", core::vbCritical},
             {"bad seat", [](Office&) {}, "/IDX=abc", "入力データが異常です", "動作不可能", 0},
             {"empty Path.ini", [](Office& t) { t.server.client.put("Path.ini", ""); }, "/IDX=2", "Path.iniが異常です",
              "起動不可能", core::vbCritical},
             {"no settings", [](Office& t) { std::filesystem::remove(t.server.data.nativePath("Alldata.tmp")); },
              "/IDX=2", "", "起動不可能", core::vbCritical},
             {"no calendar", [](Office& t) { std::filesystem::remove(t.server.data.nativePath("Calen.tmp")); },
              "/IDX=2", "", "起動不可能", core::vbCritical},
         }) {
        SCOPED_TRACE(c.name);
        // A fresh office per case keeps earlier breakages out.
        Office t;
        c.breakIt(t);
        auto s = t.session(c.commandLine);
        std::string prompt = c.prompt;
        // The read and copy failures name the file with the server folder in front, which is known
        // only once the office exists.
        if (std::string(c.name) == "no settings") prompt = t.serverFolder() + "Alldata.tmp が読み込めません";
        if (std::string(c.name) == "no calendar") prompt = t.serverFolder() + "Calen.tmp をコピーできません";
        t.ui.answer(prompt, core::vbOK);
        EXPECT_FALSE(Main(s));
        // Exactly one box: the first refusal ends the start.
        ASSERT_EQ(t.ui.boxes().size(), 1u);
        EXPECT_EQ(t.ui.boxes()[0].prompt, prompt);
        EXPECT_EQ(t.ui.boxes()[0].title, c.title);
        EXPECT_EQ(t.ui.boxes()[0].style, c.style);
    }
}

// The seat comes from /IDX= whether it comes before or after /PATH=. Whatever follows /PATH= up to
// /IDX= is kept, trailing space included. Halves round to the even seat (2.5 to 2, 3.5 to 4), only
// 1 to 300 is accepted, and the key is case sensitive.
TEST_F(StartUp, SeatOfTheCommandLine) {
    struct Case {
        std::string line;
        int seat;   // 0: refused
        std::string pathFile;
    };
    const std::string pathFile = server.client.win("Path.ini");
    for (const Case& c : std::vector<Case>{
             {"/IDX=7 /PATH=" + pathFile, 7, pathFile},
             {"/PATH=" + pathFile + " /IDX=7", 7, pathFile + " "},
             {"/IDX=2.5", 2, ""},
             {"/IDX=3.5", 4, ""},
             {"/IDX=300", 300, ""},
             {"/IDX=0", 0, ""},
             {"/IDX=-1", 0, ""},
             {"/IDX=301", 0, ""},
             {"/IDX=70000", 0, ""},
             {"/IDX=abc", 0, ""},
             {"/idx=7", 0, ""},
             {"/PATH=" + pathFile, 0, pathFile},
         }) {
        SCOPED_TRACE(c.line);
        auto s = session(c.line);
        // A refused line shows the bad-data box.
        if (c.seat == 0) ui.answer("入力データが異常です", core::vbOK);
        EXPECT_EQ(timesheet::ParseStartArguments(s), c.seat != 0);
        if (c.seat != 0) {
            EXPECT_EQ(s.CurrentSeat, c.seat);
        }
        EXPECT_EQ(s.PathFileArg, c.pathFile);
        if (c.seat != 0) {
            // Each accepted line then reads the office's Path.ini into the server folder.
            EXPECT_TRUE(timesheet::ReadServerFolder(s));
            EXPECT_EQ(s.ServerFolder, serverFolder());
        }
    }
}

// The folder is the first line, trimmed of spaces, up to and including its last backslash; a line
// with no backslash gives an empty folder.
TEST_F(StartUp, ServerFolderFromThePathFile) {
    struct Case {
        std::string firstLine;
        bool ok;
        std::string folder;
    };
    // "\\srv\" is six characters, so with 247 letters the folder ends at character 254 and is
    // kept; one letter more makes 255, which is refused.
    const std::string at254 = "\\\\srv\\" + std::string(247, 'a') + "\\x";   // the last "\" at 254
    const std::string at255 = "\\\\srv\\" + std::string(248, 'a') + "\\x";   // at 255
    for (const Case& c : std::vector<Case>{
             {"  \\\\srv\\share\\DATA\\Zaseki.tmp ", true, "\\\\srv\\share\\DATA\\"},
             {"Zaseki.tmp", true, ""},
             {at254, true, at254.substr(0, 254)},
             {at255, false, ""},
         }) {
        SCOPED_TRACE(c.firstLine);
        // Only the first line counts, and the second line is there to show that.
        server.client.put("Path.ini", testsupport::CrLfLines({c.firstLine, "second"}));
        auto s = session();
        if (!c.ok) ui.answer("Path.iniが異常です", core::vbOK);
        EXPECT_EQ(timesheet::ReadServerFolder(s), c.ok);
        if (c.ok) {
            EXPECT_EQ(s.ServerFolder, c.folder);
        }
    }
}

TEST_F(StartUp, OnlineStartCopiesPatternsAndCalendar) {
    auto s = session();
    ASSERT_TRUE(Main(s));
    EXPECT_EQ(s.CurrentSeat, 2);
    EXPECT_EQ(s.OfflineMode, 0);
    // The roster start day is read from the server's Alldata.tmp settings.
    EXPECT_EQ(s.Settings.RosterStartDay, 21);
    EXPECT_EQ(server.client.bytes("Kinmu.tmp"), server.data.bytes("Kinmu.tmp"));
    EXPECT_EQ(server.client.bytes("Calen.tmp"), server.data.bytes("Calen.tmp"));
    EXPECT_TRUE(ui.boxes().empty());
}

// A write failing after 100 bytes must leave the old local copy untouched, so the copy does not
// overwrite it in place.
TEST_F(StartUp, FailedCopyKeepsTheOldLocalCopyWhole) {
    server.client.put("Kinmu.tmp", "old patterns");
    auto s = session();
    testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{100});
    ui.answer("Kinmu.tmp をコピーできません", core::vbOK);
    EXPECT_FALSE(Main(s));
    // The box names the server's file, not the local one.
    EXPECT_EQ(ui.boxes()[0].prompt, serverFolder() + "Kinmu.tmp をコピーできません");
    EXPECT_EQ(server.client.bytes("Kinmu.tmp"), "old patterns");
}

// The local copies replace a symbolic link out of the program folder instead of writing through
// it into another folder's file.
TEST_F(StartUp, OnlineStartReplacesLinksOutOfTheProgramFolder) {
    // Each local copy is made a link to a file outside the program folder.
    for (const std::string name : {"Kinmu.tmp", "Calen.tmp"}) {
        server.root().put("elsewhere/" + name, "theirs");
        std::filesystem::remove(server.client.nativePath(name));
        std::filesystem::create_symlink(server.root().nativePath("elsewhere/" + name), server.client.nativePath(name));
    }
    auto s = session();
    ASSERT_TRUE(Main(s));
    for (const std::string name : {"Kinmu.tmp", "Calen.tmp"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(server.client.nativePath(name))) << name;
        EXPECT_TRUE(server.client.bytes(name) == server.data.bytes(name)) << name;
        // The link's target keeps its content.
        EXPECT_EQ(server.root().bytes("elsewhere/" + name), "theirs") << name;
    }
}

// With no /IDX and an Alldata.tmp beside the program, the start asks about an offline start and
// takes the seat from OFLINE.ini's K_INDX line.
TEST_F(StartUp, OfflineStartTakesTheSetsOwnFolderAndLastSeat) {
    struct Case {
        const char* stored;   // nullptr: no OFLINE.ini
        int seat;
        bool warned;
    };
    // Only 25 is taken without a warning. A missing file, another key, 0, 999 and even a stored 1
    // all give seat 1 with the warning.
    for (const Case& c : std::initializer_list<Case>{
             {nullptr, 1, true}, {"[K_INDX  ]1", 1, true}, {"[K_INDX  ]25", 25, false},
             {"[K_INDX  ]0", 1, true}, {"[K_INDX  ]999", 1, true}, {"[OTHER   ]25", 1, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // The cases share one office, so each removes OFLINE.ini before writing its own.
        Office* t = this;
        // The set: the settings record beside the program.
        t->server.client.put("Alldata.tmp", t->server.data.bytes("Alldata.tmp"));
        std::filesystem::remove(t->server.client.nativePath("OFLINE.ini"));
        if (c.stored) t->server.client.put("OFLINE.ini", testsupport::CrLfLines({c.stored}));
        auto s = t->session("");
        t->ui.answer("オフライン起動します。", core::vbYes);
        if (c.warned) t->ui.answer("ＯＫを押すと起動されます。", core::vbOK);
        ASSERT_TRUE(Main(s));
        EXPECT_EQ(s.OfflineMode, 1);
        EXPECT_EQ(s.CurrentSeat, c.seat);
        // Offline, the server folder is the program folder with a trailing backslash.
        EXPECT_EQ(s.ServerFolder, t->server.client.win() + "\\");
    }
}

TEST_F(StartUp, OfflineStartDeclinedEndsQuietly) {
    server.client.put("Alldata.tmp", server.data.bytes("Alldata.tmp"));
    auto s = session("");
    ui.answer("オフライン起動します。", core::vbNo);
    EXPECT_FALSE(Main(s));
    // Declining ends the start with the question as its only box.
    EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(StartUp, OfflineIndexWrittenAsOneLine) {
    auto s = session();
    s.CurrentSeat = 12;
    timesheet::WriteOfflineIndex(s);
    // One line: the key padded to eight characters inside brackets, the seat, then CR LF.
    EXPECT_EQ(server.client.bytes("OFLINE.ini"), "[K_INDX  ]12\r\n");
}

}  // namespace
}  // namespace timesheettest
