#pragma once
// The command lines the board gives the office's LAN messenger (IP Messenger or the Pobble pop-up
// tool, a program named in the personal settings): one start of the messenger per message. The
// board builds the text exactly and starts the program directly with it, never through a shell; a
// PC name from the seat file is taken as a host only when it cannot change what the messenger
// receives as its switches and host.
#include <cstdint>
#include <string>
#include <string_view>

namespace board {

// What a message start needs of the board's settings.
struct MessengerSettings {
    std::string path;            // MessengerPath, [IPMSG ] of 個人情報.ini
    std::int16_t port = 0;       // IpmsgPort of the settings record; 0 = none
    bool log = false;            // MessageLogOption is 1: "/LOG "
    bool seal = false;           // MessageSealOption is 1: "/SEAL "
};

// One start of the messenger: its program file and the argument text it gets, exactly.
struct MessengerCommand {
    std::string program;
    std::string arguments;
    // The whole command line: the program, and a blank and the arguments when there are any.
    std::string line() const;
    friend bool operator==(const MessengerCommand&, const MessengerCommand&) = default;
};

// The messenger's file name is "ipmsg.exe" (without regard to case): IP Messenger takes the text
// unquoted; any other program gets the text and the sender line in one pair of double quotes.
bool MessengerQuotes(std::string_view messengerPath);

// A host the board sends to holds only what a Windows computer name or a dotted IPv4 address can
// hold: not empty, none of \ / : * ? " < > | , ; ' ` &, no blank of any kind (half- or full-width)
// and no control character. Letters of every script are kept: a computer name may be written in
// Japanese.
bool AcceptableHost(std::string_view host);

// The head: the messenger with the port, started before every send.
MessengerCommand MessengerHead(const MessengerSettings& settings);

// The message to one host: the head, " /MSG ", "/LOG " and "/SEAL " as the options stand, the host,
// a blank, the text trimmed of blanks (its line breaks CR LF as they are), CR LF and the sender line
// trimmed. For a messenger that takes quotes both are enclosed in double quotes, and a double quote
// inside them is removed so that the text stays one argument. The host must be acceptable.
MessengerCommand MessageCommand(const MessengerSettings& settings, std::string_view host, std::string_view text,
                                std::string_view sender);

}  // namespace board
