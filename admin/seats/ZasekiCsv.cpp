#include "admin/seats/ZasekiCsv.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "admin/seats/SeatRegister.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

std::string CsvPath(std::string_view folder) { return records::FileIn(folder, ZasekiCsvFile); }
std::string TmpPath(std::string_view folder) { return records::FileIn(folder, records::ZasekiFile); }

// One line of the import, checked and converted.
struct ImportLine {
    int line = 0;
    std::int16_t seat = 0;
    SeatValues values;
};

enum class LineCheck { Good, Skip, Bad };

// Reads one line as a record. Numbers are the number at the start of their field (blanks inside it
// ignored), rounded to the field's type.
LineCheck CheckLine(const std::string& line, ImportLine& out) {
    if (text::Trim(line).empty()) return LineCheck::Skip;
    std::vector<std::string> f;
    if (!SplitCsvLine(line, f) || f.size() != ZasekiCsvFieldCount) return LineCheck::Bad;
    try {
        out.seat = text::CInt(text::Val(f[0]));
        if (out.seat == 0) return LineCheck::Skip;   // the header, and records not in use
        if (out.seat < 0 || out.seat > static_cast<int>(records::ZasekiRecord::Count)) return LineCheck::Bad;
        SeatValues& v = out.values;
        v.name = f[1];
        v.extension = text::CLng(text::Val(f[2]));
        v.pcName = f[3];
        v.group = f[4];
        v.remarks = f[5];
        v.dutyExcluded = text::CByte(text::Val(f[6]));
        v.fixedText = text::CByte(text::Val(f[7]));
        v.italic = text::CByte(text::Val(f[8]));
        v.sizeStep = text::CByte(text::Val(f[9]));
        v.foreColour = f[10].empty() ? DefaultForeColour : text::CLng(text::Val(f[10]));
        v.backColour = f[11].empty() ? DefaultBackColour : text::CLng(text::Val(f[11]));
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

// A file that could not be read, written or closed once it was open.
ImportResult WriteFailed(std::string file, int imported = 0) {
    ImportResult r = Failed(ImportStage::Writing, 0, imported);
    r.file = std::move(file);
    return r;
}

// Reads Zaseki.csv whole into `bytes`. A file that cannot be opened (missing, a folder, refused)
// fails the opening stage; one that opened but could not be read is a failed file operation that
// names it. nullopt when read.
std::optional<ImportResult> ReadCsv(const std::string& path, std::string& bytes) {
    try {
        os::RecordFile opened(path, 1, false);
    } catch (const os::IoError&) {
        return Failed(ImportStage::OpeningCsv);
    }
    try {
        bytes = os::ReadAllBytes(path);
    } catch (const os::IoError&) {
        return WriteFailed(path);
    }
    return std::nullopt;
}

// The lines of a text file's bytes, each without its ending (CR LF, LF or CR); a last line
// without an ending counts. CR and LF never occur inside a Shift-JIS double-byte character.
std::vector<std::string_view> ByteLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The text of a line of Shift-JIS bytes; nullopt when the bytes are not Shift-JIS text (a lead byte
// without its second byte, a pair without a character), as a file in another encoding gives.
// Shift-JIS has no character that reads as U+FFFD, the mark of bytes that do not decode.
std::optional<std::string> ShiftJisText(std::string_view bytes) {
    std::string t = text::Cp932Decode(bytes);
    if (t.find("\xEF\xBF\xBD") != std::string::npos) return std::nullopt;
    return t;
}

}  // namespace

std::string ZasekiCsvLine(const records::ZasekiRecord& r) {
    std::string s;
    s += std::to_string(r.SeatNo);
    s += "," + text::CsvField(r.Name.get());
    s += "," + std::to_string(r.Extension);
    s += "," + text::CsvField(r.PcName.get());
    s += "," + text::CsvField(r.Group.get());
    s += "," + text::CsvField(r.Remarks.get());
    s += "," + std::to_string(r.DutyExcluded);
    s += "," + std::to_string(r.FixedText);
    s += "," + std::to_string(r.Italic);
    s += "," + std::to_string(r.SizeStep);
    s += "," + std::to_string(r.ForeColour);
    s += "," + std::to_string(r.BackColour);
    return s;
}

int CountCsvCommas(std::string_view line) {
    // The same reading as SplitCsvLine: a quote opens a quoted part only at the start of a field,
    // and only a part whose quote closes on the line hides its commas.
    int n = 0;
    std::size_t i = 0, len = line.size();
    for (;;) {
        while (i < len && line[i] == ' ') ++i;
        if (i < len && line[i] == '"') {
            const std::size_t open = i;
            for (++i; i < len; ++i) {
                if (line[i] != '"') continue;
                if (i + 1 < len && line[i + 1] == '"') {
                    ++i;
                    continue;
                }
                break;
            }
            i = i >= len ? open + 1 : i + 1;   // a quote never closed hides nothing
        }
        std::size_t comma = line.find(',', i);
        if (comma == std::string_view::npos) return n;
        ++n;
        i = comma + 1;
    }
}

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
        records::RecordFileOf<records::ZasekiRecord> tmp(TmpPath(folder), false);
        for (std::size_t n = 1; n <= records::ZasekiRecord::Count; ++n)
            lines.push_back(ZasekiCsvLine(tmp.read(static_cast<std::int64_t>(n))));
    }
    os::WriteTextLines(CsvPath(folder), lines);
}

