// Creating the data store: the initialise-all rebuild, the creators of single files, and how
// failures are reported (by the report they return, shown with ShowStoreReport).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "shared/records/create.h"
#include "shared/records/messages.h"
#include "store_fixture.h"
#include "tests/support/faults.h"

using namespace records;
using recordstest::StoreTest;

namespace {

// The clock value handed to the fixture's TestClock; create steps stamp it into update-date
// fields, which the checks below compare to it exactly.
constexpr double kNow = 45383.5;   // 2024-04-01 12:00

}  // namespace

// Adds a fixed clock to the store fixture, so each InitialiseAllData call in these tests stamps
// the same moment.
class CreateStoreTest : public StoreTest {
protected:
    testsupport::TestClock clock{kNow};
};

// Runs initialise-all in the fixture's empty folder, then checks the report, each created file's
// size, the marker files and sample blank records, mostly at the first and last record numbers.
TEST_F(CreateStoreTest, FreshStoreFromAnEmptyFolder) {
    testsupport::ScriptedBoxes boxes;
    // Scripts the OK answer for the success prompt that ShowStoreReport is expected to raise.
    boxes.answer("全てクリアしました", core::vbOK);
    const StoreReport report = InitialiseAllData(store, clock);
    // Nothing is shown yet: the caller reloads its layout before the message.
    EXPECT_TRUE(boxes.shown().empty());
    // A report with no failures shows exactly one information box, and ShowStoreReport returns
    // true.
    EXPECT_TRUE(ShowStoreReport(report));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "完了");
    EXPECT_EQ(boxes.shown()[0].icon(), core::vbInformation);

    struct Size {
        const char* name;
        std::uintmax_t bytes;
    };
    // Each size is the record length times the record count. Calen.tmp is 12 records of 303 bytes
    // (3636), Kanri.tmp is 100 of 102 (10200), Nendata.tmp is 300 of 1288 (386400), each rota file
    // is two of 576 (1152), and Kinmu.tmp is 40 patterns of 630 (25200).
    for (const Size& s : std::initializer_list<Size>{
             {"Alldata.tmp", 11041},   {"Zaseki.tmp", 42000},   {"Tuki.tmp", 832500},   {"Nendata.tmp", 386400},
             {"Timki.tmp", 1139352},   {"Timgu.tmp", 1139352},  {"Grpki.tmp", 27600},   {"Grpgu.tmp", 27600},
             {"Kinmu.tmp", 25200},     {"Touban.tmp", 1152},    {"Touban2.tmp", 1152},  {"Touban3.tmp", 1152},
             {"Touban4.tmp", 1152},    {"Touban5.tmp", 1152},   {"Touban6.tmp", 1152},  {"Kanri.tmp", 10200},
             {"Calen.tmp", 3636},
         })
        EXPECT_EQ(data.size(s.name), s.bytes) << s.name;
    // Besides the record files, the run leaves a ReadMe.tmp in each of three folders and writes
    // the meeting-room names file.
    for (const char* marker : {"MEMO/ReadMe.tmp", "Schedule/ReadMe.tmp", "Schedule/ごみ箱/ReadMe.tmp", "会議室名称.ini"})
        EXPECT_TRUE(data.exists(marker)) << marker;

    // The blank records as written.
    for (int n : {1, 300}) EXPECT_EQ(server.read<ZasekiRecord>(n), BlankZasekiRecord(n));
    // A middle seat record carries its own seat number and a name of ten half-width blanks.
    ZasekiRecord z = server.read<ZasekiRecord>(7);
    EXPECT_EQ(z.SeatNo, 7);
    EXPECT_EQ(z.Name.raw(), std::string(10, ' '));
    EXPECT_EQ(z.ForeColour, 0);   // step 10030's colours are overwritten by the blank records
    // The monthly record mixes fills: BaseTime[1] is blanks while BaseTime[2] stays NUL bytes, so
    // both have to be checked raw.
    TukiRecord t = server.read<TukiRecord>(300);
    EXPECT_EQ(t.BaseTime[1].raw(), "     ");
    EXPECT_EQ(t.BaseTime[2].raw(), std::string(5, '\0'));
    EXPECT_EQ(t.EvenArea.ActualText[31].raw(), std::string(15, ' '));
    // Month entry 12 of the yearly record carries the clock value as its update date, not a blank
    // date.
    NendataRecord nd = server.read<NendataRecord>(300);
    EXPECT_EQ(nd.MonthEntry[12].UpdateDate, kNow);
    EXPECT_EQ(nd.MonthEntry[1].Name.raw(), std::string(10, ' '));
    EXPECT_EQ(server.read<GrpRecord>("Grpki.tmp", 1).UpdateDate, kNow);
    EXPECT_EQ(server.read<TimRecord>("Timgu.tmp", 348), BlankTimRecord());
    // Patterns 1 and 2 get calendar and memo keys. Every other pattern up to 40 has empty keys,
    // and all have a zero segment end at index 100.
    for (int n = 1; n <= 40; ++n) {
        KinmuRecord k = server.read<KinmuRecord>(n);
        EXPECT_EQ(k.ReservedKey.raw(), "    ");
        EXPECT_EQ(k.CalenKey.get(), n == 1 ? "平日" : n == 2 ? "休日" : "") << n;   // 21 and 22 carry no keys
        EXPECT_EQ(k.MemoKey.get(), n == 1 ? "振出" : n == 2 ? "振休" : "") << n;
        EXPECT_EQ(k.SegEnd[100], 0);
    }
    // Every set-date slot from 0 to 31 of a rota record holds the same nonzero serial.
    ToubanRecord tb = server.read<ToubanRecord>("Touban6.tmp", 2);
    EXPECT_EQ(tb.DutySetDate[0], 36526.0);
    EXPECT_EQ(tb.DutySetDate[31], 36526.0);
    EXPECT_EQ(tb.DutyName[31].raw(), std::string(10, ' '));
    // Record 100 is the last record the loan file is made with (10200 bytes of 102-byte records).
    KanriRecord kr = server.read<KanriRecord>(100);
    EXPECT_EQ(kr.Borrower.raw(), "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40");
    EXPECT_EQ(kr.Borrower.get(), "　　　　　");   // not empty to a reader that trims half-width blanks
    EXPECT_EQ(kr.Reserved.raw(), std::string(20, ' '));
    // Record 12 is the last calendar record; its time and day-mark fields are five half-width
    // blanks.
    CalenRecord cr = server.read<CalenRecord>(12);
    EXPECT_EQ(cr.BaseTime[2].raw(), "     ");
    EXPECT_EQ(cr.DayMark[31].raw(), "     ");
}

