// The seat register: its page, 保存, and the CSV export and import through its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "admin/Form1.h"
#include "admin/seats/ZasekiCsv.h"
#include "admin/seats/frm2.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using admin::frm2;
using records::ZasekiRecord;

// The status fields a board writes, different for every seat and for every `round`.
void SetStatus(ZasekiRecord& r, int n, int round) {
    r.StatusCode = static_cast<std::int16_t>(1 + (n + round) % 10);
    r.Destination.set("出張" + std::to_string(n + round));
    r.StatusDay = static_cast<std::int16_t>(1 + (n + round) % 31);
    r.SetterSeat = static_cast<std::int16_t>(round == 0 ? -2 : n);
    r.SetDate = static_cast<std::int16_t>(1214 + round);
    r.SetTime = static_cast<std::int16_t>(905 + n % 50);
}

// A person on seat n, with texts that hold inner blanks, commas and quotes, and every flag used.
ZasekiRecord Person(int n) {
    ZasekiRecord r;
    r.SeatNo = static_cast<std::int16_t>(n);
    r.Name.set(n % 3 == 0 ? "山田 太郎" : n % 3 == 1 ? "A,B" : "佐藤" + std::to_string(n % 10));
    r.Extension = 20000 + n;
    r.PcName.set("PC " + std::to_string(n));
    r.Group.set(n % 2 ? "開 1" : "\"g\"");
    r.Remarks.set("携帯 090-" + std::to_string(n) + ", \"夜\"");
    r.DutyExcluded = static_cast<std::uint8_t>(n % 2);
    r.FixedText = static_cast<std::uint8_t>((n / 2) % 2);
    r.Italic = static_cast<std::uint8_t>((n / 4) % 2);
    r.SizeStep = static_cast<std::uint8_t>((n % 3) * 2);
    r.ForeColour = n * 1000;
    r.BackColour = -n;
    SetStatus(r, n, 0);
    return r;
}

void ExpectPersonFields(const ZasekiRecord& got, const ZasekiRecord& want, int n) {
    EXPECT_EQ(got.SeatNo, want.SeatNo) << n;
    EXPECT_EQ(got.Name, want.Name) << n;
    EXPECT_EQ(got.Extension, want.Extension) << n;
    EXPECT_EQ(got.PcName, want.PcName) << n;
    EXPECT_EQ(got.Group, want.Group) << n;
    EXPECT_EQ(got.Remarks, want.Remarks) << n;
    EXPECT_EQ(got.DutyExcluded, want.DutyExcluded) << n;
    EXPECT_EQ(got.FixedText, want.FixedText) << n;
    EXPECT_EQ(got.Italic, want.Italic) << n;
    EXPECT_EQ(got.SizeStep, want.SizeStep) << n;
    EXPECT_EQ(got.ForeColour, want.ForeColour) << n;
    EXPECT_EQ(got.BackColour, want.BackColour) << n;
}

void ExpectStatusFields(const ZasekiRecord& got, const ZasekiRecord& want, int n) {
    EXPECT_EQ(got.StatusCode, want.StatusCode) << n;
    EXPECT_EQ(got.Destination, want.Destination) << n;
    EXPECT_EQ(got.StatusDay, want.StatusDay) << n;
    EXPECT_EQ(got.SetterSeat, want.SetterSeat) << n;
    EXPECT_EQ(got.SetDate, want.SetDate) << n;
    EXPECT_EQ(got.SetTime, want.SetTime) << n;
    EXPECT_EQ(got.Reserved, want.Reserved) << n;
}

class RegisterTest : public admintest::AdminTest {
protected:
    ZasekiRecord readSeat(int n) { return records::ReadRecordOf<ZasekiRecord>(dir.win("Zaseki.tmp"), n); }
    std::string zasekiBytes() const { return testsupport::ReadNativeFile(dir.nativePath("Zaseki.tmp")); }

