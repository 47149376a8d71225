#pragma once
// The other programs the board starts: the satellites and the rota editor, which the board waits
// for with its window disabled; the timesheet program and the schedule program, which it starts
// and leaves; the messenger, started at start-up when it is installed and not yet running. Every
// start is a program file and an argument text, never a shell.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "board/BoardSession.h"
#include "platform/core/msgbox.h"
#include "platform/os/shell.h"

namespace board {

// A start of a program: its program file (Windows form) and the exact argument text it gets.
struct ProgramStart {
    std::string program;
    std::string arguments;
    // The command line: the program, a blank and the arguments.
    std::string line() const;
    friend bool operator==(const ProgramStart&, const ProgramStart&) = default;
};

// What the board asks of the desktop when it starts or waits for programs; tests answer here.
struct ProgramServices {
    // Whether a top-level window's title contains the text; with close, that window (of a program
    // of this system) is asked to close.
    std::function<bool(std::string_view title, bool close)> window;
    // A pause of the given milliseconds.
    std::function<void(int ms)> pause;
    // Whether this PC can ping (the ping libraries are there).
    std::function<bool()> pingLibraries;
    // Whether a library file of the library check is there.
    std::function<bool(std::string_view fileName)> libraryPresent;
};
// The services of this PC's desktop.
ProgramServices DesktopProgramServices();

// " /PATH=" and the /Path= value of a SecondaryBoard, as it stands; empty for a primary board.
std::string SecondaryBoardSuffix(const BoardSession& session);

// A satellite of the ClientFolder ("Tallomer.exe", "Gantrel.exe", "Lendrick.exe") with "/WAKE=1".
ProgramStart SatelliteStart(const BoardSession& session, std::string_view exeName);
// The rota editor for duty list `list` (0 to 5): "Warvel.exe /WAKE=1 /NO=" and the list.
ProgramStart DutyRotaStart(const BoardSession& session, int list);
// The timesheet program for a seat: "勤務表.exe /IDX=" and the seat.
ProgramStart TimesheetStart(const BoardSession& session, int seat);
// The schedule program for a seat and the name shown on it: "Schedule.exe /WAKE=1 /IDX=" seat
// " /IDXNAME=" name. The name loses its "/" and double quotes, which would end the value or the
// argument early.
ProgramStart ScheduleStart(const BoardSession& session, int seat, std::string_view name);
// Meeting-room booking in the schedule program.
ProgramStart MeetingBookingStart(const BoardSession& session);

// A start the board waits for.
enum class [[nodiscard]] WaitedStart {
    Missing,   // the program file is not there: nothing started, nothing to say
    Ended,     // started and ended
    Failed,    // the file is there but could not be started
};
// Starts the program in a normal window with the focus and waits for its end, letting the board's
// windows handle their events meanwhile (the caller disables its window).
WaitedStart StartAndWait(const ProgramStart& start);
// The message of a start that failed although the program file is there ("Tallomer.exe がありません").
core::MessageBoxRequest StartFailedRequest(std::string_view exeName);

// Starts the program without waiting; false when its file is missing or it could not be started.
[[nodiscard]] bool StartProgram(const ProgramStart& start, os::ShowState show);

// The messenger named in the personal settings is installed: a path of an existing file whose name
// is not hidden.
bool MessengerInstalled(std::string_view messengerPath);
// The window title the running messenger shows: "IPMSG" for ipmsg.exe, else the pop-up tool's.
std::string MessengerWindowTitle(std::string_view messengerPath);
// StartMessenger: true when the messenger is installed (MSG送信 is offered); then, when no window
// title holds the messenger's title, the messenger starts minimised without the focus, with the
// messenger port when one is set. Errors are passed over.
[[nodiscard]] bool StartMessenger(const BoardSession& session, const ProgramServices& services);

}  // namespace board
