// The board Velkor on the demo office as its users meet it: a status with a return time set on one
// PC's board shows on the board another PC starts afterwards on the same server folder, and the end
// of the desktop session (SIGTERM) sets the user's own seat 帰宅 and ends the program with 0. The
// status is set by the board's own window run headless in the test program; the boards that show
// it and the one that ends are the real program, under the X server of the run (xvfb-run in CI).
// Without an X server the tests are skipped with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardProgram.h"
#include "board/status/StatusEntry.h"
#include "board/status/TimeEntryPanel.h"
#include "board/frmMain.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "platform/ui/testing.h"
#include "platform/ui/wx/testing.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/Launcher.h"
#include "shared/records/alldata.h"
#include "shared/records/zaseki.h"
#include "tests/e2e/demo_office.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;
namespace wxt = ui::wx::testing;

constexpr std::size_t SeatLength = records::ZasekiRecord::Length;

// The set date (month · 100 + day), set time (hour · 100 + minute) and board day (the board day
// begins at six in the morning) of a write at `moment`.
bool StampedAt(const records::ZasekiRecord& r, double moment) {
    return r.SetDate == text::Month(moment) * 100 + text::Day(moment) &&
           r.SetTime == text::Hour(moment) * 100 + text::Minute(moment) && r.StatusDay == text::Day(moment - 0.25);
}

// `before` with the status fields a board writes: the code, the text and the setter, and the
// stamps as `written` holds them (StampedAt checks those).
records::ZasekiRecord WithStatus(records::ZasekiRecord before, std::int16_t code, const std::string& text,
                                 std::int16_t setter, const records::ZasekiRecord& written) {
    before.StatusCode = code;
    before.Destination.set(text);
    before.SetterSeat = setter;
    before.StatusDay = written.StatusDay;
    before.SetDate = written.SetDate;
    before.SetTime = written.SetTime;
    return before;
}

class VelkorStatusOnDemoOffice : public DemoOffice {
protected:
    std::string client() const { return office + "/CLIENT"; }
    std::string seatFileBytes() const { return testsupport::ReadNativeFile(office + "/DATA/Zaseki.tmp"); }
    static records::ZasekiRecord SeatIn(const std::string& bytes, int seatNo) {
        return records::ZasekiRecord::decode(bytes.substr((seatNo - 1) * SeatLength, SeatLength));
    }
    // Every record but seat `seatNo`'s is as in `before`.
    void expectOthersUnchanged(const std::string& before, int seatNo) const {
        const std::string after = seatFileBytes();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t at = 0; at < after.size(); at += SeatLength) {
            if (static_cast<int>(at / SeatLength) + 1 == seatNo) continue;
            EXPECT_EQ(after.substr(at, SeatLength), before.substr(at, SeatLength)) << "seat " << at / SeatLength + 1;
        }
    }

    // A second PC's program folder beside CLIENT: CLIENT's files with the board linked in, and the
    // identity of another person on their own seat.
    std::string secondClient(std::int16_t seatNo, const std::string& name) const {
        const std::string folder = office + "/CLIENT2";
        fs::copy(client(), folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const std::string identityFile = os::NativeToWindows(folder) + "\\" + std::string(client::IdentityFile);
        client::Identity identity;
        client::ReadIdentityLines(identity, os::ReadTextLines(identityFile));
        identity.OwnName = name;
        identity.OwnSeat = seatNo;
        os::WriteTextLines(identityFile, client::IdentityFileLines(identity));
        return folder;
    }

    // The board of CLIENT's PC run headless in this program at the present time. 山田 太郎 sets his
    // own seat 1 to 会議 in the first meeting room, back at half past the hour after next, as a user
    // does it: a right click on his seat, the item in the status menu, the hour and the minute from
    // the lists beside the text, 設定. Returns the text the entry showed.
    std::string setMeetingOnTheOwnSeat() {
        ui::test::Session ui;
        const double now = core::SystemClock().Now();
        ui.clock().Set(now);
        ui::App::PrevInstance(false);
        board::BoardSession session(os::NativeToWindows(client()), "MAIN", "Velkor.exe");
        board::BoardProgram program(session);
        ui.run([&] { program.Start(); });
        board::frmMain* main = program.BoardWindow();
        if (main == nullptr) {
            ADD_FAILURE() << "the board window did not open";
            return {};
        }
        EXPECT_EQ(main->Label1[0].Caption(), "山田 太郎");
        EXPECT_EQ(main->setIKI2[1].Caption(), "第１会議室");
        ui.answerPopup(&main->setIKI2[1]);
        ui.clickAt(main->Label1[0], 10, 10, ui::vbRightButton);
        EXPECT_EQ(main->selection.CurrentSeat, 1);
        EXPECT_TRUE(main->Combo1.Visible());
        EXPECT_TRUE(main->timeEntry.fraType3.Visible());   // the lists: the demo PC's input kind
        ui.choose(main->timeEntry.cboTime[0], 2);
        ui.choose(main->timeEntry.cboTime[1], " 30");
        const std::string shown = main->Combo1.Text();
        EXPECT_EQ(shown, board::TimePrefix(text::Hour(now) + 2, 30) + "第１会議室");
        ui.click(main->Command1[0]);
        EXPECT_TRUE(ui.boxes().empty());
        EXPECT_FALSE(main->Combo1.Visible());
        return shown;
    }

    // Starts the board in `folder` and saves its window as the screenshot `shot`; the program is
    // ended after it. Empty when saved, else why not.
    std::string shootBoardIn(const std::string& folder, const std::string& shot) {
        pid_t pid = Start(folder + "/Velkor.exe", {"MAIN"}, folder);
        if (pid <= 0) return "the board did not start";
        return ShootWindowOf(pid, " Ombrel", shot);
    }
};