// Checks each initial value of the settings record after a full initialise-all, reading record 1
// back from the file.
TEST_F(CreateStoreTest, FreshSettingsRecordHoldsTheInitialValues) {
    server.setup.put("勤務表.exe", "x");
    testsupport::ScriptedBoxes boxes;
    boxes.answer("全てクリアしました", core::vbOK);
    ASSERT_TRUE(ShowStoreReport(InitialiseAllData(store, clock)));
    const AlldataRecord r = server.read<AlldataRecord>(1);
    // The record written to Alldata.tmp equals store.record, so the store holds what was saved.
    EXPECT_EQ(r, store.record);

    EXPECT_EQ(r.SeatCount, 100);
    EXPECT_EQ(r.ChartHeight, 5000);
    EXPECT_EQ(r.ChartWidth, 15000);
    struct Seat {
        int index, top, left;
    };
    // Only corner seats are checked. Indices 0 to 4 share left 3960 and run from top 600 to 3480.
    // Index 5 starts the next column back at top 600, and index 299 is the last placed seat.
    for (const Seat& s : std::initializer_list<Seat>{
             {0, 600, 3960}, {4, 3480, 3960}, {5, 600, 4320}, {10, 600, 4920}, {299, 3480, 32160}}) {
        EXPECT_EQ(r.SeatTop[s.index], s.top) << s.index;
        EXPECT_EQ(r.SeatLeft[s.index], s.left) << s.index;
        EXPECT_EQ(r.SeatHeight[s.index], 735);
        EXPECT_EQ(r.SeatWidth[s.index], 375);
    }
    EXPECT_EQ(r.SeatTop[300], 0);   // not touched
    EXPECT_EQ(r.AdminName.raw(), std::string(15, ' '));
    EXPECT_EQ(r.ShowVScroll, 1);
    EXPECT_EQ(r.ShowHScroll, 1);
    EXPECT_EQ(r.GroupName[47].get(), "HOKA");
    EXPECT_EQ(r.GroupName[48].raw(), std::string(10, ' '));

    // The flag tables list the 21 OptionFlag and 12 FeatureFlag values in index order; values are
    // 0, 1 or -1.
    const std::int16_t option[21] = {1, -1, -1, -1, -1, 1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 0, -1};
    for (int i = 0; i < 21; ++i) EXPECT_EQ(r.OptionFlag[i], option[i]) << "OptionFlag " << i;
    const std::int16_t feature[12] = {0, 0, 1, 1, 0, 0, 0, 0, 0, -1, -1, 60};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(r.FeatureFlag[i], feature[i]) << "FeatureFlag " << i;

    // The status table of a fresh store, by status index.
    const char* names[11] = {"在席", "帰宅", "休暇", "会議", "工場", "出張", "", "", "", "その他", ""};
    // Indices 6, 7, 8 and 10 have no name yet still get a colour; past index 10 every colour is 0.
    const std::int32_t colours[11] = {0x00FFFF, 0xC0C0C0, 0x0000FF, 0xFF00FF, 0x00FF00, 0xFFFF00,
                                      0x808040, 0xFF8080, 0x408080, 0x0080FF, 0xFFFFFF};
    const std::int16_t reset[11] = {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    const std::int16_t askHome[11] = {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    const std::int16_t setButton[11] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Status slots run from 0 to 20, and only 0 to 10 have table values. SetButton is the one
    // column that defaults to 1 past index 10, where the others default to 0.
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(r.StatusName[i].get(), i < 11 ? names[i] : "") << i;
        EXPECT_EQ(r.StatusColour[i], i < 11 ? colours[i] : 0) << i;
        EXPECT_EQ(r.StatusResetDaily[i], i < 11 ? reset[i] : 0) << i;
        EXPECT_EQ(r.StatusAskGoHome[i], i < 11 ? askHome[i] : 0) << i;
        EXPECT_EQ(r.StatusSetButton[i], i < 11 ? setButton[i] : 1) << i;
        EXPECT_EQ(r.StatusForceTime[i], 0) << i;
        EXPECT_EQ(r.StatusForcePeriod[i], 0) << i;
    }
    EXPECT_EQ(r.DutyTitle1.get(), "本日のWarvel");
    // The field is 20 bytes. The title encodes to 12 bytes (three double-byte characters and six
    // letters), so 8 half-width blanks pad it, matching the 20 blanks of DutyTitle6.
    EXPECT_EQ(r.DutyTitle1.raw(), text::Cp932Encode("本日のWarvel") + std::string(8, ' '));
    EXPECT_EQ(r.DutyFreeInput1, 0);
    EXPECT_EQ(r.DutyFreeInput2, 1);
    EXPECT_EQ(r.DutyFreeInput3, 0);
    EXPECT_EQ(StoredVersion(r), 12200);
    EXPECT_EQ(r.VersionMajor, 12);
    EXPECT_EQ(r.RosterStartDay, 0);
    EXPECT_EQ(r.NoticeSide, 0);
    EXPECT_EQ(r.NoticeHeight, 2235);
    EXPECT_EQ(r.NoticeWidth, 2235);
    // RosterType has 301 slots, 0 through 300, each set to 1.
    for (int s = 0; s <= 300; ++s) EXPECT_EQ(r.RosterType[s], 1);
    // The loan register name is padded with wide blanks, which get() does not trim, so its text is
    // not empty.
    EXPECT_EQ(r.LoanRegisterName.get(), "　　　　　　　　　　");
    EXPECT_EQ(r.AdminPassword.raw(), std::string(10, ' '));
    EXPECT_EQ(r.ScheduleStart.get(), "08:15");
    EXPECT_EQ(r.ScheduleEnd.get(), "17:00");
    EXPECT_EQ(r.ServerTimeout, 10);
    EXPECT_EQ(r.DutyTitle6.raw(), std::string(20, ' '));
    EXPECT_EQ(r.IpmsgPort, 0);
    // ServerPath entries are 100-byte fields; entry 10 is checked blank.
    EXPECT_EQ(r.ServerPath[10].raw(), std::string(100, ' '));
}

// Pre-fills five files with longer content, then runs initialise-all. The yearly, loan and
// calendar files keep the bytes beyond their created records, while a rota file and the pattern
// file are cut to their exact size.
TEST_F(CreateStoreTest, LongerFilesKeepTheirExtraRecordsAndRotasAndPatternsAreMadeAfresh) {
    // Group records of the yearly data, and loan and calendar records beyond the created ones.
    auto extra = [](char c, std::size_t n) { return std::string(n, c); };
    // 300 records of filler followed by 5 records of 'G': only the first 300 records are
    // rewritten, so the 5 after them must survive byte for byte.
    data.put("Nendata.tmp", extra('\x11', 1288 * 300) + extra('G', 1288 * 5));
    data.put("Kanri.tmp", extra('k', 102 * 105));
    data.put("Calen.tmp", extra('c', 303 * 14));
    data.put("Touban2.tmp", extra('t', 576 * 3));
    // Writes 41 copies of pattern 1, one more than the 40 created. The file must shrink back to
    // 25200 bytes, and record 21 must lose the keys the copies carried.
    KinmuRecord old = BlankKinmuRecord(1);
    std::string kinmu;
    for (int n = 1; n <= 41; ++n) kinmu += old.encode();
    data.put("Kinmu.tmp", kinmu);

    testsupport::ScriptedBoxes boxes;
    boxes.answer("全てクリアしました", core::vbOK);
    ASSERT_TRUE(ShowStoreReport(InitialiseAllData(store, clock)));

    EXPECT_EQ(data.size("Nendata.tmp"), 1288u * 305);
    EXPECT_EQ(data.bytes("Nendata.tmp").substr(1288 * 300), extra('G', 1288 * 5));
    EXPECT_EQ(server.read<NendataRecord>(1), BlankNendataRecord(kNow));
    EXPECT_EQ(data.size("Kanri.tmp"), 102u * 105);
    EXPECT_EQ(data.bytes("Kanri.tmp").substr(102 * 100), extra('k', 102 * 5));
    EXPECT_EQ(data.size("Calen.tmp"), 303u * 14);
    EXPECT_EQ(data.bytes("Calen.tmp").substr(303 * 12), extra('c', 303 * 2));
    // The three-record rota is replaced by exactly two blank records.
    EXPECT_EQ(data.bytes("Touban2.tmp"), BlankToubanRecord().encode() + BlankToubanRecord().encode());
    EXPECT_EQ(data.size("Kinmu.tmp"), 25200u);
    EXPECT_EQ(server.read<KinmuRecord>(21), BlankKinmuRecord(21));
    EXPECT_EQ(server.read<KinmuRecord>(21).CalenKey.get(), "");
}

// A read-only loan file fails on its own: the report names its path under the write-error title,
// the file keeps its bytes, and the other files are still created.
TEST_F(CreateStoreTest, ReadOnlyLoanFileIsReportedTheOthersAreMadeAndNoSuccessIsShown) {
    data.put("Kanri.tmp", "old");
    os::SetReadOnly(data.win("Kanri.tmp"), true);
    testsupport::ScriptedBoxes boxes;
    // A failure prompt is the failure text, a blank line, then the file's full path.
    boxes.answer("クリアに失敗しました\r\n\r\n" + data.win("Kanri.tmp"), core::vbOK);
    EXPECT_FALSE(ShowStoreReport(InitialiseAllData(store, clock)));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "書き込みエラー");
    EXPECT_EQ(boxes.shown()[0].icon(), core::vbCritical);
    EXPECT_EQ(data.bytes("Kanri.tmp"), "old");
    EXPECT_EQ(data.size("Calen.tmp"), 3636u);
    EXPECT_EQ(data.size("Zaseki.tmp"), 42000u);
}

