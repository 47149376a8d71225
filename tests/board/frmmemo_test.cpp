// The board's memo composer driven headless: memos to one seat, to several chosen persons and to
// everybody written into the memo folder, the refusals, secret mode, the window box in Memo.ini and
// the memo templates with their naming window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>

#include "board/memo/frmMemo.h"
#include "board/memo/frmMemoFuku.h"
#include "board/memo/frmMemoSave.h"
#include "platform/ui/testing.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"
#include "tests/board/memo_fixture.h"
#include "tests/support/faults.h"

namespace boardtest {
namespace {

using board::frmMemo;
using board::frmMemoFuku;
using board::frmMemoSave;

// Expected names are padded with ASCII blanks. A memo name pads its addressee_sender part to 30,
// counting a full-width character as two: 甲_山田 is 7 plus 23 blanks, and 高橋_山田 is 9 plus 21. A
// chooser entry pads its name to 20 characters before the seat number: 佐藤 is 2 plus 18, and 999 is
// 3 plus 17.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }
// A new composer starts its memo with this header: the date with its weekday and the time from the
// clock fixed below, then 26 hyphens, each line ending in CRLF. Every expected memo body and
// template in these tests begins with it.
const std::string Header = "2024/06/03(月) 09:07\r\n" + std::string(26, '-') + "\r\n";

// The time is 3 June 2024, 09:07.
class MemoComposerWindow : public MemoBoardTest {
protected:
    // Fixing the clock makes every header and every memo name predictable. A test that needs fresh
    // names moves the clock on a minute, which starts the sequence numbers again.
    MemoComposerWindow() { ui.clock().Set(Moment(2024, 6, 3, 9, 7)); }

    // A composer for the seat, shown.
    std::unique_ptr<frmMemo> compose(std::int16_t seat) {
        // A seat of -1 makes a memo to everybody with a subject box. Show runs the load, so
        // captions, colours, focus and the stored window box are set before any assertion.
        auto f = std::make_unique<frmMemo>(board(), seat);
        f->Show();
        return f;
    }

    // The name of a plain memo from 山田 (seat 5) written at 09:07.
    static std::string plainMemo(const std::string& addressee, int seat, int sequence = 1) {
        // Only the addressee, its seat and the sequence vary. The sequence ends the name as 001,
        // 002 and so on, so putting sequences 1 to 10 gives ten distinct files for one addressee
        // in one minute.
        return MemoFile("09：07", addressee, "山田", seat, 5, false, false, sequence);
    }

