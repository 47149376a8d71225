#pragma once
// Saving the shown person's month: the two questions, the monthly record, the work-item record after
// the 24-hour check, and the yearly summary entry when online.
#include <array>
#include <functional>
#include <string>

#include "timesheet/YearSummary.h"

namespace timesheet {

// Writes record `seat` of <serverFolder>tuki.tmp; a failure shows the shared write-failure message
// and gives false.
bool WriteTuki(std::string_view serverFolder, int seat, const records::TukiRecord& person);
// Writes record `seat` of the work-item file of the area (timgu.tmp for area 1, else timki.tmp),
// creating the file when missing. A failure shows the shared write-failure message; returns the
// error number, 0 on success.
int WriteTim(std::string_view serverFolder, int area, int seat, const records::TimRecord& items);

// What a save works on: the window's month model and the texts of its base-time boxes.
struct SaveRequest {
    std::string serverFolder;
    int seat = 0;
    int area = 0;            // 0 odd months, 1 even months
    int shownMonth = 0;      // the month of the month list; stored as 0 outside 1 to 12
    bool offline = false;
    std::array<std::string, 2> baseBoxes;
    records::TukiRecord* person = nullptr;
    records::TimRecord* items = nullptr;
    const HourMonth* month = nullptr;
    DayFigures* figures = nullptr;
    const MonthFigures* totals = nullptr;
    YearEntry year;
    // Stores the shown work-item names and codes into the work items.
    std::function<void()> storeItemRows;
};

enum class SaveOutcome {
    Declined,       // a question was answered No: nothing written
    MonthFailed,    // the monthly record could not be written
    LimitStopped,   // the monthly record is written, the work items are not (a day above 24 hours)
    ItemsFailed,    // the monthly record is written, the work-item record could not be
    Saved,          // both records written (the yearly entry too when online)
};

// The save in its order; the month counts as saved (no close question) only on Saved.
SaveOutcome SaveTimesheet(const SaveRequest& request);

}  // namespace timesheet