// Two read-only files, one rota and one time file, each get their own failure box.
TEST_F(CreateStoreTest, EveryFailedFileIsReportedWithItsPath) {
    // A rota file that cannot be deleted would keep its old content: it counts as failed.
    data.put("Touban3.tmp", "old");
    os::SetReadOnly(data.win("Touban3.tmp"), true);
    data.put("Timgu.tmp", "old");
    os::SetReadOnly(data.win("Timgu.tmp"), true);
    testsupport::ScriptedBoxes boxes;
    boxes.answer(data.win("Timgu.tmp"), core::vbOK);
    boxes.answer(data.win("Touban3.tmp"), core::vbOK);
    EXPECT_FALSE(ShowStoreReport(InitialiseAllData(store, clock)));
    // rfind with position 0 tests that every shown prompt starts with the failure text.
    for (const auto& box : boxes.shown()) EXPECT_EQ(box.prompt.rfind("クリアに失敗しました\r\n\r\n", 0), 0u);
    EXPECT_EQ(data.bytes("Touban3.tmp"), "old");
    // The other rota and time files, and the pattern file, are still made to full size.
    EXPECT_EQ(data.size("Touban4.tmp"), 1152u);
    EXPECT_EQ(data.size("Timki.tmp"), 1139352u);
    EXPECT_EQ(data.size("Kinmu.tmp"), 25200u);
}

