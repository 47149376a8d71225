#pragma once
// The yearly data's exchange with CSV files: one calendar month of Nendata.tmp written to
// nendataMM月.csv in the program folder (the server folder), and read back. The yearly data
// window runs these; they need no window.
//
// nendataMM月.csv: Shift-JIS, CR LF, a header line, then one line of 17 fields per record: the
// record number, name, update date "yyyy/mm/dd", group and the 13 values of the month. A name or
// group holding a comma or a double quote is written in double quotes with its inner quotes
// doubled.
#include <string>
#include <string_view>

namespace admin {

inline constexpr int NendataCsvFieldCount = 17;
inline constexpr int NendataPersons = 300;
// Records 301 to 348 are the groups' (301 + the group's place among the 48 group names).
inline constexpr int NendataLastRecord = 348;

// "nendata", the month in two digits, "月.csv" (April: nendata04月.csv).
std::string NendataCsvName(int month);

// The header line: the 17 column names.
std::string NendataCsvHeader();

// A single as the CSV writes it: the shortest general form with up to 7 significant digits
// ("7.75", "160", "1.234568E+07"), or with as many as it takes to read back the same value.
std::string SingleText(float v);

// Writes the CSV of month `month` from records 1 to 300 of Nendata.tmp, with each person's name
// from the seat register (up to its first blank). The file is replaced whole. Throws os::IoError.
void ExportNendataMonth(std::string_view folder, int month);

// Reads the CSV of month `month` back into that month of Nendata.tmp. The whole file is checked
// before anything is written: after the header, every line that is not blank must have exactly 17
// fields, a record number of 1 to 348 and a date in field 3. Each record is then read, its month's
// name, date, group and 13 values replaced, and written back whole. False when the file is missing,
// empty, refused or cannot be written (records written before a failed write stay written).
[[nodiscard]] bool ImportNendataMonth(std::string_view folder, int month);

}  // namespace admin
