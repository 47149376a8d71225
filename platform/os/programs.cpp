#include "platform/os/programs.h"

#include <unistd.h>

#include <cerrno>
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
            std::size_t backslashes = 0;
            while (i < text.size() && text[i] == '\\') {
                ++backslashes;
                ++i;
            }
            bool literal = true;
            if (i < text.size() && text[i] == '"') {
                if (backslashes % 2 == 0) {
                    if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                        ++i;   // two double quotes inside a quoted part: one literal quote
                    } else {
                        literal = false;
                        quoted = !quoted;
                    }
                }
                backslashes /= 2;
            }
            arg.append(backslashes, '\\');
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
    options.env = {{"OMBREL_CMDLINE", std::string(arguments)},
                   {"OMBREL_SHOW", std::to_string(static_cast<int>(show))}};
    int pid = StartProgram(argv, options);
    if (pid < 0) throw IoError(ErrorNumberFromErrno(errno), std::string(programFile));
    return pid;
}

std::string ProcessImageName(int pid) {
    if (pid <= 0) return {};
    char buf[4096];
    std::string link = "/proc/" + std::to_string(pid) + "/exe";
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<std::size_t>(n));
    // A program file replaced while it runs (the updater does that) is shown as deleted.
    constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.ends_with(deleted)) path.resize(path.size() - deleted.size());
    return path.substr(path.rfind('/') + 1);
}

}  // namespace os
