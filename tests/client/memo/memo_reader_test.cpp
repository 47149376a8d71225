// The memo reader driven headless on a PC's program folder: memos to the reader's user, secret
// memos under their seal, broadcasts, replies, 編集 with 保存, 削除, and the memo paths it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/memo/MemoReader.h"
#include "client/memo/frmMemo.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/ui/testing.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"
#include "tests/support/client_folder.h"
#include "tests/support/faults.h"

namespace {

using memoreader::frmMemo;

// The reply's first lines at the fixture's clock, 09:07 on Monday 3 June 2024: the date line, then
// 26 hyphens. The reply text starts with it, and the caret lands just after it.
const std::string Header = "2024/06/03(月) 09:07\r\n" + std::string(26, '-') + "\r\n";

// The name of a memo written on 3 June at 08:30.
std::string MemoName(std::string addressee, std::string sender, std::int16_t to, std::int16_t from, bool secret) {
    // The date and time are fixed at 06／03 08：30 in full-width form. The mark and the extension
    // follow secret, and both names pass through MemoNameField before the seats are set.
    helpers::MemoName n;
    n.dateTime = "06／03 08：30";
    n.mark = std::string(secret ? helpers::MemoMarkSecret : helpers::MemoMarkUnread);
    n.addressee = helpers::MemoNameField(addressee);
    n.sender = helpers::MemoNameField(sender);
    n.addresseeSeat = to;
    n.senderSeat = from;
    n.extension = std::string(secret ? helpers::MemoExtSecret : helpers::MemoExtPlain);
    return helpers::MemoFileName(n);
}
// A broadcast name carries the subject as addressee, without MemoNameField, and sets no seats.
std::string BroadcastName(std::string subject, std::string sender) {
    helpers::MemoName n;
    n.dateTime = "06／03 08：30";
    n.mark = std::string(helpers::MemoMarkBroadcast);
    n.addressee = subject;
    n.sender = helpers::MemoNameField(sender);
    return helpers::MemoFileName(n);
}

// The PC of 鈴木 at seat 12, the memo folder of its server, the clock at 3 June 2024, 09:07.
class MemoReader : public ::testing::Test {
protected:
    // The Memo folder lives in the PC's data folder. The clock is set so every memo the reader
    // writes is named 06／03 09：07.
    MemoReader() {
        pc.data.makeFolder("Memo");
        ui.clock().Set(testsupport::At(2024, 6, 3, 9, 7));
    }
    testsupport::Folder memo() const { return testsupport::Folder(pc.data.nativePath("Memo")); }
    std::string memoPath(std::string_view name) const { return memo().win(name); }
    // A memo file in the memo folder; its path.
    std::string put(const std::string& name, const std::string& text, bool secret = false) const {
        if (secret) EXPECT_TRUE(helpers::WriteScrambledText(text, memoPath(name)));
        else memo().put(name, text::Cp932Encode(text));
        return memoPath(name);
    }
    // With [NODEL ] set to 1 a read memo is renamed to its kept name; with 0 it is removed, as the
    // first test checks.
    void noDel(int flag) const { pc.writeLines("個人情報.ini", {"[NODEL ]" + std::to_string(flag)}); }
    // Assigning a new form destroys the previous one, so references from an earlier open must not
    // be used afterwards.
    frmMemo& open(const std::string& commandLine) {
        form = std::make_unique<frmMemo>(pc.programFolder(), commandLine);
        ui.run([&] { form->Show(); });
        return *form;
    }
    frmMemo& openMemo(const std::string& path, const std::string& more = "") {
        // /WAKE=1 is required; without it the reader refuses, as RefusedWithoutWake shows.
        return open("/WAKE=1 /MEMOFILE=" + path + more);
    }
    // Loops clear the folder between iterations so memos() and list() see only the current
    // iteration's files.
    void clearMemos() const {
        for (const std::string& name : memo().list()) std::filesystem::remove(memo().nativePath(name));
    }
    // The memos of the memo folder, parsed.
    std::vector<helpers::MemoName> memos() const {
        std::vector<helpers::MemoName> found;
        for (const std::string& name : memo().list())
            if (auto n = helpers::ParseMemoFileName(name)) found.push_back(*n);
        return found;
    }

