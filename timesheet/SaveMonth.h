#pragma once
// Saving the shown person's month: the two questions, the monthly record, the work-item record after
// the 24-hour check, and the yearly summary entry when online. The save shows nothing itself: the
// window answers its questions and shows the message it returns.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/msgbox.h"
#include "shared/client/ClientFiles.h"
#include "shared/records/recordfiles.h"
#include "timesheet/YearSummary.h"

namespace timesheet {

// The work-item file of the shown area, opened for reading and writing (created when missing).
using ItemFileOpener = std::function<records::RecordFileOf<records::TimRecord>()>;

// Writes record `seat` of the month file (tuki.tmp); a failure gives its error.
client::SaveResult WriteTuki(const std::string& tukiPath, int seat, const records::TukiRecord& person);
// Writes record `seat` of the work-item file at `itemPath`, opened by `openItemFile`; a failure gives
// its error.
client::SaveResult WriteTim(const std::string& itemPath, const ItemFileOpener& openItemFile, int seat,
                            const records::TimRecord& items);

// Asks one of the save's questions (yes or no, No the default) and gives true for Yes.
using SaveQuestion = std::function<bool(const core::MessageBoxRequest& question)>;

// What a save works on: the window's month model (its Area and ShownMonth, stored as 0 outside 1
// to 12) and the texts of its base-time boxes.
struct SaveRequest {
    std::string tukiPath;
    std::string nendataPath;
    std::string itemPath;          // the work-item file of the shown area
    ItemFileOpener openItemFile;   // opens it
    int seat = 0;
    bool offline = false;
    std::array<std::string, 2> baseBoxes;
    MonthModel* month = nullptr;
    const MonthFigures* totals = nullptr;
    YearEntry year;
    // Stores the shown work-item names and codes into the work items.
    std::function<void()> storeItemRows;
    // Asks the questions before anything is written: a differing day's hours, a missing work code.
    SaveQuestion ask;
};

enum class [[nodiscard]] SaveOutcome {
    Declined,       // a question was answered No: nothing written
    MonthFailed,    // the monthly record could not be written
    LimitStopped,   // the monthly record is written, the work items are not (a day above 24 hours)
    ItemsFailed,    // the monthly record is written, the work-item record could not be
    Saved,          // both records written (the yearly entry too when online)
};

// How a save went, and the message the window shows for it: the 24-hour warning (LimitStopped), the
// shared write-failure message (MonthFailed, ItemsFailed, or Saved with a failed yearly entry,
// which leaves the month and its work items saved); none otherwise.
struct [[nodiscard]] SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::optional<core::MessageBoxRequest> message;
};

// The save in its order; the month counts as saved (no close question) only on Saved.
SaveResult SaveTimesheet(const SaveRequest& request);

}  // namespace timesheet
