// The message window MSG送信 and its dialogs, driven headless: the load for a seat whose PC answers,
// cannot be pinged or does not answer; the single and the group send through the window with a
// stand-in messenger; stored messages with a failing write; the group chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/messages/SendMessages.h"
#include "board/messages/frmSend1.h"
#include "board/messages/frmSend2.h"
#include "board/messages/frmSend3.h"
#include "platform/os/net.h"
#include "platform/ui/testing.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/network.h"
#include "tests/board/board_fixture.h"
#include "tests/os/standins/standins.h"

namespace boardtest {
namespace {

using board::frmSend1;
using board::frmSend2;
using board::frmSend3;

// The board window the message window is centred on.
constexpr client::WindowBox BoardBox{1000, 2000, 6105, 9695};

// Ten seats: the user 山田 at seat 5; seat 4 has no PC. Groups 総務, 営業, 技術 and an unused entry.
class SendWindowTest : public BoardTest {
protected:
    // Ten seats get the PC names PC-1 to PC-10 and the groups from the array. Seat 4 (index 3) has
    // no PC name, and seat 7 (index 6) gets a two-part name, of which the window shows only the
    // first part.
    SendWindowTest() {
        std::filesystem::create_directories(root.nativePath("Tools"));
        // Group entries 0, 1 and 3 get names and entry 2 is left unused, so the chooser lists
        // three entries and 技術 carries ItemData 3, its entry index.
        writeAlldata(RecordWithGroups(10, {{0, "総務"}, {1, "営業"}, {3, "技術"}}));
        std::vector<records::ZasekiRecord> seats = namedSeats(10);
        const char* groups[] = {"総務", "営業", "営業", "営業", "技術", "営業", "総務", "営業", "営業", "技術"};
        for (std::size_t i = 0; i < seats.size(); ++i) {
            seats[i].PcName.set("PC-" + std::to_string(i + 1));
            seats[i].Group.set(groups[i]);
        }
        seats[3].PcName.set("");
        seats[6].Name.set("佐藤 花子");
        writeSeats(seats);

        // The messenger executable goes to Tools/ipmsg.exe, the path set as personal.IPMSG below;
        // pointing IPMSG anywhere else brings the not-installed refusal.
        standins::Install(OMBREL_STANDIN_MESSENGER, root.nativePath("Tools/ipmsg.exe"));
        session.ReadPersonalSettings({});
        session.identity.OwnName = "山田";
        session.personal.IPMSG = root.win("Tools\\ipmsg.exe");
        // LOG 0 and SEAL 1 start the two menu checks as unchecked and checked, and these settings
        // decide whether /LOG or /SEAL appears in the messenger arguments.
        session.personal.LOG = 0;
        session.personal.SEAL = 1;
    }
    // SetEchoSeam is not tied to this fixture, so resetting it here keeps NoAnswer from one test
    // out of the next.
    ~SendWindowTest() override { os::SetEchoSeam(os::EchoSeam::Real); }

    // Pings through `ping`, starts the stand-in messenger for real; both noted.
    board::MessengerServices services() {
        // Each host is logged in pinged before the fixture's ping function decides the answer, so
        // a test can swap ping and still check the order of hosts.
        return {[this](std::string_view host) {
                    pinged.emplace_back(host);
                    return ping(host);
                },
                [this](const board::MessengerCommand& c) {
                    // Each command's arguments are logged before the messenger is really launched.
                    // In the send tests a launch with empty arguments comes first, ahead of the
                    // message commands.
                    arguments.push_back(c.arguments);
                    return board::LaunchMessenger(c);
                },
                [](int) {}};
    }
    // The message window for a seat, shown as the board shows it (here without an owner).
    frmSend1& open(int seat) {
        // Replacing window destroys the previous frmSend1, so a reference returned by an earlier
        // open must not be used after the next one.
        window = std::make_unique<frmSend1>(session, seat, BoardBox, services());
        window->Show();
        return *window;
    }
    // Checks the record file named by OMBREL_STANDIN_RECORD for a line written by the launched
    // messenger.
    bool recorded(const std::string& line) const { return standins::WaitForLine(recordFile, line); }