    testsupport::ClientFolder pc{{.seat = 12, .name = "鈴木", .pcName = "PC-12"}};
    ui::test::Session ui;
    std::unique_ptr<frmMemo> form;
};

// A memo from seat 7 to the user is shown grey and read-only. Its reply menu is on while the send
// button stays hidden, and the unread file is gone after opening. With NODEL 1 it reappears under
// its kept name with mark 保存, MemoPath follows the rename, and opening the kept file again changes
// nothing.
TEST_F(MemoReader, PlainMemoToTheUserLeavesTheUnreadSetAndIsAnswered) {
    for (int nodel : {0, 1}) {
        SCOPED_TRACE(nodel);
        clearMemos();
        noDel(nodel);
        const std::string name = MemoName("鈴木", "佐藤", 12, 7, false);
        put(name, "会議は10時です\r\n資料を持参");
        // The trailing blank after the path still opens the memo.
        frmMemo& f = openMemo(memoPath(name) + " ");
        EXPECT_EQ(f.txtMemo.Text(), "会議は10時です\r\n資料を持参");
        EXPECT_EQ(f.lblAite.Caption(), "佐藤");
        EXPECT_TRUE(f.cmdDel.Enabled());
        EXPECT_FALSE(f.cmdSend.Visible());
        EXPECT_EQ(f.cmdSend.Caption(), "返信");
        EXPECT_TRUE(f.mnuHensin.Enabled());
        EXPECT_FALSE(f.mnuFuku.Visible());
        EXPECT_EQ(f.txtMemo.BackColor(), frmMemo::ReadOnlyGrey);
        EXPECT_FALSE(memo().exists(name));
        if (nodel == 1) {
            const std::string kept = memoreader::KeptMemoName(name);
            EXPECT_TRUE(memo().exists(kept)) << kept;
            EXPECT_EQ(f.MemoPath, memoPath(kept));
            const helpers::MemoName k = *helpers::ParseMemoFileName(kept);
            EXPECT_EQ(k.mark, "保存");
            EXPECT_TRUE(k.kept());
            // Opened again, the kept memo stays as it is.
            ui::Unload(f);
            openMemo(memoPath(kept));
            EXPECT_TRUE(memo().exists(kept));
        } else {
            EXPECT_TRUE(memo().list().empty());
        }
        ui::Unload(*form);
    }
    // The reply: the dated header, the quoted memo, a plain memo to 佐藤 at seat 7 from 鈴木.
    clearMemos();
    const std::string name = MemoName("鈴木", "佐藤", 12, 7, false);
    put(name, "会議は10時です\r\n資料を持参");
    noDel(0);
    frmMemo& f = openMemo(memoPath(name));
    // The reply puts the header first, then two line breaks, then the original quoted line by line
    // with ">". The caret sits at Len(Header) in characters. Sending writes exactly one unread
    // memo from seat 12 to seat 7, dated now, because the original was removed on open, and it
    // closes the window.
    ui.menu(f.mnuHensin);
    EXPECT_EQ(f.txtMemo.Text(),
              Header + "\r\n\r\n>-----Original Message-----\r\n>会議は10時です\r\n>資料を持参");
    EXPECT_EQ(f.txtMemo.SelStart(), static_cast<int>(text::Len(Header)));
    EXPECT_TRUE(f.cmdSend.Visible());
    EXPECT_FALSE(f.cmdDel.Visible());
    EXPECT_FALSE(f.txtMemo.Locked());
    EXPECT_FALSE(f.mnuEdit.Enabled());
    ui.click(f.cmdSend);
    const std::vector<helpers::MemoName> sent = memos();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].addressee, "佐藤");
    EXPECT_EQ(sent[0].addresseeSeat, 7);
    EXPECT_EQ(sent[0].sender, "鈴木");
    EXPECT_EQ(sent[0].senderSeat, 12);
    EXPECT_EQ(sent[0].mark, "未読");
    EXPECT_EQ(sent[0].dateTime, "06／03 09：07");
    EXPECT_FALSE(f.Visible());
}

