/*
 * Checks a shared data folder in four stages driven by RunCheck: writing a table file of names and
 * sizes, comparing each listed file's size, checking the files' read-only attribute, and reading
 * and writing back records of a fixed set of files. Each stage returns a CheckResult of pass flag,
 * report text and message boxes. RunCheck appends the reports, sends the running text to the
 * report callback after each stage and shows the boxes through the show callback; the stages after
 * a failed table write, or after a failed attribute check, are skipped. The other functions give
 * the fixed prompts, the expected-size text, the version stored in the first Alldata record, and a
 * table written from the current sizes.
 */
#include "checker/ServerCheck.h"

#include <utility>

#include "platform/base/error.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "shared/helpers/filehelpers.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"

namespace checker {

namespace {

using core::MessageBoxRequest;

struct ExpectedSize {
    std::string_view file;
    std::int32_t bytes;
};
// The sizes a folder made by the administrator program has. NENDATA.TMP holds room for the group
// records beyond the 300 persons.
constexpr ExpectedSize ExpectedSizes[] = {
    {"Alldata.tmp", 11041}, {"CALEN.TMP", 3636},  {"Grpgu.tmp", 27600},    {"Grpki.tmp", 27600},
    {"Kanri.tmp", 10200},   {"Kinmu.tmp", 25200}, {"NENDATA.TMP", 412160}, {"Timgu.tmp", 1139352},
    {"Timki.tmp", 1139352}, {"Touban.tmp", 1152}, {"Touban2.tmp", 1152},   {"TUKI.TMP", 832500},
    {"Zaseki.tmp", 42000},
};

// The files the write test reads and writes back, with their record length and the records.
struct WrittenFile {
    std::string_view file;
    std::size_t recordLength;
    std::int64_t first, last;
};
// Record length times record count matches the expected sizes above: Zaseki 140×300=42000, each
// Touban 576×2=1152, TUKI 2775×300=832500 and Alldata one record of 11041.
constexpr WrittenFile WrittenFiles[] = {
    {records::AlldataFile, 11041, 1, 1},  {records::ZasekiFile, 140, 1, 300},   {records::ToubanFiles[0], 576, 1, 2},
    {records::ToubanFiles[1], 576, 1, 2}, {records::ToubanFiles[2], 576, 1, 2}, {records::ToubanFiles[3], 576, 1, 2},
    {records::ToubanFiles[4], 576, 1, 2}, {records::ToubanFiles[5], 576, 1, 2}, {records::TukiFile, 2775, 1, 300},
};

// Every box built here carries the critical icon.
MessageBoxRequest Box(std::string prompt, std::string title) {
    return {std::move(prompt), core::vbCritical, std::move(title)};
}

std::string In(std::string_view folder, std::string_view name) { return records::FileIn(folder, name); }

struct TableLine {
    std::string file;
    std::int32_t bytes;
};
// The lines of the table file: a name, a comma and a whole number each. Throws when the file
// cannot be read.
std::vector<TableLine> ReadTable(std::string_view folder) {
    std::vector<TableLine> table;
    for (const std::string& line : os::ReadTextLines(In(folder, TableFile))) {
        // Blank lines are skipped; a line without a comma becomes a name with an empty size text
        // for CLngText.
        if (line.empty()) continue;
        const std::size_t comma = line.find(',');
        std::string name = line.substr(0, comma);
        const std::string size = comma == std::string::npos ? "" : line.substr(comma + 1);
        table.push_back({std::move(name), text::CLngText(size)});
    }
    return table;
}

}  // namespace

// Writes one name,bytes line per entry, ending in CrLf, in the same form ReadTable parses, e.g.
// CALEN.TMP,3636.
std::string ExpectedSizesText() {
    std::string text;
    for (const ExpectedSize& e : ExpectedSizes)
        text += std::string(e.file) + "," + std::to_string(e.bytes) + std::string(CrLf);
    return text;
}

// -1 stands for a missing file as well as for an I/O error; the length is narrowed to 32 bits.
std::int32_t FileSizeGet(std::string_view path) {
    try {
        if (!os::FileExists(path)) return -1;
        return static_cast<std::int32_t>(os::FileLen(path));
    } catch (const os::IoError&) {
        return -1;
    }
}

// 2 for read-only, 0 otherwise, -1 for missing or unreadable; ZokuChk only looks for 2.
std::int16_t FileZokuGet(std::string_view path) {
    try {
        if (!os::FileExists(path)) return -1;
        return os::IsReadOnly(path) ? 2 : 0;
    } catch (const os::IoError&) {
        return -1;
    }
}

DataVersion ReadDataVersion(std::string_view folder) {
    try {
        const std::string path = In(folder, records::AlldataFile);
        // A missing or unreadable Alldata file gives a default-made DataVersion.
        if (!os::FileExists(path)) return {};
        const records::AlldataRecord r =
            records::AlldataRecord::decode(os::ReadRecord(path, records::AlldataRecord::Length, 1));
        return {r.VersionMajor, r.VersionMinor, r.VersionRevision};
    } catch (const os::IoError&) {
        return {};
    }
}

MessageBoxRequest VersionRefusal() {
    return Box("データのバージョンとScrudelのバージョンが一致しません\r\n実行を中止します", "実行不可");
}

MessageBoxRequest StartQuestion() {
    return {"Ombrelのサーバデータの確認を行います\r\n実行して良ければ、「はい」を選択して下さい",
            core::vbInformation + core::vbYesNo, "確認開始"};
}

CheckResult IniWriteChk(std::string_view folder, std::string_view tableText) {
    const std::string path = In(folder, TableFile);
    // Any old table is deleted before the new one is written in CP932; a failed write gives two
    // boxes and no report.
    helpers::KillQuietly(path);
    try {
        os::WriteAllBytesAtomic(path, text::Cp932Encode(tableText));
    } catch (const os::IoError&) {
        return {false,
                "",
                {Box("INIファイル書き込みエラー！", "エラー"),
                 Box("このフォルダへの書き込み権がありません\r\n書き込み権を確認して下さい", "異常有り")}};
    }
    return {true, "フォルダの書き込み権はＯＫ。\r\n", {}};
}

CheckResult SizeChk(std::string_view folder) {
    std::vector<TableLine> table;
    try {
        // A table that cannot be read ends the stage with two boxes and no report.
        table = ReadTable(folder);
    } catch (const ombrel::Error&) {
        return {false,
                "",
                {Box("サイズ確認エラー！", "エラー"),
                 Box("ファイルのサイズが異常です\r\n壊れているかもしれません", "異常有り")}};
    }
    std::string lines;
    for (const TableLine& t : table) {
        const std::int32_t size = FileSizeGet(In(folder, t.file));
        // -1 gives a missing-file line; any other difference gives a line with both the present
        // and the expected size.
        if (size == -1)
            lines += "ファイル名：" + t.file + "　現サイズ：ファイルが無い！　正規サイズ：" + std::to_string(t.bytes) +
                     std::string(CrLf);
        else if (size != t.bytes)
            lines += "ファイル名：" + t.file + "　現サイズ：" + std::to_string(size) + "　正規サイズ：" +
                     std::to_string(t.bytes) + std::string(CrLf);
    }
    // Size differences do not fail the stage: passed stays true and the difference lines go above
    // the OK line.
    CheckResult r{true, "", {}};
    if (!lines.empty())
        r.report = std::string(CrLf) + "ファイルサイズに異常がありましたが、たぶん問題無いと思います" +
                   std::string(CrLf) + lines + std::string(CrLf);
    r.report += "ファイルの有無・サイズはＯＫ。\r\n";
    return r;
}

CheckResult ZokuChk(std::string_view folder) {
    const MessageBoxRequest failed =
        Box("ファイルの属性が異常です\r\nアクセス権の確認と、ファイルの読み取り専用を外して下さい", "異常有り");
    std::vector<TableLine> table;
    try {
        table = ReadTable(folder);
    } catch (const ombrel::Error&) {
        return {false, "", {Box("属性確認エラー！", "エラー"), failed}};
    }
    std::string lines;
    for (const TableLine& t : table)
        if (FileZokuGet(In(folder, t.file)) == 2)
            lines += "ファイル名：" + t.file + "　属性が異常です。読み取り専用になってませんか？" + std::string(CrLf);
    // Any read-only file fails the stage, which gives one box and lists every such file.
    if (!lines.empty()) return {false, "ファイルの属性に異常がありました\r\n" + lines, {failed}};
    return {true, "ファイルの属性はＯＫ。\r\n", {}};
}

CheckResult WriteTest(std::string_view folder) {
    for (const WrittenFile& w : WrittenFiles) {
        const std::string path = In(folder, w.file);
        try {
            // A missing file is not made here: it would stand in the live folder as if the
            // administrator program had created it.
            if (os::CheckPath(path).state == os::PathState::Missing) continue;
            os::RecordFile file(path, w.recordLength);
            // Visits the first record and then the last; the break keeps a single-record file from
            // being written twice.
            for (std::int64_t n : {w.first, w.last}) {
                // Only the bytes present go back, so a short file keeps the size its report shows:
                // a record the file ends inside is written back as far as it goes, one wholly
                // beyond the end not at all.
                const std::string bytes = file.readPresent(n);
                if (!bytes.empty()) file.writePart(n, bytes);
                if (w.first == w.last) break;
            }
            file.close();
        } catch (const os::IoError&) {
            std::string report = std::string(CrLf) + "書き込めないファイルがありました" + std::string(CrLf) +
                                 std::string(w.file) + std::string(CrLf);
            for (std::string_view line :
                 {"読み取り専用でないか確認して下さい", "正常な場合は、資源の開放を行って下さい",
                  "＜資源の解放:WinNT＞", "コントロールパネル→サーバ→使用",
                  "Ombrelと名前のあるものを選択し「資源を閉じる」を行う",
                  "データが失われるとかＭＳＧが出ますが、気にせず実行して良いです",
                  "（WinXP,2000はコンピュータの管理→システムツール→共有フォルダ→開いてるファイル）"})
                report += std::string(line) + std::string(CrLf);
            return {false,
                    report,
                    {Box("実際に書き込めないファイルがありました\r\n資源の開放を実施して下さい\r\n", "異常有り")}};
        }
    }
    return {true, "書き込み試験はＯＫ。\r\n\r\n全部ＯＫでした\r\n\r\n問題無く動作するはずです\r\n", {}};
}

std::string RunCheck(std::string_view folder, std::string_view tableText, bool keepTable,
                     const std::function<void(const MessageBoxRequest&)>& show,
                     const std::function<void(const std::string&)>& report) {
    std::string text;
    // The report callback gets the whole text gathered so far, not only this stage's part; the
    // boxes follow, and the pass flag decides the next stage.
    auto take = [&](const CheckResult& r) {
        text += r.report;
        if (report) report(text);
        for (const MessageBoxRequest& m : r.messages) show(m);
        return r.passed;
    };
    // Before any stage runs, the report callback first receives the empty text.
    if (report) report(text);
    if (take(IniWriteChk(folder, tableText))) {
        // Once a failed size check has deleted the table, ZokuChk cannot read it, reports its own
        // error and so skips the write test.
        if (!take(SizeChk(folder)) && !keepTable) helpers::KillQuietly(In(folder, TableFile));
        if (take(ZokuChk(folder))) take(WriteTest(folder));
    }
    // Unless keepTable, the table is deleted at the end whatever passed, even if it was already
    // deleted above.
    if (!keepTable) helpers::KillQuietly(In(folder, TableFile));
    return text;
}

// Sizes come from FileSizeGet, so a missing file is written as -1; false means the table could not
// be written.
bool WriteTableFromFiles(std::string_view folder, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + "," + std::to_string(FileSizeGet(In(folder, name))) + std::string(CrLf);
    try {
        os::WriteAllBytesAtomic(In(folder, TableFile), text::Cp932Encode(text));
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

MessageBoxRequest WriteTableQuestion() {
    // vbDefaultButton2 makes No the default answer.
    return {"Scrudel.iniを書き込んでもいいかい？", core::vbCritical + core::vbYesNo + core::vbDefaultButton2,
            "Orlent用設定"};
}

MessageBoxRequest WriteTableFailed() { return Box("エラー！", "エラー"); }

}  // namespace checker
