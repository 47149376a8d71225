#include "platform/os/desktop.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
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


// The value of a desktop entry's key with its escapes (\s, \n, \t, \r, \\) undone.
std::string Unescape(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        switch (char c = v[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default:
            // Left for the Exec line's own quoting.
            out += '\\';
            out += c;
        }
    }
    return out;
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text::LCase(text.substr(text.size() - end.size())) == end;
}

}  // namespace

std::optional<std::vector<std::string>> ExpandDesktopExec(std::string_view exec, std::string_view name,
                                                          std::string_view icon, std::string_view entryPath) {
    // The arguments as written, each with whether it was quoted.
    struct Word {
        std::string text;
        bool quoted = false;
    };
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < exec.size()) {
        if (exec[i] == ' ' || exec[i] == '\t' || exec[i] == '\n') {
            ++i;
            continue;
        }
        Word w;
        while (i < exec.size() && exec[i] != ' ' && exec[i] != '\t' && exec[i] != '\n') {
            if (exec[i] == '"') {
                w.quoted = true;
                ++i;
                for (;;) {
                    if (i >= exec.size()) return std::nullopt;   // the quote is never closed
                    if (exec[i] == '"') break;
                    if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
                    w.text += exec[i++];
                }
                ++i;
            } else {
                w.text += exec[i++];
            }
        }
        words.push_back(std::move(w));
    }
    std::vector<std::string> argv;
    for (const Word& w : words) {
        if (!w.quoted && w.text.size() == 2 && w.text[0] == '%') {
            const char code = w.text[1];
            if (std::string_view("fFuUdDnNvm").find(code) != std::string_view::npos) continue;   // no files given
            if (code == 'i') {
                if (!icon.empty()) {
                    argv.emplace_back("--icon");
                    argv.emplace_back(icon);
                }
                continue;
            }
        }
        std::string arg;
        for (std::size_t k = 0; k < w.text.size(); ++k) {
            if (w.text[k] != '%' || w.quoted) {
                arg += w.text[k];
                continue;
            }
            if (++k == w.text.size()) return std::nullopt;
            switch (w.text[k]) {
            case '%': arg += '%'; break;
            case 'c': arg += name; break;
            case 'k': arg += entryPath; break;
            case 'f': case 'F': case 'u': case 'U': case 'd': case 'D': case 'n': case 'N': case 'v': case 'm': break;
            default: return std::nullopt;
            }
        }
        argv.push_back(std::move(arg));
    }
    if (argv.empty()) return std::nullopt;
    return argv;
}

std::optional<DesktopEntryCommand> ReadDesktopEntry(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::string type, exec, name, icon, path;
    bool inEntry = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = text::Trim(line.substr(0, eq));
        std::string value = line.substr(eq + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        if (key == "Type") type = value;
        else if (key == "Exec") exec = Unescape(value);
        else if (key == "Name") name = Unescape(value);
        else if (key == "Icon") icon = Unescape(value);
        else if (key == "Path") path = Unescape(value);
    }
    if (in.bad() || type != "Application" || exec.empty()) return std::nullopt;
    auto argv = ExpandDesktopExec(exec, name, icon, nativePath);
    if (!argv) return std::nullopt;
    return DesktopEntryCommand{std::move(*argv), path};
}

bool IsAddress(std::string_view text) { return !Scheme(text).empty(); }

bool HasDefaultApplication(const std::string& nativePathOrAddress) {
    std::string scheme = Scheme(nativePathOrAddress);
    if (auto answer = AskXdgMime(nativePathOrAddress, scheme)) return *answer;
    if (auto answer = AskGio(nativePathOrAddress, scheme)) return *answer;
    return true;
}

namespace {

std::string ExistingFolder(std::string_view winFolder) {
    if (winFolder.empty()) return {};
    auto native = ResolveNative(winFolder);
    struct stat st;
    return native && stat(native->c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? *native : std::string();
}

// A desktop entry starts its application: through gio when it is installed, else by its Exec line.
OpenResult LaunchDesktopEntry(const std::string& entry, std::string_view workFolder) {
    StartOptions options;
    options.detached = true;
    options.workFolder = ExistingFolder(workFolder);
    if (auto gio = FindOnPath("gio")) return StartProgram({*gio, "launch", entry}, options) > 0 ? OpenResult::Started : OpenResult::Failed;
    auto command = ReadDesktopEntry(entry);
    if (!command) return OpenResult::NoApplication;
    const std::string& program = command->argv.front();
    if (program.find('/') == std::string::npos && !FindOnPath(program)) return OpenResult::NoApplication;
    // The entry's own working folder (a native path) when it names one that exists.
    struct stat st;
    if (!command->workFolder.empty() && stat(command->workFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        options.workFolder = command->workFolder;
    return StartProgram(command->argv, options) > 0 ? OpenResult::Started : OpenResult::Failed;
}

}  // namespace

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
        if (S_ISREG(st.st_mode) && EndsWithNoCase(opened, ".desktop")) return LaunchDesktopEntry(opened, workFolder);
        if (!HasDefaultApplication(opened)) return OpenResult::NoApplication;
    }
    std::vector<std::string> opener = DesktopOpenerCommand();
    if (opener.front().find('/') == std::string::npos && !FindOnPath(opener.front())) return OpenResult::NoApplication;

    return OpenWithDesktop(opened, ExistingFolder(workFolder)) > 0 ? OpenResult::Started : OpenResult::Failed;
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