// A secret memo is loaded but covered by a seal with an open button. Closing is off, the reply
// menu is hidden, and the secret box is checked and locked. The kept name uses mark 保持 and its
// content stays scrambled.
TEST_F(MemoReader, SecretMemoIsSealedAndItsReplyIsSecret) {
    noDel(1);
    const std::string name = MemoName("鈴木", "佐藤", 12, 7, true);
    put(name, "内密の話", true);
    frmMemo& f = openMemo(memoPath(name));
    EXPECT_EQ(f.txtMemo.Text(), "内密の話");
    EXPECT_TRUE(f.fraSeac.Visible());
    EXPECT_TRUE(f.cmdOpen.Visible());
    EXPECT_FALSE(f.cmdEnd.Enabled());
    EXPECT_FALSE(f.mnuHensin.Visible());
    EXPECT_EQ(f.chkSeac.Value(), ui::vbChecked);
    EXPECT_FALSE(f.chkSeac.Enabled());
    const std::string kept = memoreader::KeptMemoName(name);
    EXPECT_TRUE(memo().exists(kept));
    EXPECT_EQ(helpers::ParseMemoFileName(kept)->mark, "保持");
    // The kept file's bytes are the board's: still scrambled.
    EXPECT_EQ(helpers::ReadScrambledText(memoPath(kept)), "内密の話");

    // Opening the seal re-enables closing. The reply to a secret memo is pink and is sent as a
    // secret memo marked 秘密 to seat 7.
    ui.click(f.cmdOpen);
    EXPECT_FALSE(f.fraSeac.Visible());
    EXPECT_TRUE(f.cmdEnd.Enabled());
    ui.menu(f.mnuHensin);
    EXPECT_EQ(f.txtMemo.BackColor(), frmMemo::SecretPink);
    ui.click(f.cmdSend);
    // The kept original is also in the folder, so the reply is the one name that is not kept.
    std::optional<helpers::MemoName> reply;
    for (const helpers::MemoName& n : memos())
        if (!n.kept()) reply = n;
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->secret());
    EXPECT_EQ(reply->mark, "秘密");
    EXPECT_EQ(reply->addresseeSeat, 7);
}

