// The personal settings dialog: the registration the start asks for (no identity file, an [ID    ]
// that names no seat, a changed computer name), what 設 定 writes, the PC field written only for
// a registration, and a failing write reported with the dialog left open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/records/recordfiles.h"
#include "tests/board/board_window_fixture.h"
#include "tests/os/standins/standins.h"

namespace boardtest {
namespace {

// The start shows this message before it opens the dialog for a registration. The tests answer it
// with OK so the start goes on to the dialog.
constexpr const char* RegistrationPrompt = "個人設定画面を表示しますので、個人名称をリストより選択して下さい";

class KojinTest : public BoardTest {
public:
    KojinTest() {
        // Seats 1 to 10 named K1 .. K10; seat 3 hidden, seat 4 vacant, seat 6 a fixed label.
        std::vector<records::ZasekiRecord> seats = namedSeats(10);
        // As the first test's list shows, the name 999, an empty name and a fixed label each keep
        // a seat off the dialog's name list, so K3, K4 and K6 are never offered.
        seats[2].Name.set("999");
        seats[3].Name.set("");
        seats[5].FixedText = 1;
        writeSeats(seats);
    }
    // Reads straight from the server's seat file, so checks see what was written rather than what
    // the session holds. n counts from 1: seat(7) is the record named K7.
    records::ZasekiRecord seat(int n) {
        return records::ReadRecordOf<records::ZasekiRecord>(serverFolder() + "Zaseki.tmp", n);
    }
    std::vector<std::string> names(board::frmKojin& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.cboName.ListCount(); ++i) out.push_back(d.cboName.List(i));
        return out;
    }
};

TEST_F(KojinTest, FirstRegistrationSavesTheIdentityAndStampsTheSeat) {
    removeClient("個人名称.ini");
    BoardRun run(*this);
    std::vector<std::string> offered;
    int page = -1;
    // The answer and the modal handler are set before start, since both the prompt and the dialog
    // come up during start.
    run.ui.answer(RegistrationPrompt, ui::vbOK);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        offered = names(d);
        page = d.DialogPage;
        EXPECT_TRUE(d.BFrame.Visible());
        EXPECT_EQ(d.lblPcName.Caption(), ComputerName);
        EXPECT_EQ(d.txtIpAddress.Text(), "192.0.2.5");
        EXPECT_TRUE(d.txtIpAddress.Locked());
        run.ui.choose(d.cboName, "K7");
        run.ui.click(d.cmdOk);
    });
    run.start();

    ASSERT_NE(run.main(), nullptr);
    EXPECT_EQ(page, board::frmKojin::PageRegistration);
    EXPECT_EQ(offered, (std::vector<std::string>{"K1", "K2", "K5", "K7", "K8", "K9", "K10"}));
    // A registration writes four lines: the chosen name, its seat number, and this PC's name and
    // address as the BoardRun desktop reports them.
    EXPECT_EQ(clientLines("個人名称.ini"),
              (std::vector<std::string>{"[NAME  ]K7", "[ID    ]7", "[PCNAME]PC-05", "[IPADD ]192.0.2.5"}));
    EXPECT_EQ(run.session.identity.OwnSeat, 7);
    EXPECT_EQ(run.session.identity.OwnName, "K7");
    // Only the chosen seat gets this PC's name; another seat such as 5 keeps an empty field.
    EXPECT_EQ(seat(7).PcName.get(), "PC-05");
    EXPECT_EQ(seat(7).Name.get(), "K7");   // the rest of the record as it was
    EXPECT_EQ(seat(5).PcName.get(), "");
}

TEST_F(KojinTest, AnIdThatNamesNoSeatAsksForTheRegistration) {
    struct Case {
        const char* id;   // nullptr: no [ID    ] line
        bool asked;
    };
    // Ids 5 and -1 start the board directly, where -1 is the value written when no name is
    // registered. 0, 301, -2, 101, text and a missing line all ask, since 101 already lies beyond
    // SeatCount 100.
    for (const Case& c : {Case{"5", false}, Case{"-1", false}, Case{"0", true}, Case{"301", true}, Case{"-2", true},
                          Case{"101", true}, Case{"abc", true}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.id ? c.id : "missing");
        // Fresh folders per case, so one case's identity file cannot reach the next.
        BoardFolders folders;   // SeatCount 100
        std::vector<std::string> identity{"[NAME  ]山田", "[PCNAME]PC-05", "[IPADD ]"};
        if (c.id) identity.push_back(std::string("[ID    ]") + c.id);
        folders.writeClient("個人名称.ini", identity);
        BoardRun run(folders);
        int dialogs = 0;
        run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
            ++dialogs;
            run.ui.click(d.cmdNg);
        });
        // Cancelling the dialog during start brings a second message and ends the program instead
        // of opening the board.
        if (c.asked) {
            run.ui.answer(RegistrationPrompt, ui::vbOK);
            run.ui.answer("個人名称を登録していないため終了します", ui::vbOK);
        }
        run.start();
        EXPECT_EQ(dialogs, c.asked ? 1 : 0);
        EXPECT_EQ(run.main() != nullptr, !c.asked);
        EXPECT_EQ(run.ui.ended(), c.asked);
    }
}