    void writeCsv(std::initializer_list<std::string_view> lines) {
        testsupport::WriteNativeFile(dir.nativePath("Zaseki.csv"), testsupport::CrLfLines(lines));
    }
    std::vector<std::string> csvLines() const { return testsupport::ReadNativeLines(dir.nativePath("Zaseki.csv")); }

    // The main window and the register over it, on the seats written before.
    frm2& openRegister() {
        main = openMain();
        reg = std::make_unique<frm2>(session);
        reg->Show();
        return *reg;
    }

    void exportCsv() {
        ui.answer("現在のデータをCSVファイルに変換します。", ui::vbYes);
        ui.answer("正常に書き込みました。", ui::vbOK);
        ui.click(reg->cmdEx);
    }
    void importCsv(std::string_view outcome) {
        ui.answer("CSVファイルからデータを読み込み、現在のデータに上書きします。", ui::vbYes);
        ui.answer(outcome, ui::vbOK);
        ui.click(reg->cmdIn);
    }

    std::unique_ptr<admin::Form1> main;
    std::unique_ptr<frm2> reg;
};

TEST_F(RegisterTest, OpensOnSeatOneFromTheSummaryAndTheRecord) {
    ZasekiRecord one = Person(3);   // a fixed label, size +0
    one.SeatNo = 1;
    one.Name.set("ABCDEFGHIJ");
    writeSeat(1, one);
    frm2& f = openRegister();
    EXPECT_EQ(f.txtID.Text(), "1");
    EXPECT_EQ(f.txtNAME.Text(), "ABCDE");   // the summary keeps five characters
    EXPECT_EQ(f.txtTEL.Text(), "20003");
    EXPECT_EQ(f.txtIGRP.Text(), "開 1");
    EXPECT_EQ(f.txtIPADD.Text(), "PC 3");
    EXPECT_EQ(f.txtBIKOU.Text(), "携帯 090-3, \"夜\"");
    EXPECT_EQ(f.cboBHoan.ListIndex(), 1);
    EXPECT_EQ(f.chkKotei.Value(), ui::vbChecked);
    EXPECT_TRUE(f.cmdFore.Enabled());
    EXPECT_EQ(f.ForeColour(), 3000);
    EXPECT_TRUE(f.cmdOk.Enabled());
}

TEST_F(RegisterTest, SeatNumberFieldEnablesSaveOnlyInRange) {
    writeSeat(2, Person(2));
    frm2& f = openRegister();   // 100 seats
    struct Case { std::string_view text; bool enabled; int shown; };
    for (const Case& c : std::initializer_list<Case>{
             {"0", false, 1}, {"abc", false, 1}, {"101", false, 1}, {"2.5", true, 2}, {"100", true, 100}}) {
        f.txtID.Text("1");
        f.txtID.Text(c.text);   // pasted: one change
        EXPECT_EQ(f.cmdOk.Enabled(), c.enabled) << c.text;
        EXPECT_EQ(f.cmdClr.Enabled(), c.enabled) << c.text;
        EXPECT_EQ(f.VScroll1.Value(), c.shown) << c.text;
    }
    f.txtID.Text("1");
    f.txtID.Text("2.5");   // halves go to the even neighbour
    EXPECT_EQ(f.txtNAME.Text(), "佐藤2");
    EXPECT_EQ(f.txtID.Text(), "2");
    ui.setText(f.txtID, "3");   // typed
    EXPECT_EQ(f.VScroll1.Value(), 3);
    EXPECT_TRUE(f.cmdOk.Enabled());
}

