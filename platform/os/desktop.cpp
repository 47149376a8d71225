#include "platform/os/desktop.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/text/strings.h"

namespace os {

namespace {

constexpr int QueryTimeoutMs = 5000;

std::string Scheme(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2) return {};
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return {};
    for (char c : text.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    return text::LCase(text.substr(0, colon));
}

std::string FirstLine(const std::string& s) {
    std::string line = s.substr(0, s.find('\n'));
    return text::Trim(line);
}

// The type of a file or folder, or the handler type of an address's scheme, through xdg-mime.
std::optional<bool> AskXdgMime(const std::string& target, const std::string& scheme) {
    auto xdgMime = FindOnPath("xdg-mime");
    if (!xdgMime) return std::nullopt;
    std::string type;
    if (!scheme.empty()) {
        type = "x-scheme-handler/" + scheme;
    } else {
        auto out = RunForOutput({*xdgMime, "query", "filetype", target}, QueryTimeoutMs);
        if (!out || out->exitCode != 0) return std::nullopt;
        type = FirstLine(out->text);
        if (type.empty()) return std::nullopt;
    }
    auto out = RunForOutput({*xdgMime, "query", "default", type}, QueryTimeoutMs);
    if (!out) return std::nullopt;
    return !FirstLine(out->text).empty();
}

std::optional<bool> AskGio(const std::string& target, const std::string& scheme) {
    auto gio = FindOnPath("gio");
    if (!gio) return std::nullopt;
    const std::vector<std::pair<std::string, std::string>> plain{{"LC_ALL", "C"}};
    std::string type;
    if (!scheme.empty()) {
        type = "x-scheme-handler/" + scheme;
    } else {
        auto out = RunForOutput({*gio, "info", "-a", "standard::content-type", target}, QueryTimeoutMs, plain);
        if (!out || out->exitCode != 0) return std::nullopt;
        constexpr std::string_view key = "standard::content-type:";
        std::size_t at = out->text.find(key);
        if (at == std::string::npos) return std::nullopt;
        type = FirstLine(out->text.substr(at + key.size()));
        if (type.empty()) return std::nullopt;
    }
    auto out = RunForOutput({*gio, "mime", type}, QueryTimeoutMs, plain);
    if (!out || out->exitCode != 0) return std::nullopt;
    return out->text.starts_with("Default application");
}

}  // namespace

bool IsAddress(std::string_view text) { return !Scheme(text).empty(); }

bool HasDefaultApplication(const std::string& nativePathOrAddress) {
    std::string scheme = Scheme(nativePathOrAddress);
    if (auto answer = AskXdgMime(nativePathOrAddress, scheme)) return *answer;
    if (auto answer = AskGio(nativePathOrAddress, scheme)) return *answer;
    return true;
}

OpenResult ShellOpen(std::string_view target, std::string_view workFolder) {
    std::string opened;
    if (IsAddress(target)) {
        opened = std::string(target);
        std::string scheme = Scheme(target);
        if (scheme != "http" && scheme != "https" && !HasDefaultApplication(opened)) return OpenResult::NoApplication;
    } else {
        auto native = ResolveNative(target);
        struct stat st;
        if (!native || stat(native->c_str(), &st) != 0) return OpenResult::NotFound;
        opened = *native;
        if (!HasDefaultApplication(opened)) return OpenResult::NoApplication;
    }
    std::vector<std::string> opener = DesktopOpenerCommand();
    if (opener.front().find('/') == std::string::npos && !FindOnPath(opener.front())) return OpenResult::NoApplication;

    std::string folder;
    if (!workFolder.empty()) {
        auto native = ResolveNative(workFolder);
        struct stat st;
        if (native && stat(native->c_str(), &st) == 0 && S_ISDIR(st.st_mode)) folder = *native;
    }
    return OpenWithDesktop(opened, folder) > 0 ? OpenResult::Started : OpenResult::Failed;
}

bool ShowShutDownDialog() {
    std::vector<std::vector<std::string>> candidates;
    if (const char* standIn = std::getenv("OMBREL_SHUTDOWN_DIALOG"); standIn && *standIn) {
        candidates.push_back({standIn});
    } else {
        // Each desktop's dialog that asks before it ends the session or powers off; the one of the
        // running desktop first.
        struct Dialog {
            std::string_view desktop;
            std::vector<std::string> command;
        };
        const std::vector<Dialog> dialogs = {
            {"GNOME", {"gnome-session-quit", "--power-off"}},
            {"CINNAMON", {"cinnamon-session-quit", "--power-off"}},
            {"MATE", {"mate-session-save", "--shutdown-dialog"}},
            {"XFCE", {"xfce4-session-logout"}},
            {"LXQT", {"lxqt-leave"}},
        };
        const char* current = std::getenv("XDG_CURRENT_DESKTOP");
        std::string running = text::UCase(current ? current : "");
        for (const Dialog& d : dialogs)
            if (running.find(d.desktop) != std::string::npos) candidates.push_back(d.command);
        for (const Dialog& d : dialogs)
            if (running.find(d.desktop) == std::string::npos) candidates.push_back(d.command);
    }
    for (const std::vector<std::string>& command : candidates) {
        const std::string& program = command.front();
        if (program.find('/') == std::string::npos && !FindOnPath(program)) continue;
        StartOptions options;
        options.detached = true;
        return StartProgram(command, options) > 0;
    }
    return false;
}

}  // namespace os
