#include "board/programs/MessengerCommand.h"

#include "platform/text/strings.h"
#include "shared/programs/programs.h"

namespace board {

std::string MessengerCommand::line() const { return arguments.empty() ? program : program + " " + arguments; }

bool MessengerQuotes(std::string_view messengerPath) {
    const std::size_t slash = messengerPath.rfind('\\');
    const std::string_view name = slash == std::string_view::npos ? messengerPath : messengerPath.substr(slash + 1);
    return !text::EqualsNoCase(name, programs::Messenger);
}

namespace {

// Characters a Windows computer name cannot hold; a messenger could read them as a path, a switch,
// a quote or a list of hosts.
constexpr std::u32string_view RefusedInHost = U"\\/:*?\"<>|,;'`&";

// Blanks of every kind: half- and full-width, the no-break and the zero-width ones, the line and
// paragraph separators and the byte-order mark.
bool IsBlank(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x2064) || c == 0x3000 || c == 0xFEFF;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

bool AcceptableHost(std::string_view host) {
    if (host.empty()) return false;
    for (char32_t c : text::ToU32(host))
        if (IsControl(c) || IsBlank(c) || RefusedInHost.find(c) != std::u32string_view::npos) return false;
    return true;
}

MessengerCommand MessengerHead(const MessengerSettings& settings) {
    return {settings.path, settings.port != 0 ? std::to_string(settings.port) : std::string()};
}

MessengerCommand MessageCommand(const MessengerSettings& settings, std::string_view host, std::string_view text,
                                std::string_view sender) {
    MessengerCommand command = MessengerHead(settings);
    std::string& a = command.arguments;
    if (!a.empty()) a += ' ';
    a += "/MSG ";
    if (settings.log) a += "/LOG ";
    if (settings.seal) a += "/SEAL ";
    a += host;
    a += ' ';
    if (MessengerQuotes(settings.path)) {
        // Inside the quotes a double quote would end the quoted part and make the rest of the text
        // arguments of their own.
        // Backslashes right before the closing quote are doubled, or they would escape it.
        auto unquoted = [](std::string_view t) { return text::Trim(text::Replace(t, "\"", "")); };
        std::string quoted = unquoted(text) + "\r\n" + unquoted(sender);
        const std::size_t backslashes = quoted.size() - (quoted.find_last_not_of('\\') + 1);
        quoted.append(backslashes, '\\');
        a += '"' + quoted + '"';
    } else {
        a += text::Trim(text) + "\r\n" + text::Trim(sender);
    }
    return command;
}

}  // namespace board