// Each case makes one file read-only. It checks the exact boxes in order, that no completion title
// appears, that the file is untouched, and whether the store ends marked as a failed load.
TEST_F(CreateStoreTest, FailureOfTheSettingsRecordStepIsReportedAndNoSuccessIsShown) {
    struct Case {
        const char* readOnly;
        std::vector<std::string> boxes;   // the messages, in order
        bool loadFailedAfter;
    };
    const Case cases[] = {
        // The save at the end of the chain fails: its own message.
        {"Alldata.tmp", {"保存に失敗しました"}, false},
        // The seat rewrite of step 10030 fails: the chain stops as a failed load, and the seat file
        // is reported again when it is cleared.
        {"Zaseki.tmp", {"読み込みに失敗しました", "クリアに失敗しました\r\n\r\n" + data.win("Zaseki.tmp")}, true},
        // The meeting-room names of step 12030 cannot be written: its own message, the chain goes on.
        {"会議室名称.ini", {"ファイルの書き込みに失敗しました\r\n" + data.win("会議室名称.ini")}, false},
    };
    for (const Case& c : cases) {
        // The file is given the content "old" before it is made read-only, so unchanged bytes
        // prove nothing was written.
        data.put(c.readOnly, "old");
        os::SetReadOnly(data.win(c.readOnly), true);
        {
            testsupport::ScriptedBoxes boxes;
            for (const std::string& text : c.boxes) boxes.answer(text, core::vbOK);
            EXPECT_FALSE(ShowStoreReport(InitialiseAllData(store, clock))) << c.readOnly;
            // The box count must match the case exactly, which rules out an extra success box or a
            // repeated failure.
            ASSERT_EQ(boxes.shown().size(), c.boxes.size()) << c.readOnly;
            for (const auto& box : boxes.shown()) EXPECT_NE(box.title, "完了") << c.readOnly;
        }
        EXPECT_EQ(data.bytes(c.readOnly), "old");
        EXPECT_EQ(store.loadFailed, c.loadFailedAfter) << c.readOnly;
        EXPECT_EQ(data.size("Calen.tmp"), 3636u) << c.readOnly;   // the other files are still made
        // Undoes the case: the file is made writable and removed, and Calen.tmp is removed too, so
        // the next case's Calen size check proves a fresh file was made.
        os::SetReadOnly(data.win(c.readOnly), false);
        std::filesystem::remove(data.nativePath(c.readOnly));
        std::filesystem::remove(data.nativePath("Calen.tmp"));
    }
}