TEST_F(VelkorStatusOnDemoOffice, ReturnTimeSetOnOnePcShowsOnTheBoardOfAnother) {
    // The administrator has 会議 ask for a return time.
    const std::string alldata = office + "/DATA/Alldata.tmp";
    records::AlldataRecord settings = records::AlldataRecord::decode(testsupport::ReadNativeFile(alldata));
    settings.StatusForceTime[3] = 1;
    testsupport::WriteNativeFile(alldata, settings.encode());
    // 高橋 愛's PC: seat 4, present today, so that her board starts without a question.
    const std::string second = secondClient(4, "高橋 愛");
    const std::string before = seatFileBytes();
    ASSERT_EQ(SeatIn(before, 4).StatusCode, 1);

    // Her board before the change, then 山田 太郎's change on his PC, then her board again.
    const std::string shotBefore = ShotPath("velkor-second-pc-before.png");
    std::string failure = shootBoardIn(second, shotBefore);
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(seatFileBytes(), before);

    const double pressed = core::SystemClock().Now();
    const std::string text = setMeetingOnTheOwnSeat();
    const double written = core::SystemClock().Now();
    ASSERT_FALSE(text.empty());

    // The seat file holds the status on seat 1 only, set by seat 1.
    const records::ZasekiRecord own = SeatIn(seatFileBytes(), 1);
    EXPECT_EQ(own.encode(), WithStatus(SeatIn(before, 1), 4, text, 1, own).encode());
    EXPECT_TRUE(StampedAt(own, pressed) || StampedAt(own, written)) << own.SetDate << " " << own.SetTime;
    expectOthersUnchanged(before, 1);
    const std::string changed = seatFileBytes();

    const std::string shotAfter = ShotPath("velkor-second-pc-after.png");
    failure = shootBoardIn(second, shotAfter);
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(seatFileBytes(), changed);

    // One seat box, about 73 × 33 pixels less the name on it, went from the colour of 在席 to that
    // of 会議 on her board; the legend and the rest of the window stayed as they were.
    auto colour = [](const std::string& shot, std::int32_t c) {
        return wxt::CountPngPixels(shot, static_cast<ui::Color>(c)).value_or(-1);
    };
    const long meetingBefore = colour(shotBefore, settings.StatusColour[3]);
    const long meetingAfter = colour(shotAfter, settings.StatusColour[3]);
    const long presentBefore = colour(shotBefore, settings.StatusColour[0]);
    const long presentAfter = colour(shotAfter, settings.StatusColour[0]);
    ASSERT_GE(meetingBefore, 0) << shotBefore;
    ASSERT_GE(meetingAfter, 0) << shotAfter;
    EXPECT_GT(meetingAfter - meetingBefore, 1000) << shotBefore << " " << shotAfter;
    EXPECT_LT(meetingAfter - meetingBefore, 73 * 33) << shotBefore << " " << shotAfter;
    EXPECT_GT(presentBefore - presentAfter, 1000) << shotBefore << " " << shotAfter;
    EXPECT_LT(presentBefore - presentAfter, 73 * 33) << shotBefore << " " << shotAfter;
}