// When the first read fails, the text stays empty and the memo keeps its unread name. The braces
// lift the fault before the file is checked.
TEST_F(MemoReader, SecretMemoWhoseReadFailsStaysUnread) {
    const std::string name = MemoName("鈴木", "佐藤", 12, 7, true);
    put(name, "内密の話", true);
    {
        testsupport::IoFault unreadable(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
        frmMemo& f = openMemo(memoPath(name));
        EXPECT_EQ(f.txtMemo.Text(), "");
    }
    EXPECT_TRUE(memo().exists(name));
}

// A broadcast gets the caption with stars, the label sender｜subject, and yellow text boxes. It has
// no reply and no delete, and the file is not removed on opening.
TEST_F(MemoReader, BroadcastIsShownYellowAndEditedUnderANewSubject) {
    const std::string name = BroadcastName("忘年会のお知らせ", "田中A");
    put(name, "12月20日です");
    frmMemo& f = openMemo(memoPath(name));
    EXPECT_EQ(f.Caption(), "メモ機能　★★★全員へ連絡★★★");
    EXPECT_EQ(f.lblAite.Caption(), "田中A｜忘年会のお知らせ");
    EXPECT_EQ(f.txtMemo.BackColor(), frmMemo::EverybodyYellow);
    EXPECT_EQ(f.txtAll.BackColor(), frmMemo::EverybodyYellow);
    EXPECT_FALSE(f.mnuHensin.Enabled());
    EXPECT_FALSE(f.cmdDel.Enabled());
    EXPECT_TRUE(memo().exists(name));   // nobody's own memo: it stays

    ui.menu(f.mnuEdit);
    EXPECT_TRUE(f.txtAll.Visible());
    EXPECT_EQ(f.lblAite.Caption(), "件名：");
    EXPECT_TRUE(f.cmdSave.Visible());
    // The first two subjects contain forbidden characters and get that message; the empty one,
    // whose first char is NUL, gets the missing-subject message. Each refusal keeps the window and
    // the old file.
    for (const char* bad : {"a\\b", "次は..", ""}) {
        ui.setText(f.txtAll, bad);
        ui.answer(*bad ? "件名に [ \\/:;,.*?\"<>| ] は入れられません" : "件名を入れてよぅ", ui::vbOK);
        ui.click(f.cmdSave);
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(memo().exists(name));
    }
    // A valid save replaces the old file with one broadcast under the new subject, sent by the
    // user and dated now.
    ui.setText(f.txtAll, "新年会");
    ui.setText(f.txtMemo, "1月10日です");
    ui.click(f.cmdSave);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(memo().exists(name));
    const std::vector<helpers::MemoName> now = memos();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(now[0].broadcast());
    EXPECT_EQ(now[0].addressee, "新年会");
    EXPECT_EQ(now[0].sender, "鈴木");
    EXPECT_EQ(now[0].dateTime, "06／03 09：07");
}

// Sender seat 999 gives delete but no reply, and the memo is removed on opening. A memo between
// two others can be answered but not deleted, and it stays. A memo the user sent allows both and
// stays. /PATH adds the name box, allows no delete and removes nothing.
TEST_F(MemoReader, WhoMayAnswerAndDelete) {
    struct Case {
        const char* what;
        std::string name;
        std::string more;
        bool reply, del, nameBox, removed;
    };
    const std::string path = " /PATH=" + pc.programFolder() + "\\Path.ini";
    for (const Case& c : std::initializer_list<Case>{
             {"sender without identity", MemoName("鈴木", "来客", 12, 999, false), "", false, true, false, true},
             {"neither party", MemoName("高橋", "佐藤", 30, 7, false), "", true, false, false, false},
             {"the sender", MemoName("佐藤", "鈴木", 7, 12, false), "", true, true, false, false},
             {"another server", MemoName("鈴木", "佐藤", 12, 7, false), path, true, false, true, false},
         }) {
        SCOPED_TRACE(c.what);
        put(c.name, "本文");
        frmMemo& f = openMemo(memoPath(c.name), c.more);
        EXPECT_EQ(f.mnuHensin.Enabled(), c.reply);
        EXPECT_EQ(f.cmdDel.Enabled(), c.del);
        EXPECT_EQ(f.txtName.Visible(), c.nameBox);
        EXPECT_EQ(memo().exists(c.name), !c.removed);
        // Memos that stay are removed by hand so the next case starts with an empty folder.
        if (!c.removed) std::filesystem::remove(memo().nativePath(c.name));
        ui::Unload(f);
    }
}

// With /PATH the own seat is -1. Sending without a name asks for one. After a name is typed, a
// secret memo goes from seat 999 to seat 7, and a notice says it will not appear in the memo list.
TEST_F(MemoReader, ReplyFromAnotherServerCarriesTheTypedName) {
    const std::string name = MemoName("鈴木", "佐藤", 12, 7, true);
    put(name, "秘密の本文", true);
    frmMemo& f = openMemo(memoPath(name), " /PATH=" + pc.programFolder() + "\\Path.ini");
    EXPECT_TRUE(f.fraSeac.Visible());   // the path after the memo file does not hide the ".ini"
    EXPECT_EQ(f.OwnSeat, -1);
    ui.click(f.cmdOpen);
    ui.menu(f.mnuHensin);
    ui.answer("名前を入れて下さい", ui::vbOK);
    ui.click(f.cmdSend);
    ui.setText(f.txtName, "客人");
    ui.answer("正常に送信しました\r\n＜御連絡＞\r\nサーバ切替中のシークレット送信は、メモ一覧には表示されません\r\n"
              "メモ一覧に表示されないからと言って、何度も送らないようにして下さい",
              ui::vbOK);
    ui.click(f.cmdSend);
    bool found = false;
    for (const helpers::MemoName& n : memos())
        if (n.sender == "客人") found = n.senderSeat == 999 && n.addresseeSeat == 7 && n.secret();
    EXPECT_TRUE(found);
}

// The two name fields fill 29 bytes with no padding left but one blank. The partner is still the
// second name, at seat 7, and the unread file is removed.
TEST_F(MemoReader, NamesFillingTwentyNineBytesKeepTheirPartner) {
    // 14 + 1 + 14 bytes of names and one filler blank, as another writer may leave them.
    const std::string name = "06／03 08：30｜未読｜鈴木一二三四五_佐藤六七八九十 012_007 001.txt";
    put(name, "本文");
    frmMemo& f = openMemo(memoPath(name));
    EXPECT_EQ(f.lblAite.Caption(), "佐藤六七八九十");
    EXPECT_EQ(f.parties.MemoPartnerSeat, 7);
    EXPECT_FALSE(memo().exists(name));
}

// Editing one's own sent memo shows the standard window background. While writes fail, saving
// shows an error with the path and keeps the window and the old file untouched. The next save
// writes a new memo dated 09:07 and removes the old one.
TEST_F(MemoReader, FailingSaveKeepsTheMemoAndTheWindow) {
    const std::string name = MemoName("佐藤", "鈴木", 7, 12, false);
    const std::string path = put(name, "元の本文");
    frmMemo& f = openMemo(path);
    ui.menu(f.mnuEdit);
    EXPECT_EQ(f.txtMemo.BackColor(), ui::vbWindowBackground);
    ui.setText(f.txtMemo, "直した本文");
    {
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{0});
        ui.answer("書き込みエラー\r\n" + path, ui::vbOK);
        ui.click(f.cmdSave);
    }
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(memo().list(), std::vector<std::string>{name});
    EXPECT_EQ(memo().bytes(name), text::Cp932Encode("元の本文"));
    ui.click(f.cmdSave);
    EXPECT_FALSE(memo().exists(name));
    ASSERT_EQ(memos().size(), 1u);
    EXPECT_EQ(memos()[0].dateTime, "06／03 09：07");
}

