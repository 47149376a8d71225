#pragma once
// The demo office's timesheet: the roster feature on, work items, duty patterns, a calendar with
// weekend marks, a few days of the first person, and the timesheet linked into the program folder.
#include <string>

namespace demo {

// `root` is the demo office (DATA, CLIENT), `program` the timesheet just built. False after a
// failure it has reported on standard error.
[[nodiscard]] bool MakeTimesheetDemo(const std::string& root, const std::string& program, double now);

}  // namespace demo
