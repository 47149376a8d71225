#pragma once
// Saving the shown person's month: the two questions, the monthly record, the work-item record after
// the 24-hour check, and the yearly summary entry when online.
#include <array>
#include <functional>
#include <string>

#include "shared/records/recordfiles.h"
#include "timesheet/YearSummary.h"

namespace timesheet {

// The work-item file of the shown area, opened for reading and writing (created when missing).
using ItemFileOpener = std::function<records::RecordFileOf<records::TimRecord>()>;

// Writes record `seat` of the month file (tuki.tmp); a failure shows the shared write-failure
// message and gives false.
[[nodiscard]] bool WriteTuki(const std::string& tukiPath, int seat, const records::TukiRecord& person);
// Writes record `seat` of the work-item file. A failure shows the shared write-failure message;
// returns the error number, 0 on success.
[[nodiscard]] int WriteTim(const ItemFileOpener& openItemFile, int seat, const records::TimRecord& items);

// What a save works on: the window's month model (its Area and ShownMonth, stored as 0 outside 1
// to 12) and the texts of its base-time boxes.
struct SaveRequest {
    std::string tukiPath;
    std::string nendataPath;
    ItemFileOpener openItemFile;
    int seat = 0;
    bool offline = false;
    std::array<std::string, 2> baseBoxes;
    MonthModel* month = nullptr;
    const MonthFigures* totals = nullptr;
    YearEntry year;
    // Stores the shown work-item names and codes into the work items.
    std::function<void()> storeItemRows;
};

enum class [[nodiscard]] SaveOutcome {
    Declined,       // a question was answered No: nothing written
    MonthFailed,    // the monthly record could not be written
    LimitStopped,   // the monthly record is written, the work items are not (a day above 24 hours)
    ItemsFailed,    // the monthly record is written, the work-item record could not be
    Saved,          // both records written (the yearly entry too when online)
};

// The save in its order; the month counts as saved (no close question) only on Saved.
SaveOutcome SaveTimesheet(const SaveRequest& request);

}  // namespace timesheet