TEST_F(MemoReader, SavedMemoWhoseOldFileStaysSaysSo) {
    const std::string name = MemoName("佐藤", "鈴木", 7, 12, false);
    const std::string path = put(name, "元の本文");
    frmMemo& f = openMemo(path);
    ui.menu(f.mnuEdit);
    ui.setText(f.txtMemo, "直した本文");
    // A read-only old file makes the save write the new memo but fail to delete the old one.
    // Exactly one exclamation box titled cmdSave_Click-エラー follows, the window closes, and both
    // texts remain in the folder.
    os::SetReadOnly(path, true);   // the old file cannot be deleted
    ui.answer("古いメモを削除できませんでした\r\n" + path, ui::vbOK);
    ui.click(f.cmdSave);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].prompt, "古いメモを削除できませんでした\r\n" + path);
    EXPECT_EQ(ui.boxes()[0].title, "cmdSave_Click-エラー");
    EXPECT_EQ(ui.boxes()[0].style, ui::vbExclamation);
    EXPECT_FALSE(f.Visible());   // the new memo is written
    EXPECT_TRUE(memo().exists(name));
    std::vector<std::string> texts;
    for (const std::string& file : memo().list()) texts.push_back(text::Cp932Decode(memo().bytes(file)));
    EXPECT_EQ(texts, (std::vector<std::string>{"元の本文", "直した本文"}));
}

// Delete asks first: No keeps the file and Yes removes it and closes the window.
TEST_F(MemoReader, DeleteAsksFirst) {
    const std::string name = MemoName("佐藤", "鈴木", 7, 12, false);
    frmMemo& f = openMemo(put(name, "本文"));
    ui.answer("削除しますか？", ui::vbNo);
    ui.click(f.cmdDel);
    EXPECT_TRUE(memo().exists(name));
    ui.answer("削除しますか？", ui::vbYes);
    ui.click(f.cmdDel);
    EXPECT_FALSE(memo().exists(name));
    EXPECT_FALSE(f.Visible());
}

// Each path here ends the reader with no box at all: a memo outside the Memo folder, one reached
// by climbing out with "..", a link in Memo that points elsewhere, a name that is not a memo name,
// and a missing file. None of the files outside Memo is removed.
TEST_F(MemoReader, EndsSilentlyOnAPathThatIsNotAMemoOfTheMemoFolder) {
    const std::string name = MemoName("鈴木", "佐藤", 12, 7, false);
    pc.data.put(name, "外");
    pc.data.makeFolder("elsewhere");
    testsupport::Folder elsewhere(pc.data.nativePath("elsewhere"));
    elsewhere.put(name, "外");
    std::filesystem::create_symlink(elsewhere.nativePath(name), memo().nativePath(name));
    put("メモ.txt", "本文");
    for (const std::string& path : {pc.data.win(name), memoPath("..\\" + name), memoPath(name), memoPath("メモ.txt"),
                                    memoPath("ない.txt")}) {
        SCOPED_TRACE(path);
        openMemo(path);
        EXPECT_TRUE(ui.ended());
        EXPECT_TRUE(ui.boxes().empty());
    }
    EXPECT_TRUE(pc.data.exists(name));
    EXPECT_TRUE(elsewhere.exists(name));
}