    // This session records every message box and answers prepared prompts. It runs the handlers
    // registered with onModal when a modal window opens, so prompts and handlers must be
    // registered before the click or menu that raises them.
    ui::test::Session ui;
};

TEST_F(MemoComposerWindow, MemoToOneSeatIsWrittenAndTheWindowCloses) {
    // Seat 12 belongs to 甲, as the addressee caption shows. The sender is 山田 at seat 5 throughout.
    auto f = compose(12);
    EXPECT_EQ(f->Caption(), "メモ機能");
    EXPECT_EQ(f->lblAite.Caption(), "宛先：甲");
    EXPECT_EQ(f->AddresseeSeat, 12);
    EXPECT_EQ(f->AddresseeName, "甲");
    EXPECT_EQ(f->cmdSend.Caption(), "送信");
    EXPECT_EQ(f->lblTime.Caption(), "更新周期:15分");
    EXPECT_EQ(f->txtMemo.Text(), Header);
    // The caret sits just after the header, measured in characters by text::Len, so typed text is
    // appended below it.
    EXPECT_EQ(f->txtMemo.SelStart(), static_cast<int>(text::Len(Header)));
    EXPECT_FALSE(f->txtMemo.Locked());
    EXPECT_EQ(f->txtMemo.BackColor(), ui::vbWindowBackground);
    EXPECT_FALSE(f->txtAll.Visible());
    EXPECT_FALSE(f->txtName.Visible());
    EXPECT_TRUE(f->mnuFuku.Visible());
    EXPECT_FALSE(f->mnuHensin.Enabled());
    EXPECT_FALSE(f->mnuEdit.Enabled());
    EXPECT_FALSE(f->cmdSave.Visible());
    EXPECT_TRUE(f->cmdDel.Visible());
    // Delete is shown but disabled for a memo that is being composed.
    EXPECT_FALSE(f->cmdDel.Enabled());
    EXPECT_EQ(f->chkSeac.Value(), ui::vbUnchecked);

    ui.type(f->txtMemo, "佐藤様から電話");
    ui.click(f->cmdSend);

    // A successful send unloads the composer. A refused or failed send keeps it loaded.
    EXPECT_FALSE(f->loaded());
    // The name holds the date and time with full-width separators, 未読, addressee_sender padded to
    // width, addressee seat 012, sender seat 005 and sequence 001. A plain memo gets .txt.
    const std::string name = "06／03 09：07｜未読｜甲_山田" + Blanks(23) + "012_005 001.txt";
    // The memo folder holds exactly one file, and its body is the header plus the typed text in
    // CP932.
    EXPECT_EQ(memos(), (std::map<std::string, std::string>{{name, text::Cp932Encode(Header + "佐藤様から電話")}}));
    // The window's box went into Memo.ini as it closed.
    EXPECT_EQ(clientLines("Memo.ini").size(), 4u);
}

TEST_F(MemoComposerWindow, SeveralChosenAddresseesEachGetTheirMemo) {
    auto f = compose(12);
    // This handler runs when the menu below opens the chooser modally. Registering it after the
    // menu call would leave the chooser unanswered.
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) {
        EXPECT_EQ(chooser.Caption(), "送信相手複数選択");
        EXPECT_EQ(chooser.Label1.Caption(), "送信対象を選択して下さい\r\n\r\n[Shift]=連続選択できます\r\n[Ctrl ]=個別選択できます");
        // Persons only: no fixed label, no blank name; a seat named 999 is offered.
        ASSERT_EQ(chooser.List1.ListCount(), 6);
        EXPECT_EQ(chooser.List1.List(0), "佐藤" + Blanks(18) + "001");
        EXPECT_EQ(chooser.List1.List(3), "999" + Blanks(17) + "006");
        // A plain select replaces the choice, and the two Ctrl selects add to it, giving three
        // addressees.
        ui.select(chooser.List1, 1);                  // 鈴木
        ui.select(chooser.List1, 4, ui::vbCtrlMask);  // 高橋
        ui.select(chooser.List1, 5, ui::vbCtrlMask);  // 甲 乙
        ui.click(chooser.cmdOk);
    });
    ui.menu(f->mnuFuku);
    // The chosen names are joined with commas in list order.
    EXPECT_EQ(f->lblAite.Caption(), "宛先：鈴木,高橋,甲 乙");

    ui.type(f->txtMemo, "会議は10時");
    ui.click(f->cmdSend);

    EXPECT_FALSE(f->loaded());
    const std::string bytes = text::Cp932Encode(Header + "会議は10時");
    // Each addressee gets a separate file named with its own seat, and all three hold the same
    // bytes.
    EXPECT_EQ(memos(), (std::map<std::string, std::string>{{plainMemo("鈴木", 4), bytes},
                                                          {plainMemo("高橋", 7), bytes},
                                                          {plainMemo("甲 乙", 12), bytes}}));
}

TEST_F(MemoComposerWindow, AnAddresseeWhoGotNoMemoIsNamedAndKeptForTheNextSend) {
    // Ten memos to 高橋 at 09:07 use sequences 1 to 10, so no further name is left for 高橋 in this
    // minute, while 鈴木 still gets one.
    for (int n = 1; n <= 10; ++n) putMemo(plainMemo("高橋", 7, n));
    auto f = compose(12);
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) {
        ui.select(chooser.List1, 1);
        ui.select(chooser.List1, 4, ui::vbCtrlMask);
        ui.click(chooser.cmdOk);
    });
    ui.menu(f->mnuFuku);
    ui.type(f->txtMemo, "至急");
    // The prompt names each addressee that got nothing. Answering it in advance lets the click
    // return.
    ui.answer("次の相手には送信できませんでした\r\n高橋\r\n", ui::vbOK);
    ui.click(f->cmdSend);

    EXPECT_TRUE(f->loaded());
    EXPECT_EQ(ui.boxes().back().title, "エラー");
    EXPECT_EQ(f->lblAite.Caption(), "宛先：高橋");
    EXPECT_TRUE(memos().count(plainMemo("鈴木", 4)));
    // The ten memos put beforehand plus the one to 鈴木 make 11. Nothing was written for 高橋.
    EXPECT_EQ(memos().size(), 11u);

    // A minute later the names are free again: only 高橋 gets the memo now.
    ui.clock().Set(Moment(2024, 6, 3, 9, 8));
    ui.click(f->cmdSend);
    EXPECT_FALSE(f->loaded());
    EXPECT_EQ(memos().size(), 12u);
    EXPECT_TRUE(memos().count("06／03 09：08｜未読｜高橋_山田" + Blanks(21) + "007_005 001.txt"));
}