    board::BoardSession session = BoardFolders::session();
    // Answers true for every host, so a send reaches every PC unless a test replaces ping.
    std::function<bool(std::string_view)> ping = [](std::string_view) { return true; };
    std::vector<std::string> pinged, arguments;
    std::string recordFile = root.nativePath("starts.txt");
    // The variable stays set for the whole fixture, so each messenger launched in a test records
    // into starts.txt under root.
    standins::ScopedEnv recordEnv{"OMBREL_STANDIN_RECORD", recordFile};
    ui::test::Session ui;
    std::unique_ptr<frmSend1> window;
};

// Runs the load twice. With PingAvailable the window pings the seat's PC once and hides Label2;
// without it nothing is pinged and Label2 shows.
TEST_F(SendWindowTest, LoadFillsTheWindowForTheSeat) {
    writeClient("MSGNAM.ini", {"朝礼", "来客", "外出", "会議", "休み"});
    // MSG001.ini is CP932-encoded as the window reads it, and slot 1's text fills Text1 on load.
    testsupport::WriteNativeFile(clientNative("MSG001.ini"), text::Cp932Encode("おはようございます\r\n本日の予定"));
    struct Case {
        bool pingAvailable;
        bool label2;
        std::vector<std::string> pinged;
    };
    for (const Case& c : std::initializer_list<Case>{{true, false, {"PC-7"}}, {false, true, {}}}) {
        SCOPED_TRACE(c.pingAvailable);
        pinged.clear();
        session.PingAvailable = c.pingAvailable;
        frmSend1& f = open(7);
        EXPECT_EQ(pinged, c.pinged);
        EXPECT_EQ(f.Label2.Visible(), c.label2);
        EXPECT_EQ(f.Caption(), "MSG送信");
        EXPECT_EQ(f.NAM.Caption(), "佐藤");
        EXPECT_EQ(f.ADR.Caption(), "PC-7");
        EXPECT_TRUE(f.NAM.Visible());
        EXPECT_FALSE(f.lblGrp.Visible());
        EXPECT_EQ(f.Text4.Text(), "送信者：山田");
        EXPECT_EQ(f.Text1.Text(), "おはようございます\r\n本日の予定");
        EXPECT_EQ(f.mnuSave[2].Caption(), "来客");
        EXPECT_EQ(f.mnuRead[5].Caption(), "休み");
        EXPECT_FALSE(f.mnuLOG.Checked());
        EXPECT_TRUE(f.mnuSEAL.Checked());
        // Centred on the board window, its buttons inside it.
        EXPECT_NEAR(f.Left() + f.Width() / 2, BoardBox.left + BoardBox.width / 2.0, 1);
        EXPECT_NEAR(f.Top() + f.Height() / 2, BoardBox.top + BoardBox.height / 2.0, 1);
        EXPECT_LE(f.Command1.Top() + f.Command1.Height(), f.ScaleHeight());
        EXPECT_LE(f.Text4.Top() + f.Text4.Height(), f.Command1.Top());
        // Command1 unloads the window, and the next pass opens a new one through open().
        ui.click(f.Command1);
        EXPECT_FALSE(f.loaded());
    }
    // A plain load of a reachable seat raises no message box and launches no messenger.
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_TRUE(arguments.empty());
}

// Without MSGNAM.ini or message files the window loads silently with default captions. A two-line
// MSGNAM.ini sets slots 1 and 2, leaves slot 3 at its default and raises the read-error box, and
// the window still stays loaded.
TEST_F(SendWindowTest, LoadWithoutTemplatesSaysNothingButAShortNamesFileIsReported) {
    frmSend1& plain = open(7);
    EXPECT_EQ(plain.Text1.Text(), "");
    EXPECT_EQ(plain.mnuSave[1].Caption(), "パターン１");
    EXPECT_TRUE(ui.boxes().empty());
    ui.click(plain.Command1);

    writeClient("MSGNAM.ini", {"朝礼", "来客"});
    // The reply is queued before the window opens because the box appears during the load itself.
    ui.answer("読み込みに失敗しました", ui::vbOK);
    frmSend1& f = open(7);
    EXPECT_EQ(f.mnuRead[2].Caption(), "来客");
    EXPECT_EQ(f.mnuRead[3].Caption(), "パターン３");
    EXPECT_EQ(ui.boxes().back().title, "読込エラー");
    EXPECT_TRUE(f.loaded());
}

// With the real ping and an echo that never answers, the load shows the Ping確認 box and moves the
// form to -10000,-10000. The form unloads only after ui.advance(100), and no messenger is
// launched.
TEST_F(SendWindowTest, UnreachableSeatClosesTheWindowByItself) {
    session.PingAvailable = true;
    ping = [](std::string_view host) { return helpers::Ping(host); };
    os::SetEchoSeam(os::EchoSeam::NoAnswer);
    ui.answer("相手のPCが起動されていません", ui::vbOK);
    frmSend1& f = open(2);
    EXPECT_EQ(ui.boxes().back().title, "Ping確認");
    EXPECT_EQ(pinged, (std::vector<std::string>{"PC-2"}));
    EXPECT_EQ(f.Left(), -10000);
    EXPECT_EQ(f.Top(), -10000);
    EXPECT_TRUE(f.loaded());
    ui.advance(100);
    EXPECT_FALSE(f.loaded());
    EXPECT_TRUE(arguments.empty());
}

// Text1's outer spaces are trimmed and the sender line is appended after CR LF. Turning LOG on
// adds /LOG, and turning SEAL off drops /SEAL.
TEST_F(SendWindowTest, SingleSendStartsTheMessengerAndCloses) {
    frmSend1& f = open(7);
    ui.setText(f.Text1, "  会議室は３Ｆです  ");
    ui.menu(f.mnuLOG);
    EXPECT_TRUE(f.mnuLOG.Checked());
    EXPECT_EQ(session.personal.LOG, 1);   // the board's setting, stored with 個人情報.ini
    ui.menu(f.mnuSEAL);
    EXPECT_EQ(session.personal.SEAL, 0);
    ui.click(f.Command2);
    EXPECT_FALSE(f.loaded());
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(arguments, (std::vector<std::string>{"", "/MSG /LOG PC-7 会議室は３Ｆです\r\n送信者：山田"}));
    // The record file writes CR LF as the escaped text \r\n, so the match uses that form.
    EXPECT_TRUE(recorded("arg=会議室は３Ｆです\\r\\n送信者：山田"));
}

// Three refusals, each keeping the window open and launching nothing: a seat with no PC name, a
// messenger path that does not exist, and a seat record that cannot be read once the server folder
// is gone.
TEST_F(SendWindowTest, RefusedSingleSendKeepsTheWindowOpen) {
    frmSend1& f = open(4);   // no PC name
    ui.setText(f.Text1, "本文");
    ui.answer("送信先のPC名が登録されていない為、送信できません。", ui::vbOK);
    ui.click(f.Command2);
    EXPECT_TRUE(f.loaded());

    session.personal.IPMSG = root.win("Tools\\none.exe");
    ui.answer("IPMSG,Pobbleﾎﾟｯﾌﾟｱｯﾌﾟがインストールされてない為、送信できません。", ui::vbOK);
    ui.click(f.Command2);
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(ui.boxes().back().title, "タスク未登録");
    EXPECT_TRUE(arguments.empty());
    ui.click(f.Command1);

    // A seat record that cannot be read: the window opens without an address and refuses to send.
    session.personal.IPMSG = root.win("Tools\\ipmsg.exe");
    // The seat record can no longer be read, yet the sender line still comes from
    // session.identity.
    removeServerFolder();
    frmSend1& unread = open(7);
    EXPECT_EQ(unread.ADR.Caption(), "");
    EXPECT_EQ(unread.Text4.Text(), "送信者：山田");
    ui.answer("送信先のPC名が登録されていない為、送信できません。", ui::vbOK);
    ui.click(unread.Command2);
    EXPECT_TRUE(unread.loaded());
    EXPECT_TRUE(arguments.empty());
}

// The chooser opens at the window's current position, and its selection persists between shows
// while this window stays open.
TEST_F(SendWindowTest, GroupChooserSetsTheGroupMode) {
    frmSend1& f = open(7);
    f.Move(3000, 2000);
    int shown = 0;
    ui.onModal<frmSend3>([&](frmSend3& g) {
        ++shown;
        EXPECT_EQ(g.Caption(), "グループ選択");
        EXPECT_EQ(g.Left(), 3000);
        EXPECT_EQ(g.Top(), 2000);
        EXPECT_EQ(g.Label1.Caption(), "送信対象を選択して下さい\r\n\r\n[Shift]=連続選択できます\r\n[Ctrl ]=個別選択できます");
        ASSERT_EQ(g.List1.ListCount(), 3);
        // The group name keeps its trailing spaces as stored in the record.
        EXPECT_EQ(g.List1.List(2), "技術      ");   // as stored
        EXPECT_EQ(g.List1.ItemData(2), 3);
        if (shown == 1) {
            EXPECT_EQ(g.List1.SelCount(), 0);
            ui.select(g.List1, 0);
            // vbCtrlMask adds to the selection instead of replacing it, which leaves entries 0 and
            // 2 selected.
            ui.select(g.List1, 2, ui::vbCtrlMask);
            ui.click(g.cmdOk);
        } else if (shown == 2) {
            // The choice is kept while the window is open; Cancel leaves it.
            EXPECT_TRUE(g.List1.Selected(0));
            EXPECT_FALSE(g.List1.Selected(1));
            EXPECT_TRUE(g.List1.Selected(2));
            ui.select(g.List1, 1);
            ui.click(g.cmdCancel);
        } else {
            // Cancel restored entries 0 and 2, so Ctrl-clicking both clears them and OK returns an
            // empty choice, which turns group mode off.
            ui.select(g.List1, 0, ui::vbCtrlMask);
            ui.select(g.List1, 2, ui::vbCtrlMask);
            ui.click(g.cmdOk);
        }
    });
    ui.menu(f.mnuGroup);
    EXPECT_TRUE(f.GroupMode());
    EXPECT_EQ(f.lblGrp.Caption(), "総務,技術");
    EXPECT_TRUE(f.lblGrp.Visible());
    EXPECT_FALSE(f.NAM.Visible());
    EXPECT_FALSE(f.ADR.Visible());

    // This show ends with Cancel, so the earlier choice survives the plain click on entry 1.
    ui.menu(f.mnuGroup);
    EXPECT_EQ(f.lblGrp.Caption(), "総務,技術");

    // No group chosen: back to the single addressee.
    ui.menu(f.mnuGroup);
    EXPECT_FALSE(f.GroupMode());
    EXPECT_FALSE(f.lblGrp.Visible());
    EXPECT_TRUE(f.NAM.Visible());
    EXPECT_TRUE(f.ADR.Visible());
    EXPECT_EQ(shown, 3);

    // A new window starts without groups.
    ui.click(f.Command1);
    // The choice belongs to the window, so a new frmSend1 for the same seat starts in single mode.
    EXPECT_FALSE(open(7).GroupMode());
}

// 総務 and 技術 cover seats 1, 5, 7 and 10, which are pinged in seat order. PC-10 does not answer, so
// only three commands are launched and one seat is reported.
TEST_F(SendWindowTest, GroupSendReachesEveryPcOfTheGroups) {
    session.PingAvailable = true;
    ping = [](std::string_view host) { return host != "PC-10"; };
    frmSend1& f = open(7);
    ui.onModal<frmSend3>([&](frmSend3& g) {
        ui.select(g.List1, 0);
        ui.select(g.List1, 2, ui::vbCtrlMask);
        ui.click(g.cmdOk);
    });
    ui.menu(f.mnuGroup);
    ui.setText(f.Text1, "避難訓練です");
    pinged.clear();
    ui.answer("1人に送信できませんでした", ui::vbOK);
    ui.click(f.Command2);
    EXPECT_FALSE(f.loaded());
    // After the count line come the names of those not reached, each indented by two full-width
    // spaces and ended with CR LF.
    EXPECT_EQ(ui.boxes().back().prompt, "1人に送信できませんでした\r\n送信できなかった人は以下です\r\n\r\n　　K10\r\n");
    EXPECT_EQ(ui.boxes().back().title, "MSG送信");
    EXPECT_EQ(pinged, (std::vector<std::string>{"PC-1", "PC-5", "PC-7", "PC-10"}));
    // SEAL 1 and LOG 0 from the fixture make each command carry /SEAL without /LOG.
    EXPECT_EQ(arguments, (std::vector<std::string>{"", "/MSG /SEAL PC-1 避難訓練です\r\n送信者：山田",
                                                   "/MSG /SEAL PC-5 避難訓練です\r\n送信者：山田",
                                                   "/MSG /SEAL PC-7 避難訓練です\r\n送信者：山田"}));
    for (const char* host : {"arg=PC-1", "arg=PC-5", "arg=PC-7"}) EXPECT_TRUE(recorded(host)) << host;
}

// Saving slot 2 opens frmSend2 with the slot's caption, which is fully selected on focus. The
// first OK fails on both files and changes nothing; the second succeeds and renames both menus.
TEST_F(SendWindowTest, StoredMessagesWithAFailingWrite) {
    frmSend1& f = open(7);
    // The lone CR typed in the box is stored and read back as CR LF, as the read-back below shows.
    ui.setText(f.Text1, "明日の定例は\r中止です");   // Enter breaks the line with CR LF
    bool failing = true;
    ui.onModal<frmSend2>([&](frmSend2& d) {
        EXPECT_EQ(d.Caption(), "保存名称を入力して下さい");
        EXPECT_EQ(d.txtName.Text(), "パターン２");
        ui.focus(d.txtName);
        // A selection length of 5 covers the whole default caption, so the typed name replaces it.
        EXPECT_EQ(d.txtName.SelLength(), 5);
        ui.type(d.txtName, "定例");
        if (failing) {
            // FailingWrites lasts only through this OK click, so the two error boxes come from it
            // and the later save writes normally.
            FailingWrites full(0);
            ui.click(d.cmdOk);
        } else {
            ui.click(d.cmdOk);
        }
    });
    // Each file that cannot be written is reported; the names stay as they were.
    ui.answer("保存に失敗しました", ui::vbOK);
    ui.answer("保存に失敗しました", ui::vbOK);
    ui.menu(f.mnuSave[2]);
    // Both queued answers were used: one box for MSGNAM.ini and one for MSG002.ini.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(ui.boxes().back().title, "保存エラー");
    EXPECT_EQ(f.mnuSave[2].Caption(), "パターン２");
    EXPECT_FALSE(clientHas("MSG002.ini"));

    failing = false;
    ui.menu(f.mnuSave[2]);
    EXPECT_EQ(f.mnuSave[2].Caption(), "定例");
    EXPECT_EQ(f.mnuRead[2].Caption(), "定例");
    EXPECT_EQ(clientLines("MSGNAM.ini"), (std::vector<std::string>{"パターン１", "定例", "パターン３", "パターン４", "パターン５"}));

    // Read back into the box; a message never stored is reported.
    ui.click(f.Command3);
    EXPECT_EQ(f.Text1.Text(), "");
    ui.menu(f.mnuRead[2]);
    EXPECT_EQ(f.Text1.Text(), "明日の定例は\r\n中止です");
    ui.answer("雛型保存で保存しないと読み込めません", ui::vbOK);
    // Slot 4 has no file, so the missing-message box appears and Text1 keeps its previous text.
    ui.menu(f.mnuRead[4]);
    EXPECT_EQ(f.Text1.Text(), "明日の定例は\r\n中止です");

    // Cancel stores nothing.
    ui.onModal<frmSend2>([&](frmSend2& d) { ui.click(d.cmdCancel); });
    ui.menu(f.mnuSave[4]);
    // Cancel leaves slot 4 without a MSG004.ini.
    EXPECT_FALSE(clientHas("MSG004.ini"));
}

}  // namespace
}  // namespace boardtest
