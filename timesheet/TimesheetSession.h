#pragma once
// What the timesheet's start-up and its window share for the run: the person shown, the server
// folder and the settings record, whether the program runs from an offline set, and the month
// model the window shows and edits.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/client/ClientFiles.h"
#include "shared/programs/programs.h"
#include "shared/records/alldata.h"
#include "timesheet/MonthModel.h"

namespace timesheet {

// The program file and the files of the program folder the timesheet reads or keeps.
inline constexpr std::string_view ProgramFile = programs::Timesheet;
inline constexpr std::string_view KojinIni = client::KojinFile;
inline constexpr std::string_view PathIni = client::PathFile;
inline constexpr std::string_view OfflineIni = "OFLINE.ini";
inline constexpr std::string_view WorkbookTemplate = client::WorkbookTemplateFile;

// Seats the shared files hold: records 1 to 300.
inline constexpr int MaxSeat = 300;

struct TimesheetSession {
    TimesheetSession(std::string programFolder, std::string commandLine);

    std::string ProgramFolder;   // where the program runs from, Windows form, no trailing backslash
    std::string CommandLine;

    std::int16_t CurrentSeat = 0;   // the person shown: record number in the seat and month files
    std::string ServerFolder;       // ends with "\" (or empty: the files by their bare names)
    std::string PathFileArg;        // the value of /PATH=
    std::int16_t OfflineMode = 0;   // 1: started from an offline set
    records::AlldataRecord Settings;

    MonthModel month;

    // A file of the program folder, or of the server folder (whose name is trimmed first).
    std::string ProgramFile(std::string_view name) const;
    std::string ServerFile(std::string_view name) const;
};

}  // namespace timesheet