// A write that fails for one of several addressees: the write error, then the box that names that
// addressee; the others got their memo, and the next send goes to the one left only.
TEST_F(MemoComposerWindow, AFailedWriteNamesItsAddresseeAndTheOthersStillGetTheirMemo) {
    auto f = compose(12);
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) {
        ui.select(chooser.List1, 1);                  // 鈴木
        ui.select(chooser.List1, 4, ui::vbCtrlMask);  // 高橋
        ui.select(chooser.List1, 5, ui::vbCtrlMask);  // 甲 乙
        ui.click(chooser.cmdOk);
    });
    ui.menu(f->mnuFuku);
    ui.type(f->txtMemo, "至急");
    ui.answer("書き込みエラー\r\n" + board().MemoFolder + "\\" + plainMemo("鈴木", 4), ui::vbOK);
    ui.answer("次の相手には送信できませんでした\r\n鈴木\r\n宛先をこの相手に絞りました", ui::vbOK);
    {
        // The first memo's write fails (the share drops it), the later ones go through.
        testsupport::IoFault dropped(testsupport::Io::Write, testsupport::ForCalls{1}, EIO);
        ui.click(f->cmdSend);
    }
    // Two boxes appear in order: the write error titled cmdSend_Click-エラー, then the box naming the
    // addressee left out.
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[0].title, "cmdSend_Click-エラー");
    EXPECT_EQ(ui.boxes()[1].title, "エラー");
    EXPECT_TRUE(f->loaded());
    EXPECT_EQ(f->lblAite.Caption(), "宛先：鈴木");
    const std::string bytes = text::Cp932Encode(Header + "至急");
    EXPECT_EQ(memos(), (std::map<std::string, std::string>{{plainMemo("高橋", 7), bytes}, {plainMemo("甲 乙", 12), bytes}}));

    // The resend in the same minute still gets sequence 001 for 鈴木, because no file for 鈴木 was
    // written before.
    ui.click(f->cmdSend);
    EXPECT_FALSE(f->loaded());
    EXPECT_EQ(memos(), (std::map<std::string, std::string>{{plainMemo("鈴木", 4), bytes},
                                                          {plainMemo("高橋", 7), bytes},
                                                          {plainMemo("甲 乙", 12), bytes}}));
}

TEST_F(MemoComposerWindow, OkWithNothingChosenGoesBackToTheSeatOfTheLoad) {
    auto f = compose(12);
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) {
        ui.select(chooser.List1, 0);
        // A Shift select extends from item 0 to item 1, choosing 佐藤 and 鈴木.
        ui.select(chooser.List1, 1, ui::vbShiftMask);
        ui.click(chooser.cmdOk);
    });
    ui.menu(f->mnuFuku);
    EXPECT_EQ(f->lblAite.Caption(), "宛先：佐藤,鈴木");

    // Cancel and the close box keep the choice.
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) { ui.pressEsc(chooser); });
    ui.menu(f->mnuFuku);
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) { ui.closeBox(chooser); });
    ui.menu(f->mnuFuku);
    EXPECT_EQ(f->lblAite.Caption(), "宛先：佐藤,鈴木");

    // Pressing OK with nothing selected goes back to the seat the composer was loaded for: 甲 at
    // seat 12, so one memo to 甲 is written.
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) { ui.click(chooser.cmdOk); });
    ui.menu(f->mnuFuku);
    EXPECT_EQ(f->lblAite.Caption(), "宛先：甲");
    ui.click(f->cmdSend);
    EXPECT_EQ(memos().size(), 1u);
    EXPECT_TRUE(memos().count(plainMemo("甲", 12)));
}

// A settings record holding a seat count beyond the chart's 300 seats: the chooser offers the
// persons of the 300 seats.
TEST_F(MemoComposerWindow, AChooserOfASeatCountBeyondTheChartOffersItsSeats) {
    records::AlldataRecord r = CurrentRecord();
    // The record claims the largest 32-bit seat count, while only 300 seat records are written.
    r.SeatCount = std::numeric_limits<std::int32_t>::max();
    r.FeatureFlag[2] = 1;
    r.FeatureFlag[11] = 15;
    writeAlldata(r);
    // Only the first and last of the 300 seats have names, so the chooser lists exactly these two,
    // seat 300 included.
    std::vector<records::ZasekiRecord> seats(300);
    seats.front() = Seat(1, "佐藤");
    seats.back() = Seat(300, "末席");
    writeSeats(seats);
    auto f = compose(1);
    ui.onModal<frmMemoFuku>([&](frmMemoFuku& chooser) {
        ASSERT_EQ(chooser.List1.ListCount(), 2);
        EXPECT_EQ(chooser.List1.List(1), "末席" + Blanks(18) + "300");
        ui.click(chooser.cmdCancel);
    });
    ui.menu(f->mnuFuku);
}

