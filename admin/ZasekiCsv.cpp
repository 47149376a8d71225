/*
 * Moves the seat register between the Zaseki.tmp record file and the Zaseki.csv text file in the
 * same folder. Export writes a header and one line per record, quoting text fields that hold a
 * comma or a quote. Import first pads short CSV lines to eleven commas and writes the file back in
 * place (NormaliseZasekiCsv). It then reads the file again and checks every line with CheckLine.
 * Only after that does it write the good lines over their records, keeping the record's other
 * fields. CountCsvCommas and SplitCsvLine share one quoting rule, so the padding count matches the
 * field split, and ImportFailureMessage turns a failed ImportResult into the message shown.
 */
#include "admin/ZasekiCsv.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

// A text field as the CSV holds it: in double quotes, inner quotes doubled, when it holds a comma
// or a double quote (otherwise reading it back would split or shift the line).
std::string CsvText(const std::string& t) {
    // Example: a"b is written as "a""b". Text with neither character is written bare.
    if (t.find_first_of(",\"") == std::string::npos) return t;
    return "\"" + text::Replace(t, "\"", "\"\"") + "\"";
}

std::string CsvPath(std::string_view folder) { return records::FileIn(folder, ZasekiCsvFile); }
std::string TmpPath(std::string_view folder) { return records::FileIn(folder, records::ZasekiFile); }

// One line of the import, checked and converted.
struct ImportLine {
    // The 1-based line number in the CSV, carried into a failure result for the message.
    int line = 0;
    std::int16_t seat = 0;
    std::string name, pcName, group, remarks;
    std::int32_t extension = 0, foreColour = 0, backColour = 0;
    std::uint8_t dutyExcluded = 0, fixedText = 0, italic = 0, sizeStep = 0;
};

// Skip drops a line silently; Bad stops the whole import before anything is written.
enum class LineCheck { Good, Skip, Bad };

// Reads one line as a record. Numbers are the number at the start of their field (blanks inside it
// ignored), rounded to the field's type.
LineCheck CheckLine(const std::string& line, ImportLine& out) {
    if (text::Trim(line).empty()) return LineCheck::Skip;
    std::vector<std::string> f;
    // The field count must match exactly. Normalising pads short lines, so a line that lacked its
    // last fields arrives here with them empty.
    if (!SplitCsvLine(line, f) || f.size() != ZasekiCsvFieldCount) return LineCheck::Bad;
    try {
        // Val reads a leading number, so "3x" gives 3 and an empty field gives 0, which is then
        // skipped. A value too large for the type throws OverflowError, caught below as Bad.
        out.seat = text::CInt(text::Val(f[0]));
        if (out.seat == 0) return LineCheck::Skip;   // the header, and records not in use
        if (out.seat < 0 || out.seat > static_cast<int>(records::ZasekiRecord::Count)) return LineCheck::Bad;
        out.name = f[1];
        out.extension = text::CLng(text::Val(f[2]));
        out.pcName = f[3];
        out.group = f[4];
        out.remarks = f[5];
        out.dutyExcluded = text::CByte(text::Val(f[6]));
        out.fixedText = text::CByte(text::Val(f[7]));
        out.italic = text::CByte(text::Val(f[8]));
        out.sizeStep = text::CByte(text::Val(f[9]));
        // An empty colour field, as padding leaves it, takes the default colour rather than 0.
        out.foreColour = f[10].empty() ? DefaultForeColour : text::CLng(text::Val(f[10]));
        out.backColour = f[11].empty() ? DefaultBackColour : text::CLng(text::Val(f[11]));
    } catch (const text::OverflowError&) {
        return LineCheck::Bad;
    }
    return LineCheck::Good;
}

ImportResult Failed(ImportStage stage, int line = 0, int imported = 0) {
    ImportResult r;
    r.stage = stage;
    r.line = line;
    r.imported = imported;
    return r;
}

}  // namespace