// Without /WAKE the reader shows its refusal box and ends, and the memo stays unread.
TEST_F(MemoReader, RefusedWithoutWake) {
    const std::string name = MemoName("鈴木", "佐藤", 12, 7, false);
    put(name, "本文");
    ui.answer("Ombrelから起動されます", ui::vbOK);
    open("/MEMOFILE=" + memoPath(name));
    EXPECT_TRUE(ui.ended());
    EXPECT_TRUE(memo().exists(name));
}

// A sender name containing the unread mark's word survives the rename to the kept name. Reopening
// the kept file and replying still reaches that sender at seat 7.
TEST_F(MemoReader, KeptMemoKeepsNamesHoldingTheMarks) {
    noDel(1);
    const std::string name = MemoName("鈴木", "未読太郎", 12, 7, false);
    put(name, "本文");
    frmMemo& f = openMemo(memoPath(name));
    const std::vector<helpers::MemoName> kept = memos();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].mark, "保存");
    EXPECT_TRUE(kept[0].kept());
    EXPECT_EQ(kept[0].sender, "未読太郎");
    ui::Unload(f);

    // Opened again from its kept name, the memo is answered to its sender.
    frmMemo& again = openMemo(f.MemoPath);
    EXPECT_EQ(again.lblAite.Caption(), "未読太郎");
    ui.menu(again.mnuHensin);
    ui.click(again.cmdSend);
    std::optional<helpers::MemoName> reply;
    for (const helpers::MemoName& n : memos())
        if (!n.kept()) reply = n;
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->addressee, "未読太郎");
    EXPECT_EQ(reply->addresseeSeat, 7);
}

// KeptMemoName turns mark 未読 into 保存 and 秘密 into 保持, and the "_" between the seats into "A".
TEST(KeptMemoName, MarksAndSeparator) {
    EXPECT_EQ(memoreader::KeptMemoName("06／03 08：30｜未読｜鈴木_佐藤               012_007 001.txt"),
              "06／03 08：30｜保存｜鈴木_佐藤               012A007 001.txt");
    EXPECT_EQ(memoreader::KeptMemoName("06／03 08：30｜秘密｜鈴木_佐藤               012_007 001.ini"),
              "06／03 08：30｜保持｜鈴木_佐藤               012A007 001.ini");
    // Only the mark and the separator change: names holding a mark or an "A" stay as they are.
    const std::string yamadaShiftJis = "\x8E\x52\x93\x63";   // 山田 in Shift-JIS, no UTF-8 text
    // Only the mark field and the seat separator change. Names holding a mark, an "A" or Shift-JIS
    // bytes keep their bytes, an already kept name stays as it is, and broadcasts and names that
    // are not memo names come back unchanged.
    struct Case {
        std::string name, kept;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"06／03 08：30｜未読｜秘密子_未読太郎          012_007 001.txt",
              "06／03 08：30｜保存｜秘密子_未読太郎          012A007 001.txt"},
             {"06／03 08：30｜秘密｜未読_秘密               012_007 002.ini",
              "06／03 08：30｜保持｜未読_秘密               012A007 002.ini"},
             {"06／03 08：30｜未読｜田中A_佐藤A" + std::string(19, ' ') + "012_007 001.txt",
              "06／03 08：30｜保存｜田中A_佐藤A" + std::string(19, ' ') + "012A007 001.txt"},
             {"06／03 08：30｜保存｜未読_秘密               012A007 001.txt",
              "06／03 08：30｜保存｜未読_秘密               012A007 001.txt"},
             // A name field of Shift-JIS bytes (a folder filled by hand) keeps its bytes.
             {"06／03 08：30｜未読｜鈴木_" + yamadaShiftJis + std::string(21, ' ') + "012_007 001.txt",
              "06／03 08：30｜保存｜鈴木_" + yamadaShiftJis + std::string(21, ' ') + "012A007 001.txt"},
             {"06／03 08：30｜秘密｜" + yamadaShiftJis + "_佐藤" + std::string(21, ' ') + "012_007 001.ini",
              "06／03 08：30｜保持｜" + yamadaShiftJis + "_佐藤" + std::string(21, ' ') + "012A007 001.ini"},
             {"06／03 08：30｜★★｜未読のお知らせ_秘密  .txt", "06／03 08：30｜★★｜未読のお知らせ_秘密  .txt"},
             {"未読メモ.txt", "未読メモ.txt"},
         })
        EXPECT_EQ(memoreader::KeptMemoName(c.name), c.kept) << c.name;
}

}  // namespace
