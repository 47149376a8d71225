// The yearly data exchange: one month of Nendata.tmp to nendataMM月.csv and back, through the
// window's buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "admin/roster/NendataCsv.h"
#include "admin/roster/frm6.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/support.h"

namespace {

using records::NendataRecord;

// The month in the file name is always two digits. SingleText writes whole values plainly and
// switches to exponent form at 1E+07 and 1E-05. It shows 1/3 to nine significant digits, the
// float's stored value.
TEST(NendataCsv, NamesAndNumbers) {
    EXPECT_EQ(admin::NendataCsvName(4), "nendata04月.csv");
    EXPECT_EQ(admin::NendataCsvName(12), "nendata12月.csv");
    struct Case { float v; const char* text; };
    for (const Case& c : std::initializer_list<Case>{{0, "0"}, {7.75f, "7.75"}, {160, "160"}, {-2.5f, "-2.5"},
                                                     {0.1f, "0.1"}, {12345678, "12345678"}, {1e7f, "1E+07"},
                                                     {1e-5f, "1E-05"}, {1.0f / 3, "0.333333343"}})
        EXPECT_EQ(admin::SingleText(c.v), c.text) << c.v;
}

class NendataTest : public admintest::AdminTest {
protected:
    // Writes 300 blank yearly records, so record n becomes line n + 1 of an exported CSV after the
    // header.
    NendataTest() {
        for (int s = 1; s <= 300; ++s) records::WriteRecordOf(dir.win("Nendata.tmp"), s, records::BlankNendataRecord(0));
    }
    NendataRecord readRecord(int n) const { return records::ReadRecordOf<NendataRecord>(dir.win("Nendata.tmp"), n); }
    void writeRecord(int n, const NendataRecord& r) { records::WriteRecordOf(dir.win("Nendata.tmp"), n, r); }
    std::string nendataBytes() const { return testsupport::ReadNativeFile(dir.nativePath("Nendata.tmp")); }

    std::vector<std::string> csvLines(int month) const {
        return testsupport::ReadNativeLines(dir.nativePath(admin::NendataCsvName(month)));
    }
    void writeCsv(int month, const std::vector<std::string>& lines) {
        testsupport::WriteNativeFile(dir.nativePath(admin::NendataCsvName(month)), testsupport::CrLfLines(lines));
    }