TEST_F(RegisterTest, SaveWritesThePageAndKeepsTheStatusFields) {
    ZasekiRecord before = Person(4);
    writeSeat(4, before);
    frm2& f = openRegister();
    ui.scroll(f.VScroll1, 4);
    ui.setText(f.txtNAME, "鈴木 一");
    ui.setText(f.txtTEL, "");
    ui.choose(f.cboBHoan, 1);
    ui.click(f.cmdOk);
    ZasekiRecord after = readSeat(4);
    EXPECT_EQ(after.Name.get(), "鈴木 一");
    EXPECT_EQ(after.Extension, 0);
    EXPECT_EQ(after.DutyExcluded, 1);
    EXPECT_EQ(after.PcName, before.PcName);
    ExpectStatusFields(after, before, 4);
    EXPECT_EQ(text::Left(session.Seats[3].Summary, 10), "鈴木 一 00000");
    EXPECT_EQ(main->Label1[3].Caption(), "4\r\n鈴木 一");
}

TEST_F(RegisterTest, ColourButtonsFollowFixedTextAndCancelShowsTheStoredPage) {
    ZasekiRecord one = Person(1);   // not a fixed label
    writeSeat(1, one);
    frm2& f = openRegister();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.chkBold, &f.cboSize, &f.cmdFore, &f.cmdBack})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    ui.click(f.chkKotei);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.chkBold, &f.cboSize, &f.cmdFore, &f.cmdBack})
        EXPECT_TRUE(c->Enabled()) << c->Name();

    // The chooser starts at the button's colour with the register as owner; a cancel keeps it.
    ui.answerColor(std::nullopt);
    ui.click(f.cmdBack);
    EXPECT_EQ(f.BackColour(), one.BackColour);
    ui.answerColor(0x123456);
    ui.click(f.cmdFore);
    ASSERT_EQ(ui.colorRequests().size(), 2u);
    EXPECT_EQ(ui.colorRequests()[1].initial, static_cast<ui::Color>(one.ForeColour));
    EXPECT_EQ(ui.colorRequests()[1].owner, &f);
    EXPECT_EQ(f.ForeColour(), 0x123456);
    EXPECT_EQ(f.cmdFore.BackColor(), 0x123456u);

    ui.setText(f.txtNAME, "別人");
    ui.click(f.cmdNg);   // 取消: the stored page again, nothing written
    EXPECT_EQ(f.txtNAME.Text(), "A,B");
    EXPECT_EQ(f.ForeColour(), one.ForeColour);
    EXPECT_EQ(f.chkKotei.Value(), ui::vbUnchecked);
    EXPECT_FALSE(f.cmdFore.Enabled());
    ExpectPersonFields(readSeat(1), one, 1);
}

TEST_F(RegisterTest, StoredFlagThatDoesNotFitLeavesItsControlUnsetUntilChosen) {
    ZasekiRecord one = Person(1);
    one.DutyExcluded = 1;
    one.FixedText = 1;
    one.SizeStep = 4;
    writeSeat(1, one);
    ZasekiRecord two = Person(2);
    two.DutyExcluded = 2;
    two.FixedText = 3;
    two.SizeStep = 6;
    writeSeat(2, two);
    frm2& f = openRegister();
    ui.scroll(f.VScroll1, 2);
    // Nothing of seat 1 is carried over into seat 2's page.
    EXPECT_EQ(f.cboBHoan.ListIndex(), -1);
    EXPECT_EQ(f.chkKotei.Value(), ui::vbGrayed);
    EXPECT_EQ(f.cboSize.ListIndex(), -1);
    EXPECT_FALSE(f.cmdOk.Enabled());
    EXPECT_TRUE(f.cmdClr.Enabled());
    ui.choose(f.cboBHoan, 0);
    ui.choose(f.cboSize, 1);
    EXPECT_FALSE(f.cmdOk.Enabled());
    ui.click(f.chkKotei);   // grayed -> checked
    EXPECT_TRUE(f.cmdOk.Enabled());
    ui.click(f.cmdOk);
    ZasekiRecord saved = readSeat(2);
    EXPECT_EQ(saved.DutyExcluded, 0);
    EXPECT_EQ(saved.FixedText, 1);
    EXPECT_EQ(saved.SizeStep, 2);
    ExpectStatusFields(saved, two, 2);
}

