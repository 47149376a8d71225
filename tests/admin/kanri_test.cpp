// The loan window: the list of a missing file, the rows, the date check, borrowing and returning
// through the shared handlers, and the administrator's 保存 of an item and of the register's name.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "admin/Form1.h"
#include "admin/settings/frmKanriAdmin.h"
#include "platform/text/cp932.h"
#include "shared/loans/KanriFile.h"
#include "shared/loans/frmKanri.h"
#include "shared/records/recordfiles.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using records::KanriRecord;

// Ten and five full-width blanks: the fill of an empty name or note field and of an empty borrower
// field.
const std::string Wide10 = "　　　　　　　　　　";
const std::string Wide5 = "　　　　　";

// A place with an item, lent or not.
KanriRecord Item(std::string_view name, std::string_view borrower = "　　　　　", std::string_view note = "") {
    // Starting from NewKanriRecord keeps the blank layout in every field not set here. The default
    // borrower of five wide blanks makes the place unlent.
    KanriRecord r = loans::NewKanriRecord();
    loans::SetWideText(r.EquipName, name);
    r.Borrower.set(borrower, records::Pad::WideBlank);
    loans::SetWideText(r.Note, note);
    return r;
}

// The loan window with the user's side shown, as the loan register runs it: the shared borrow and
// return behind a list of the file as it is.
class UserKanri : public loans::frmKanri {
protected:
    // Every listing rereads the file at KanriPath, so each test sees exactly the bytes it wrote.
    void Form_Load() override { KanriListShow(); }
    void KanriListShow() override { ShowLoanRows(loans::ReadLoanRows(KanriPath).rows); }
    // Choosing a row enables both borrow (0) and return (1). It also copies the row's note,
    // trimmed, into the note box.
    void lstKanri_Click() override {
        cmdSave[0].Enabled(true);
        cmdSave[1].Enabled(true);
        txtBikou.Text(text::Trim(loans::RowNote(lstKanri.List(lstKanri.ListIndex()))));
    }
};

class KanriTest : public admintest::AdminTest {
protected:
    // The forms get the Windows form of the path. bytes() reads the same file natively, so a
    // refused action can be shown to change no byte.
    std::string path() const { return dir.win("Kanri.tmp"); }
    void writePlace(int n, const KanriRecord& r) { records::WriteRecordOf(path(), n, r); }
    KanriRecord readPlace(int n) const { return records::ReadRecordOf<KanriRecord>(path(), n); }
    std::string bytes() const { return testsupport::ReadNativeFile(dir.nativePath("Kanri.tmp")); }

    // Writes every place blank so the file exists at full length before a window opens.
    void fillFile() {
        for (int n = 1; n <= loans::KanriPlaces; ++n) writePlace(n, loans::NewKanriRecord());
    }
    // KanriPath must be set before Show, because the window's load lists the file.
    UserKanri& openUser() {
        user = std::make_unique<UserKanri>();
        user->KanriPath = path();
        user->Show();
        return *user;
    }
    admin::frmKanriAdmin& openAdmin() {
        adm = std::make_unique<admin::frmKanriAdmin>(session);
        adm->KanriPath = path();
        adm->Show();
        return *adm;
    }
    // The five boxes take year, month, day, hour and minute, in that order.
    void setReturn(loans::frmKanri& w, std::array<const char*, 5> parts) {
        for (int i = 0; i < 5; ++i) w.Combo1[i].Text(parts[static_cast<std::size_t>(i)]);
    }

    std::unique_ptr<UserKanri> user;
    std::unique_ptr<admin::frmKanriAdmin> adm;
};

// With no file, opening the administrator window creates 100 blank records of KanriRecord::Length
// bytes each.
TEST_F(KanriTest, AMissingFileIsCreatedWithHundredNumberedEmptyRows) {
    admin::frmKanriAdmin& w = openAdmin();
    ASSERT_EQ(testsupport::ReadNativeFile(dir.nativePath("Kanri.tmp")).size(), 100u * KanriRecord::Length);
    const KanriRecord blank = loans::NewKanriRecord();
    for (int n = 1; n <= 100; ++n) EXPECT_EQ(readPlace(n), blank) << n;
    EXPECT_EQ(blank.EquipName.raw(), text::Cp932Encode(Wide10));
    EXPECT_EQ(blank.Borrower.raw(), text::Cp932Encode(Wide5));
    EXPECT_EQ(blank.LendStart.raw(), std::string(16, ' '));
    EXPECT_EQ(blank.Reserved.raw(), text::Cp932Encode(Wide10));

    ASSERT_EQ(w.lstKanri.ListCount(), 100);
    // A row is the place number right-aligned in three characters, then the '|'-separated name,
    // borrower, both dates and note. Each column is shown at its full width in blanks.
    const std::string empty = "|" + Wide10 + "|" + Wide5 + "|" + std::string(16, ' ') + "|" + std::string(16, ' ') + "|" + Wide10;
    EXPECT_EQ(w.lstKanri.List(0), "  1" + empty);
    EXPECT_EQ(w.lstKanri.List(9), " 10" + empty);
    EXPECT_EQ(w.lstKanri.List(99), "100" + empty);
    EXPECT_EQ(w.lblHead.Caption(), loans::KanriListHeader);
    EXPECT_EQ(w.BackColor(), 0xFF00FFu);
    EXPECT_FALSE(w.frmHen.Visible());
    EXPECT_FALSE(w.cmdSave[0].Visible());
    EXPECT_FALSE(w.txtSiyousya.Visible());
}

