/*
 * Runs the start-up checks of Main, then shows the timesheet window, or ends the program when a
 * check refuses.
 */
#include "timesheet/TimesheetProgram.h"

#include <memory>

#include "timesheet/StartUp.h"

namespace timesheet {

TimesheetProgram::TimesheetProgram(TimesheetSession& session)
    : session_(session), window_([&session] { return std::make_unique<FZTIME>(session); }) {}

void TimesheetProgram::Start() {
    if (!Main(session_)) ui::End();
    window_->Show();
}

FZTIME* TimesheetProgram::Window() { return window_.loaded() ? &*window_ : nullptr; }

}  // namespace timesheet
