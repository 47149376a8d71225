// The board's identity: 個人名称.ini read at every start, the registration it asks for, and its save.
#include <gtest/gtest.h>

#include <functional>

#include "board/StartUp.h"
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
    static board::Identity Registered(std::int16_t seat, const std::string& name) {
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

TEST_F(IdentityTest, SeatRange) {
    struct Case {
        std::int32_t seat;
        std::optional<std::int32_t> seatCount;
        bool valid;
    };
    for (const Case& c : {Case{-1, 100, true}, Case{1, 100, true}, Case{100, 100, true}, Case{101, 100, false},
                          Case{300, 300, true}, Case{301, 300, false}, Case{0, 100, false}, Case{-2, 100, false},
                          Case{300, std::nullopt, true}, Case{301, std::nullopt, false}})
        EXPECT_EQ(board::ValidOwnSeat(c.seat, c.seatCount), c.valid) << c.seat;
}

TEST_F(IdentityTest, MissingFileAndTheDialogSavedWithoutRegistration) {
    removeClient("個人名称.ini");
    board::BoardSession s = session();
    board::StartResult r = check(s, [](board::BoardSession& b) {
        EXPECT_EQ(b.identity.OwnSeat, -2);
        board::Identity none = b.identity;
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
    board::SaveResult r;
    {
        FailingWrites failing(10);
        r = s.SaveIdentity(Registered(9, "田中"));
    }
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(s.identity.OwnSeat, 5);
    EXPECT_EQ(clientLines("個人名称.ini"), before);
}

}  // namespace
}  // namespace boardtest
