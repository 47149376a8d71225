// Messages through the messenger: the addressee of the message window, the single send, the group
// choice and the group send, with a stand-in messenger that records how it was started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <thread>

#include "board/messages/SendMessages.h"
#include "platform/os/net.h"
#include "platform/os/programs.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/network.h"
#include "shared/records/recordfiles.h"
#include "tests/board/board_fixture.h"
#include "tests/os/standins/standins.h"

namespace boardtest {
namespace {

using board::SendOutcome;

// One start of the stand-in messenger as it recorded it.
struct Start {
    std::string cmdline, show;
    std::vector<std::string> args;
    friend bool operator==(const Start&, const Start&) = default;
    friend bool operator<(const Start& a, const Start& b) { return a.cmdline < b.cmdline; }
};

// Undoes the record file's backslash escapes. \r and \n become CR and LF, any other escaped
// character stands for itself, and a lone trailing backslash is kept as is.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
    }
    return out;
}

// The starts recorded so far, complete ones only, sorted by their command lines.
std::vector<Start> RecordedStarts(const std::string& nativePath) {
    std::vector<Start> starts;
    std::ifstream in(nativePath);
    Start current;
    for (std::string line; std::getline(in, line);) {
        // A "start" line resets the fields so that nothing from an unfinished earlier start
        // carries over. A start is kept only when its "end" line is read, so a start still being
        // written is left out.
        if (line == "start") current = {};
        else if (line.starts_with("cmdline=")) current.cmdline = Unescaped(line.substr(8));
        else if (line.starts_with("show=")) current.show = line.substr(5);
        else if (line.starts_with("arg=")) current.args.push_back(Unescaped(line.substr(4)));
        else if (line == "end") starts.push_back(current);
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

// Waits up to 10 seconds until `count` starts are recorded.
std::vector<Start> WaitForStarts(const std::string& nativePath, std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<Start> starts = RecordedStarts(nativePath);
    // Re-reads the whole file every 20 ms. On timeout the shorter list is returned, and the
    // caller's equality check reports the difference.
    while (starts.size() < count && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        starts = RecordedStarts(nativePath);
    }
    return starts;
}

// Minimised with the focus.
constexpr std::string_view MinimizedFocus = "2";

class SendTest : public BoardTest {
protected:
    SendTest() {
        std::filesystem::create_directories(root.nativePath("Tools"));
        // The four group names sit at indexes 0 to 3, which are the indexes the tests set in
        // GroupSendFlags.
        writeAlldata(RecordWithGroups(10, {{0, "総務"}, {1, "営業"}, {2, "技術"}, {3, "営業企画部"}}));
        // Seat 4 has no PC and seat 6 a PC name with a space, which the send refuses. Seat 8 uses
        // an address as its PC name, and seat 9 is vacant with a never-written PC field. Seat 5
        // alone belongs to the third group.
        writeSeats({Person(1, "佐藤 一郎", "PC-01", "総務"), Person(2, "鈴木", "PC-02", "営業"), Person(3, "高橋", "PC-03", "営業"),
                    Person(4, "田中", "", "営業"), Person(5, "伊藤", "PC-05", "技術"), Person(6, "渡辺", "PC 06", "営業"),
                    Person(7, "山田 太郎", "PC-07", "総務"), Person(8, "中村", "10.0.0.8", "営業"), NeverWrittenPc(9, "営業"),
                    Person(10, "小林", "PC-10", "営業")});
    }
    // Puts back the real echo seam that UnreachableSeatsThroughThePingSeam replaces.
    ~SendTest() override { os::SetEchoSeam(os::EchoSeam::Real); }

    static records::ZasekiRecord Person(std::int16_t seat, const std::string& name, const std::string& pc,
                                        const std::string& group) {
        records::ZasekiRecord z = Seat(seat, name);
        z.PcName.set(pc);
        z.Group.set(group);
        return z;
    }
    // A vacant seat whose PC field was never written (NUL bytes).
    static records::ZasekiRecord NeverWrittenPc(std::int16_t seat, const std::string& group) {
        records::ZasekiRecord z = Seat(seat, "");
        z.PcName = {};
        z.Group.set(group);
        return z;
    }

    // The stand-in messenger installed under the name, and its Windows-form path.
    std::string installMessenger(const std::string& name) {
        standins::Install(OMBREL_STANDIN_MESSENGER, root.nativePath("Tools/" + name));
        return root.win("Tools\\" + name);
    }

    // A board session with this messenger and its options.
    board::BoardSession sendSession(const std::string& messenger, std::int16_t port = 0, std::int16_t log = 0,
                                    std::int16_t seal = 1) {
        // IPMSG holds the messenger's Windows path. In the command lines checked below, LOG adds
        // /LOG, SEAL adds /SEAL, and a nonzero IpmsgPort comes first as its own argument.
        board::BoardSession s = session();
        s.ReadPersonalSettings({});
        s.identity.OwnName = "山田";
        s.personal.IPMSG = messenger;
        s.personal.LOG = log;
        s.personal.SEAL = seal;
        s.settings.IpmsgPort = port;
        return s;
    }

    // The shared ping, real starts of the messenger, and no pause; every call noted.
    board::MessengerServices services() {
        // Each ping, command and pause is noted before it is passed on, so the tests can check
        // hosts, order and counts such as the 500 ms pauses.
        return {[this](std::string_view host) {
                    pinged.emplace_back(host);
                    return helpers::Ping(host);
                },
                [this](const board::MessengerCommand& c) {
                    commands.push_back(c);
                    return board::LaunchMessenger(c);
                },
                [this](int ms) { pauses.push_back(ms); }};
    }

    // The given ping, and starts that are only noted.
    board::MessengerServices notedStarts(std::function<bool(std::string_view host)> ping) {
        // Nothing is launched and every start reports success, so the result depends only on the
        // given ping.
        return {std::move(ping),
                [this](const board::MessengerCommand& c) {
                    commands.push_back(c);
                    return true;
                },
                [](int) {}};
    }

    std::vector<Start> starts(std::size_t count) const { return WaitForStarts(recordFile, count); }
    // The hosts of the message commands started, in order.
    std::vector<std::string> hostsStarted(std::size_t hostArgument) const {
        std::vector<std::string> hosts;
        // Starts at 1 because the first command of each send starts the messenger alone. From each
        // later command, the argument at hostArgument is its host.
        for (std::size_t i = 1; i < commands.size(); ++i)
            hosts.push_back(os::SplitWindowsArguments(commands[i].arguments).at(hostArgument));
        return hosts;
    }

    std::string recordFile = root.nativePath("starts.txt");
    // RecordedStarts reads the same file that this variable names.
    standins::ScopedEnv recordEnv{"OMBREL_STANDIN_RECORD", recordFile};
    std::vector<std::string> pinged;
    std::vector<board::MessengerCommand> commands;
    std::vector<int> pauses;
};

TEST_F(SendTest, SingleSendCommandLines) {
    struct Case {
        std::string messenger;
        std::int16_t port, log, seal;
        Start head, message;
    };
    // Each send makes two starts: the messenger alone (head) and then the message. The text is
    // trimmed at both ends, and the sender line follows after CRLF without its trailing space. The
    // name's case does not matter. Plain ipmsg gets the message unquoted, so its arguments split
    // at the space. Pobble gets the message quoted as one argument after the port.
    for (const Case& c : std::initializer_list<Case>{
             {"ipmsg.exe", 0, 0, 1, {"", "2", {}},
              {"/MSG /SEAL PC-07 会議は\r\n 15時から\r\n送信者：山田", "2",
               {"/MSG", "/SEAL", "PC-07", "会議は\r\n", "15時から\r\n送信者：山田"}}},
             {"IPMSG.EXE", 0, 0, 0, {"", "2", {}},
              {"/MSG PC-07 会議は\r\n 15時から\r\n送信者：山田", "2", {"/MSG", "PC-07", "会議は\r\n", "15時から\r\n送信者：山田"}}},
             {"Pobble.exe", 2425, 1, 1, {"2425", "2", {"2425"}},
              {"2425 /MSG /LOG /SEAL PC-07 \"会議は\r\n 15時から\r\n送信者：山田\"", "2",
               {"2425", "/MSG", "/LOG", "/SEAL", "PC-07", "会議は\r\n 15時から\r\n送信者：山田"}}},
         }) {
        SCOPED_TRACE(c.messenger);
        // Removing the record file and clearing commands makes starts(2) and the size check count
        // this case only. pauses and pinged keep adding up.
        std::filesystem::remove(recordFile);
        commands.clear();
        board::BoardSession s = sendSession(installMessenger(c.messenger), c.port, c.log, c.seal);

        const board::Send1Load load = board::LoadAddressee(s, 7, services());
        EXPECT_EQ(load.ping, board::PingCheck::NotMade);
        EXPECT_TRUE(load.addressee.read);
        EXPECT_EQ(load.addressee.name, "山田");
        EXPECT_EQ(load.addressee.fullName, "山田 太郎");
        EXPECT_EQ(load.addressee.pcName, "PC-07");

        const board::SendResult result =
            board::SendToAddressee(s, load.addressee, {"  会議は\r\n 15時から  ", board::SenderLine(s) + " "}, services());
        EXPECT_EQ(result.outcome, SendOutcome::Sent);
        EXPECT_EQ(result.started, 1);
        EXPECT_FALSE(result.message());
        EXPECT_TRUE(result.closesWindow());
        std::vector<Start> expected{c.head, c.message};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(starts(2), expected);
        EXPECT_EQ(commands.size(), 2u);
    }
    // One 500 ms pause per send across the three cases.
    EXPECT_EQ(pauses, (std::vector<int>{500, 500, 500}));
    EXPECT_TRUE(pinged.empty());
}

TEST_F(SendTest, SingleSendRefusals) {
    struct Case {
        std::string messenger, pcName;
        SendOutcome outcome;
        std::string prompt, title;
    };
    const std::string messenger = installMessenger("ipmsg.exe");
    // A missing messenger file and an empty path both give MessengerMissing. An empty PC name
    // gives NoAddress. A PC name with a space, quotes or a leading slash gives BadAddress, and the
    // prompt shows that name as stored.
    for (const Case& c : std::initializer_list<Case>{
             {root.win("Tools\\none.exe"), "PC-07", SendOutcome::MessengerMissing,
              "IPMSG,Pobbleﾎﾟｯﾌﾟｱｯﾌﾟがインストールされてない為、送信できません。", "タスク未登録"},
             {"", "PC-07", SendOutcome::MessengerMissing,
              "IPMSG,Pobbleﾎﾟｯﾌﾟｱｯﾌﾟがインストールされてない為、送信できません。", "タスク未登録"},
             {messenger, "", SendOutcome::NoAddress, "送信先のPC名が登録されていない為、送信できません。", "MSG送信"},
             {messenger, "PC 06", SendOutcome::BadAddress, "送信先のPC名「PC 06」には送信できません。", "MSG送信"},
             {messenger, "\"PC-07\"", SendOutcome::BadAddress, "送信先のPC名「\"PC-07\"」には送信できません。", "MSG送信"},
             {messenger, "/LOG", SendOutcome::BadAddress, "送信先のPC名「/LOG」には送信できません。", "MSG送信"},
         }) {
        board::BoardSession s = sendSession(c.messenger);
        board::Addressee addressee{true, "山田", "山田 太郎", c.pcName};
        const board::SendResult result = board::SendToAddressee(s, addressee, {"本文", "送信者：山田"}, services());
        EXPECT_EQ(result.outcome, c.outcome) << c.pcName;
        ASSERT_TRUE(result.message());
        EXPECT_EQ(result.message()->prompt, c.prompt);
        EXPECT_EQ(result.message()->title, c.title);
        EXPECT_FALSE(result.closesWindow());
    }
    // No refusal reaches the start service, not even the start of the messenger alone.
    EXPECT_TRUE(commands.empty());

    // A seat record that cannot be read leaves the window without an address.
    removeServerFolder();
    // With the server folder gone, LoadAddressee cannot read seat 7. The unread addressee is then
    // refused like an empty PC name.
    board::BoardSession s = sendSession(messenger);
    const board::Send1Load load = board::LoadAddressee(s, 7, services());
    EXPECT_FALSE(load.addressee.read);
    EXPECT_EQ(board::SendToAddressee(s, load.addressee, {"本文", ""}, services()).outcome, SendOutcome::NoAddress);
    EXPECT_TRUE(commands.empty());
}

TEST_F(SendTest, FailedStartsAreReported) {
    // A messenger file that cannot be run.
    testsupport::WriteNativeFile(root.nativePath("Tools/ipmsg.exe"), "not a program");
    // Mode 0644 leaves the file without execute permission, so every launch fails.
    chmod(root.nativePath("Tools/ipmsg.exe").c_str(), 0644);
    board::BoardSession s = sendSession(root.win("Tools\\ipmsg.exe"));

    const board::SendResult single =
        board::SendToAddressee(s, board::LoadAddressee(s, 7, services()).addressee, {"本文", "送信者：山田"}, services());
    // started counts message starts only. With none started, the single send is NotAllSent and its
    // report names the addressee's full name.
    EXPECT_EQ(single.outcome, SendOutcome::NotAllSent);
    EXPECT_EQ(single.started, 0);
    ASSERT_TRUE(single.message());
    EXPECT_EQ(single.message()->prompt, "1人に送信できませんでした\r\n送信できなかった人は以下です\r\n\r\n　　山田 太郎\r\n");
    EXPECT_EQ(single.message()->title, "MSG送信");
    EXPECT_FALSE(single.closesWindow());   // not closed as if sent

    board::GroupSendFlags flags{};
    flags[0] = -1;   // 総務: seats 1 and 7
    const board::SendResult group = board::SendToGroups(s, flags, {"本文", "送信者：山田"}, services());
    EXPECT_EQ(group.outcome, SendOutcome::NotAllSent);
    ASSERT_TRUE(group.message());
    EXPECT_EQ(group.message()->prompt,
              "2人に送信できませんでした\r\n送信できなかった人は以下です\r\n\r\n　　佐藤 一郎\r\n　　山田 太郎\r\n");
    // Unlike the single send, a group send closes its window even when some sends failed.
    EXPECT_TRUE(group.closesWindow());
}

TEST_F(SendTest, GroupSendSkipsUnreadAndEmptyPcRecords) {
    board::BoardSession s = sendSession(installMessenger("ipmsg.exe"));
    board::GroupSendFlags flags{};
    flags[0] = flags[1] = -1;   // 総務 and 営業
    // Record 3 cannot be read: the seat is skipped, and the PC of seat 2 read before gets one message.
    const board::SeatReader reader = [&](int seat) -> std::optional<records::ZasekiRecord> {
        if (seat == 3) return std::nullopt;
        return records::ReadRecordOf<records::ZasekiRecord>(s.ServerFile("Zaseki.tmp"), seat);
    };
    const board::SendResult result = board::SendToGroups(s, flags, {"本文 です", "送信者：山田"}, services(), reader);

    // Hosts come in seat order for the first two groups. Seat 3 (unread), seat 4 (no PC), seat 6
    // (refused) and seat 9 (never-written PC) get no message.
    EXPECT_EQ(hostsStarted(2), (std::vector<std::string>{"PC-01", "PC-02", "PC-07", "10.0.0.8", "PC-10"}));
    EXPECT_EQ(result.started, 5);
    EXPECT_EQ(result.unreadSeats, 1);
    EXPECT_EQ(result.outcome, SendOutcome::NotAllSent);   // seat 6's PC name is refused
    ASSERT_TRUE(result.message());
    // Only the refused seat 6 is reported. Seats with no PC name and the unread seat do not count
    // as failed sends.
    EXPECT_EQ(result.message()->prompt, "1人に送信できませんでした\r\n送信できなかった人は以下です\r\n\r\n　　渡辺\r\n");
    EXPECT_EQ(result.message()->style, core::vbOKOnly | core::vbInformation);
    EXPECT_TRUE(result.closesWindow());

    // The messenger start plus the five message starts.
    const std::vector<Start> recorded = starts(6);
    ASSERT_EQ(recorded.size(), 6u);
    EXPECT_EQ(recorded[0], (Start{"", "2", {}}));   // the messenger itself
    std::vector<std::string> hosts;
    for (std::size_t i = 1; i < recorded.size(); ++i) {
        // "本文 です" is passed unquoted, so the argument list splits it at the space.
        EXPECT_EQ(recorded[i].cmdline, "/MSG /SEAL " + recorded[i].args.at(2) + " 本文 です\r\n送信者：山田");
        EXPECT_EQ(recorded[i].args,
                  (std::vector<std::string>{"/MSG", "/SEAL", recorded[i].args.at(2), "本文", "です\r\n送信者：山田"}));
        EXPECT_EQ(recorded[i].show, MinimizedFocus);
        hosts.push_back(recorded[i].args.at(2));
    }
    // Sorted because the recorded starts are ordered by command line, not by seat.
    std::sort(hosts.begin(), hosts.end());
    EXPECT_EQ(hosts, (std::vector<std::string>{"10.0.0.8", "PC-01", "PC-02", "PC-07", "PC-10"}));
}

TEST_F(SendTest, GroupSendQuotedFromTheSeatFile) {
    board::BoardSession s = sendSession(installMessenger("Pobble.exe"), 2425, 1, 0);
    board::GroupSendFlags flags{};
    flags[0] = -1;   // 総務: seats 1 and 7
    // The double quotes in the text are dropped before Pobble wraps the message in quotes. SEAL 0
    // leaves /SEAL out of the command line.
    const board::SendResult result = board::SendToGroups(s, flags, {"\"至急\" 折り返し下さい", "送信者：山田"}, services());
    EXPECT_EQ(result.outcome, SendOutcome::Sent);
    ASSERT_TRUE(result.message());
    EXPECT_EQ(result.message()->prompt, "全員に送信しました");
    EXPECT_EQ(result.message()->title, "MSG送信");
    EXPECT_EQ(starts(3), (std::vector<Start>{
                             {"2425", "2", {"2425"}},
                             {"2425 /MSG /LOG PC-01 \"至急 折り返し下さい\r\n送信者：山田\"", "2",
                              {"2425", "/MSG", "/LOG", "PC-01", "至急 折り返し下さい\r\n送信者：山田"}},
                             {"2425 /MSG /LOG PC-07 \"至急 折り返し下さい\r\n送信者：山田\"", "2",
                              {"2425", "/MSG", "/LOG", "PC-07", "至急 折り返し下さい\r\n送信者：山田"}},
                         }));
}

TEST_F(SendTest, UnreachableSeatsThroughThePingSeam) {
    writeSeats({Person(1, "佐藤", "192.0.2.1", "総務"), Person(2, "鈴木", "192.0.2.2", "営業"),
                Person(3, "高橋", "192.0.2.3", "総務")});
    board::BoardSession s = sendSession(installMessenger("ipmsg.exe"));
    s.PingAvailable = true;
    // NoAnswer makes every ping through the shared helper fail until the fixture's destructor
    // restores the real seam.
    os::SetEchoSeam(os::EchoSeam::NoAnswer);

    // The message window's load: the seat's PC does not answer, the window closes by itself.
    const board::Send1Load load = board::LoadAddressee(s, 2, services());
    EXPECT_EQ(load.ping, board::PingCheck::NoAnswer);
    EXPECT_EQ(pinged, (std::vector<std::string>{"192.0.2.2"}));
    EXPECT_EQ(board::PingFailedRequest().prompt, "相手のPCが起動されていません");
    EXPECT_EQ(board::PingFailedRequest().title, "Ping確認");

    board::GroupSendFlags flags{};
    flags[0] = -1;
    const board::SendResult result = board::SendToGroups(s, flags, {"本文", "送信者：山田"}, services());
    // The group send pings seats 1 and 3 of the first group in seat order, after the earlier ping.
    EXPECT_EQ(pinged, (std::vector<std::string>{"192.0.2.2", "192.0.2.1", "192.0.2.3"}));
    // The messenger start still happens even though no message goes out.
    EXPECT_EQ(commands.size(), 1u);   // the messenger itself, no message
    EXPECT_EQ(result.outcome, SendOutcome::NotAllSent);
    EXPECT_EQ(result.message()->prompt, "2人に送信できませんでした\r\n送信できなかった人は以下です\r\n\r\n　　佐藤\r\n　　高橋\r\n");

    // A PC that cannot ping sends to everybody unchecked, and its window says that no ping was made.
    s.PingAvailable = false;
    EXPECT_EQ(board::LoadAddressee(s, 2, services()).ping, board::PingCheck::NotMade);
    // No host is pinged now, so pinged keeps its three entries.
    EXPECT_EQ(board::SendToGroups(s, flags, {"本文", ""}, services()).outcome, SendOutcome::Sent);
    EXPECT_EQ(pinged.size(), 3u);
}

TEST_F(SendTest, ReportNamesTwentyThenOthers) {
    std::vector<records::ZasekiRecord> seats = namedSeats(27);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i].PcName.set("192.0.2." + std::to_string(i + 1));
        seats[i].Group.set("営業");
    }
    writeSeats(seats);
    board::BoardSession s = sendSession(installMessenger("ipmsg.exe"));
    s.settings.SeatCount = 27;
    s.PingAvailable = true;
    // Only the first two addresses answer, so seats 3 to 27 fail.
    const board::MessengerServices fake =
        notedStarts([](std::string_view host) { return host == "192.0.2.1" || host == "192.0.2.2"; });
    board::GroupSendFlags flags{};
    flags[1] = -1;
    const board::SendResult result = board::SendToGroups(s, flags, {"本文", ""}, fake);
    EXPECT_EQ(result.started, 2);
    EXPECT_EQ(result.failures.count(), 25);
    std::string names;
    // The report lists the first 20 failed names, K3 to K22, and then a closing line in place of
    // the remaining five.
    for (int n = 3; n <= 22; ++n) names += "　　K" + std::to_string(n) + "\r\n";
    EXPECT_EQ(result.message()->prompt, "25人に送信できませんでした\r\n送信できなかった人は以下です\r\n\r\n" + names + "　　他。");
    EXPECT_EQ(hostsStarted(2), (std::vector<std::string>{"192.0.2.1", "192.0.2.2"}));   // the last seat examined too
}