TEST_F(MemoComposerWindow, RefusalsShowTheirMessageFocusTheBoxAndWriteNothing) {
    struct Case {
        std::int16_t seat;
        bool noIdentity;
        std::string memo, subject, name;
        std::string prompt, title;
        // A pointer to a member selects which box of the new composer each case expects the focus
        // on.
        ui::TextBox frmMemo::*focused;
    };
    // The refusal messages quote this set of characters.
    const std::string bad = "[ \\/:;,.*?\"<>| ]";
    for (const Case& c : std::initializer_list<Case>{
             {12, false, "", "", "", "内容がないよぅ", "メモ無いじゃん！", &frmMemo::txtMemo},
             {-1, false, "x", "", "", "件名を入れてよぅ", "件名無いじゃん！", &frmMemo::txtAll},
             {-1, false, "x", "会議.議事録", "", "件名に " + bad + " は入れられません", "入力エラー", &frmMemo::txtAll},
             {12, true, "x", "", "  ", "名前を入れて下さい", "入力エラー", &frmMemo::txtName},
             {12, true, "x", "", "..\\a", "名前に " + bad + " は入れられません", "入力エラー", &frmMemo::txtName},
         }) {
        SCOPED_TRACE(c.prompt);
        // With OwnSeat set to -1, the cases expect the composer to show the name box and check the
        // typed name.
        board().identity.OwnSeat = c.noIdentity ? -1 : 5;
        auto f = compose(c.seat);
        ui.setText(f->txtMemo, c.memo);
        if (c.seat == -1) ui.setText(f->txtAll, c.subject);
        if (c.noIdentity) ui.setText(f->txtName, c.name);
        ui.answer(c.prompt, ui::vbOK);
        ui.click(f->cmdSend);
        EXPECT_EQ(ui.boxes().back().prompt, c.prompt);
        EXPECT_EQ(ui.boxes().back().title, c.title);
        EXPECT_EQ(ui.boxes().back().icon(), ui::vbExclamation);
        // (*f).*c.focused resolves the member pointer to that box in this composer, and the test
        // compares it with the focused control.
        EXPECT_EQ(ui.focused(), &((*f).*c.focused));
        EXPECT_TRUE(f->loaded());
        EXPECT_TRUE(memos().empty());
        // Each case unloads its composer, so the next case starts from a fresh load and a fresh
        // focus.
        ui::Unload(*f);
    }
}

TEST_F(MemoComposerWindow, MemoToEverybody) {
    // MSEAC is set beforehand to show that a memo to everybody clears it, both in this memo and in
    // the personal settings.
    board().personal.MSEAC = 1;
    auto f = compose(-1);
    EXPECT_EQ(f->Caption(), "メモ機能　★★★全員へ連絡★★★");
    EXPECT_EQ(f->lblAite.Caption(), "件名：");
    EXPECT_EQ(f->AddresseeName, "全員へ連絡");
    EXPECT_TRUE(f->txtAll.Visible());
    EXPECT_EQ(f->txtAll.BackColor(), frmMemo::EverybodyYellow);
    EXPECT_EQ(f->txtMemo.BackColor(), frmMemo::EverybodyYellow);
    EXPECT_FALSE(f->chkSeac.Enabled());
    EXPECT_EQ(f->chkSeac.Value(), ui::vbUnchecked);
    EXPECT_FALSE(f->mnuFuku.Visible());
    // Secret mode is off, for this memo and in the personal settings.
    EXPECT_EQ(board().personal.MSEAC, 0);
    EXPECT_EQ(ui.focused(), &f->txtAll);

    ui.type(f->txtAll, "避難訓練_11時");
    ui.type(f->txtMemo, "全員参加");
    ui.click(f->cmdSend);
    EXPECT_FALSE(f->loaded());
    EXPECT_EQ(memos(), (std::map<std::string, std::string>{
                           {"06／03 09：07｜★★｜避難訓練_11時_山田  .txt", text::Cp932Encode(Header + "全員参加")}}));
}

