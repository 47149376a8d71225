// The messenger's command lines and the hosts the board sends to.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "board/programs/MessengerCommand.h"
#include "platform/os/programs.h"

namespace {

using board::MessengerCommand;
using board::MessengerSettings;

// Each case's arguments are built as: the port first when it is not 0, then /MSG, /LOG when
// logging, /SEAL when sealing, the host, and the text and sender trimmed of outer blanks and
// joined by \r\n. For example, port 2425 with log and seal gives "2425 /MSG /LOG /SEAL PC-07 …".
TEST(MessengerCommand, PlainAndQuotedVariants) {
    struct Case {
        const char* path;
        std::int16_t port;
        bool log, seal;
        std::string_view text, sender;
        std::string_view arguments;
    };
    // Only the outer blanks are trimmed: the blank after the inner \r\n stays, so "  会議は\r\n 15時から
    // " becomes "会議は\r\n 15時から".
    const std::string_view text = "  会議は\r\n 15時から  ", sender = " 送信者：山田 ";
    // The third case shows that an empty text and sender still leave the host's blank and the
    // \r\n. A path ending in IPMSG.EXE in capitals still takes the unquoted form.
    const Case cases[] = {
        {R"(C:\Tools\ipmsg.exe)", 0, false, true, text, sender, "/MSG /SEAL PC-07 会議は\r\n 15時から\r\n送信者：山田"},
        {R"(C:\Tools\IPMSG.EXE)", 2425, true, true, text, sender,
         "2425 /MSG /LOG /SEAL PC-07 会議は\r\n 15時から\r\n送信者：山田"},
        {R"(C:\Tools\ipmsg.exe)", 0, false, false, "", "", "/MSG PC-07 \r\n"},
        {R"(C:\Pobble\Pobble.exe)", 0, false, false, text, sender, "/MSG PC-07 \"会議は\r\n 15時から\r\n送信者：山田\""},
        {R"(C:\Pobble\Pobble.exe)", 2425, true, false, text, sender,
         "2425 /MSG /LOG PC-07 \"会議は\r\n 15時から\r\n送信者：山田\""},
        // Quotes inside the text stay for IP Messenger and are removed inside the quoted text.
        {R"(C:\Tools\ipmsg.exe)", 0, false, false, "\"至急\" 確認", "送信者：\"山田\"",
         "/MSG PC-07 \"至急\" 確認\r\n送信者：\"山田\""},
        {R"(C:\Pobble\Pobble.exe)", 0, false, false, "\" 至急\" 確認 /SEAL \"", "送信者：\"山田\"",
         "/MSG PC-07 \"至急 確認 /SEAL\r\n送信者：山田\""},
    };
    // The program is the path as given, and line() is the path, one blank, then the arguments.
    for (const Case& c : cases) {
        const MessengerSettings settings{c.path, c.port, c.log, c.seal};
        const MessengerCommand m = board::MessageCommand(settings, "PC-07", c.text, c.sender);
        EXPECT_EQ(m.program, settings.path);
        EXPECT_EQ(m.arguments, c.arguments) << settings.path << " " << c.text;
        EXPECT_EQ(m.line(), settings.path + " " + std::string(c.arguments));
    }
}

// The quoted text reaches the messenger as one argument, exactly, also when it ends in backslashes.
TEST(MessengerCommand, QuotedTextEndingInBackslashesStaysOneArgument) {
    // With port 0 and neither log nor seal, the arguments are just /MSG, the host and the quoted
    // text, so only the splitting of the quoted part is tested.
    const MessengerSettings pobble{R"(C:\Pobble\Pobble.exe)", 0, false, false};
    struct Case {
        std::string_view text, sender;
        std::string received;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"共有先 C:\\temp\\", "送信者：me\\", "共有先 C:\\temp\\\r\n送信者：me\\"},
             {"a\\", "\\\\", "a\\\r\n\\\\"},
             {"a\\b", "me", "a\\b\r\nme"},
         }) {
        const MessengerCommand m = board::MessageCommand(pobble, "PC-07", c.text, c.sender);
        // The arguments are split by Windows rules. Backslashes before the closing quote must
        // reach the messenger as written, as in "送信者：me\\", and must not turn that quote into a
        // literal one.
        const std::vector<std::string> args = os::SplitWindowsArguments(m.arguments);
        EXPECT_EQ(args, (std::vector<std::string>{"/MSG", "PC-07", c.received})) << m.arguments;
    }
}