TEST_F(RegisterTest, FailedReadIsReportedAndSaveWaitsForValues) {
    writeSeat(1, Person(1));
    frm2& f = openRegister();
    std::filesystem::remove(dir.nativePath("Zaseki.tmp"));
    std::filesystem::create_directory(dir.nativePath("Zaseki.tmp"));   // cannot be read
    ui.answer("読み込みに失敗しました", ui::vbOK);
    ui.scroll(f.VScroll1, 2);
    EXPECT_EQ(ui.boxes().back().title, "エラー");
    EXPECT_EQ(f.cboBHoan.ListIndex(), -1);
    EXPECT_EQ(f.chkBold.Value(), ui::vbGrayed);
    EXPECT_FALSE(f.cmdOk.Enabled());
    ui.click(f.cmdClr);   // gives every control a value
    EXPECT_TRUE(f.cmdOk.Enabled());
    EXPECT_EQ(f.ForeColour(), admin::DefaultForeColour);
    EXPECT_EQ(f.BackColour(), admin::DefaultBackColour);
}

TEST_F(RegisterTest, CsvRoundTripRestoresPersonFieldsAndKeepsEveryStatus) {
    std::vector<ZasekiRecord> people(301);
    for (int n = 1; n <= 300; ++n) {
        people[n] = Person(n);
        writeSeat(n, people[n]);
    }
    openRegister();
    exportCsv();
    std::vector<std::string> lines = csvLines();
    ASSERT_EQ(lines.size(), 301u);
    EXPECT_EQ(lines[0], admin::ZasekiCsvHeader);
    EXPECT_EQ(lines[3], "3,山田 太郎,20003,PC 3,開 1,\"携帯 090-3, \"\"夜\"\"\",1,1,0,0,3000,-3");

    // Meanwhile the person data is wiped and the boards set new statuses on every seat.
    std::vector<ZasekiRecord> boards(301);
    for (int n = 1; n <= 300; ++n) {
        boards[n] = ZasekiRecord{};
        boards[n].SeatNo = static_cast<std::int16_t>(n);
        SetStatus(boards[n], n, 1);
        writeSeat(n, boards[n]);
    }
    importCsv("正常に読み込みました。");
    for (int n = 1; n <= 300; ++n) {
        ZasekiRecord got = readSeat(n);
        ExpectPersonFields(got, people[n], n);
        ExpectStatusFields(got, boards[n], n);
    }
    EXPECT_EQ(session.Seats[0].Summary.substr(0, 5), "A,B  ");
    EXPECT_EQ(reg->txtNAME.Text(), "A,B");   // the page is shown again
}

TEST_F(RegisterTest, ShortImportLineIsPaddedOnDiskAndFillsTheRest) {
    ZasekiRecord before = Person(5);
    writeSeat(5, before);
    openRegister();
    writeCsv({admin::ZasekiCsvHeader, "5,鈴木"});
    importCsv("正常に読み込みました。");
    ZasekiRecord got = readSeat(5);
    EXPECT_EQ(got.Name.get(), "鈴木");
    EXPECT_EQ(got.Extension, 0);
    EXPECT_EQ(got.PcName.get(), "");
    EXPECT_EQ(got.Group.get(), "");
    EXPECT_EQ(got.Remarks.get(), "");
    EXPECT_EQ(got.DutyExcluded + got.FixedText + got.Italic + got.SizeStep, 0);
    EXPECT_EQ(got.ForeColour, 4210752);
    EXPECT_EQ(got.BackColour, 16744576);
    ExpectStatusFields(got, before, 5);
    EXPECT_EQ(csvLines(), (std::vector<std::string>{std::string(admin::ZasekiCsvHeader), "5,鈴木,,,,,,,,,,"}));
}