TEST_F(SendTest, UnreadSeatsAreNotReportedAsAllSent) {
    board::BoardSession s = sendSession(installMessenger("ipmsg.exe"));
    const board::MessengerServices fake = notedStarts([](std::string_view) { return true; });
    board::GroupSendFlags flags{};
    flags[2] = -1;   // 技術: seat 5
    // A reader that fails for every seat counts all 10 seats as unread. The outcome is SeatsUnread
    // rather than a report of sends.
    const board::SeatReader unreadable = [](int) { return std::nullopt; };
    board::SendResult result = board::SendToGroups(s, flags, {"本文", ""}, fake, unreadable);
    EXPECT_EQ(result.outcome, SendOutcome::SeatsUnread);
    EXPECT_EQ(result.unreadSeats, 10);
    EXPECT_EQ(result.message()->prompt, "データの読み込みに失敗しました。");
    EXPECT_TRUE(result.closesWindow());

    // Without the seat file nothing is sent and no seat file is made.
    removeServerFolder();
    // The DATA folder exists but holds no seat file. The group send must not create Zaseki.tmp
    // while trying to read it.
    std::filesystem::create_directories(root.nativePath("office/DATA"));
    commands.clear();
    result = board::SendToGroups(s, flags, {"本文", ""}, fake);
    EXPECT_EQ(result.outcome, SendOutcome::SeatsUnread);
    // Only the messenger start is made.
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(serverNative("Zaseki.tmp")));
}

