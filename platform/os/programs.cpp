/*
 * Runs program files named by Windows-form paths and inspects this PC's processes through /proc.
 * StartProgramFile maps the paths with ResolveNative, splits the argument text with
 * SplitWindowsArguments and hands the result to StartProgram. The exact text and show state go
 * along in OMBREL_CMDLINE and OMBREL_SHOW. ProcessesOfThisSession walks /proc and keeps a process
 * only when its status says live and its real uid is ours, its exe link reads, its environ reads
 * and its DISPLAY matches ours.
 */
#include "platform/os/programs.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/os/errors.h"
#include "platform/os/paths.h"

namespace os {

std::vector<std::string> SplitWindowsArguments(std::string_view text) {
    std::vector<std::string> args;
    std::size_t i = 0;
    auto blank = [&](std::size_t at) { return at < text.size() && (text[at] == ' ' || text[at] == '\t'); };
    for (;;) {
        while (blank(i)) ++i;
        if (i >= text.size()) return args;
        std::string arg;
        bool quoted = false;
        for (;;) {
            // Backslashes are counted first because their meaning depends on whether a double
            // quote follows: with no quote after them they are appended unchanged.
            std::size_t backslashes = 0;
            while (i < text.size() && text[i] == '\\') {
                ++backslashes;
                ++i;
            }
            bool literal = true;
            if (i < text.size() && text[i] == '"') {
                if (backslashes % 2 == 0) {
                    if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                        // Skips to the second quote, which stays literal and is appended below:
                        // "a""b" gives a"b.
                        ++i;   // two double quotes inside a quoted part: one literal quote
                    } else {
                        literal = false;
                        quoted = !quoted;
                    }
                }
                // An odd count leaves literal true, so three backslashes and a quote give one
                // backslash and a literal quote; an even count gives half and the quote only
                // toggles quoting, so x\\"y z" gives x\y z.
                backslashes /= 2;
            }
            arg.append(backslashes, '\\');
            // A blank ends the argument only outside a quoted part, so "" still yields an empty
            // argument, while trailing blanks yield none.
            if (i >= text.size() || (!quoted && blank(i))) break;
            if (literal) arg += text[i];
            ++i;
        }
        args.push_back(std::move(arg));
    }
}

int StartProgramFile(std::string_view programFile, std::string_view arguments, ShowState show,
                     std::string_view workFolder) {
    auto native = ResolveNative(programFile);
    if (!native) throw IoError(ErrPathNotFound, std::string(programFile));
    std::vector<std::string> argv{*native};
    for (std::string& a : SplitWindowsArguments(arguments)) argv.push_back(std::move(a));
    StartOptions options;
    if (!workFolder.empty()) {
        auto folder = ResolveNative(workFolder);
        if (!folder) throw IoError(ErrPathNotFound, std::string(workFolder));
        options.workFolder = *folder;
    }
    // The child reads these back once in startEnvironment; the show state travels as the enum's
    // integer value.
    options.env = {{"OMBREL_CMDLINE", std::string(arguments)},
                   {"OMBREL_SHOW", std::to_string(static_cast<int>(show))}};
    int pid = StartProgram(argv, options);
    // StartProgram returns -1 only when Spawn failed, and Spawn leaves the spawn error in errno.
    if (pid < 0) throw IoError(ErrorNumberFromErrno(errno), std::string(programFile));
    return pid;
}