TEST_F(RegisterTest, QuotedCommaImportsAsOneField) {
    openRegister();
    writeCsv({admin::ZasekiCsvHeader, "7,\"A,B\",\"1\""});
    importCsv("正常に読み込みました。");
    EXPECT_EQ(readSeat(7).Name.get(), "A,B");
    EXPECT_EQ(readSeat(7).Extension, 1);
    EXPECT_EQ(csvLines()[1], "7,\"A,B\",\"1\",,,,,,,,,");
}

TEST_F(RegisterTest, BadLineStopsTheImportBeforeAnyRecordIsWritten) {
    for (int n = 1; n <= 3; ++n) writeSeat(n, Person(n));
    openRegister();
    struct Case { std::string_view bad; };
    for (const Case& c : std::initializer_list<Case>{
             {"301,三百一,0,,,,0,0,0,0,0,0"},           // seat number above 300
             {"-1,負,0,,,,0,0,0,0,0,0"},                // negative seat number
             {"3,三郎,0,,,,256,0,0,0,0,0"},             // DutyExcluded does not fit a byte
             {"3,三郎,0,,,,0,0,0,-1,0,0"},              // nor does a negative size
             {"3,三郎,99999999999,,,,0,0,0,0,0,0"},     // extension beyond 32 bits
             {"3,三郎,0,,,,0,0,0,0,4294967296,0"},      // colour beyond 32 bits
             {"3,三,郎,0,,,,0,0,0,0,0,0"},              // a comma too many: 13 fields
             {"3,\"三郎,0,,,,0,0,0,0,0,0"},             // a quote never closed
             {"三郎"},                                  // no comma
         }) {
        std::string before = zasekiBytes();
        writeCsv({admin::ZasekiCsvHeader, "1,一郎,0,,,,0,0,0,0,0,0", "2,二郎,0,,,,0,0,0,0,0,0", c.bad,
                  "3,三郎,0,,,,0,0,0,0,0,0"});
        importCsv(" Zaseki.tmp の 4 行目辺りが異常です。");
        EXPECT_EQ(ui.boxes().back().prompt,
                  "異常終了しました。\r\n Zaseki.tmp の 4 行目辺りが異常です。\r\nカンマの数を確認して下さい。")
            << c.bad;
        EXPECT_EQ(ui.boxes().back().title, "エラー");
        EXPECT_EQ(zasekiBytes(), before) << c.bad;
    }
}

TEST_F(RegisterTest, MissingCsvNamesTheProgramFolder) {
    openRegister();
    importCsv(" Zaseki.csv がOPEN出来ません。");
    EXPECT_EQ(ui.boxes().back().prompt, "異常終了しました。\r\n Zaseki.csv がOPEN出来ません。\r\n Zaseki.csv を" +
                                            session.folder() + " に登録して下さい。");
}

TEST_F(RegisterTest, ReadOnlySeatFileAndCsvAreReported) {
    writeSeat(1, Person(1));
    openRegister();
    writeCsv({admin::ZasekiCsvHeader, "1,一郎"});
    os::SetReadOnly(dir.win("Zaseki.tmp"), true);
    importCsv(" Zaseki.tmp がOPEN出来ません。");
    EXPECT_EQ(ui.boxes().back().prompt, "異常終了しました。\r\n Zaseki.tmp がOPEN出来ません。");
    os::SetReadOnly(dir.win("Zaseki.tmp"), false);

    os::SetReadOnly(dir.win("Zaseki.csv"), true);
    ui.answer("現在のデータをCSVファイルに変換します。", ui::vbYes);
    ui.answer(" Zaseki.tmp か Zaseki.csv が異常です。", ui::vbOK);
    ui.click(reg->cmdEx);
    EXPECT_EQ(ui.boxes().back().title, "エラー");
    EXPECT_EQ(csvLines()[1], "1,一郎,,,,,,,,,,");   // as the normalising pass left it
}

