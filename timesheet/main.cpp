// 勤務表.exe: the timesheet. The board starts it for one seat with /IDX= (and /PATH= from a
// secondary board); started without arguments from an offline set it offers the offline start.

#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"
#include "timesheet/TimesheetProgram.h"
#include "timesheet/TimesheetSession.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    // The timesheet works in its program folder, where its local copies and workbooks lie.
    os::EnterAppFolder();
    timesheet::TimesheetSession session(os::AppPath(), os::ProgramCommandLine(argc, argv));
    timesheet::TimesheetProgram program(session);
    return ui::RunMain(argc, argv, [&] { program.Start(); });
}
