#pragma once
// The timesheet's run: the start-up, then the timesheet window until it is unloaded.
#include "platform/ui/ui.h"
#include "timesheet/FZTIME.h"
#include "timesheet/TimesheetSession.h"

namespace timesheet {

class TimesheetProgram {
public:
    explicit TimesheetProgram(TimesheetSession& session);
    TimesheetProgram(const TimesheetProgram&) = delete;
    TimesheetProgram& operator=(const TimesheetProgram&) = delete;

    // The start-up; shows the window, or ends the program after a refusal.
    void Start();

    // The window while it is loaded (nullptr otherwise).
    FZTIME* Window();

private:
    TimesheetSession& session_;
    ui::FormRef<FZTIME> window_;
};

}  // namespace timesheet