namespace {

// The native path of the program file a process runs; empty when it is gone or cannot be looked at.
std::string ImagePathOf(const std::string& procFolder) {
    char buf[4096];
    // readlink adds no terminating NUL, so its length is used and one byte is kept spare; n <= 0
    // covers both failure and an empty link.
    ssize_t n = ::readlink((procFolder + "/exe").c_str(), buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<std::size_t>(n));
    // A program file replaced while it runs (the updater does that) is shown as deleted.
    constexpr std::string_view deleted = " (deleted)";
    // The size check keeps a path that is nothing but the suffix.
    if (path.size() > deleted.size() && path.ends_with(deleted)) path.resize(path.size() - deleted.size());
    return path;
}

// With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole text is returned.
std::string FileNameOf(const std::string& nativePath) { return nativePath.substr(nativePath.rfind('/') + 1); }

// The whole text of a file under /proc; nullopt when it cannot be read.
std::optional<std::string> ReadProcFile(const std::string& path) {
    // Binary and read whole, because environ separates its entries with NUL bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// "host:display" of a DISPLAY value, the screen part cut off.
std::string_view DisplayPart(std::string_view display) {
    std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return display;
    // The dot is searched only after the last colon, so "host.lan:0.1" gives "host.lan:0" and ":0"
    // stays as it is.
    std::size_t dot = display.find('.', colon);
    return dot == std::string_view::npos ? display : display.substr(0, dot);
}

struct ProcStatus {
    bool live = false;   // neither a zombie nor dead
    long realUid = -1;
};

ProcStatus StatusOf(const std::string& procFolder) {
    ProcStatus st;
    std::ifstream in(procFolder + "/status");
    bool stateSeen = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("State:")) {
            // Skips blanks after the six characters of "State:" to reach the state letter; Z is
            // zombie, X is dead.
            std::size_t at = line.find_first_not_of(" \t", 6);
            stateSeen = at != std::string::npos;
            st.live = stateSeen && line[at] != 'Z' && line[at] != 'X';
        } else if (line.starts_with("Uid:")) {
            // The Uid line lists real, effective, saved and filesystem ids; strtol stops after the
            // first, the real one.
            st.realUid = std::strtol(line.c_str() + 4, nullptr, 10);
        }
    }
    // A status file that cannot be opened or has no State line counts as not live.
    if (!stateSeen) st.live = false;
    return st;
}

}  // namespace

std::string ProcessImageName(int pid) {
    if (pid <= 0) return {};
    std::string path = ImagePathOf("/proc/" + std::to_string(pid));
    return path.empty() ? std::string() : FileNameOf(path);
}

bool SameXDisplay(std::string_view a, std::string_view b) { return DisplayPart(a) == DisplayPart(b); }

std::vector<SessionProcess> ProcessesOfThisSession() {
    std::vector<SessionProcess> list;
    const char* ours = std::getenv("DISPLAY");
    // A missing DISPLAY is taken as empty, so two processes without a display match.
    const std::string_view ourDisplay = ours ? ours : "";
    const long uid = static_cast<long>(getuid());
    DIR* d = opendir("/proc");
    if (!d) return list;
    while (dirent* e = readdir(d)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        // Entries such as "self" leave end at a non-digit (pid 0) and are skipped; only all-digit
        // names are processes.
        if (!end || *end || pid <= 0) continue;
        const std::string folder = "/proc/" + std::string(e->d_name);
        const ProcStatus st = StatusOf(folder);
        if (!st.live || st.realUid != uid) continue;
        std::string image = ImagePathOf(folder);
        // Processes whose exe link cannot be read, such as kernel threads, are left out.
        if (image.empty()) continue;
        auto environ = ReadProcFile(folder + "/environ");
        if (!environ) continue;
        std::string_view display;
        for (std::size_t at = 0; at < environ->size();) {
            std::size_t nul = environ->find('\0', at);
            if (nul == std::string::npos) nul = environ->size();
            std::string_view entry(environ->data() + at, nul - at);
            // Entries are NUL-separated and the last may lack its NUL; a later DISPLAY entry
            // overrides an earlier one.
            if (entry.starts_with("DISPLAY=")) display = entry.substr(8);
            at = nul + 1;
        }
        if (!SameXDisplay(display, ourDisplay)) continue;
        std::string file = FileNameOf(image);
        list.push_back(SessionProcess{static_cast<int>(pid), std::move(image), std::move(file)});
    }
    closedir(d);
    return list;
}

}  // namespace os