// The head depends only on the path and the port: log and seal change nothing.
TEST(MessengerCommand, HeadIsTheMessengerWithItsPort) {
    EXPECT_EQ(board::MessengerHead({R"(C:\Tools\ipmsg.exe)", 0, true, true}),
              (MessengerCommand{R"(C:\Tools\ipmsg.exe)", ""}));
    EXPECT_EQ(board::MessengerHead({R"(C:\Tools\ipmsg.exe)", 0, true, true}).line(), R"(C:\Tools\ipmsg.exe)");
    EXPECT_EQ(board::MessengerHead({R"(C:\Tools\ipmsg.exe)", 2425, false, false}).line(), R"(C:\Tools\ipmsg.exe 2425)");
}

// Only a file named ipmsg.exe, in any case and with or without a folder, goes unquoted.
// ipmsg2.exe, a folder named ipmsg.exe, and an empty path all get quotes.
TEST(MessengerCommand, QuotesForEveryMessengerButIpMessenger) {
    for (std::string_view path : {R"(C:\Tools\ipmsg.exe)", R"(C:\Tools\IpMsg.Exe)", "ipmsg.exe"})
        EXPECT_FALSE(board::MessengerQuotes(path)) << path;
    for (std::string_view path : {R"(C:\Pobble\Pobble.exe)", R"(C:\Tools\ipmsg2.exe)", R"(C:\ipmsg.exe\popup.exe)", ""})
        EXPECT_TRUE(board::MessengerQuotes(path)) << path;
}

// Letters (full-width and Japanese too), digits, hyphens, dots and underscores are accepted. Any
// blank, control character, quote, slash or shell character is refused, because the host is joined
// into the command line with blanks: "PC-07 /LOG" would read as the host followed by a switch.
TEST(MessengerCommand, AcceptableHosts) {
    struct Case {
        std::string_view host;
        bool acceptable;
    };
    for (const Case& c : std::initializer_list<Case>{
             // Computer names (Japanese ones too) and dotted addresses.
             {"PC-07", true},
             {"192.168.0.5", true},
             {"pc07.office.local", true},
             {"ＰＣ０７", true},
             {"総務課ＰＣ", true},
             {"PC_07", true},
             // Empty, a switch, quotes and the characters a computer name cannot hold.
             {"", false},
             {"/SEAL", false},
             {"/MSG", false},
             {"\"PC-07\"", false},
             {"PC\"07", false},
             {"PC/07", false},
             {"PC\\07", false},
             {"\\\\SERVER", false},
             {"PC:07", false},
             {"PC*", false},
             {"PC?", false},
             {"PC<07>", false},
             {"PC|07", false},
             {"PC,07", false},
             {"PC;07", false},
             {"PC'07", false},
             {"PC`07", false},
             {"PC&07", false},
             // Blanks of every kind and control characters.
             {"PC 07", false},
             {" PC-07", false},
             {"PC-07 /LOG", false},
             {"PC　07", false},
             {"PC\u00A007", false},
             {"PC\u200B07", false},
             {"PC\u2003", false},
             {"\uFEFFPC07", false},
             {"PC\t07", false},
             {"PC-07\r\n", false},
             {"PC\x7f", false},
             {"PC\u008507", false},
         })
        EXPECT_EQ(board::AcceptableHost(c.host), c.acceptable) << c.host;
}

}  // namespace
