// The board's identity: 個人名称.ini read at every start, the registration it asks for, and its save;
// the persons the registration offers from the seat file and the seat's PC field it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "board/startup/Registration.h"
#include "board/startup/StartChecks.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::StartRefusal;

const std::string RegistrationPrompt = "個人設定画面を表示しますので、個人名称をリストより選択して下さい";
const std::string PcNamePrompt = "ＰＣ名が変更されました\r\n個人設定画面を表示します\r\n個人名称を確認して設定を選択して下さい";

class IdentityTest : public BoardTest {
public:
    // Reads the personal settings and runs the identity check; the registration dialog does what
    // `dialog` does with the session (nothing: cancelled).
    board::StartResult check(board::BoardSession& s, std::function<void(board::BoardSession&)> dialog = {}) {
        s.ReadPersonalSettings({});
        return board::CheckIdentity(s, ComputerName, [&](const core::MessageBoxRequest& message) {
            EXPECT_EQ(message.title, "個人名称登録依頼");
            EXPECT_EQ(message.icon(), core::vbInformation);
            shown.push_back(message.prompt);
            if (dialog) dialog(s);
        });
    }
    static client::Identity Registered(std::int16_t seat, const std::string& name) {
        return {name, seat, ComputerName, "192.168.0.5"};
    }
    std::vector<std::string> shown;
};

TEST_F(IdentityTest, RegisteredSeatIsTakenWithoutQuestions) {
    writeClient("個人名称.ini", {"[NAME  ]山田 ", "[ID    ]5", "[PCNAME]PC-05", "[IPADD ] 10.0.0.5"});
    board::BoardSession s = session();
    EXPECT_FALSE(check(s).refused());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(s.identity.OwnSeat, 5);
    EXPECT_EQ(s.identity.OwnName, "山田 ");   // as it stands
    EXPECT_EQ(s.identity.OwnPcName, "PC-05");
    EXPECT_EQ(s.identity.OwnIpAddress, " 10.0.0.5");
}

TEST_F(IdentityTest, IdThatNamesNoSeatAsksForTheRegistration) {
    // The settings record has 100 seats.
    for (const char* id : std::initializer_list<const char*>{"0", "101", "301", "-2", "abc", nullptr}) {
        SCOPED_TRACE(id ? id : "no [ID    ] line");
        std::vector<std::string> lines{"[NAME  ]山田", "[PCNAME]PC-05"};
        if (id) lines.push_back(std::string("[ID    ]") + id);
        writeClient("個人名称.ini", lines);
        shown.clear();

        board::BoardSession cancelled = session();
        int seatWhileAsked = 0;
        board::StartResult r = check(cancelled, [&](board::BoardSession& s) { seatWhileAsked = s.identity.OwnSeat; });
        EXPECT_EQ(seatWhileAsked, -2);   // the dialog selects nobody
        EXPECT_EQ(shown, std::vector<std::string>{RegistrationPrompt});
        EXPECT_EQ(r.refusal, StartRefusal::NotRegistered);

        board::BoardSession saved = session();
        r = check(saved, [](board::BoardSession& s) { ASSERT_TRUE(s.SaveIdentity(Registered(7, "佐藤")).ok()); });
        EXPECT_FALSE(r.refused());
        EXPECT_EQ(saved.identity.OwnSeat, 7);
    }
}

TEST_F(IdentityTest, MissingFileAndTheDialogSavedWithoutRegistration) {
    removeClient("個人名称.ini");
    board::BoardSession s = session();
    board::StartResult r = check(s, [](board::BoardSession& b) {
        EXPECT_EQ(b.identity.OwnSeat, -2);
        client::Identity none = b.identity;
        none.OwnName.clear();
        none.OwnSeat = -1;
        none.OwnPcName = ComputerName;
        ASSERT_TRUE(b.SaveIdentity(none).ok());
    });
    EXPECT_FALSE(r.refused());
    EXPECT_EQ(shown, std::vector<std::string>{RegistrationPrompt});
    EXPECT_EQ(s.identity.OwnSeat, -1);
    EXPECT_EQ(clientLines("個人名称.ini"),
              (std::vector<std::string>{"[NAME  ]", "[ID    ]-1", "[PCNAME]PC-05", "[IPADD ]"}));
}

TEST_F(IdentityTest, ChangedComputerNameShowsTheDialogAndKeepsACancelledIdentity) {
    writeClient("個人名称.ini", {"[NAME  ]山田", "[ID    ]5", "[PCNAME]PC-05 ", "[IPADD ]"});
    board::BoardSession s = session();
    EXPECT_FALSE(check(s).refused());
    EXPECT_EQ(shown, std::vector<std::string>{PcNamePrompt});
    EXPECT_EQ(s.identity.OwnSeat, 5);
    EXPECT_EQ(s.identity.OwnPcName, "PC-05 ");
}

TEST_F(IdentityTest, SecondaryBoardRunsWithoutIdentity) {
    writeClient("SERVER0001.ini", {serverFolder() + "Zaseki.tmp"});
    board::BoardSession s = session("MAIN /Path=" + clientFolder() + "\\SERVER0001.ini");
    EXPECT_FALSE(check(s).refused());
    EXPECT_EQ(s.identity.OwnSeat, -1);
    EXPECT_EQ(s.identity.OwnPcName, "");

    // Without an identity file it asks for the registration like a primary board.
    removeClient("個人名称.ini");
    board::BoardSession asked = session("MAIN /Path=" + clientFolder() + "\\SERVER0001.ini");
    EXPECT_FALSE(check(asked, [](board::BoardSession& b) { ASSERT_TRUE(b.SaveIdentity(Registered(5, "山田")).ok()); })
                     .refused());
    EXPECT_EQ(asked.identity.OwnSeat, -1);
}

