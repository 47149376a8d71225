#include "board/MessengerCommand.h"

#include "platform/text/strings.h"

namespace board {

std::string MessengerCommand::line() const { return arguments.empty() ? program : program + " " + arguments; }

bool MessengerQuotes(std::string_view messengerPath) {
    const std::size_t slash = messengerPath.rfind('\\');
    const std::string_view name = slash == std::string_view::npos ? messengerPath : messengerPath.substr(slash + 1);
    return !text::EqualsNoCase(name, "ipmsg.exe");
}

bool AcceptableHost(std::string_view host) {
    if (host.empty() || host.front() == '/') return false;
    if (host.find("\u3000") != std::string_view::npos) return false;   // a full-width blank
    for (char c : host) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '"') return false;
    }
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
        auto unquoted = [](std::string_view t) { return text::Trim(text::Replace(t, "\"", "")); };
        a += '"' + unquoted(text) + "\r\n" + unquoted(sender) + '"';
    } else {
        a += text::Trim(text) + "\r\n" + text::Trim(sender);
    }
    return command;
}

}  // namespace board