TEST_F(KojinTest, ChangedComputerNameShowsTheDialogAndCancelKeepsTheIdentity) {
    // The stored PC name PC-04 differs from the desktop's PC-05. That difference alone makes the
    // start show the message and the dialog.
    writeClient("個人名称.ini", {"[NAME  ]K5", "[ID    ]5", "[PCNAME]PC-04", "[IPADD ]"});
    const auto before = snapshot();
    BoardRun run(*this);
    run.ui.answer("ＰＣ名が変更されました\r\n個人設定画面を表示します\r\n個人名称を確認して設定を選択して下さい", ui::vbOK);
    std::string selected;
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        selected = d.cboName.Text();
        run.ui.click(d.cmdNg);
    });
    run.start();
    ASSERT_NE(run.main(), nullptr);
    EXPECT_EQ(selected, "K5");   // the registered person is chosen
    EXPECT_EQ(run.session.identity.OwnSeat, 5);
    // Cancel keeps the identity as read, including the old PC name, rather than taking the current
    // one.
    EXPECT_EQ(run.session.identity.OwnPcName, "PC-04");
    EXPECT_EQ(run.ui.boxes().at(0).title, "個人名称登録依頼");
    EXPECT_EQ(run.ui.boxes().at(0).icon(), core::vbInformation);
    // The board's own writes at start: the local roster copies only (none on this server).
    EXPECT_EQ(snapshot(), before);
}

TEST_F(KojinTest, NotRegisteringLeavesEverySeatsPcField) {
    removeClient("個人名称.ini");
    BoardRun run(*this);
    run.ui.answer(RegistrationPrompt, ui::vbOK);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        run.ui.choose(d.cboName, "K8");
        // optName[1] drops the name chosen just before. The file gets an empty name, id -1 and no
        // address, but the PC name is still written.
        run.ui.click(d.optName[1]);
        run.ui.click(d.cmdOk);
    });
    run.start();
    ASSERT_NE(run.main(), nullptr);
    EXPECT_EQ(clientLines("個人名称.ini"),
              (std::vector<std::string>{"[NAME  ]", "[ID    ]-1", "[PCNAME]PC-05", "[IPADD ]"}));
    EXPECT_EQ(run.session.identity.OwnSeat, -1);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(seat(n).PcName.get(), "") << n;
}

