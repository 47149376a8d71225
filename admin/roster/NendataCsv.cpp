#include "admin/roster/NendataCsv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "admin/seats/ZasekiCsv.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

namespace admin {

namespace {

// The 13 values of a month in the order of the CSV's fields 5 to 17.
using Value = float records::NendataMonth::*;
constexpr std::array<Value, 13> CsvValues = {
    &records::NendataMonth::PlanTotal,      &records::NendataMonth::PlanRegular,
    &records::NendataMonth::PlanOvertime,   &records::NendataMonth::ActualTotal,
    &records::NendataMonth::ActualRegular,  &records::NendataMonth::ActualOvertime,
    &records::NendataMonth::LeaveDays,      &records::NendataMonth::FlexCount,
    &records::NendataMonth::LateLeaveCount, &records::NendataMonth::NoOvertimeDayOvertime,
    &records::NendataMonth::NoRestWeekCount, &records::NendataMonth::After22Count,
    &records::NendataMonth::DirectRatio,
};

std::string CsvPath(std::string_view folder, int month) { return records::FileIn(folder, NendataCsvName(month)); }
std::string NendataPath(std::string_view folder) { return records::FileIn(folder, records::NendataFile); }

// An imported line, checked.
struct ImportLine {
    int record = 0;
    std::string name, group;
    double date = 0;
    std::array<float, 13> values{};
};

std::optional<ImportLine> CheckLine(const std::string& line) {
    std::vector<std::string> f;
    if (!SplitCsvLine(line, f) || f.size() != NendataCsvFieldCount) return std::nullopt;
    ImportLine l;
    const double record = text::RoundHalfEven(text::Val(f[0]));
    if (!(record >= 1 && record <= NendataLastRecord)) return std::nullopt;
    l.record = static_cast<int>(record);
    const std::optional<double> date = text::ParseDateTime(text::Trim(f[2]));
    if (!date) return std::nullopt;
    l.date = *date;
    l.name = text::Trim(f[1]);
    l.group = text::Trim(f[3]);
    for (std::size_t i = 0; i < CsvValues.size(); ++i) {
        const double v = text::Val(f[4 + i]);
        if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return std::nullopt;
        l.values[i] = static_cast<float>(v);
    }
    return l;
}

}  // namespace

std::string NendataCsvName(int month) { return "nendata" + text::Format(month, "00") + "月.csv"; }

std::string NendataCsvHeader() {
    return std::string("NO,名前,更新日付,グループ名,予定　合計,") + "予定　定時,予定　残業,実績　合計,実績　定時,実績　残業,休暇日数," +
           "FLEX申告ズレ,休暇事後申請,残無し日残業,1週間休み無し,22時以降退社,直課率";
}

std::string SingleText(float v) {
    if (v == 0) return "0";
    char buf[32];
    std::string s;
    for (int digits : {7, 9}) {
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
        s.assign(buf, r.ptr);
        float back = 0;
        std::from_chars(s.data(), s.data() + s.size(), back);
        if (back == v) break;
    }
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

void ExportNendataMonth(std::string_view folder, int month) {
    // The names of the seat register; a failed read leaves the rest empty.
    std::array<std::string, NendataPersons + 1> names;
    const std::string zaseki = records::FileIn(folder, records::ZasekiFile);
    try {
        if (os::CheckPath(zaseki).state == os::PathState::File) {
            records::RecordFileOf<records::ZasekiRecord> file(zaseki, false);
            for (int s = 1; s <= NendataPersons; ++s) {
                const std::string name = file.read(s).Name.get();
                names[static_cast<std::size_t>(s)] = name.substr(0, name.find(' '));
            }
            file.close();
        }
    } catch (const os::IoError&) {
        // The names not read stay empty: the month's figures are exported all the same.
    }

    const std::string path = NendataPath(folder);
    const os::PathCheck where = os::CheckPath(path);
    if (where.state != os::PathState::File) throw os::IoError(where.error ? where.error : os::ErrFileNotFound, path);
    std::vector<std::string> lines{NendataCsvHeader()};
    records::RecordFileOf<records::NendataRecord> file(path, false);
    for (int s = 1; s <= NendataPersons; ++s) {
        const records::NendataMonth m = file.read(s).MonthEntry[static_cast<std::size_t>(month)];
        std::string line = std::to_string(s) + "," + text::CsvField(names[static_cast<std::size_t>(s)]) + "," +
                           text::FormatDate(m.UpdateDate) + "," + text::CsvField(m.Group.stored());
        for (Value v : CsvValues) line += "," + SingleText(m.*v);
        lines.push_back(std::move(line));
    }
    file.close();
    os::WriteTextLines(CsvPath(folder, month), lines);
}

bool ImportNendataMonth(std::string_view folder, int month) {
    std::vector<ImportLine> checked;
    try {
        const std::string csv = CsvPath(folder, month);
        if (os::CheckPath(csv).state != os::PathState::File) return false;
        const std::vector<std::string> lines = os::ReadTextLines(csv);
        if (lines.empty()) return false;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (text::Trim(lines[i]).empty()) continue;
            std::optional<ImportLine> l = CheckLine(lines[i]);
            if (!l) return false;
            checked.push_back(std::move(*l));
        }
        records::RecordFileOf<records::NendataRecord> file(NendataPath(folder), true);
        for (const ImportLine& l : checked) {
            records::NendataRecord r = file.read(l.record);
            records::NendataMonth& m = r.MonthEntry[static_cast<std::size_t>(month)];
            m.Name.set(l.name);
            m.UpdateDate = l.date;
            m.Group.set(l.group);
            for (std::size_t i = 0; i < CsvValues.size(); ++i) m.*CsvValues[i] = l.values[i];
            file.write(l.record, r);
        }
        file.close();
    } catch (const os::IoError&) {
        return false;
    }
    return true;
}

}  // namespace admin