// A failed load blocks the settings save. A successful initialise-all clears the flag, and
// AlldataSave then succeeds.
TEST_F(CreateStoreTest, SucceedingInitialiseAllEndsTheRefusalOfAFailedLoad) {
    store.loadFailed = true;
    testsupport::ScriptedBoxes boxes;
    boxes.answer("全てクリアしました", core::vbOK);
    EXPECT_TRUE(ShowStoreReport(InitialiseAllData(store, clock)));
    EXPECT_FALSE(store.loadFailed);
    EXPECT_TRUE(ShowStoreReport(AlldataSave(store)));
}

// The pattern and rota creators write only when the file is missing; an existing file keeps its
// bytes and still counts as success.
TEST_F(CreateStoreTest, CreatorsLeaveExistingFilesAlone) {
    data.put("Kinmu.tmp", "mine");
    data.put("Touban.tmp", "rota");
    EXPECT_TRUE(ShowStoreReport(KinmuFileMake(store.folder)));
    // The rota path is passed with blanks around it.
    EXPECT_TRUE(ShowStoreReport(ToubanFileMake("  " + data.win("Touban.tmp") + " ")));
    EXPECT_EQ(data.bytes("Kinmu.tmp"), "mine");
    EXPECT_EQ(data.bytes("Touban.tmp"), "rota");

    EXPECT_TRUE(ShowStoreReport(ToubanFileMake(" " + data.win("Touban5.tmp"))));   // the path is trimmed
    // A new rota file is exactly two blank records.
    EXPECT_EQ(data.bytes("Touban5.tmp"), BlankToubanRecord().encode() + BlankToubanRecord().encode());
}