TEST_F(SendTest, GroupNamesLongerThanTheSeatsGroupMatchNoSeat) {
    records::ZasekiRecord planner = Person(1, "佐藤", "PC-01", "営業企画部");   // stored as "営業"
    writeSeats({planner});
    board::BoardSession s = sendSession(installMessenger("ipmsg.exe"));
    const board::MessengerServices fake = notedStarts([](std::string_view) { return true; });
    board::GroupSendFlags flags{};
    flags[3] = -1;   // 営業企画部
    // The full name at index 3 does not equal the seat's shortened stored group, so no seat
    // matches.
    EXPECT_EQ(board::SendToGroups(s, flags, {"本文", ""}, fake).started, 0);
    flags[1] = -1;   // 営業
    // Index 3 stays set, and the flag for index 1 adds the one matching seat.
    EXPECT_EQ(board::SendToGroups(s, flags, {"本文", ""}, fake).started, 1);
}

TEST(GroupChoice, ItemsFlagsAndLabel) {
    records::AlldataRecord settings;
    // Blank and never-written names give no item, so the list holds indexes 0, 1, 5 and 47.
    for (auto& name : settings.GroupName) name = {};   // never written
    settings.GroupName[0].set("総務");
    settings.GroupName[1].set("営業");
    settings.GroupName[2].set("  ");
    settings.GroupName[5].set(" 技術");
    settings.GroupName[47].set("HOKA");
    board::GroupSendFlags flags{};
    flags[1] = -1;

    std::vector<board::GroupItem> items = board::GroupItems(settings, flags);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].index, 0);
    // The item text keeps the stored trailing padding and, for index 5, the leading space.
    EXPECT_EQ(items[0].text, "総務      ");   // as stored
    EXPECT_FALSE(items[0].selected);
    EXPECT_TRUE(items[1].selected);
    EXPECT_EQ(items[2].index, 5);
    EXPECT_EQ(items[2].text, " 技術     ");
    EXPECT_EQ(items[3].index, 47);

    items[0].selected = true;
    items[1].selected = false;
    items[2].selected = true;
    board::ApplyGroupItems(flags, items);
    // ChosenGroups trims the names, so " 技術" comes back as "技術". Unchosen groups are left out.
    EXPECT_EQ(board::ChosenGroups(settings, flags), (std::vector<std::string>{"総務", "技術"}));
    // on is set while any group is chosen, and the label joins the chosen names with commas.
    board::GroupMode mode = board::GroupModeOf(settings, flags);
    EXPECT_TRUE(mode.on);
    EXPECT_EQ(mode.label, "総務,技術");

    for (board::GroupItem& item : items) item.selected = false;
    board::ApplyGroupItems(flags, items);
    mode = board::GroupModeOf(settings, flags);
    EXPECT_FALSE(mode.on);
    EXPECT_EQ(mode.label, "");
    EXPECT_EQ(board::GroupChoiceHint(), "送信対象を選択して下さい\r\n\r\n[Shift]=連続選択できます\r\n[Ctrl ]=個別選択できます");
}

TEST(Send1Box, CentredOnTheBoardWindow) {
    // Each position is the board's plus half the size difference: 1000 + (6105 - 3105) / 2 = 2500
    // and 2000 + (9695 - 4695) / 2 = 4500. Negative positions work the same way: -3000 + 1500 =
    // -1500.
    EXPECT_EQ(board::Send1Box({1000, 2000, 6105, 9695}, 3105, 4695), (client::WindowBox{2500, 4500, 3105, 4695}));
    // The board on a display left of the main one.
    EXPECT_EQ(board::Send1Box({-3000, -20000, 6105, 9695}, 3105, 4695), (client::WindowBox{-1500, -17500, 3105, 4695}));
}

}  // namespace
}  // namespace boardtest