TEST_F(MemoComposerWindow, SecretModeIsAPersonalSetting) {
    board().personal.MSEAC = 1;
    auto f = compose(12);
    EXPECT_EQ(f->chkSeac.Value(), ui::vbChecked);
    EXPECT_EQ(f->txtMemo.BackColor(), frmMemo::SecretPink);
    ui.type(f->txtMemo, "内密に");
    ui.click(f->cmdSend);
    // A secret memo is marked 秘密 and gets the .ini extension instead of .txt.
    const std::string name = "06／03 09：07｜秘密｜甲_山田" + Blanks(23) + "012_005 001.ini";
    ASSERT_TRUE(memos().count(name));
    // Each byte of the text combined with the fixed byte.
    std::string scrambled = text::Cp932Encode(Header + "内密に");
    // Each CP932 byte is XORed with helpers::ScrambleValue, so applying the same XOR again gives
    // back the plain bytes.
    for (char& b : scrambled) b = static_cast<char>(b ^ helpers::ScrambleValue);
    EXPECT_EQ(memos().at(name), scrambled);

    // Unchecking turns secret mode off for the next memo too.
    auto g = compose(12);
    // A click on the check box writes MSEAC at once, recolours the memo box and returns the focus
    // to it.
    ui.click(g->chkSeac);
    EXPECT_EQ(board().personal.MSEAC, 0);
    EXPECT_EQ(g->txtMemo.BackColor(), ui::vbWindowBackground);
    EXPECT_EQ(ui.focused(), &g->txtMemo);
    ui.click(g->chkSeac);
    EXPECT_EQ(board().personal.MSEAC, 1);
    EXPECT_EQ(g->txtMemo.BackColor(), frmMemo::SecretPink);
    ui::Unload(*g);

    // A hand-edited value other than 0 and 1 writes plain memos.
    board().personal.MSEAC = 7;
    auto h = compose(4);
    EXPECT_EQ(h->chkSeac.Value(), ui::vbUnchecked);
    ui.click(h->cmdSend);
    EXPECT_TRUE(memos().count(plainMemo("鈴木", 4)));
}

TEST_F(MemoComposerWindow, SenderWithoutIdentityTypesAName) {
    // A SecondaryBoard started on another server's path file.
    startAsSecondaryBoard();
    board().identity.OwnName = "来客";
    board().personal.MSEAC = 1;
    auto f = compose(12);
    EXPECT_TRUE(f->txtName.Visible());
    EXPECT_TRUE(f->lblName.Visible());
    EXPECT_EQ(f->txtName.Text(), "来客");

    ui.setText(f->txtName, " 佐々木 ");
    ui.type(f->txtMemo, "折り返し下さい");
    ui.answer("正常に送信しました\r\n＜御連絡＞\r\nサーバ切替中のシークレット送信は、メモ一覧には表示されません\r\n"
              "メモ一覧に表示されないからと言って、何度も送らないようにして下さい",
              ui::vbOK);
    // The typed name is trimmed and stored as OwnName. A secret send from this board ends with a
    // 送信完了 information box.
    ui.click(f->cmdSend);
    EXPECT_EQ(ui.boxes().back().title, "送信完了");
    EXPECT_EQ(ui.boxes().back().icon(), ui::vbInformation);
    EXPECT_FALSE(f->loaded());
    EXPECT_EQ(board().identity.OwnName, "佐々木");
    // With no seat of its own, the sender is numbered 999 in the name. 甲_佐々木 counts 9, plus 21
    // blanks.
    EXPECT_TRUE(memos().count("06／03 09：07｜秘密｜甲_佐々木" + Blanks(21) + "012_999 001.ini"));
}

TEST_F(MemoComposerWindow, WriteErrorAndTooManyMemosKeepTheWindowOpen) {
    // With sequences 1 to 10 taken for 甲 in this minute, the send is refused with a 'too many'
    // box, and the text is kept.
    for (int n = 1; n <= 10; ++n) putMemo(plainMemo("甲", 12, n));
    auto f = compose(12);
    ui.type(f->txtMemo, "x");
    ui.answer("メモが多すぎます！\r\n送信を中止します", ui::vbOK);
    ui.click(f->cmdSend);
    EXPECT_EQ(ui.boxes().back().title, "エラー");
    EXPECT_TRUE(f->loaded());

    // Removing the memo folder makes the next write fail. The critical box names the full path of
    // the file, and the window keeps its text.
    std::filesystem::remove_all(serverNative("Memo"));
    ui.answer("書き込みエラー\r\n" + board().MemoFolder + "\\" + plainMemo("甲", 12), ui::vbOK);
    ui.click(f->cmdSend);
    EXPECT_EQ(ui.boxes().back().title, "cmdSend_Click-エラー");
    EXPECT_EQ(ui.boxes().back().icon(), ui::vbCritical);
    EXPECT_TRUE(f->loaded());
    EXPECT_EQ(f->txtMemo.Text(), Header + "x");
}