// Columns are counted in characters, not bytes. Half-width "AB" plus eight wide blanks fills the
// ten-character name column. The short date is padded with spaces to 16 characters.
TEST_F(KanriTest, EveryColumnKeepsItsPlaceWhateverItsFieldHolds) {
    KanriRecord r = Item("ＰＣ");
    r.EquipName.setRaw("AB");          // half-width, written by another program
    r.Borrower.set("山田");            // padded with half-width blanks
    r.LendStart.set("2004/02/01");     // short
    r.ReturnDue.set("2004/02/29 10:00");
    r.Note.set("備考");
    const std::string row = loans::LoanRow(7, r);
    EXPECT_EQ(row, "  7|AB" + std::string("　　　　　　　　") + "|山田　　　|2004/02/01      |2004/02/29 10:00|備考　　　　　　　　");
    // The bars stay at 1-based characters 4, 15, 21, 38 and 55. This follows from 3 + 1 + 10 + 1 +
    // 5 + 1 + 16 + 1 + 16 + 1, whatever the fields hold.
    for (std::size_t bar : {4u, 15u, 21u, 38u, 55u}) EXPECT_EQ(text::Mid(row, bar, 1), "|") << bar;
    EXPECT_EQ(text::Trim(loans::RowNote(row)), "備考　　　　　　　　");
}

// The checks follow the cases. An impossible day (Feb 30, or Feb 29 in 2005) reports the month
// message, and month 13 reports the year message. Hour 24 and minute 60 or -5 report the hour
// message. An empty box reports that nothing was entered, and a year that is not four digits
// reports the data message.
TEST(KanriReturnDateCheck, Cases) {
    struct Case { std::array<std::string, 5> boxes; const char* fault; const char* due; };
    const Case cases[] = {
        {{"2004", " 2", "29", "10", "00"}, "", "2004/02/29 10:00"},
        {{"2010", "12", "31", "23", "50"}, "", "2010/12/31 23:50"},
        {{"2004", " 2", "30", "10", "00"}, "返却日時の月が異常です", ""},
        {{"2005", " 2", "29", "10", "00"}, "返却日時の月が異常です", ""},
        {{"2004", "13", " 1", "10", "00"}, "返却日時の年が異常です", ""},
        {{"2004", " 4", "31", " 9", "00"}, "返却日時の月が異常です", ""},
        {{"2004", " 2", " 0", " 9", "00"}, "返却日時の月が異常です", ""},
        {{"2004", " 2", "29", "24", "00"}, "返却日時の時が異常です", ""},
        {{"2004", " 2", "29", "10", "60"}, "返却日時の時が異常です", ""},
        {{"2004", " 2", "29", "10", "-5"}, "返却日時の時が異常です", ""},
        {{"2004", " 2", "29", "", "00"}, "返却日時が入力されてません", ""},
        {{"", " 2", "29", "10", "00"}, "返却日時が入力されてません", ""},
        {{"99", " 2", "28", "10", "00"}, "返却日時の入力データが異常です", ""},
        {{"abc", " 2", "28", "10", "00"}, "返却日時の入力データが異常です", ""},
        {{"99999", " 2", "28", "10", "00"}, "返却日時の入力データが異常です", ""},
    };
    // The check's current time gives the lend start, expected only when there is no fault.
    const double now = testsupport::At(2004, 2, 1, 9, 5);
    for (const Case& c : cases) {
        const loans::ReturnDateCheck check = loans::KanriReturnDateCheck(c.boxes, now);
        SCOPED_TRACE(c.boxes[0] + "/" + c.boxes[1] + "/" + c.boxes[2] + " " + c.boxes[3] + ":" + c.boxes[4]);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.dueText, c.due);
        if (check.fault.empty()) {
            EXPECT_EQ(check.startText, "2004/02/01 09:05");
        }
    }
}

