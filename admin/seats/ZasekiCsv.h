#pragma once
// The seat file's exchange with the comma-separated text file Zaseki.csv, both in the program
// folder (the server folder). The seat register's エクスポート and インポート buttons run these;
// they need no window, so the demo office is filled through the same import.
//
// Zaseki.csv: Shift-JIS, CR LF, a header line, then one line of 12 fields per seat record.
// A text field holding a comma or a double quote is written in double quotes with its inner
// quotes doubled, and read back in that form.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/msgbox.h"
#include "shared/records/zaseki.h"

namespace admin {

inline constexpr std::string_view ZasekiCsvFile = "Zaseki.csv";
inline constexpr std::string_view ZasekiCsvHeader =
    "座席No,名前,内々線No,ＰＣ名称,グループ,自由記述,Warvel対象,文字固定,太字,サイズ,文字色(10進),背景色(10進)";
inline constexpr int ZasekiCsvFieldCount = 12;

// Colours of a cleared page and of an imported line whose colour fields are empty.
inline constexpr std::int32_t DefaultForeColour = 4210752;    // 0x404040, dark grey
inline constexpr std::int32_t DefaultBackColour = 16744576;   // 0xFF8080, light blue

// ---- line format ----

// The CSV line of a seat record: the texts trimmed (inner blanks kept), numbers in decimal.
std::string ZasekiCsvLine(const records::ZasekiRecord& r);

// The number of commas of a line that lie outside double quotes; a quote that does not close on
// the line hides none. It counts Shift-JIS bytes as well as text: a comma or a quote is never
// part of a double-byte character.
int CountCsvCommas(std::string_view line);

// Splits a line into its fields: a field ends at a comma outside quotes; blanks around a field are
// dropped; a field in double quotes keeps what lies between them, with "" read as one quote.
// False when a quote is not closed or text follows a closing quote.
[[nodiscard]] bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields);

// ---- export ----

// Writes Zaseki.csv from records 1 to 300 of Zaseki.tmp (whatever the seat count says). The CSV is
// replaced whole, so a failure leaves the earlier file as it was. Throws os::IoError.
void ExportZasekiCsv(std::string_view folder);

// ---- import ----

enum class ImportStage {
    OpeningCsv,   // opening Zaseki.csv (the normalising pass, or its second reading)
    OpeningTmp,   // opening Zaseki.tmp
    Reading,      // a bad line
    Writing,      // a file operation failed once its file was open: a read or the rewrite of
                  // Zaseki.csv, or a read, write or close of Zaseki.tmp
};

struct [[nodiscard]] ImportResult {
    bool ok = false;
    ImportStage stage = ImportStage::OpeningCsv;
    int line = 0;        // Reading: the line of Zaseki.csv (the header is line 1) found bad
    int imported = 0;    // records written
    std::string file;    // Writing: the path of the file that failed
};

// The normalising pass, on the file's bytes: a line with 1 to 10 commas outside quotes gets commas
// appended up to 11; every other line and every byte of the padded ones are kept. Only when a line
// was padded is Zaseki.csv replaced, each line ended by CR LF, so the file on disk is normalised
// even when the reading pass fails.
ImportResult NormaliseZasekiCsv(std::string_view folder);

// The whole import: the normalising pass, then every line of Zaseki.csv is read as one record and
// checked before any record is written. Empty lines are skipped; the header and every line whose
// seat number is 0 are skipped. A line is bad when its bytes are not Shift-JIS text (a file saved
// in another encoding), its fields are not exactly 12, its seat number is negative or above 300,
// or a number does not fit its field (extension and colours 32 bits, the four flags 0 to 255).
// Only when every line is good are the records written, each read from Zaseki.tmp, its person and
// display fields set, and written back whole (the status fields stay); Zaseki.tmp is closed at the
// end, and a failed close is a failed write.
ImportResult ImportZasekiCsv(std::string_view folder);

// The message that reports a failed import: the stage's message (title "エラー", critical icon);
// for Writing the shared message of a file that could not be written, naming the file.
core::MessageBoxRequest ImportFailureMessage(const ImportResult& result, std::string_view folder);

}  // namespace admin