// The field order matches the indices CheckLine reads, so an exported file imports back field for
// field. Numbers are never quoted.
std::string ZasekiCsvLine(const records::ZasekiRecord& r) {
    std::string s;
    s += std::to_string(r.SeatNo);
    s += "," + CsvText(r.Name.get());
    s += "," + std::to_string(r.Extension);
    s += "," + CsvText(r.PcName.get());
    s += "," + CsvText(r.Group.get());
    s += "," + CsvText(r.Remarks.get());
    s += "," + std::to_string(r.DutyExcluded);
    s += "," + std::to_string(r.FixedText);
    s += "," + std::to_string(r.Italic);
    s += "," + std::to_string(r.SizeStep);
    s += "," + std::to_string(r.ForeColour);
    s += "," + std::to_string(r.BackColour);
    return s;
}

// Example: 1,"a,b",2 counts 2, because the comma inside the quotes is skipped.
int CountCsvCommas(std::string_view line) {
    // The same reading as SplitCsvLine: a quote opens a quoted part only at the start of a field.
    int n = 0;
    std::size_t i = 0, len = line.size();
    for (;;) {
        while (i < len && line[i] == ' ') ++i;
        if (i < len && line[i] == '"') {
            for (++i; i < len; ++i) {
                if (line[i] != '"') continue;
                if (i + 1 < len && line[i + 1] == '"') {
                    ++i;
                    continue;
                }
                break;
            }
            // Example: 1,"a,b counts only 1.
            if (i >= len) return n;   // the quote is never closed: no comma after it counts
            ++i;
        }
        std::size_t comma = line.find(',', i);
        if (comma == std::string_view::npos) return n;
        ++n;
        i = comma + 1;
    }
}