// Reading never creates the seat file: the register opens on blank seats without one, and the
// export then fails and leaves Zaseki.csv as it was (no CSV of 300 blank lines).
TEST_F(RegisterTest, WithoutASeatFileTheRegisterCreatesNothingAndTheExportFails) {
    testsupport::WriteNativeFile(dir.nativePath("Zaseki.csv"), "old");
    frm2& f = openRegister();
    EXPECT_FALSE(std::filesystem::exists(dir.nativePath("Zaseki.tmp")));
    EXPECT_EQ(f.txtNAME.Text(), "");
    EXPECT_TRUE(f.cmdOk.Enabled());
    ui.answer("現在のデータをCSVファイルに変換します。", ui::vbYes);
    ui.answer("異常終了しました。\r\n Zaseki.tmp か Zaseki.csv が異常です。", ui::vbOK);
    ui.click(f.cmdEx);
    EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Zaseki.csv")), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.nativePath("Zaseki.tmp")));
}

// Zaseki.tmp is closed at the end of the import, and a close that fails (a share that reports a
// failed write only then) is reported as a file that could not be written; the program goes on.
TEST_F(RegisterTest, FailedCloseAtTheEndOfAnImportIsAWriteFailure) {
    writeSeat(1, Person(1));
    frm2& f = openRegister();
    writeCsv({admin::ZasekiCsvHeader, "1,一郎,0,,,,0,0,0,0,0,0"});
    {
        testsupport::IoFault share(testsupport::Io::Close, testsupport::AfterCalls{0}, EIO);
        importCsv("ファイルの書き込みに失敗しました\r\n" + dir.win("Zaseki.tmp"));
    }
    EXPECT_EQ(ui.boxes().back().title, "書き込みエラー");
    EXPECT_FALSE(ui.ended());
    EXPECT_TRUE(f.Visible());
}

// A read or write that fails once the files are open is reported with the message of a file that
// could not be written, naming that file, not as a comma-count error or "がOPEN出来ません"; both
// files stay as they were.
TEST_F(RegisterTest, IoFailuresOfAnImportNameTheFile) {
    writeSeat(1, Person(1));
    openRegister();
    const std::vector<std::string_view> complete = {admin::ZasekiCsvHeader, "1,一郎,0,,,,0,0,0,0,0,0"};
    struct Case {
        const char* what;
        std::vector<std::string_view> csv;
        testsupport::Io op;
        std::int64_t after;   // the operations of the kind that go through first
        const char* file;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a record write", complete, testsupport::Io::Write, 0, "Zaseki.tmp"},
             {"the rewrite of the padded CSV", {admin::ZasekiCsvHeader, "1,一郎"}, testsupport::Io::Write, 0, "Zaseki.csv"},
             {"the normalising pass's read of the CSV", complete, testsupport::Io::Read, 0, "Zaseki.csv"},
             // The normalising pass reads the small file in two reads (its bytes, then the end).
             {"the second reading of the CSV", complete, testsupport::Io::Read, 2, "Zaseki.csv"},
         }) {
        const std::string bytes = testsupport::CrLfLines(c.csv);
        testsupport::WriteNativeFile(dir.nativePath("Zaseki.csv"), bytes);
        const std::string seats = zasekiBytes();
        {
            testsupport::IoFault fault(c.op, testsupport::AfterCalls{c.after}, EIO);
            importCsv("ファイルの書き込みに失敗しました\r\n" + dir.win(c.file));
            // The operation that failed was the last of its kind: the import stopped there.
            EXPECT_EQ(fault.calls(), c.after + 1) << c.what;
            EXPECT_EQ(fault.failures(), 1) << c.what;
        }
        EXPECT_EQ(ui.boxes().back().title, "書き込みエラー") << c.what;
        EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Zaseki.csv")), bytes) << c.what;
        EXPECT_EQ(zasekiBytes(), seats) << c.what;
    }
}