TEST_F(VelkorStatusOnDemoOffice, SessionEndSetsTheOwnSeatGoneHomeAndEndsWithZero) {
    // The user chose the silent 帰宅 at the end of the desktop session.
    const std::string kojin = os::NativeToWindows(client()) + "\\" + std::string(client::KojinFile);
    std::vector<std::string> lines = os::ReadTextLines(kojin);
    // A stand-in messenger: the board starts it at the step of its start-up sequence that ends it.
    const std::string messenger = office + "/Pobble.exe";
    fs::copy_file(OMBREL_STANDIN_MESSENGER, messenger);
    const std::string messengerRecord = office + "/messenger.txt";
    ASSERT_EQ(setenv("OMBREL_STANDIN_RECORD", messengerRecord.c_str(), 1), 0);
    int set = 0;
    for (std::string& line : lines) {
        if (line.rfind("[WinEd2]", 0) == 0) {
            line = "[WinEd2]1";
            ++set;
        } else if (line.rfind("[IPMSG ]", 0) == 0) {
            line = "[IPMSG ]" + os::NativeToWindows(messenger);
            ++set;
        }
    }
    ASSERT_EQ(set, 2);
    os::WriteTextLines(kojin, lines);
    const std::string signal = client() + "/" + std::string(client::LauncherSignalFile);
    ASSERT_FALSE(fs::exists(signal));
    const std::string before = seatFileBytes();
    ASSERT_EQ(SeatIn(before, 1).StatusCode, 1);

    pid_t pid = Start(client() + "/Velkor.exe", {"MAIN"}, client());
    ASSERT_GT(pid, 0);
    std::string why;
    ASSERT_TRUE(WaitForWindowOf(pid, " Ombrel", &why)) << why;
    // The start-up sequence has run up to the messenger's start.
    for (int i = 0; i < 200 && !fs::exists(messengerRecord); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    unsetenv("OMBREL_STANDIN_RECORD");
    ASSERT_TRUE(fs::exists(messengerRecord)) << "the board did not start its messenger";
    ASSERT_TRUE(Running(pid));
    EXPECT_EQ(seatFileBytes(), before);

    const double ending = core::SystemClock().Now();
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const std::optional<int> exitCode = WaitWithin(pid, 20000);
    const double ended = core::SystemClock().Now();
    if (!exitCode) Stop(pid);
    ASSERT_TRUE(exitCode.has_value()) << "the board did not end within 20 seconds of SIGTERM";
    EXPECT_EQ(*exitCode, 0);

    // Seat 1 says 帰宅, set by its own board; nothing else in the seat file changed; the tray
    // launcher is told that the own seat changed.
    const records::ZasekiRecord own = SeatIn(seatFileBytes(), 1);
    EXPECT_EQ(own.encode(), WithStatus(SeatIn(before, 1), 3, "帰宅", 1, own).encode());
    EXPECT_TRUE(StampedAt(own, ending) || StampedAt(own, ended)) << own.SetDate << " " << own.SetTime;
    expectOthersUnchanged(before, 1);
    ASSERT_TRUE(fs::exists(signal));
    EXPECT_EQ(testsupport::ReadNativeFile(signal), text::Cp932Encode(client::LauncherSignalLine) + "\r\n");
    // The personal settings written on the way out keep the choice.
    const std::vector<std::string> after = os::ReadTextLines(kojin);
    EXPECT_NE(std::find(after.begin(), after.end(), "[WinEd2]1"), after.end());
}

}  // namespace