// 開封 uncovers a secret memo that the memo reader shows covered: the cover and the button go, 送信
// and 終了 can be pressed, 返信 and 編集 are offered. The board's composer never covers its memo.
TEST_F(MemoComposerWindow, OpenUncoversTheSecretMemo) {
    board().personal.MSEAC = 1;
    auto f = compose(12);
    EXPECT_FALSE(f->fraSeac.Visible());
    EXPECT_FALSE(f->cmdOpen.Visible());

    // The board's composer never covers its memo, so the test builds the covered state by hand
    // before pressing 開封.
    f->fraSeac.Visible(true);
    f->cmdOpen.Visible(true);
    f->cmdSend.Enabled(false);
    f->cmdEnd.Enabled(false);
    f->mnuHensin.Visible(false);
    f->mnuEdit.Visible(false);
    const std::string text = f->txtMemo.Text();
    ui.click(f->cmdOpen);

    EXPECT_FALSE(f->cmdOpen.Visible());
    EXPECT_FALSE(f->fraSeac.Visible());
    EXPECT_TRUE(f->cmdSend.Enabled());
    EXPECT_TRUE(f->cmdEnd.Enabled());
    EXPECT_TRUE(f->mnuHensin.Visible());
    EXPECT_TRUE(f->mnuEdit.Visible());
    EXPECT_EQ(f->txtMemo.Text(), text);
    EXPECT_TRUE(f->loaded());
    EXPECT_TRUE(memos().empty());
    EXPECT_TRUE(ui.boxes().empty());
}

// The subject box selects its whole text when it gets the focus, so what is typed next replaces it.
TEST_F(MemoComposerWindow, SubjectIsSelectedWholeOnFocus) {
    auto f = compose(-1);
    ui.type(f->txtAll, "避難訓練");
    ui.focus(f->txtMemo);
    // The caret is moved while the subject box has no focus. Focusing the box again selects all 4
    // characters of 避難訓練, so the typed text replaces them.
    f->txtAll.SelStart(2);
    ui.focus(f->txtAll);
    EXPECT_EQ(f->txtAll.SelStart(), 0);
    EXPECT_EQ(f->txtAll.SelLength(), 4);
    ui.type(f->txtAll, "朝礼");
    EXPECT_EQ(f->txtAll.Text(), "朝礼");
}

TEST_F(MemoComposerWindow, WindowBoxFromMemoIniAndBackIntoIt) {
    // Centred over the board window, then the width Memo.ini holds.
    writeClient("Memo.ini", {"[WIDTH ]6000", "[top   ]5"});
    ui::Form boardWindow("frmMain");
    boardWindow.Move(1000, 2000, 20000, 15000);
    auto f = std::make_unique<frmMemo>(board(), 12, &boardWindow);
    // The height and width are read before Show, so the centring below uses the designed width,
    // not the 6000 from Memo.ini. For example, the left edge is (20000 − width) / 2 + 1000.
    const double height = f->Height(), width = f->Width();
    f->Show();
    EXPECT_EQ(f->Width(), 6000);
    EXPECT_EQ(f->Height(), height);
    EXPECT_NEAR(f->Left(), (20000 - width) / 2 + 1000, 1);
    EXPECT_NEAR(f->Top(), (15000 - height) / 2 + 2000, 1);

    f->Move(300, 400, 9000, 6000);
    // Closing with 終了 rewrites Memo.ini completely with the current box in the order TOP, LEFT,
    // HEIGHT, WIDTH.
    ui.click(f->cmdEnd);
    EXPECT_EQ(clientLines("Memo.ini"),
              (std::vector<std::string>{"[TOP   ]400", "[LEFT  ]300", "[HEIGHT]6000", "[WIDTH ]9000"}));

    // A maximised window leaves the stored box as it is.
    auto g = compose(12);
    // A new composer takes the stored left edge of 300.
    EXPECT_EQ(g->Left(), 300);
    // Closing while maximised writes nothing, so the stored top stays at 400.
    g->WindowState(ui::vbMaximized);
    ui.closeBox(*g);
    EXPECT_FALSE(g->loaded());
    EXPECT_EQ(clientLines("Memo.ini")[0], "[TOP   ]400");
}