TEST_F(IdentityTest, FailedSaveKeepsTheIdentityAndTheFile) {
    board::BoardSession s = session();
    ASSERT_FALSE(check(s).refused());
    const auto before = clientLines("個人名称.ini");
    client::SaveResult r;
    {
        FailingWrites failing(10);
        r = s.SaveIdentity(Registered(9, "田中"));
    }
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(s.identity.OwnSeat, 5);
    EXPECT_EQ(clientLines("個人名称.ini"), before);
}

// The seat file the registration meets: Zaseki.tmp with the persons K1 to K6, or what stands
// in its place.
enum class SeatFile { Present, Missing, Folder, NoServerFolder };

// A session on the folders, with the personal settings and the settings record read, then the
// seat file arranged.
board::BoardSession SeatFileSession(BoardFolders& t, SeatFile file) {
    t.writeSeats(BoardFolders::namedSeats(6));
    board::BoardSession s = t.session();
    s.ReadPersonalSettings({});
    if (file == SeatFile::Missing || file == SeatFile::Folder) std::filesystem::remove(t.serverNative("Zaseki.tmp"));
    if (file == SeatFile::Folder) std::filesystem::create_directory(t.serverNative("Zaseki.tmp"));
    if (file == SeatFile::NoServerFolder) t.removeServerFolder();
    return s;
}

// Runs `call` while operations of the kind `op` (none: no fault) fail with EIO after `after` of
// them went through.
template <class Call>
auto UnderFault(std::optional<testsupport::Io> op, std::int64_t after, Call call) {
    std::optional<testsupport::IoFault> fault;
    if (op) fault.emplace(*op, testsupport::AfterCalls{after}, EIO);
    return call();
}

// The persons offered come from Zaseki.tmp; a seat file missing from the ServerFolder offers none
// without a failure, and creates nothing. Every other failure to look at or read it is told to the
// dialog, with the persons read before it.
TEST_F(IdentityTest, RegistrationOffersThePersonsReadAndTellsAFailedRead) {
    struct Case {
        const char* name;
        SeatFile file;
        std::optional<testsupport::Io> fault;
        std::int64_t after;   // the operations of the fault's kind that go through first
        std::vector<std::string> offered;
        bool readFailed;
    };
    const std::vector<Case> cases = {
        {"seat file", SeatFile::Present, std::nullopt, 0, {"K1", "K2", "K3", "K4", "K5", "K6"}, false},
        {"no seat file", SeatFile::Missing, std::nullopt, 0, {}, false},
        {"a folder of its name", SeatFile::Folder, std::nullopt, 0, {}, true},
        {"no ServerFolder", SeatFile::NoServerFolder, std::nullopt, 0, {}, true},
        {"a failed look", SeatFile::Present, testsupport::Io::Check, 0, {}, true},
        {"a read that fails at seat 3", SeatFile::Present, testsupport::Io::Read, 2, {"K1", "K2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFolders t;
        const board::BoardSession s = SeatFileSession(t, c.file);
        const auto before = t.snapshot();
        const board::RegistrationList list = UnderFault(c.fault, c.after, [&] { return board::RegistrationNames(s); });
        std::vector<std::string> offered;
        for (const board::RegistrationEntry& e : list.names) offered.push_back(e.name);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(list.readFailed, c.readFailed);
        EXPECT_EQ(t.snapshot(), before);
    }
}

// The registration writes the PC field into the seat's record of a seat file that is there and
// closes the file, a failed close failing the write; a seat file that is missing, a folder, or
// cannot be looked at is not written, with the number the write failure shows.
TEST_F(IdentityTest, SeatPcNameIsWrittenAndClosedOnlyIntoASeatFileThatIsThere) {
    struct Case {
        const char* name;
        SeatFile file;
        std::optional<testsupport::Io> fault;
        int error;   // 0: written
    };
    const std::vector<Case> cases = {
        {"written", SeatFile::Present, std::nullopt, 0},
        {"a failed close", SeatFile::Present, testsupport::Io::Close, os::ErrDeviceIO},
        {"a failed look", SeatFile::Present, testsupport::Io::Check, os::ErrDeviceIO},
        {"no seat file", SeatFile::Missing, std::nullopt, os::ErrFileNotFound},
        {"a folder of its name", SeatFile::Folder, std::nullopt, os::ErrPathFileAccess},
        {"no ServerFolder", SeatFile::NoServerFolder, std::nullopt, os::ErrPathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFolders t;
        const board::BoardSession s = SeatFileSession(t, c.file);
        const auto before = t.snapshot();
        const client::SaveResult r = UnderFault(c.fault, 0, [&] { return board::WriteSeatPcName(s, 5, "PC-09"); });
        EXPECT_EQ(r.ok() ? 0 : r.error->number(), c.error);
        if (c.error == 0) {
            records::ZasekiRecord want = namedSeats(6)[4];
            want.PcName.set("PC-09");
            EXPECT_EQ(t.seatBytes(5), want.encode());
        } else if (c.fault != testsupport::Io::Close) {
            EXPECT_EQ(t.snapshot(), before);   // nothing written, nothing created
        }
    }
}

}  // namespace
}  // namespace boardtest
