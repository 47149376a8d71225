#include "shared/helpers/tasks.h"

#include <exception>
#include <vector>

#include "platform/base/error.h"
#include "platform/core/services.h"
#include "platform/os/desktop.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/os/x11windows.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/helpers/paths.h"
#include "shared/programs/programs.h"

namespace helpers {

namespace {

// How often TskDouki looks whether the started program has ended, handling events in between.
constexpr int WaitPollMs = 10;

constexpr std::string_view ExeMarker = ".EXE ";


// A program file or document as these procedures see it: a file whose name is not hidden.
bool ListedFileExists(std::string_view path) {
    return os::FileExists(path) && !FileNameGet(path).starts_with(".");
}

bool EndsWithExe(std::string_view path) {
    return path.size() >= 4 && text::EqualsNoCase(path.substr(path.size() - 4), ".exe");
}

// The program file and argument text of a command line split at the marker found at `marker`.
struct SplitLine {
    std::string program, arguments;
};
SplitLine SplitAt(std::string_view line, std::size_t marker) {
    if (marker == std::string_view::npos) return {std::string(line), {}};
    std::string_view rest = line.substr(marker + 4);
    std::size_t first = rest.find_first_not_of(" \t");
    return {std::string(line.substr(0, marker + 4)),
            first == std::string_view::npos ? std::string() : std::string(rest.substr(first))};
}

// A title as the searches compare it: its first 255 bytes in Shift-JIS, upper-cased.
std::string Comparable(std::string_view title) { return text::UCase(text::CutToBytes(title, 255)); }

bool RunsSystemProgram(os::WindowId window) {
    std::string image = os::ProcessImageName(os::WindowProcessId(window));
    for (std::string_view name : programs::SystemProgramFiles)
        if (!image.empty() && text::EqualsNoCase(image, name)) return true;
    return false;
}

}  // namespace

std::int16_t TskKidou(std::intptr_t, std::string_view text) {
    std::size_t marker = text::UCase(text).rfind(ExeMarker);
    if (marker != std::string::npos) {
        SplitLine line = SplitAt(text, marker);
        if (!ListedFileExists(line.program)) return 2;
        os::StartProgramFile(line.program, line.arguments, os::ShowState::NormalFocus);
        return 0;
    }
    if (text.empty()) return 2;

    std::string target, workFolder;
    if (text.starts_with("..\\")) {
        target = PathChg(text);
        workFolder = FilePathGet(target);
    } else if (text.find('\\') != std::string_view::npos) {
        target = std::string(text);
        workFolder = FilePathGet(text);
    } else {
        workFolder = os::AppPath();
        target = os::IsAddress(text) ? std::string(text) : workFolder + "\\" + std::string(text);
    }
    // Our programs are started directly, never handed to the desktop's opener.
    if (EndsWithExe(target)) {
        if (!ListedFileExists(target)) return 2;
        os::StartProgramFile(target, {}, os::ShowState::NormalFocus, FilePathGet(target));
        return 0;
    }
    switch (os::ShellOpen(target, workFolder)) {
    case os::OpenResult::NotFound:
    case os::OpenResult::NoApplication:
        return 2;
    case os::OpenResult::Started:
    case os::OpenResult::Failed:
        break;
    }
    return 0;
}

bool TskDouki(std::string_view commandLine) {
    if (!FilChk2(commandLine)) return false;
    SplitLine line = SplitAt(commandLine, text::UCase(commandLine).find(ExeMarker));
    int pid = os::StartProgramFile(line.program, line.arguments, os::ShowState::NormalFocus);
    while (!os::WaitProgramEnd(pid, WaitPollMs)) core::PumpEvents();
    return true;
}


bool FilChk2(std::string_view commandLine) {
    try {
        return ListedFileExists(SplitAt(commandLine, text::UCase(commandLine).find(ExeMarker)).program);
    } catch (const ombrel::Error&) {
        return false;
    }
}

TskChkResult TskChk(std::string_view text, std::int16_t close) {
    TskChkResult r;
    const std::string sought = text::UCase(text);
    for (const os::TopLevelWindow& w : os::TopLevelWindows()) {
        if (Comparable(w.title).find(sought) != std::string::npos) {
            r.found = 1;
            r.window = w.id;
        }
    }
    if (r.found == 1 && close == -1 && RunsSystemProgram(r.window))
        static_cast<void>(os::AskWindowToClose(r.window));   // not waited for: the caller looks again
    return r;
}

bool TskActive(std::string_view title) {
    const std::string sought = text::UCase(title);
    for (const os::TopLevelWindow& w : os::TopLevelWindows()) {
        if (text::UCase(w.title) == sought) {
            static_cast<void>(os::BringWindowToFront(os::FrontPopupOf(w.id)));   // the answer is "found"
            return true;
        }
    }
    return false;
}

bool TskActiveLike(std::string_view text) {
    const std::string sought = text::UCase(text);
    bool found = false;
    for (const os::TopLevelWindow& w : os::TopLevelWindows()) {
        if (Comparable(w.title).find(sought) == std::string::npos) continue;
        found = true;
        static_cast<void>(os::BringWindowToFront(os::FrontPopupOf(w.id)));   // the answer is "found"
    }
    return found;
}

void WinCloseOff(std::uint32_t window) {
    static_cast<void>(os::RemoveWindowCloseBox(window));   // a window manager that ignores it keeps the box
}

std::int32_t DialogWinEnd() { return os::ShowShutDownDialog() ? 1 : 0; }

}  // namespace helpers
