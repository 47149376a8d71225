#include "shared/loans/KanriFile.h"

#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/width.h"
#include "shared/records/recordfiles.h"

namespace loans {

namespace {

constexpr std::string_view WideBlank = "　";

// The text cut to `width` characters and padded to them with `pad`.
std::string Column(std::string_view s, std::size_t width, std::string_view pad) {
    std::string t = text::Left(s, width);
    for (std::size_t n = text::Len(t); n < width; ++n) t += pad;
    return t;
}

// The text padded to `width` characters with `pad`, never cut.
std::string PadTo(std::string_view s, std::size_t width, std::string_view pad) {
    std::string t(s);
    for (std::size_t n = text::Len(t); n < width; ++n) t += pad;
    return t;
}

std::string PlaceNumber(int placeNo) {
    std::string n = std::to_string(placeNo);
    return n.size() < 3 ? text::Space(3 - n.size()) + n : n;
}

// The record of a place, read fresh from the file opened for the write that follows.
struct OpenPlace {
    records::RecordFileOf<records::KanriRecord> file;
    records::KanriRecord record;
    OpenPlace(std::string_view path, int placeNo) : file(path, true), record(file.read(placeNo)) {}
};

}  // namespace

std::string KanriTextWiden(std::string_view s) { return text::ToWide(s, text::WidthTable{text::WideAll}); }

records::KanriRecord NewKanriRecord() {
    records::KanriRecord r;
    r.EquipName.clear(records::Pad::WideBlank);
    r.Borrower.clear(records::Pad::WideBlank);
    r.LendStart.clear();
    r.ReturnDue.clear();
    r.Note.clear(records::Pad::WideBlank);
    r.Reserved.clear(records::Pad::WideBlank);
    return r;
}

std::string LoanRow(int placeNo, const records::KanriRecord& r) {
    const std::string item = r.EquipName.get();
    std::string row = PlaceNumber(placeNo) + "|";
    if (text::Trim(item).empty())
        return row + Column("", 10, WideBlank) + "|" + Column("", 5, WideBlank) + "|" + text::Space(16) + "|" +
               text::Space(16) + "|" + Column("", 10, WideBlank);
    return row + Column(item, 10, WideBlank) + "|" + Column(r.Borrower.get(), 5, WideBlank) + "|" +
           Column(r.LendStart.get(), 16, " ") + "|" + Column(r.ReturnDue.get(), 16, " ") + "|" +
           PadTo(r.Note.get(), 10, WideBlank);
}

std::string RowItem(std::string_view row) { return text::Mid(row, 5, 10); }
std::string RowNote(std::string_view row) { return text::Mid(row, 56, 10); }
bool RowHasNoItem(std::string_view row) { return RowItem(row) == Column("", 10, WideBlank); }

LoanRows ReadLoanRows(std::string_view path) {
    LoanRows result;
    try {
        records::RecordFileOf<records::KanriRecord> file(path, false);
        for (int n = 1; n <= KanriPlaces; ++n) result.rows.push_back(LoanRow(n, file.read(n)));
        file.close();
    } catch (const os::IoError& e) {
        result.failure = e;
    }
    return result;
}

void CreateKanriFile(std::string_view path) {
    records::RecordFileOf<records::KanriRecord> file(path, true);
    const records::KanriRecord blank = NewKanriRecord();
    for (int n = 1; n <= KanriPlaces; ++n) file.write(n, blank);
    file.close();
}

std::vector<std::string> EmptyLoanRows() {
    std::vector<std::string> rows;
    const records::KanriRecord blank = NewKanriRecord();
    for (int n = 1; n <= KanriPlaces; ++n) rows.push_back(LoanRow(n, blank));
    return rows;
}

ReturnDateCheck KanriReturnDateCheck(const std::array<std::string, 5>& boxes, double now) {
    ReturnDateCheck check;
    for (const std::string& box : boxes) {
        if (box.empty()) {
            check.fault = "返却日時が入力されてません";
            return check;
        }
    }
    try {
        std::array<int, 5> v{};
        for (std::size_t i = 0; i < boxes.size(); ++i) v[i] = text::CInt(text::Val(boxes[i]));
        // The date and the time of day each carry over as the calendar does; written out and read
        // back, a part that carried over no longer equals the value typed.
        const double date = text::DateSerial(v[0], v[1], v[2]);
        const double time = text::TimeSerial(v[3], v[4], 0);
        const std::optional<double> due = text::ParseDateTime(text::FormatDate(date) + " " + text::FormatTime(time));
        if (!due) {
            check.fault = "返却日時の入力データが異常です";
            return check;
        }
        const text::DateParts p = text::SplitDate(*due);
        const int got[5] = {p.year, p.month, p.day, p.hour, p.minute};
        const char* faults[5] = {"返却日時の年が異常です", "返却日時の月が異常です", "返却日時の日が異常です",
                                 "返却日時の時が異常です", "返却日時の分が異常です"};
        for (std::size_t i = 0; i < 5; ++i) {
            if (got[i] != v[i]) {
                check.fault = faults[i];
                return check;
            }
        }
        check.dueText = text::FormatDate(*due) + " " + text::FormatTime(*due);
        check.startText = text::FormatDate(now) + " " + text::FormatTime(now);
    } catch (const text::OverflowError&) {
        check.fault = "返却日時の入力データが異常です";
    }
    return check;
}

BorrowResult KanriBorrow(std::string_view path, int placeNo, std::string_view borrower, std::string_view startText,
                         std::string_view dueText, std::string_view note) {
    OpenPlace place(path, placeNo);
    records::KanriRecord& r = place.record;
    BorrowResult result;
    const std::string present = text::Left(r.Borrower.get(), 5);
    if (present != KanriFreeBorrower) {
        result.borrower = text::Trim(present);
        place.file.close();
        return result;
    }
    SetWideText(r.Borrower, borrower);
    r.LendStart.set(startText);
    r.ReturnDue.set(dueText);
    SetWideText(r.Note, note);
    place.file.write(placeNo, r);
    place.file.close();
    result.written = true;
    return result;
}

void KanriReturn(std::string_view path, int placeNo, std::string_view note) {
    OpenPlace place(path, placeNo);
    records::KanriRecord& r = place.record;
    r.Borrower.set(KanriFreeBorrower, records::Pad::WideBlank);
    r.LendStart.clear();
    r.ReturnDue.clear();
    SetWideText(r.Note, note);
    place.file.write(placeNo, r);
    place.file.close();
}

void KanriSaveItem(std::string_view path, int placeNo, std::string_view itemName, std::string_view note) {
    OpenPlace place(path, placeNo);
    SetWideText(place.record.EquipName, itemName);
    SetWideText(place.record.Note, note);
    place.file.write(placeNo, place.record);
    place.file.close();
}

}  // namespace loans
