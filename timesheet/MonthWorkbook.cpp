/*
 * Moves a month between the window's records and the person's workbook. ExportMonth starts an
 * office of its own, opens the template and lets FillMonthSheet write the cells. It saves under a
 * pending name and only then copies over the person's workbook, reporting the step under way
 * through stepText. ReadMonthDays reads the other way: each cell goes through CellInteger or
 * CellHours, which rest on WholeNumber, LeadingNumber and RoundToInt16, and reading stops at the
 * first cell they reject. FindWorkbookPerson picks the list entry that a workbook's name selects.
 */
#include "timesheet/MonthWorkbook.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/error.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/helpers/filehelpers.h"
#include "timesheet/MonthModel.h"

namespace timesheet {

namespace {

// The marks of the day columns a roster month lacks.
constexpr std::string_view DayTextMark = "'－－－";
constexpr std::string_view TimeMark = "'----";
constexpr std::string_view MemoMark = "'－－";

// The name a workbook is filled and saved under before it takes the person's workbook's place.
std::string PendingName(std::string_view fileName) { return "~" + std::string(fileName); }
constexpr std::string_view FailedFillName = "A_WRK.XLS";

// The folder is joined with a single backslash, so a folder passed with a trailing one gives a
// doubled separator.
std::string InFolder(std::string_view folder, std::string_view name) { return std::string(folder) + "\\" + std::string(name); }

// Every write in FillMonthSheet goes through here, so a missing sheet becomes a thrown error at
// the first write instead of a null dereference.
office::Sheet& Target(office::Sheet* sheet) {
    if (!sheet) throw office::Error("no active sheet");
    return *sheet;
}

// Rounds half to even, as the office's conversions do; none outside a 16-bit integer.
std::optional<std::int16_t> RoundToInt16(double value) {
    // An infinite value (from an over-long number text read by strtod) or a NaN gives none rather
    // than an undefined conversion.
    if (!std::isfinite(value)) return std::nullopt;
    // Halves go to even, e.g. 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(value);   // the default rounding: to nearest, halves to even
    // The range is checked on the rounded value: 32767.4 rounds to 32767 and fits, while 32767.5
    // rounds to 32768 and gives none.
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// A text that is one number as a whole (blanks around it allowed): "0830", " 1.5 ", "-2".
std::optional<double> WholeNumber(std::string_view text) {
    const std::string t = text::Trim(text);
    std::size_t i = 0;
    // A sign, then only digits and at most one point, so "8:30" and "1e5" are rejected at ':' and
    // 'e', and "1.2.3" at its second point.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digits = true;
        else if (t[i] == '.' && !point) point = true;
        else return std::nullopt;
    }
    // A text of only a sign or a point, such as "+" or ".", has no digit and gives none.
    if (!digits) return std::nullopt;
    // strtod, not stod: a cell's number too long for a double reads as infinite (then out of range)
    // instead of throwing.
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace

std::string MonthWorkbookFileName(std::string_view listName, int year, int month) {
    std::string name = text::Trim(listName);
    // ".." is checked before characters are replaced, so "a/../b" gives an empty name and is not
    // turned into "a_.._b".
    if (name.find("..") != std::string::npos) return {};
    for (char& c : name)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    // Replacing characters never empties the name, so this catches only a list name that was blank
    // before trimming.
    if (name.empty()) return {};
    // The month is padded to two digits: list name "abc", year 2024 and month 3 give
    // "abc202403勤務表.XLS".
    const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
    return name + std::to_string(year) + mm + "勤務表.XLS";
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    // A negative figure (the overtime of a month short of its regular hours) keeps its sign.
    if (i < text.size() && text[i] == '-') number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') number += c;
        else if (c == '.' && !point) point = true, number += c;
        else break;
    }
    // A figure of only "-", "." or "-." holds no digit and gives 0, e.g. " -12.5h" gives -12.5 but
    // " -h" gives 0.
    if (number.find_first_of("0123456789") == std::string::npos) return 0;
    // A figure too long for a double reads as infinite (a cell's text can be any length).
    return std::strtod(number.c_str(), nullptr);
}

double LabelFigure(std::string_view caption, int from) {
    return LeadingNumber(text::Mid(caption, static_cast<std::size_t>(from)));
}

void FillMonthSheet(office::Sheet* sheet, const MonthWorkbookInput& in, bool sheetWay, std::string& stepText,
                    const std::function<void(int)>& percent) {
    // The sheet is fetched again on each write rather than held, so that a null sheet throws
    // inside the try.
    auto text = [&](int row, int column, std::string_view value) { Target(sheet).SetText(row, column, value); };
    auto draw = [&](int p) {
        if (percent) percent(p);
    };
    try {
        draw(20);
        stepText = "日付けの「－－」の設定が失敗しました。";
        // This runs only for a month shorter than 31 days, from the first column past its last day
        // to AH. With dayCount 30 that is column 34 alone.
        for (int column = in.dayCount + FirstDayColumn; in.dayCount < 31 && column <= LastDayColumn; ++column) {
            text(4, column, DayTextMark);
            for (int row = 5; row <= 8; ++row) text(row, column, TimeMark);
            text(9, column, MemoMark);
            text(11, column, DayTextMark);
            for (int row = FirstItemRow; row < FirstItemRow + ItemCount; ++row) text(row, column, TimeMark);
        }
        // In the sheet way, a roster month takes its day texts from the first of the month shifted
        // by rosterDayShift. With a shift of 20 in a 31-day month, the columns read 21日 up to 31日,
        // then 1日 onward.
        if (sheetWay && in.rosterStartDay > 0) {
            double date = text::DateSerial(in.year, in.month, 1) + in.rosterDayShift;
            for (int d = 0; d < in.dayCount; ++d, date += 1) {
                // The leading apostrophe makes the office keep the cell as text, not as a number.
                const std::string day = "'" + std::to_string(text::Day(date)) + "日";
                text(4, d + FirstDayColumn, day);
                text(11, d + FirstDayColumn, day);
            }
        }

        stepText = "名前、年、月の設定が失敗しました。";
        text(2, 4, "'" + in.name);
        // The year is cut to two digits and kept nonnegative: 2005 gives "05".
        const int yy = ((in.year % 100) + 100) % 100;
        text(2, 8, "'" + std::string(yy < 10 ? "0" : "") + std::to_string(yy));
        Target(sheet).SetInteger(2, 10, in.month);

        draw(40);
        stepText = "出社・退社時刻、メモの設定が失敗しました。";
        for (int d = 0; d < in.dayCount; ++d) {
            const auto k = static_cast<std::size_t>(d);
            const int column = d + FirstDayColumn;
            const std::int16_t times[] = {in.area->PlanStart[k], in.area->PlanEnd[k], in.area->ActualStart[k],
                                          in.area->ActualEnd[k]};
            for (int i = 0; i < 4; ++i)
                if (times[i] != 0) Target(sheet).SetInteger(5 + i, column, times[i]);
            const std::string memo = text::Trim(Keyword(in.area->DayMemo[k]));
            if (!memo.empty()) text(9, column, "'" + memo);
        }

        draw(60);
        stepText = "作業内容、コードの設定が失敗しました。";
        // The other way starts at item 8, leaving the template's names and codes of items 0 to 7.
        for (int k = sheetWay ? 0 : 8; k < ItemCount; ++k) {
            const auto j = static_cast<std::size_t>(k);
            const std::string name = in.items->ItemName[j].get(), code = in.items->ItemCode[j].get();
            if (!name.empty()) text(FirstItemRow + k, 1, "'" + name);
            if (!code.empty()) text(FirstItemRow + k, 2, "'" + code);
        }

        draw(80);
        stepText = "工数の設定が失敗しました。";
        for (int d = 0; d < in.dayCount; ++d)
            for (int k = 0; k < ItemCount; ++k) {
                const std::int16_t hours = in.items->ItemHours[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)];
                // A single-precision number, as the hours are kept.
                if (hours != 0)
                    Target(sheet).SetNumber(FirstItemRow + k, d + FirstDayColumn,
                                            static_cast<double>(static_cast<float>(hours) / 100.0f));
            }

        stepText = "負荷情報の設定が失敗しました。";
        // loads[i] goes to LoadColumns[i], so the ten figures land in row 35 at L, N and on to AE.
        for (std::size_t i = 0; i < LoadColumns.size(); ++i) Target(sheet).SetNumber(LoadRow, LoadColumns[i], in.loads[i]);

        // The bar reaches 100 only in the sheet way; in the other way it stays at 80.
        if (sheetWay) draw(100);
        // The step text is emptied only here, so ExportMonth reads an empty text as a completed
        // filling.
        stepText.clear();
    } catch (const ombrel::Error&) {
        // The step text names where the filling stopped.
    }
}

ExportOutcome ExportMonth(const MonthExport& r) {
    ExportOutcome outcome;
    std::optional<office::Application> app;
    // Each office call runs inside office::Try, so a failing call leaves its optional empty and
    // the run goes on to the cleanup. Later steps check which objects exist.
    office::Try([&] { app = office::StartNew(); });
    std::optional<office::Workbook> book;
    std::optional<office::Sheet> sheet;
    std::string version;
    if (app) {
        office::Try([&] { book = app->Open(InFolder(r.programFolder, r.templateName)); });
        office::Try([&] { app->SetVisible(false); });
        office::Try([&] { app->Windows(r.templateName).SetVisible(true); });
        office::Try([&] { version = app->Version(); });
        // The sheet active after opening takes the cell map, whatever its name (a text file never
        // opens as a workbook).
        if (book) office::Try([&] { sheet = book->ActiveSheet(); });
    }
    // Without a sheet the filling still runs and stops at its first write with the step text set,
    // so the outcome is FillFailed.
    FillMonthSheet(sheet ? &*sheet : nullptr, r.input, office::ActiveSheetAddressing(version), outcome.stepText,
                   r.percent);
    // The progress is closed here, before the print question can be asked.
    if (r.closeProgress) r.closeProgress();

    const std::string target = InFolder(r.programFolder, r.fileName);
    const std::string pending = InFolder(r.programFolder, PendingName(r.fileName));
    const std::string failed = InFolder(r.programFolder, FailedFillName);
    const bool filled = outcome.stepText.empty();
    if (!filled) {
        outcome.result = ExportResult::FillFailed;
        // A failed filling is saved under the fixed failure name, never under the person's file
        // name, and that file is deleted after the office has quit.
        if (book) office::Try([&] { book->SaveAs(failed); });
    } else {
        // The person's workbook is replaced only by a workbook saved whole.
        bool saved = book && office::Try([&] { book->SaveAs(pending); });
        if (saved) {
            try {
                os::CopyFile(pending, target);
            } catch (const os::IoError&) {
                saved = false;   // a workbook open elsewhere, a folder that cannot be written
            }
        }
        // The pending file is removed whether the copy succeeded or not.
        helpers::DeleteFileQuietly(pending);
        if (!saved) {
            outcome.result = ExportResult::SaveFailed;
        } else if (r.askPrint && r.askPrint()) {
            // The print is offered only after a good save, and a failing print does not undo that
            // save.
            outcome.result = office::Try([&] { book->PrintOut(); }) ? ExportResult::Printed : ExportResult::PrintFailed;
        } else {
            outcome.result = ExportResult::Saved;
        }
    }
    if (app) {
        // The window is closed and the office quit on every path, including after a failed fill or
        // save.
        office::Try([&] { app->Windows(1).Close(); });
        office::Try([&] { app->Quit(); });
    }
    if (!filled) helpers::DeleteFileQuietly(failed);
    return outcome;
}

std::optional<std::int16_t> CellInteger(const office::CellValue& value) {
    switch (value.kind) {
        // An empty cell and an empty text both read as time 0, which FillMonthSheet would have
        // left unwritten.
        case office::CellValue::Kind::Empty: return std::int16_t{0};
        case office::CellValue::Kind::Number: return RoundToInt16(value.number);
        case office::CellValue::Kind::Text: {
            if (value.text.empty()) return std::int16_t{0};
            // A text "0830" gives 830 and " 8.5 " gives 8 (half to even), while "8:30" gives none.
            const std::optional<double> n = WholeNumber(value.text);
            if (!n) return std::nullopt;
            return RoundToInt16(*n);
        }
        // An error value gives none, like an unparsable text.
        case office::CellValue::Kind::Error: break;
    }
    return std::nullopt;
}

double CellNumber(const office::CellValue& value) {
    // A number is taken as it is: its shortest text may hold an exponent ("1e-05"), where reading
    // the text would stop.
    return value.isNumber() ? value.number : LeadingNumber(value.asText());
}

// A cell of 7.5 gives 750 and 0.125 gives 12 (12.5 to even). 400 gives 40000, which is out of
// range and gives none. A text that is not a number reads as 0, not as none.
std::optional<std::int16_t> CellHours(const office::CellValue& value) { return RoundToInt16(CellNumber(value) * 100); }

int FindWorkbookPerson(const std::vector<std::string>& entries, std::string_view name, int shownEntry,
                       std::string& stepText) {
    // The wanted name is trimmed but the entries are compared as they stand, so an entry with
    // blanks around it never matches.
    const std::string wanted = text::Trim(name);
    std::vector<int> equal;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == wanted) equal.push_back(static_cast<int>(i));
    if (equal.empty()) {
        stepText = "エクセルファイルの名前が登録されていません。";
        return -1;
    }
    if (equal.size() == 1) return equal.front();
    // With equal entries at 2 and 5, a shown entry of 5 gives 5, while a shown entry of 3 gives
    // -1.
    for (int i : equal)
        if (i == shownEntry) return i;
    // Two persons share the name's first word: which of them the workbook is cannot be told.
    stepText = "エクセルファイルの名前が複数登録されています。";
    return -1;
}

