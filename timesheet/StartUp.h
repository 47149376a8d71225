#pragma once
// The timesheet's start: the program folder's files, the command line or the offline start, the
// server folder, the settings record and the local copies of the duty patterns and the calendar.
// Each step shows its own message when it refuses; the caller then ends the program.
#include "timesheet/TimesheetSession.h"

namespace timesheet {

// The whole start in its order; true when the window may show.
[[nodiscard]] bool Main(TimesheetSession& session);

// The command line: /IDX=<seat> (1 to 300) and /PATH=<path file>, or none at all in an offline set
// whose user accepts the offline start.
[[nodiscard]] bool ParseStartArguments(TimesheetSession& session);
// ServerFolder from the first line of the path file (/PATH= or the program folder's Path.ini).
[[nodiscard]] bool ReadServerFolder(TimesheetSession& session);
// Settings: record 1 of the server's Alldata.tmp.
[[nodiscard]] bool ReadSettingsRecord(TimesheetSession& session);
// Online: the server's Kinmu.tmp and Calen.tmp over the program folder's copies.
[[nodiscard]] bool CopyLocalFiles(TimesheetSession& session);

// CurrentSeat from OFLINE.ini: seat 1, with a warning, when the file names no seat of 1 to 300.
void ReadOfflineIndex(TimesheetSession& session);
// OFLINE.ini from CurrentSeat; a failure is ignored.
void WriteOfflineIndex(const TimesheetSession& session);

}  // namespace timesheet