TEST_F(MemoComposerWindow, LayoutFollowsTheWindowSize) {
    auto f = compose(12);
    f->Move(0, 0, 9000, 6000);
    EXPECT_EQ(f->txtMemo.Width(), f->ScaleWidth());
    // The memo box fills the inner width. Its height leaves 480 above and 600 below.
    EXPECT_EQ(f->txtMemo.Height(), f->ScaleHeight() - 480 - 600);
    EXPECT_EQ(f->cmdSend.Top(), 6000 - 1210);
    EXPECT_EQ(f->cmdEnd.Top(), 6000 - 1210);
    EXPECT_EQ(f->cmdSend.Left(), 9000 - 3045);
    // Delete sits 975 to the right of Send: 855 plus a gap of 120. The buttons are placed from the
    // right edge, and 終了 ends 240 inside it.
    EXPECT_EQ(f->cmdDel.Left(), 9000 - 3045 + 855 + 120);
    EXPECT_EQ(f->cmdEnd.Left() + f->cmdEnd.Width(), 9000 - 240);
    EXPECT_EQ(f->chkSeac.Top(), 6000 - 1210 + 60);
    EXPECT_EQ(f->fraSeac.Height(), f->txtMemo.Height());

    // Too small for the memo box: its height stays, everything else moves.
    const double before = f->txtMemo.Height();
    // At a height of 1200, the buttons' top becomes 1200 − 1210 = −10. The memo box keeps its last
    // height instead of being resized, and returning to 9000 × 6000 resizes it again.
    f->Move(0, 0, 2000, 1200);
    EXPECT_EQ(f->txtMemo.Height(), before);
    EXPECT_EQ(f->cmdSend.Top(), -10);
    f->Move(0, 0, 9000, 6000);
    EXPECT_EQ(f->txtMemo.Height(), f->ScaleHeight() - 480 - 600);
    EXPECT_TRUE(ui.boxes().empty());
}

// ---- templates ----

class MemoTemplateWindow : public MemoComposerWindow {
protected:
    void putTemplate(const std::string& name, const std::string& text) {
        // Templates are CP932 files in the client folder, named MemoPtn, then the slot number,
        // then the name, then .ini.
        testsupport::WriteNativeFile(clientNative(name), text::Cp932Encode(text));
    }
    std::string templateText(const std::string& name) const {
        return text::Cp932Decode(testsupport::ReadNativeFile(clientNative(name)));
    }
    // Saves slot k of the composer with the naming window answered by `answer`.
    void saveSlot(frmMemo& f, int k, std::function<void(frmMemoSave&)> answer) {
        // The naming handler is registered before the menu call that opens the naming window
        // modally.
        ui.onModal<frmMemoSave>(std::move(answer));
        ui.menu(f.mnuSave[k]);
    }
};

