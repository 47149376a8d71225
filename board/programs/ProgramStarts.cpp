/*
 * Builds the program file and exact argument text for each program the board starts, then starts
 * it with or without waiting. Every builder goes through ClientProgram, which resolves the program
 * file through the session's client folder and appends the secondary board's path switch, so a
 * second board hands its own path to every client program it starts. StartProgram and StartAndWait
 * turn exceptions into return values, so callers only choose what to show. StartMessenger asks its
 * window question through ProgramServices, which DesktopProgramServices wires to the desktop
 * helpers and tests can replace.
 */
#include "board/programs/ProgramStarts.h"

#include <chrono>
#include <thread>

#include "board/BoardFeatures.h"
#include "board/programs/MessengerCommand.h"
#include "platform/base/error.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "platform/text/strings.h"
#include "shared/client/Schedule.h"
#include "shared/helpers/network.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/tasks.h"
#include "shared/programs/programs.h"

namespace board {

namespace {

ProgramStart ClientProgram(const BoardSession& session, std::string_view exeName, std::string arguments) {
    // The suffix goes after the caller's arguments: "/WAKE=1" on a secondary board becomes
    // "/WAKE=1 /PATH=" and its path; on a primary board it stays "/WAKE=1".
    return {session.ClientFile(exeName), std::move(arguments) + SecondaryBoardSuffix(session)};
}

// A file that exists and whose name is not hidden.
bool ListedFile(std::string_view path) {
    try {
        // Empty is tested first, so FileExists never sees an empty path; a name such as
        // ".tool.exe" counts as hidden and is not listed.
        return !path.empty() && os::FileExists(path) && !helpers::FileNameGet(path).starts_with(".");
    } catch (const os::IoError&) {
        // A path whose check throws is treated like a missing file.
        return false;
    }
}

}  // namespace

std::string ProgramStart::line() const { return arguments.empty() ? program : program + " " + arguments; }

ProgramServices DesktopProgramServices() {
    // The close flag becomes -1 for TskChk and no close becomes 0; only a found value of exactly 1
    // counts as a match.
    return {[](std::string_view title, bool close) { return helpers::TskChk(title, close ? -1 : 0).found == 1; },
            [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }, helpers::PingDllChk,
            helpers::DllChk};
}

std::string SecondaryBoardSuffix(const BoardSession& session) {
    // The value starts with its own blank, so callers append it directly after their arguments.
    return session.IsSecondaryBoard() ? " /PATH=" + session.SecondaryBoardPath : std::string();
}

ProgramStart SatelliteStart(const BoardSession& session, std::string_view exeName) {
    return ClientProgram(session, exeName, "/WAKE=1");
}

ProgramStart DutyRotaStart(const BoardSession& session, int list) {
    // For list 3 the arguments are "/WAKE=1 /NO=3", plus the suffix on a secondary board.
    return ClientProgram(session, programs::DutyRota, "/WAKE=1 /NO=" + std::to_string(list));
}

ProgramStart TimesheetStart(const BoardSession& session, int seat) {
    return ClientProgram(session, programs::Timesheet, "/IDX=" + std::to_string(seat));
}

ProgramStart ScheduleStart(const BoardSession& session, int seat, std::string_view name) {
    return ClientProgram(session, programs::Schedule,
                         "/WAKE=1 /IDX=" + std::to_string(seat) + " /IDXNAME=" + client::IdxNameValue(name));
}

ProgramStart MeetingBookingStart(const BoardSession& session) {
    // Seat and name are fixed here, not taken from the current selection.
    return ClientProgram(session, programs::Schedule, "/WAKE=1 /IDX=901 /IDXNAME=会議室 /KIND=会議室予約");
}

WaitedStart StartAndWait(const ProgramStart& start) {
    try {
        // Only an IoError gives Failed; a false from TskDouki is read as a missing file, about
        // which the caller says nothing.
        return helpers::TskDouki(start.line()) ? WaitedStart::Ended : WaitedStart::Missing;
    } catch (const os::IoError&) {
        return WaitedStart::Failed;
    }
}

core::MessageBoxRequest StartFailedRequest(std::string_view exeName) {
    return {std::string(exeName) + " がありません", core::vbCritical, "起動エラー"};
}

bool StartProgram(const ProgramStart& start, os::ShowState show) {
    try {
        // A missing or hidden file returns false before StartProgramFile is called.
        if (!ListedFile(start.program)) return false;
        os::StartProgramFile(start.program, start.arguments, show);
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

bool MessengerInstalled(std::string_view messengerPath) { return ListedFile(messengerPath); }

std::string MessengerWindowTitle(std::string_view messengerPath) {
    // Only the file name part is compared, without regard to case.
    return std::string(text::EqualsNoCase(helpers::FileNameGet(messengerPath), programs::Messenger)
                           ? programs::MessengerWindow
                           : programs::PopupToolWindow);
}

bool StartMessenger(const BoardSession& session, const ProgramServices& services) {
    const std::string& path = session.personal.IPMSG;
    // False hides the send menu item at the caller; nothing is started.
    if (!MessengerInstalled(path)) return false;
    try {
        if (!services.window(MessengerWindowTitle(path), false)) {
            // A port of 0 leaves the head's arguments empty, so the messenger starts with no
            // argument text.
            const MessengerCommand head = MessengerHead({path, session.settings.IpmsgPort});
            const ProgramStart messenger{head.program, head.arguments};
            static_cast<void>(StartProgram(messenger, os::ShowState::MinimizedNoFocus));   // MSG送信 is offered anyway
        }
    } catch (const ombrel::Error&) {
        // A look at the windows that fails is passed over: MSG送信 is offered all the same.
    }
    // True even when the start itself failed, since only installation decides whether sending is
    // offered.
    return true;
}

}  // namespace board
