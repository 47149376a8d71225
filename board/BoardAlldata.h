#pragma once
// The settings record on the board: read from Alldata.tmp at every creation of the board window and
// brought up to the current meaning in memory; the board never writes Alldata.tmp.
#include <string_view>

#include "shared/records/alldata.h"

namespace board {

// Reads record 1 of the file into the record. False when the file is missing or cannot be read:
// the record then keeps what it held. A short file reads NUL bytes beyond its end.
[[nodiscard]] bool ReadSettingsRecord(std::string_view path, records::AlldataRecord& record);

// Applies, in ascending order, every default step whose threshold lies above the stored version
// (computed in 32 bits: a stamp of a newer administrator program gets no step). timesheetOffered
// tells whether 勤務表.exe lies in the ClientFolder (or that cannot be told): the roster switch of
// records below 12062 follows it.
void ApplyBoardDefaults(records::AlldataRecord& record, bool timesheetOffered);

}  // namespace board
