#pragma once
// The month's entry of a person's yearly summary record in Nendata.tmp: the figures the timesheet
// shows, rounded as shown, written after every save of the month while the program runs online.
#include <string>
#include <string_view>

#include "shared/client/ClientFiles.h"
#include "timesheet/MonthTotals.h"

namespace timesheet {

struct YearEntry {
    std::string name;    // the person as the name list shows it
    std::string group;
    double today = 0;    // date serial, no time of day
};

// Writes entry `month` of record `seat` of the yearly file (Nendata.tmp); the rest of the record keeps
// its bytes. Nothing happens for a seat below 1 or a month outside 1 to 12. A failed open, read or
// write gives its error.
client::SaveResult WriteNendataMonth(const std::string& nendataPath, int seat, int month, const YearEntry& entry,
                                     const MonthFigures& figures);

// The month entry as the save writes it into a record.
void FillNendataMonth(records::NendataMonth& target, const YearEntry& entry, const MonthFigures& figures);

}  // namespace timesheet