TEST_F(KojinTest, RegisteringWithoutAChosenNameIsRefused) {
    BoardRun run(*this);
    run.start();
    ASSERT_NE(run.main(), nullptr);
    // With OwnSeat at -2 and registration still selected, OK refuses to save.
    run.session.identity.OwnSeat = -2;   // as while no identity file exists: nothing chosen
    const auto before = snapshot();
    bool stillOpen = false;
    int pageAfter = -1;
    run.ui.answer("個人名称登録にて名称を選択して下さい\r\n保存を中止しました", ui::vbOK);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        // Starting from another page shows that the refusal switches the dialog back to the
        // registration page while leaving it open.
        run.ui.click(d.cmdCase[board::frmKojin::PageOptions2]);
        run.ui.click(d.cmdOk);
        stillOpen = d.Visible();
        pageAfter = d.DialogPage;
        run.ui.click(d.cmdNg);
    });
    run.ui.menu(run.main()->menuDATA);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(pageAfter, board::frmKojin::PageRegistration);
    EXPECT_EQ(run.ui.boxes().back().title, "個人名称登録エラー");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(KojinTest, SaveWritesTheDetailTextsOptionsAndPresets) {
    // The file holds only one preset; the dialog fills the other fields with its own values, such
    // as ２ in the second.
    writeClient("個人情報.ini", {"[LIST  ]会議中"});
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        EXPECT_EQ(d.DText1[0].Text(), "会議中");
        EXPECT_EQ(d.DText1[1].Text(), "２");   // a preset the file does not hold
        run.ui.click(d.cmdCase[board::frmKojin::PageDetails]);
        run.ui.setText(d.ASS[24], "午前休");          // 休暇, detail 4
        run.ui.click(d.cmdSyou[1]);                 // the page of statuses 7 to 10 keeps the edit
        run.ui.click(d.cmdCase[board::frmKojin::PageOptions1]);
        // The spaces are trimmed before the preset is written and before it enters the board's
        // list.
        run.ui.setText(d.DText1[1], " 外出中 ");
        run.ui.click(d.BOption1[2]);
        run.ui.click(d.cmdCase[board::frmKojin::PageOptions2]);
        run.ui.click(d.chkWakeWeb);
        run.ui.click(d.cmdOk);
    });
    run.ui.menu(main->menuDATA);

    const std::vector<std::string> set1 = clientLines("set1.ini");
    ASSERT_GE(set1.size(), 73u);
    EXPECT_EQ(set1[0], "行き先内容設定の行き先ｎ詳細データ");
    EXPECT_EQ(set1[5], "[24]午前休");
    EXPECT_EQ(set1[1], "[20]");
    const std::vector<std::string> kojin = clientLines("個人情報.ini");
    ASSERT_GE(kojin.size(), 56u);
    EXPECT_EQ(kojin[0], "[MUKI  ]2");
    EXPECT_EQ(kojin[19], "[WAKEWB]1");
    // The dialog's own write carries the presets it set (no copy was taken for the list view);
    // the board takes them into its list and writes them again when it closes.
    EXPECT_EQ(kojin[9], "[LIST  ]会議中");
    EXPECT_EQ(kojin[10], "[LIST  ]外出中");
    // The board's list takes the dialog's presets: the trimmed one at index 1, and the dialog's
    // own value ８ at index 7 of 8.
    ASSERT_EQ(main->Combo1.ListCount(), 8);
    EXPECT_EQ(main->Combo1.List(1), "外出中");
    EXPECT_EQ(main->Combo1.List(7), "８");
    run.ui.click(main->saisyou);
    EXPECT_EQ(clientLines("個人情報.ini")[10], "[LIST  ]外出中");
    // The identity and the seat's PC field are written again as registered.
    EXPECT_EQ(clientLines("個人名称.ini")[1], "[ID    ]5");
    EXPECT_EQ(seat(5).PcName.get(), "PC-05");
}

TEST_F(KojinTest, FailingWriteIsReportedAndTheDialogStaysOpen) {
    BoardRun run(*this);
    run.start();
    ASSERT_NE(run.main(), nullptr);
    const auto before = snapshot();
    bool stillOpen = false;
    run.ui.answer("書き込み失敗しました。", ui::vbOK);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        run.ui.click(d.optName[1]);
        {
            // Writes fail only inside this scope. The OK click meets the failure, and the cancel
            // after it runs with writes restored.
            FailingWrites diskFull(0);
            run.ui.click(d.cmdOk);
        }
        // loaded() is checked as well, so a dialog unloaded by the failure would not count as
        // still open.
        stillOpen = d.loaded() && d.Visible();
        run.ui.click(d.cmdNg);
    });
    run.ui.menu(run.main()->menuDATA);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(run.ui.boxes().back().icon(), core::vbCritical);
    EXPECT_EQ(snapshot(), before);
    // The identity in memory also stays at seat 5, as do the files.
    EXPECT_EQ(run.session.identity.OwnSeat, 5);
}