// The half-width borrower ﾔﾏﾀﾞ is stored widened as ヤマダ plus two wide blanks. The note 3F会議室 is
// widened and filled to ten characters. The lend start comes from the test clock.
TEST_F(KanriTest, BorrowingWritesTheWidenedBorrowerAndTheDatesAndReturnFreesThePlace) {
    fillFile();
    writePlace(3, Item("プロジェクタ"));
    testsupport::TestClock clock(testsupport::At(2004, 2, 1, 9, 5));
    UserKanri& w = openUser();
    // List index 2 is place 3; indices run one below place numbers.
    ui.choose(w.lstKanri, 2);
    ui.setText(w.txtSiyousya, "ﾔﾏﾀﾞ");
    ui.setText(w.txtBikou, "3F会議室");
    setReturn(w, {"2004", " 2", "29", "10", "00"});
    // The question quotes the item's full ten-character field, including its wide-blank fill.
    ui.answer("プロジェクタ　　　　を借用しますか？", ui::vbYes);
    ui.click(w.cmdSave[0]);

    const KanriRecord r = readPlace(3);
    EXPECT_EQ(r.Borrower.get(), "ヤマダ　　");
    EXPECT_EQ(r.LendStart.get(), "2004/02/01 09:05");
    EXPECT_EQ(r.ReturnDue.get(), "2004/02/29 10:00");
    EXPECT_EQ(r.Note.get(), "３Ｆ会議室　　　　　");
    EXPECT_EQ(r.EquipName, Item("プロジェクタ").EquipName);
    EXPECT_EQ(w.lstKanri.ListIndex(), 2);   // the list is read again, the row still chosen
    // Characters 16 to 20 of a row are the borrower column.
    EXPECT_EQ(text::Mid(w.lstKanri.List(2), 16, 5), "ヤマダ　　");

    // Returning blanks the borrower and both dates but keeps the note.
    ui.answer("を返却しますか？", ui::vbYes);
    ui.click(w.cmdSave[1]);
    const KanriRecord back = readPlace(3);
    EXPECT_EQ(back.Borrower.raw(), text::Cp932Encode(Wide5));
    EXPECT_EQ(back.LendStart.raw(), std::string(16, ' '));
    EXPECT_EQ(back.ReturnDue.raw(), std::string(16, ' '));
    EXPECT_EQ(back.Note.get(), "３Ｆ会議室　　　　　");
}

TEST_F(KanriTest, BorrowingALentPlaceNamesItsBorrowerAndChangesNoByte) {
    fillFile();
    writePlace(5, Item("ノートＰＣ", "山田太郎", "持出中"));
    UserKanri& w = openUser();
    const std::string before = bytes();
    ui.choose(w.lstKanri, 4);
    ui.setText(w.txtSiyousya, "鈴木");
    setReturn(w, {"2004", " 3", " 1", " 9", "00"});
    // The place is already lent, so after the Yes the window names the borrower instead of
    // writing.
    ui.answer("を借用しますか？", ui::vbYes);
    ui.answer("さんが借用しています", ui::vbOK);
    ui.click(w.cmdSave[0]);
    EXPECT_EQ(bytes(), before);
    // The borrower's five characters, trimmed of half-width blanks.
    EXPECT_EQ(ui.boxes().back().prompt, "山田太郎　 さんが借用しています");
    EXPECT_EQ(ui.boxes().back().title, "残念！");
}

// Half-width, full-width, mixed and empty blanks are each refused with the same message, and
// nothing is written.
TEST_F(KanriTest, ABorrowerOfBlanksIsRefused) {
    fillFile();
    writePlace(1, Item("カメラ"));
    UserKanri& w = openUser();
    const std::string before = bytes();
    ui.choose(w.lstKanri, 0);
    setReturn(w, {"2004", " 3", " 1", " 9", "00"});
    for (const char* blanks : {"   ", "　　", " 　 ", ""}) {
        ui.setText(w.txtSiyousya, blanks);
        ui.answer("使用者名を入れて下さい", ui::vbOK);
        ui.click(w.cmdSave[0]);
    }
    EXPECT_EQ(bytes(), before);
}

TEST_F(KanriTest, ThePlaceWithoutItemAndABadReturnDateAreRefused) {
    fillFile();
    writePlace(2, Item("カメラ"));
    UserKanri& w = openUser();
    const std::string before = bytes();
    // Place 1 has no item, so return is refused before any question.
    ui.choose(w.lstKanri, 0);
    ui.answer("設備がありません", ui::vbOK);
    ui.click(w.cmdSave[1]);
    ui.choose(w.lstKanri, 1);
    ui.setText(w.txtSiyousya, "鈴木");
    setReturn(w, {"2004", " 2", "30", "10", "00"});
    // The refusal prefixes the date check's fault text with a request to review the date and a
    // blank line.
    ui.answer("返却日時を見直して下さい\r\n\r\n返却日時の月が異常です", ui::vbOK);
    ui.click(w.cmdSave[0]);
    // A No to the last question writes nothing.
    setReturn(w, {"2004", " 2", "29", "10", "00"});
    ui.answer("を借用しますか？", ui::vbNo);
    ui.click(w.cmdSave[0]);
    EXPECT_EQ(bytes(), before);
}