bool ReadMonthDays(office::Sheet& sheet, int dayCount, records::TukiArea& area, records::TimRecord& items,
                   std::string& stepText, const std::function<void(int)>& percent) {
    auto draw = [&](int p) {
        if (percent) percent(p);
    };
    try {
        stepText = "予定出社、予定退社、実績出社、実績退社、メモのいずれかの異常です。";
        for (int d = 0; d < dayCount; ++d) {
            const auto k = static_cast<std::size_t>(d);
            const int column = d + FirstDayColumn;
            std::int16_t* times[] = {&area.PlanStart[k], &area.PlanEnd[k], &area.ActualStart[k], &area.ActualEnd[k]};
            for (int i = 0; i < 4; ++i) {
                const std::optional<std::int16_t> v = CellInteger(sheet.Value(5 + i, column));
                // A time that cannot be read ends the reading; earlier days, and the earlier times
                // of this day, are already stored.
                if (!v) return false;
                *times[i] = *v;
            }
            // The memo is stored as its text, untrimmed, unlike the names and codes.
            area.DayMemo[k].set(sheet.Value(9, column).asText());
        }

        stepText = "作業内容、コードのエラーです。";
        for (int k = 0; k < ItemCount; ++k) {
            const auto j = static_cast<std::size_t>(k);
            items.ItemName[j].set(text::Trim(sheet.Value(FirstItemRow + k, 1).asText()));
            std::string code = text::Trim(sheet.Value(FirstItemRow + k, 2).asText());
            // A one-character code is padded, so "7" is stored as "07".
            if (text::Len(code) == 1) code = "0" + code;
            items.ItemCode[j].set(code);
        }

        draw(40);
        stepText = "工数入力エラーです。";
        for (int d = 0; d < dayCount; ++d) {
            for (int k = 0; k < ItemCount; ++k) {
                const std::optional<std::int16_t> v = CellHours(sheet.Value(FirstItemRow + k, d + FirstDayColumn));
                if (!v) return false;
                items.ItemHours[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)] = *v;
            }
            // With 31 days the bar is redrawn at 60 on each day from d = 16 on, past half the
            // month.
            if (d > (dayCount - 1) / 2) draw(60);
        }
        return true;
    } catch (const ombrel::Error&) {
        return false;
    }
}

}  // namespace timesheet