TEST_F(MemoTemplateWindow, SavedRenamedAndDeleted) {
    auto f = compose(12);
    EXPECT_FALSE(f->mnuReadMain.Enabled());
    ui.type(f->txtMemo, "定例会議の議事録");

    saveSlot(*f, 3, [&](frmMemoSave& naming) {
        EXPECT_EQ(naming.Caption(), "保存名称を入力して下さい");
        EXPECT_EQ(naming.txtName.Text(), "");
        // A trailing carriage return in the name box confirms it like OK. The saved template
        // includes the header.
        ui.type(naming.txtName, "定例\r");
    });
    EXPECT_EQ(templateText("MemoPtn3定例.ini"), Header + "定例会議の議事録");
    EXPECT_TRUE(f->mnuReadMain.Enabled());
    EXPECT_EQ(f->mnuRead[3].Caption(), "定例");
    EXPECT_EQ(f->mnuSave[3].Caption(), "定例");
    EXPECT_TRUE(f->mnuRead[3].Enabled());
    EXPECT_FALSE(f->mnuRead[2].Enabled());

    ui.setText(f->txtMemo, "週報です");
    saveSlot(*f, 3, [&](frmMemoSave& naming) {
        EXPECT_EQ(naming.txtName.Text(), "定例");
        ui.setText(naming.txtName, "週報");
        ui.click(naming.cmdOk);
    });
    // Saving a slot under a new name removes the file under the old name and writes a new one
    // holding the current text.
    EXPECT_FALSE(clientHas("MemoPtn3定例.ini"));
    EXPECT_EQ(templateText("MemoPtn3週報.ini"), "週報です");

    ui.setText(f->txtMemo, "");
    ui.menu(f->mnuRead[3]);
    EXPECT_EQ(f->txtMemo.Text(), "週報です");

    // Delete removes the file. The slot falls back to its default caption with a full-width
    // number, and the read menu is disabled once no slot holds a template.
    saveSlot(*f, 3, [&](frmMemoSave& naming) { ui.click(naming.cmdDel); });
    EXPECT_FALSE(clientHas("MemoPtn3週報.ini"));
    EXPECT_EQ(f->mnuSave[3].Caption(), "パターン３");
    EXPECT_FALSE(f->mnuReadMain.Enabled());
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(MemoTemplateWindow, CloseBoxEscCancelAndBlankNamesKeepTheTemplate) {
    putTemplate("MemoPtn2定例.ini", "元の雛形");
    auto f = compose(12);
    EXPECT_EQ(f->mnuRead[2].Caption(), "定例");
    ui.setText(f->txtMemo, "新しい本文");
    // Closing, Esc, Cancel and a name of blanks each leave the file and the caption untouched, and
    // none of them shows a box.
    for (auto answer : std::initializer_list<std::function<void(frmMemoSave&)>>{
             [&](frmMemoSave& naming) { ui.closeBox(naming); },
             [&](frmMemoSave& naming) { ui.pressEsc(naming); },
             [&](frmMemoSave& naming) { ui.click(naming.cmdCancel); },
             [&](frmMemoSave& naming) {
                 ui.setText(naming.txtName, "   ");
                 ui.click(naming.cmdOk);
             },
         }) {
        saveSlot(*f, 2, answer);
        EXPECT_EQ(templateText("MemoPtn2定例.ini"), "元の雛形");
        EXPECT_EQ(f->mnuSave[2].Caption(), "定例");
    }
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(MemoTemplateWindow, NamingWindowRefusesEmptyAndPathNames) {
    auto f = compose(12);
    saveSlot(*f, 1, [&](frmMemoSave& naming) {
        // OK with an empty name shows no box and keeps the window open.
        ui.click(naming.cmdOk);   // empty: the window stays
        EXPECT_TRUE(naming.loaded());
        ui.setText(naming.txtName, "..\\外");
        ui.answer("保存名称に [ \\/:;,.*?\"<>| ] は入れられません", ui::vbOK);
        ui.click(naming.cmdOk);
        EXPECT_TRUE(naming.loaded());
        EXPECT_EQ(ui.boxes().back().title, "入力エラー");
        // After the refusal, the whole 4-character name is selected for retyping.
        EXPECT_EQ(naming.txtName.SelLength(), 4);
        ui.click(naming.cmdCancel);
    });
    // No refusal or cancel writes any template file.
    EXPECT_EQ(os::ListDir(clientFolder(), "MemoPtn*"), std::vector<std::string>{});
}

TEST_F(MemoTemplateWindow, StrayFileAndFailedSave) {
    // A file named like a template with a non-numeric slot is skipped when the menus are filled,
    // and it causes no box.
    putTemplate("MemoPtn9x.ini", "迷子");
    putTemplate("MemoPtn1朝礼.ini", "朝礼の連絡");
    auto f = compose(12);
    EXPECT_EQ(f->mnuRead[1].Caption(), "朝礼");

    // A file that is no template is passed over without a false failure.
    ui.setText(f->txtMemo, "夕礼の連絡");
    saveSlot(*f, 4, [&](frmMemoSave& naming) { ui.type(naming.txtName, "夕礼\r"); });
    EXPECT_EQ(templateText("MemoPtn4夕礼.ini"), "夕礼の連絡");
    EXPECT_TRUE(ui.boxes().empty());

    // A write that fails keeps the old template.
    {
        // All writes fail while this object exists. The save reports 保存エラー and keeps both the old
        // file and its caption.
        FailingWrites full(0);
        ui.answer("保存に失敗しました", ui::vbOK);
        saveSlot(*f, 1, [&](frmMemoSave& naming) {
            ui.setText(naming.txtName, "全体朝礼");
            ui.click(naming.cmdOk);
        });
    }
    EXPECT_EQ(ui.boxes().back().title, "保存エラー");
    EXPECT_EQ(templateText("MemoPtn1朝礼.ini"), "朝礼の連絡");
    EXPECT_EQ(f->mnuRead[1].Caption(), "朝礼");

    // A template that went away meanwhile cannot be read.
    removeClient("MemoPtn1朝礼.ini");
    ui.answer("雛型読込に失敗しました", ui::vbOK);
    ui.menu(f->mnuRead[1]);
    EXPECT_EQ(ui.boxes().back().title, "読込エラー");
    EXPECT_EQ(f->txtMemo.Text(), "夕礼の連絡");
}

}  // namespace
}  // namespace boardtest
