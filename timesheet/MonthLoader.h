#pragma once
// The timesheet window's reads of record files: the person list, the person's month and work items
// of an area, the seat record of another person, the roster month's record of the local calendar
// and the duty patterns of the local copy. Each gives whether it read; a failed read leaves what it
// was to fill as it was, and the window says what follows.
#include <string>
#include <string_view>
#include <vector>

#include "shared/records/recordfiles.h"
#include "timesheet/MonthModel.h"
#include "timesheet/TimesheetSession.h"

namespace timesheet {

enum class [[nodiscard]] ReadOutcome { Read, Failed };

// The local calendar, which the start-up copies beside the program.
inline constexpr std::string_view LocalCalendar = records::CalenFile;

// The person list of the seat file.
ReadOutcome ReadPersonList(const TimesheetSession& session, std::vector<NameEntry>& list);

// Record `seat` of the month file into `person`; another PC may be saving this month as it is
// read, so the record is taken as two reads agree on it.
ReadOutcome ReadPersonMonth(const TimesheetSession& session, int seat, records::TukiRecord& person);

// The month of CurrentSeat into PersonMonth and its work items of `area` into ItemMonth, the two
// read together until two successive rounds agree on both, so that they come from one save.
// Opening a month writes nothing: a work-item file never saved reads as empty items and is created
// by the first save.
ReadOutcome ReadPersonMonthAndItems(const TimesheetSession& session, int area, MonthModel& month);

// Record `seat` of the seat file.
ReadOutcome ReadSeat(const TimesheetSession& session, int seat, records::ZasekiRecord& seatRecord);

// Record ShownMonth of the local calendar into CalendarMonth; with no month shown nothing is read.
ReadOutcome ReadCalendarMonth(const TimesheetSession& session, MonthModel& month);

// Patterns 1 to 20 of the seat's roster type (records 21 to 40 for roster type B) from the duty
// pattern file at `kinmuPath`; `patterns` change only when all twenty were read. A seat outside 0
// to 300 reads nothing.
ReadOutcome ReadDutyPatterns(const records::AlldataRecord& settings, int seat, const std::string& kinmuPath,
                             DutyPatternList& patterns);
// The same from the program folder's local copy, which the start-up refreshes.
ReadOutcome ReadDutyPatterns(const TimesheetSession& session, int seat, DutyPatternList& patterns);

// The work-item file of an area: its path, and the file opened for reading or for reading and
// writing (created when missing).
std::string ItemFileOf(const TimesheetSession& session, int area);
records::RecordFileOf<records::TimRecord> OpenItemFileOf(const TimesheetSession& session, int area, bool forWrite);

}  // namespace timesheet