TEST_F(KanriTest, AFailedWriteShowsTheSharedMessageAndKeepsThePlace) {
    fillFile();
    writePlace(1, Item("カメラ"));
    UserKanri& w = openUser();
    const std::string before = bytes();
    ui.choose(w.lstKanri, 0);
    ui.setText(w.txtSiyousya, "鈴木");
    setReturn(w, {"2004", " 3", " 1", " 9", "00"});
    ui.answer("を借用しますか？", ui::vbYes);
    ui.answer("書き込み失敗しました。（61）", ui::vbOK);
    {
        // Every write fails from the first call while this block lasts. The place keeps its bytes.
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{0});
        ui.click(w.cmdSave[0]);
    }
    EXPECT_EQ(bytes(), before);
}

// The administrator's save widens the item name and fills it to ten characters. An empty note
// becomes ten wide blanks, while the borrower and lend start are kept. The register name is stored
// as CP932 bytes filled with half-width spaces: "貸出 1" is 6 bytes plus 14 spaces, 20 in all. The
// Kanri dialog is also marked as changed.
TEST_F(KanriTest, TheAdministratorsSaveWidensTheItemAndTakesTheRegistersName) {
    fillFile();
    KanriRecord lent = Item("旧品名", "山田", "メモ");
    lent.LendStart.set("2004/02/01 09:05");
    writePlace(4, lent);
    session.store.record.LoanRegisterName.set("備品台帳");
    admin::frmKanriAdmin& w = openAdmin();
    EXPECT_EQ(w.txtKanri.Text(), "備品台帳");
    EXPECT_TRUE(w.cmdSetubi.Enabled());

    ui.choose(w.lstKanri, 3);
    EXPECT_EQ(w.txtSetubi.Text(), "旧品名　　　　　　　");
    EXPECT_EQ(w.txtBikou.Text(), "メモ　　　　　　　　");
    ui.setText(w.txtSetubi, "PC-1 ﾉｰﾄ");
    ui.setText(w.txtBikou, "");
    ui.setText(w.txtKanri, "貸出 1");
    ui.click(w.cmdSetubi);

    const KanriRecord r = readPlace(4);
    EXPECT_EQ(r.EquipName.get(), "ＰＣ－１　ノート　　");
    EXPECT_EQ(r.Note.raw(), text::Cp932Encode(Wide10));
    EXPECT_EQ(r.Borrower, lent.Borrower);
    EXPECT_EQ(r.LendStart, lent.LendStart);
    EXPECT_EQ(session.store.record.LoanRegisterName.raw(), text::Cp932Encode("貸出 1") + std::string(14, ' '));
    EXPECT_TRUE(session.DialogChanged[static_cast<std::size_t>(admin::SettingsDialog::Kanri)]);
    // Characters 5 to 14 of a row are the name column.
    EXPECT_EQ(text::Mid(w.lstKanri.List(3), 5, 10), "ＰＣ－１　ノート　　");

    // An item saved with an empty name box counts as no item.
    ui.setText(w.txtSetubi, "");
    ui.click(w.cmdSetubi);
    // An item saved from an empty box is listed as a place without an item.
    EXPECT_TRUE(loans::RowHasNoItem(w.lstKanri.List(3)));
}

TEST_F(KanriTest, TheMainWindowOpensTheRegisterOnTheProgramFoldersFileAndWritesTheNameAfterASave) {
    auto f = openMain();
    ASSERT_TRUE(f->cmdKanri.Enabled());
    ui.onModal<admin::frmKanriAdmin>([&](admin::frmKanriAdmin& w) {
        // The register opened from the main window uses Kanri.tmp in the program folder. The main
        // window writes the register name to Alldata after the dialog closes.
        EXPECT_EQ(w.KanriPath, dir.win() + "\\Kanri.tmp");
        ui.setText(w.txtKanri, "備品");
        ui.click(w.cmdSetubi);
        ui.click(w.cmdEnd);
    });
    ui.click(f->cmdKanri);
    EXPECT_EQ(readAlldata().LoanRegisterName.get(), "備品");
    EXPECT_TRUE(dir.exists("Kanri.tmp"));

    // Closed without 保存, the record is not written.
    testsupport::WriteNativeFile(dir.nativePath("Alldata.tmp"), LayoutRecord().encode());
    ui.onModal<admin::frmKanriAdmin>([&](admin::frmKanriAdmin& w) {
        ui.setText(w.txtKanri, "別名");
        ui.click(w.cmdEnd);
    });
    ui.click(f->cmdKanri);
    EXPECT_EQ(readAlldata(), LayoutRecord());
}

}  // namespace