// The normalising pass rewrites Zaseki.csv only when a line needed padding: a complete file that is
// read-only, with lines ended by LF alone (a rewrite would end them by CR LF), imports and stays
// byte for byte as it was.
TEST_F(RegisterTest, CompleteCsvIsNotRewritten) {
    openRegister();
    const std::string bytes = text::Cp932Encode(admin::ZasekiCsvHeader) + "\n" +
                              text::Cp932Encode("1,一郎,0,,,,0,0,0,0,0,0") + "\n" +
                              text::Cp932Encode("2,\"A,B\",0,,,,0,0,0,0,,") + "\n";
    testsupport::WriteNativeFile(dir.nativePath("Zaseki.csv"), bytes);
    os::SetReadOnly(dir.win("Zaseki.csv"), true);
    importCsv("正常に読み込みました。");
    EXPECT_EQ(readSeat(1).Name.get(), "一郎");
    EXPECT_EQ(readSeat(2).Name.get(), "A,B");
    EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Zaseki.csv")), bytes);
    EXPECT_TRUE(os::IsReadOnly(dir.win("Zaseki.csv")));
}

// The normalising pass works on the file's bytes: a file whose lines are all complete is left as
// it is, and a short line gets its commas and nothing else changes (bytes that text would write
// back otherwise stay as they were).
TEST_F(RegisterTest, NormalisingPassKeepsEveryByteOfTheFile) {
    const std::string twoCodes = "\xED\x40";   // a character Shift-JIS holds under two codes
    ASSERT_NE(text::Cp932Encode(text::Cp932Decode(twoCodes)), twoCodes);
    openRegister();
    const std::string header = text::Cp932Encode(admin::ZasekiCsvHeader) + "\r\n";
    const std::string full = "1," + twoCodes + ",0,,,,0,0,0,0,0,0\r\n";
    testsupport::WriteNativeFile(dir.nativePath("Zaseki.csv"), header + full);
    importCsv("正常に読み込みました。");
    EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Zaseki.csv")), header + full);

    testsupport::WriteNativeFile(dir.nativePath("Zaseki.csv"), header + full + "2," + twoCodes + "\n");
    importCsv("正常に読み込みました。");
    EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Zaseki.csv")), header + full + "2," + twoCodes + ",,,,,,,,,,\r\n");
    EXPECT_EQ(readSeat(2).Name.get(), text::Cp932Decode(twoCodes));
}

// A line that is not Shift-JIS text (here a file saved as UTF-8) is refused with the reading
// stage's message naming its line; nothing is written.
TEST_F(RegisterTest, LineThatIsNotShiftJisIsRefusedWithItsLine) {
    writeSeat(1, Person(1));
    openRegister();
    const std::string utf8 = "1,中村,0,,,,0,0,0,0,0,0";
    ASSERT_NE(text::Cp932Decode(utf8).find("\uFFFD"), std::string::npos);
    testsupport::WriteNativeFile(dir.nativePath("Zaseki.csv"),
                                 text::Cp932Encode(admin::ZasekiCsvHeader) + "\r\n" + utf8 + "\r\n");
    const std::string seats = zasekiBytes();
    importCsv(" Zaseki.tmp の 2 行目辺りが異常です。");
    EXPECT_EQ(ui.boxes().back().title, "エラー");
    EXPECT_EQ(zasekiBytes(), seats);
}

TEST_F(RegisterTest, NoAtTheQuestionsChangesNothing) {
    openRegister();
    ui.answer("現在のデータをCSVファイルに変換します。", ui::vbNo);
    ui.click(reg->cmdEx);
    EXPECT_FALSE(std::filesystem::exists(dir.nativePath("Zaseki.csv")));
    EXPECT_EQ(ui.boxes().back().style, ui::vbYesNo | ui::vbDefaultButton2);
    writeCsv({admin::ZasekiCsvHeader, "5,鈴木"});
    ui.answer("CSVファイルからデータを読み込み", ui::vbNo);
    ui.click(reg->cmdIn);
    EXPECT_EQ(csvLines()[1], "5,鈴木");
}

}  // namespace