// In a folder that does not exist, each creator returns a failed report naming its file's full
// path instead of throwing.
TEST_F(CreateStoreTest, CreatorFailuresAreReportedNotThrown) {
    const std::string missing = store.folder + "\\missing";
    testsupport::ScriptedBoxes boxes;
    boxes.answer("クリアに失敗しました\r\n\r\n" + missing + "\\Kinmu.tmp", core::vbOK);
    boxes.answer("クリアに失敗しました\r\n\r\n" + missing + "\\Touban.tmp", core::vbOK);
    boxes.answer("クリアに失敗しました\r\n\r\n" + missing + "\\Calen.tmp", core::vbOK);
    EXPECT_FALSE(ShowStoreReport(KinmuFileMake(missing)));
    EXPECT_FALSE(ShowStoreReport(ToubanFileMake(missing + "\\Touban.tmp")));
    EXPECT_FALSE(ShowStoreReport(CalenFileClear(missing)));
}

// Every creator closes its file, and a close that fails (a share that reports a failed write only
// then) is reported as a file that could not be written.
TEST_F(CreateStoreTest, CreatorsReportAFailedClose) {
    // Pairs each file name with the call that makes it, so one loop covers the four creators.
    struct Case {
        const char* file;
        std::function<StoreReport()> make;
    };
    const Case cases[] = {
        {"Kinmu.tmp", [&] { return KinmuFileMake(store.folder); }},
        {"Touban2.tmp", [&] { return ToubanFileMake(data.win("Touban2.tmp")); }},
        {"Kanri.tmp", [&] { return KanriFileClear(store.folder); }},
        {"Calen.tmp", [&] { return CalenFileClear(store.folder); }},
    };
    for (const Case& c : cases) {
        testsupport::ScriptedBoxes boxes;
        boxes.answer("クリアに失敗しました\r\n\r\n" + data.win(c.file), core::vbOK);
        // While this guard lives, every close fails with EIO, from the first call on.
        testsupport::IoFault share(testsupport::Io::Close, testsupport::AfterCalls{0}, EIO);
        // Each creator must return a failed report that names its own file.
        EXPECT_FALSE(ShowStoreReport(c.make())) << c.file;
    }
}