    admin::frm6& open() {
        dlg = std::make_unique<admin::frm6>(session);
        dlg->Show();
        return *dlg;
    }
    // The month's list index is month - 1. Both answers are queued before the click that asks
    // them.
    void exportMonth(int month) {
        ui.choose(dlg->lstInput, month - 1);
        ui.answer("CSVファイルに変換してよろしいですか？", ui::vbYes);
        ui.answer("正常に書き込みました。", ui::vbOK);
        ui.click(dlg->cmdHozon);
    }
    void importMonth(int month, std::string_view outcome) {
        ui.choose(dlg->lstOutput, month - 1);
        ui.answer("CSVファイルを読み込みますが、よろしいですか？", ui::vbYes);
        ui.answer(outcome, ui::vbOK);
        ui.click(dlg->cmdFuku);
    }
    std::unique_ptr<admin::frm6> dlg;
};

// This test covers three cases. Record 2's name comes from the yearly record, and record 3's name
// from the seat register, quoted with doubled quotes. A group is written at its four-character
// width, so an empty group is four blanks and "a,b" gets a trailing blank.
TEST_F(NendataTest, ExportWritesTheMonthAndImportReadsItBackUnchanged) {
    records::ZasekiRecord z = records::BlankZasekiRecord(2);
    z.Name.set("山田 太郎");
    writeSeat(2, z);
    z.Name.set("A,\"B\"");
    writeSeat(3, z);
    NendataRecord r = records::BlankNendataRecord(0);
    records::NendataMonth& m = r.MonthEntry[4];
    m.Name.set("山田");
    m.UpdateDate = text::DateSerial(2026, 4, 30);
    m.Group.set("営業");
    m.PlanTotal = 160.5f;
    m.ActualOvertime = 12.25f;
    m.LeaveDays = 1.5f;
    m.DirectRatio = 87.5f;
    m.MemberCount = 7;
    m.DirectHours = 3.5f;
    r.MonthEntry[5].PlanTotal = 99;
    writeRecord(2, r);
    NendataRecord third = records::BlankNendataRecord(0);
    third.MonthEntry[4].Group.set("a,b");
    writeRecord(3, third);

    open();
    exportMonth(4);
    const std::vector<std::string> lines = csvLines(4);
    // The header plus one line for each of the 300 records.
    ASSERT_EQ(lines.size(), 301u);
    EXPECT_EQ(lines[0], "NO,名前,更新日付,グループ名,予定　合計,予定　定時,予定　残業,実績　合計,実績　定時,実績　残業,"
                        "休暇日数,FLEX申告ズレ,休暇事後申請,残無し日残業,1週間休み無し,22時以降退社,直課率");
    // An empty update date is date serial 0, written as 1899/12/30.
    EXPECT_EQ(lines[1], "1,,1899/12/30,    ,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[2], "2,山田,2026/04/30,営業,160.5,0,0,0,0,12.25,1.5,0,0,0,0,0,87.5");
    EXPECT_EQ(lines[3], "3,\"A,\"\"B\"\"\",1899/12/30,\"a,b \",0,0,0,0,0,0,0,0,0,0,0,0,0");

    const std::string before = nendataBytes();
    importMonth(4, "正常に書き込みました。");
    const NendataRecord back = readRecord(2);
    EXPECT_EQ(back.MonthEntry[4].PlanTotal, 160.5f);
    EXPECT_EQ(back.MonthEntry[4].UpdateDate, text::DateSerial(2026, 4, 30));
    EXPECT_EQ(back.MonthEntry[4].MemberCount, 7);
    // MemberCount and DirectHours are not CSV columns, yet they survive. Import rewrites only the
    // exported fields of the month, keeping the rest of the record and the file's size.
    EXPECT_EQ(back.MonthEntry[4].DirectHours, 3.5f);
    EXPECT_EQ(back.MonthEntry[5], r.MonthEntry[5]);
    EXPECT_EQ(back, r);
    EXPECT_EQ(readRecord(3).MonthEntry[4].Name.get(), "A,\"B\"");   // the seat register's name
    EXPECT_EQ(readRecord(3).MonthEntry[4].Group.get(), "a,b");
    EXPECT_EQ(readRecord(300), records::BlankNendataRecord(0));
    EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Nendata.tmp")).size(), before.size());
}

// Record 305 lies beyond the 300 written records and is still imported. The empty line after the
// last record is skipped rather than refused.
TEST_F(NendataTest, GroupRecordsAreImportedAndATrailingEmptyLineIsSkipped) {
    open();
    writeCsv(12, {"header", "305,営業G,2026/12/31,,1,2,3,4,5,6,7,8,9,10,11,12,13", ""});
    importMonth(12, "正常に書き込みました。");
    const records::NendataMonth m = readRecord(305).MonthEntry[12];
    EXPECT_EQ(m.Name.get(), "営業G");
    EXPECT_EQ(m.UpdateDate, text::DateSerial(2026, 12, 31));
    EXPECT_EQ(m.PlanTotal, 1);
    EXPECT_EQ(m.LeaveDays, 7);
    EXPECT_EQ(m.FlexCount, 8);
    EXPECT_EQ(m.NoOvertimeDayOvertime, 10);
    EXPECT_EQ(m.After22Count, 12);
    EXPECT_EQ(m.DirectRatio, 13);
}

TEST_F(NendataTest, ABadFileIsRefusedBeforeAnythingIsWritten) {
    open();
    const std::string good = "1,山田,2026/04/30,営業,1,2,3,4,5,6,7,8,9,10,11,12,13";
    // Record numbers 0, 349 and 1000000000 are refused while 305 is accepted. A line of 16 or 18
    // fields is refused. So are a bad date, a value beyond a float, an open quote and an empty
    // file.
    const std::vector<std::vector<std::string>> files = {
        {"header", good, "0,x,2026/04/30,,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"header", good, "349,x,2026/04/30,,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"header", good, "1000000000,x,2026/04/30,,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"header", good, "2,x,2026/04/30,,0,0,0,0,0,0,0,0,0,0,0,0"},         // 16 fields
        {"header", good, "2,x,2026/04/30,,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},     // 18 fields
        {"header", good, "2,x,not a date,,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"header", good, "2,x,2026/04/30,,1e99,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"header", good, "2,\"x,2026/04/30,,0,0,0,0,0,0,0,0,0,0,0,0,0"},     // quote not closed
        {},                                                                    // empty file
    };
    const std::string before = nendataBytes();
    for (const auto& lines : files) {
        writeCsv(4, lines);
        importMonth(4, " nendata04月.csv か nendata.tmp が異常です。");
        // A good first line is never written, because the whole file is checked before anything is
        // written.
        EXPECT_EQ(nendataBytes(), before) << (lines.empty() ? "(empty)" : lines.back());
    }
    EXPECT_EQ(ui.boxes().back().title, "書き込みエラー");
    // A missing file likewise.
    std::filesystem::remove(dir.nativePath(admin::NendataCsvName(4)));
    importMonth(4, "異常終了しました。");
    // A value field without digits imports as 0.
    writeCsv(4, {"header", "1,山田,2026/04/30,営業,abc,2,3,4,5,6,7,8,9,10,11,12,13"});
    importMonth(4, "正常に書き込みました。");
    EXPECT_EQ(readRecord(1).MonthEntry[4].PlanTotal, 0);
    EXPECT_EQ(readRecord(1).MonthEntry[4].PlanRegular, 2);
}

// Without the yearly file, export reports failure and creates neither Nendata.tmp nor a CSV.
TEST_F(NendataTest, AnExportWithoutTheYearlyFileIsReported) {
    std::filesystem::remove(dir.nativePath("Nendata.tmp"));
    open();
    ui.choose(dlg->lstInput, 0);
    ui.answer("CSVファイルに変換してよろしいですか？", ui::vbYes);
    ui.answer("異常終了しました。\r\n nendataXX.tmp か nendata.csv が異常です。", ui::vbOK);
    ui.click(dlg->cmdHozon);
    EXPECT_FALSE(dir.exists("Nendata.tmp"));
    EXPECT_FALSE(dir.exists("nendata01月.csv"));
}

}  // namespace