ImportResult NormaliseZasekiCsv(std::string_view folder) {
    const std::string path = CsvPath(folder);
    std::string bytes;
    if (std::optional<ImportResult> failed = ReadCsv(path, bytes)) return *failed;
    // The lines are padded as bytes, so every byte of the file is kept as it was.
    std::string normalised;
    normalised.reserve(bytes.size() + bytes.size() / 8);
    bool padded = false;
    for (std::string_view line : ByteLines(bytes)) {
        normalised += line;
        const int commas = CountCsvCommas(line);
        if (commas >= 1 && commas <= 10) {
            normalised.append(static_cast<std::size_t>(11 - commas), ',');
            padded = true;
        }
        normalised += "\r\n";
    }
    if (padded) {
        try {
            os::WriteAllBytesAtomic(path, normalised);
        } catch (const os::IoError&) {
            return WriteFailed(path);
        }
    }
    ImportResult ok;
    ok.ok = true;
    return ok;
}

ImportResult ImportZasekiCsv(std::string_view folder) {
    ImportResult normalised = NormaliseZasekiCsv(folder);
    if (!normalised.ok) return normalised;

    const std::string tmpPath = TmpPath(folder);
    std::optional<records::RecordFileOf<records::ZasekiRecord>> tmp;
    try {
        tmp.emplace(tmpPath);
    } catch (const os::IoError&) {
        return Failed(ImportStage::OpeningTmp);
    }

    std::string bytes;
    if (std::optional<ImportResult> failed = ReadCsv(CsvPath(folder), bytes)) return *failed;

    // Every line is checked before the first record is written: a bad line leaves the register
    // as it was.
    std::vector<ImportLine> good;
    const std::vector<std::string_view> lines = ByteLines(bytes);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ImportLine l;
        l.line = static_cast<int>(k) + 1;
        const std::optional<std::string> line = ShiftJisText(lines[k]);
        switch (line ? CheckLine(*line, l) : LineCheck::Bad) {
        case LineCheck::Good: good.push_back(std::move(l)); break;
        case LineCheck::Skip: break;
        case LineCheck::Bad: return Failed(ImportStage::Reading, l.line);
        }
    }

    int imported = 0;
    try {
        for (const ImportLine& l : good) {
            records::ZasekiRecord r = tmp->read(l.seat);
            r.SeatNo = l.seat;
            SetSeatValues(r, l.values);
            tmp->write(l.seat, r);
            ++imported;
        }
        tmp->close();   // a share may report a failed write only here
    } catch (const os::IoError&) {
        return WriteFailed(tmpPath, imported);
    }

    ImportResult ok;
    ok.ok = true;
    ok.stage = ImportStage::Reading;
    ok.imported = imported;
    return ok;
}

core::MessageBoxRequest ImportFailureMessage(const ImportResult& result, std::string_view folder) {
    constexpr int Critical = core::vbOKOnly | core::vbCritical;
    switch (result.stage) {
    case ImportStage::OpeningTmp: return {"異常終了しました。\r\n Zaseki.tmp がOPEN出来ません。", Critical, "エラー"};
    case ImportStage::OpeningCsv:
        return {"異常終了しました。\r\n Zaseki.csv がOPEN出来ません。\r\n Zaseki.csv を" + std::string(folder) +
                    " に登録して下さい。",
                Critical, "エラー"};
    case ImportStage::Writing: return records::StoreNoticeMessage({records::StoreNotice::WriteFailed, result.file});
    case ImportStage::Reading: break;
    }
    return {"異常終了しました。\r\n Zaseki.tmp の " + std::to_string(result.line) +
                " 行目辺りが異常です。\r\nカンマの数を確認して下さい。",
            Critical, "エラー"};
}

}  // namespace admin