// On a share that fails every close, initialise-all reports every file it writes and never says
// "全てクリアしました": the seat rewrite of the chain fails the load (so the record is not saved),
// then each record file is reported.
TEST_F(CreateStoreTest, InitialiseAllOnAShareThatFailsEveryCloseReportsEveryFile) {
    // The first box is the failed-load message from the seat rewrite; after it comes one failure
    // box per record file.
    testsupport::ScriptedBoxes boxes;
    boxes.answer("読み込みに失敗しました", core::vbOK);
    std::vector<std::string> files = {"Zaseki.tmp", "Tuki.tmp", "Nendata.tmp", "Timgu.tmp", "Timki.tmp",
                                      "Grpgu.tmp", "Grpki.tmp"};
    // Adds every rota file, as the library lists them.
    for (std::string_view rota : ToubanFiles) files.emplace_back(rota);
    for (const char* f : {"Kinmu.tmp", "Kanri.tmp", "Calen.tmp"}) files.emplace_back(f);
    for (const std::string& f : files) boxes.answer("クリアに失敗しました\r\n\r\n" + data.win(f), core::vbOK);
    {
        // Closes fail only during the run; the block ends before the files are checked.
        testsupport::IoFault share(testsupport::Io::Close, testsupport::AfterCalls{0}, EIO);
        EXPECT_FALSE(ShowStoreReport(InitialiseAllData(store, clock)));
    }
    // One box per file, plus the failed-load box.
    EXPECT_EQ(boxes.shown().size(), files.size() + 1);
    EXPECT_TRUE(store.loadFailed);
    // The settings file is never created, because the save is skipped after the failed load.
    EXPECT_FALSE(data.exists("Alldata.tmp"));
}

// The creators write only where nothing has the file's name: when the look at the path fails (a
// share that went stale for a moment), the file may be there with its records, so nothing is
// written and the failure is reported.
TEST_F(CreateStoreTest, CreatorsWriteNothingWhenTheLookFails) {
    // Existing content that a creator would overwrite if it mistook the file for missing.
    data.put("Kinmu.tmp", "patterns");
    data.put("Touban.tmp", "rota");
    struct Case {
        const char* file;
        std::function<StoreReport()> make;
    };
    const Case cases[] = {
        {"Kinmu.tmp", [&] { return KinmuFileMake(store.folder); }},
        {"Touban.tmp", [&] { return ToubanFileMake(data.win("Touban.tmp")); }},
    };
    for (const Case& c : cases) {
        testsupport::ScriptedBoxes boxes;
        boxes.answer("クリアに失敗しました\r\n\r\n" + data.win(c.file), core::vbOK);
        // Only the first existence check fails, with ESTALE; the creator must not take that as a
        // missing file.
        testsupport::IoFault stale(testsupport::Io::Check, testsupport::ForCalls{1}, ESTALE);
        EXPECT_FALSE(ShowStoreReport(c.make())) << c.file;
    }
    EXPECT_EQ(data.bytes("Kinmu.tmp"), "patterns");
    EXPECT_EQ(data.bytes("Touban.tmp"), "rota");
}

// Each error number picks its own title. The prompt shows the number in parentheses, and the path
// passed in does not appear.
TEST(SharedMessages, FailedWriteTitleByErrorNumber) {
    struct Case {
        int number;
        std::string description, title;
    };
    for (const Case& c : std::initializer_list<Case>{
             {70, "書き込みできません。", "オープンエラー"},
             {75, "パス名が無効です。", "書き込みロック中"},
             {61, "ディスクの空き容量が不足しています。", "ディスクの空き容量が不足しています。"},
         }) {
        testsupport::ScriptedBoxes boxes;
        boxes.answer("書き込み失敗しました", core::vbOK);
        // The request is built from an IoError and shown through MsgBox, so the scripted boxes
        // capture it.
        core::MsgBox(WriteFailureRequest(os::IoError(c.number, "Z:\\x\\Zaseki.tmp")));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, c.title);
        EXPECT_EQ(boxes.shown()[0].prompt,
                  "書き込み失敗しました。（" + std::to_string(c.number) + "）\r\nしばらくしてから再実行して下さい。");
        EXPECT_EQ(boxes.shown()[0].icon(), core::vbCritical);
        EXPECT_EQ(boxes.shown()[0].buttons(), core::vbOKOnly);
    }
}
