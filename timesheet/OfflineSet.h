#pragma once
// The offline set: a folder OFLINE, in a folder the user chooses, holding the program, the shared
// record files it reads and writes, the program folder's settings files and the workbook template.
// Started from there without arguments, the timesheet runs on the set's own files.
#include "timesheet/TimesheetSession.h"

namespace ui {
class Form;
}

namespace timesheet {

// Asks for the folder and makes the set there, with the message of its outcome. Nothing is rolled
// back after a failure: the copies made so far stay.
void CreateOfflineSet(const TimesheetSession& session, ui::Form& owner);

}  // namespace timesheet