// A seat file that cannot be read when the dialog opens is reported with the board's read error;
// the dialog opens all the same, offering no persons, and nothing is written.
TEST_F(KojinTest, SeatFileThatCannotBeReadIsReportedWhenTheDialogOpens) {
    struct Case {
        const char* name;
        bool folder;   // a folder has the seat file's name; otherwise every read fails
    };
    for (const Case& c : {Case{"a folder of its name", true}, Case{"reads that fail", false}}) {
        SCOPED_TRACE(c.name);
        BoardFolders folders;
        folders.writeSeats(namedSeats(10));
        BoardRun run(folders);
        run.start();
        ASSERT_NE(run.main(), nullptr);
        // The seat file is replaced by a folder only after start, so the board itself starts from
        // a readable file.
        if (c.folder) {
            std::filesystem::remove(folders.serverNative("Zaseki.tmp"));
            std::filesystem::create_directory(folders.serverNative("Zaseki.tmp"));
        }
        const auto before = folders.snapshot();
        std::vector<std::string> offered{"<not opened>"};
        run.ui.answer("データの読み込みに失敗しました。", ui::vbOK);
        run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
            offered = names(d);
            run.ui.click(d.cmdNg);
        });
        {
            // The read fault lasts only while the menu opens the dialog and is gone before the
            // snapshot is taken.
            std::optional<testsupport::IoFault> failingReads;
            if (!c.folder) failingReads.emplace(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
            run.ui.menu(run.main()->menuDATA);
        }
        EXPECT_TRUE(offered.empty());
        // Exactly one box shows: the read error, with no further message for the empty name list.
        ASSERT_EQ(run.ui.boxes().size(), 1u);
        EXPECT_EQ(run.ui.boxes()[0].title, "読み込みエラー");
        EXPECT_EQ(run.ui.boxes()[0].icon(), core::vbCritical);
        EXPECT_EQ(folders.snapshot(), before);
    }
}

TEST_F(KojinTest, ShutdownOptionsExcludeEachOtherAndTheServerMayDecide) {
    {
        BoardRun run(*this);
        run.start();
        ASSERT_NE(run.main(), nullptr);
        // Ticking chkWinEnd shows this warning and clears chkWinEnd2. Ticking chkWinEnd2 clears
        // chkWinEnd without a message, so one box in all.
        run.ui.answer("この機能はWindowsNT,2000では正常に動作しない場合があります", ui::vbOK);
        run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
            EXPECT_FALSE(d.lblWinEnd.Visible());
            run.ui.click(d.cmdCase[board::frmKojin::PageOptions2]);
            run.ui.click(d.chkWinEnd2);
            run.ui.click(d.chkWinEnd);   // the warning, then the other box clears
            EXPECT_EQ(d.chkWinEnd2.Value(), ui::vbUnchecked);
            run.ui.click(d.chkWinEnd2);   // no warning this way
            EXPECT_EQ(d.chkWinEnd.Value(), ui::vbUnchecked);
            run.ui.click(d.cmdNg);
        });
        run.ui.menu(run.main()->menuDATA);
        EXPECT_EQ(run.ui.boxes().size(), 1u);
    }
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[17] = 1;
    writeAlldata(r);
    BoardRun run(*this);
    run.start();
    ASSERT_NE(run.main(), nullptr);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        EXPECT_EQ(d.chkWinEnd.Value(), ui::vbChecked);
        EXPECT_FALSE(d.chkWinEnd.Enabled());
        EXPECT_TRUE(d.lblWinEnd.Visible());
        run.ui.click(d.cmdOk);
    });
    run.ui.menu(run.main()->menuDATA);
    EXPECT_EQ(clientLines("個人情報.ini")[40], "[WinEnd]1");
}

TEST_F(KojinTest, SaveRestartsTheLauncherOnlyWhenItStaysResident) {
    // A recorder program is installed under the launcher's file name. It writes its arguments and
    // an ended line to the file set in the environment.
    standins::Install(OMBREL_STANDIN_RECORDER, clientNative("Tirrow.exe"));
    const std::string record = root.nativePath("launcher.txt");
    standins::ScopedEnv recordTo("OMBREL_STANDIN_RECORD", record);
    BoardRun run(*this);
    run.start();
    ASSERT_NE(run.main(), nullptr);
    bool resident = true;
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        run.ui.click(d.cmdCase[board::frmKojin::PageOptions2]);
        if (!resident) run.ui.click(d.chkJyocyu);
        run.ui.click(d.cmdOk);
    });
    run.ui.menu(run.main()->menuDATA);
    ASSERT_TRUE(standins::WaitForLine(record, "ended"));
    // While the launcher stays resident, saving starts it again with the arguments MAIN and
    // ID_CHANGE.
    EXPECT_EQ(standins::ReadRecord(record)->args, (std::vector<std::string>{"MAIN", "ID_CHANGE"}));

    std::filesystem::remove(record);
    resident = false;
    run.ui.menu(run.main()->menuDATA);
    EXPECT_EQ(clientLines("個人情報.ini")[42], "[JYOCYU]0");
    // Once the record file is removed and residence is off, no launcher run appears within 500 ms
    // of the save.
    EXPECT_FALSE(standins::WaitForLine(record, "ended", 500));
}

}  // namespace
}  // namespace boardtest