// Unquoted fields are trimmed; quoted fields keep their blanks and undoubled quotes. An empty line
// gives one empty field, and a trailing comma gives an empty last field. The result is false for
// an unclosed quote.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t i = 0, n = line.size();
    for (;;) {
        while (i < n && line[i] == ' ') ++i;
        std::string field;
        if (i < n && line[i] == '"') {
            ++i;
            for (;;) {
                if (i >= n) return false;   // the quote is never closed
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            while (i < n && line[i] == ' ') ++i;
            // Example: "a" b,2 is refused, since only blanks may follow the closing quote.
            if (i < n && line[i] != ',') return false;   // text after the closing quote
        } else {
            std::size_t end = line.find(',', i);
            if (end == std::string_view::npos) end = n;
            field = text::Trim(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= n) return true;
        ++i;   // the comma
    }
}

void ExportZasekiCsv(std::string_view folder) {
    std::vector<std::string> lines;
    lines.reserve(records::ZasekiRecord::Count + 1);
    lines.emplace_back(ZasekiCsvHeader);
    {
        // The block destroys the record file's object before the CSV is written. A read failure
        // propagates to the caller, and no CSV is written.
        records::RecordFileOf<records::ZasekiRecord> tmp(TmpPath(folder), false);
        for (std::size_t n = 1; n <= records::ZasekiRecord::Count; ++n)
            lines.push_back(ZasekiCsvLine(tmp.read(static_cast<std::int64_t>(n))));
    }
    os::WriteTextLines(CsvPath(folder), lines);
}

// Lines with no comma or more than eleven are left as they are; CheckLine later skips a blank one
// and refuses any other. A read failure reports OpeningCsv. A failed write after such a line was
// seen reports Reading with the first such line.
ImportResult NormaliseZasekiCsv(std::string_view folder) {
    ImportStage stage = ImportStage::OpeningCsv;
    int stageLine = 0;
    try {
        std::vector<std::string> list = os::ReadTextLines(CsvPath(folder));
        for (std::size_t k = 0; k < list.size(); ++k) {
            int commas = CountCsvCommas(list[k]);
            if (commas >= 1 && commas <= 10) {
                // Example: "5,Sato" has one comma, so ten are appended, giving twelve fields.
                list[k].append(static_cast<std::size_t>(11 - commas), ',');
            } else if ((commas == 0 || commas > 11) && stage != ImportStage::Reading) {
                stage = ImportStage::Reading;
                stageLine = static_cast<int>(k) + 1;
            }
        }
        // The CSV on disk is rewritten even if the import that follows fails.
        os::WriteTextLines(CsvPath(folder), list);
    } catch (const os::IoError&) {
        return Failed(stage, stageLine);
    }
    ImportResult ok;
    ok.ok = true;
    return ok;
}

ImportResult ImportZasekiCsv(std::string_view folder) {
    ImportResult normalised = NormaliseZasekiCsv(folder);
    if (!normalised.ok) return normalised;

    std::unique_ptr<records::RecordFileOf<records::ZasekiRecord>> tmp;
    try {
        // Zaseki.tmp is opened before the CSV is read, so a missing record file is reported ahead
        // of any line check.
        tmp = std::make_unique<records::RecordFileOf<records::ZasekiRecord>>(TmpPath(folder));
    } catch (const os::IoError&) {
        return Failed(ImportStage::OpeningTmp);
    }

    std::vector<std::string> lines;
    try {
        lines = os::ReadTextLines(CsvPath(folder));
    } catch (const os::IoError&) {
        return Failed(ImportStage::OpeningCsv);
    }

    // Every line is checked before the first record is written: a bad line leaves the register
    // as it was.
    std::vector<ImportLine> good;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ImportLine l;
        l.line = static_cast<int>(k) + 1;
        switch (CheckLine(lines[k], l)) {
        case LineCheck::Good: good.push_back(std::move(l)); break;
        case LineCheck::Skip: break;
        case LineCheck::Bad: return Failed(ImportStage::Reading, l.line);
        }
    }

    int imported = 0;
    // A seat number that appears twice is written twice; the later line wins, and both count in
    // imported.
    for (const ImportLine& l : good) {
        try {
            // The stored record is read first so that fields the CSV does not carry keep their
            // values.
            records::ZasekiRecord r = tmp->read(l.seat);
            r.SeatNo = l.seat;
            r.Name.set(l.name);
            r.Extension = l.extension;
            r.PcName.set(l.pcName);
            r.Group.set(l.group);
            r.Remarks.set(l.remarks);
            r.DutyExcluded = l.dutyExcluded;
            r.FixedText = l.fixedText;
            r.Italic = l.italic;
            r.SizeStep = l.sizeStep;
            r.ForeColour = l.foreColour;
            r.BackColour = l.backColour;
            tmp->write(l.seat, r);
            ++imported;
        } catch (const os::IoError&) {
            // Records written before the failure stay written; imported tells how many.
            return Failed(ImportStage::Reading, l.line, imported);
        }
    }
    // On an early return, the unique_ptr's destruction releases the file instead.
    tmp->close();

    ImportResult ok;
    ok.ok = true;
    ok.stage = ImportStage::Reading;
    ok.imported = imported;
    return ok;
}

// Only the Reading message carries result.line. The CSV message names the folder it was looked for
// in.
std::string ImportFailureMessage(const ImportResult& result, std::string_view folder) {
    switch (result.stage) {
    case ImportStage::OpeningTmp:
        return "異常終了しました。\r\n Zaseki.tmp がOPEN出来ません。";
    case ImportStage::OpeningCsv:
        return "異常終了しました。\r\n Zaseki.csv がOPEN出来ません。\r\n Zaseki.csv を" + std::string(folder) +
               " に登録して下さい。";
    case ImportStage::Reading:
        break;
    }
    return "異常終了しました。\r\n Zaseki.tmp の " + std::to_string(result.line) +
           " 行目辺りが異常です。\r\nカンマの数を確認して下さい。";
}

}  // namespace admin
