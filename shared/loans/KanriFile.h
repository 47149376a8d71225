#pragma once
// The loan register's file procedures, shared by both modes of the loan window: the rows of the
// list, the texts the window stores, the check of the planned return, and the borrow, return and
// item writes of Kanri.tmp. Each write opens the file, reads the place's record fresh, writes it
// whole and closes the file; failures are os::IoError. Nothing here shows anything.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/errors.h"
#include "platform/text/strings.h"
#include "shared/records/roster.h"

namespace loans {

// The number of places of the register; record n of Kanri.tmp is place n.
inline constexpr int KanriPlaces = 100;

// The borrower of a free place: five full-width blanks.
inline constexpr std::string_view KanriFreeBorrower = "　　　　　";

// The header label above the list.
inline constexpr std::string_view KanriListHeader =
    " No｜　名　称　　　　　 ｜使用者名 |  開始日時       |  返却予定      ｜備考　　　　　　　　｜";

// Half-width letters, digits, signs, blanks and katakana turned into their full-width forms, as
// the window stores item names, borrowers and notes.
std::string KanriTextWiden(std::string_view text);

// A text stored into a full-width field: trimmed of half-width blanks, padded with full-width
// blanks, cut to the field's bytes on a character boundary.
template <class Field>
void SetWideText(Field& field, std::string_view text) {
    field.set(text::Trim(text), records::Pad::WideBlank);
}

// The record this window writes for each place of a missing file: item name, borrower, note and
// the reserved field full-width blanks, the two dates blanks.
records::KanriRecord NewKanriRecord();

// The row of place `placeNo` in the list, by character position: 1-3 the place number right-aligned,
// 4 "|", 5-14 the item name, 15 "|", 16-20 the borrower, 21 "|", 22-37 the start of the loan, 38 "|",
// 39-54 the planned return, 55 "|", 56 on the note. Every column is padded to its width (full-width
// blanks for the names and the note, blanks for the dates), so a short field never shifts the
// columns after it. A place whose item name is blank shows an empty row.
std::string LoanRow(int placeNo, const records::KanriRecord& r);
// Characters 5 to 14 of a row (the item name as shown) and 56 to 65 (the note).
std::string RowItem(std::string_view row);
std::string RowNote(std::string_view row);
// The item column of a place without an item: ten full-width blanks.
bool RowHasNoItem(std::string_view row);

// The rows of the list from Kanri.tmp: records 1 to 100. A failed read ends the reading: `rows`
// then holds the rows read so far and `failure` the error.
struct [[nodiscard]] LoanRows {
    std::vector<std::string> rows;
    std::optional<os::IoError> failure;
};
LoanRows ReadLoanRows(std::string_view path);
// Creates the file with 100 records of NewKanriRecord (throws os::IoError).
void CreateKanriFile(std::string_view path);
// The 100 rows of a file just created.
std::vector<std::string> EmptyLoanRows();

// The check of the five return boxes (year, month, day, hour, minute). `fault` is empty when the
// date and time are good; then `startText` is `now` and `dueText` the planned return, both
// "yyyy/mm/dd hh:nn".
struct [[nodiscard]] ReturnDateCheck {
    std::string fault;
    std::string startText, dueText;
};
ReturnDateCheck KanriReturnDateCheck(const std::array<std::string, 5>& boxes, double now);

// Borrows place `placeNo` when its record, read fresh, is free. Otherwise nothing is written and
// the result holds the present borrower (the first five characters of the field, trimmed).
struct [[nodiscard]] BorrowResult {
    bool written = false;
    std::string borrower;
};
BorrowResult KanriBorrow(std::string_view path, int placeNo, std::string_view borrower, std::string_view startText,
                         std::string_view dueText, std::string_view note);
// Returns place `placeNo`: the borrower freed, the dates blank, the note replaced. Not checked
// against the borrower: returning a free place only rewrites its note.
void KanriReturn(std::string_view path, int placeNo, std::string_view note);
// The administrator's write of a place: its item name and note; borrower and dates stay.
void KanriSaveItem(std::string_view path, int placeNo, std::string_view itemName, std::string_view note);

}  // namespace loans
