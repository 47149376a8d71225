// The memo list driven headless: which memos of several users each user sees and in which order,
// the rebuild that keeps the selection, deleting, opening a memo in the memo reader (a stand-in
// that records how it was started), the timer, and a memo to everybody from the list's menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "board/memo/frmMemo.h"
#include "board/memo/frmMemoList.h"
#include "platform/os/programs.h"
#include "platform/ui/testing.h"
#include "shared/helpers/memofiles.h"
#include "tests/board/memo_fixture.h"
#include "tests/os/standins/standins.h"

namespace boardtest {
namespace {

using board::frmMemoList;

std::string Memo(const std::string& minute, const std::string& addressee, const std::string& sender, int addresseeSeat = 0,
                 int senderSeat = 0, bool secret = false, bool kept = false) {
    return MemoFile("09：" + minute, addressee, sender, addresseeSeat, senderSeat, secret, kept);
}

// The memos of several users: 山田 sits at seat 5, 鈴木 at 4, 高橋 at 7, 甲 at 12.
const std::string Broadcast = Memo("00", "避難訓練", "佐藤");
const std::string ToSuzuki = Memo("01", "鈴木", "高橋", 4, 7);
const std::string ToYamada = Memo("02", "山田", "鈴木", 5, 4);
const std::string SecretToYamada = Memo("03", "山田", "高橋", 5, 7, true);
const std::string SecretToTakahashi = Memo("04", "高橋", "鈴木", 7, 4, true);
const std::string SecretFromYamada = Memo("05", "甲", "山田", 12, 5, true);
const std::string KeptSecretToYamada = Memo("06", "山田", "鈴木", 5, 4, true, true);
const std::string SecretToHimself = Memo("07", "山田", "山田", 5, 5, true);
// A name that a wildcard pattern for seat 5 ("*A005*.ini") would take for a kept memo of seat 5.
const std::string SecretNamedLikeASeat = Memo("08", "甲", "A005", 12, 7, true);
const std::string KeptSecretFromYamada = Memo("09", "鈴木", "山田", 4, 5, true, true);

class MemoListWindow : public MemoBoardTest {
protected:
    MemoListWindow() { ui.clock().Set(Moment(2024, 6, 3, 10, 0)); }

    std::unique_ptr<frmMemoList> showList() {
        auto f = std::make_unique<frmMemoList>(board(), &boardWindow);
        f->MemoWindowOpen = [this] { return memoWindowOpen; };
        f->Show();
        return f;
    }
    void putAll() const {
        for (const std::string& name : {Broadcast, ToSuzuki, ToYamada, SecretToYamada, SecretToTakahashi, SecretFromYamada,
                                        KeptSecretToYamada, SecretToHimself, SecretNamedLikeASeat, KeptSecretFromYamada})
            putMemo(name);
    }
    std::string path(const std::string& name) { return board().MemoFolder + "\\" + name; }
    static std::vector<std::string> items(const ui::ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    std::vector<std::string> paths(std::initializer_list<std::string> names) {
        std::vector<std::string> out;
        for (const std::string& n : names) out.push_back(path(n));
        return out;
    }

    ui::test::Session ui;
    ui::Form boardWindow{"frmMain"};
    bool memoWindowOpen = false;
};

TEST_F(MemoListWindow, EachUserSeesThePlainMemosAndHisOwnSecretOnes) {
    putAll();
    auto f = showList();
    EXPECT_EQ(f->Caption(), "メモ一覧");
    EXPECT_EQ(f->Owner(), &boardWindow);
    f->subMemoListRefresh();

    // To everybody first, the plain memos, then the secret ones addressed to seat 5 (unread, kept)
    // and sent from it (unread, kept); each once.
    const std::vector<std::string> seen = paths({Broadcast, ToSuzuki, ToYamada, SecretToYamada, SecretToHimself,
                                                 KeptSecretToYamada, SecretFromYamada, KeptSecretFromYamada});
    EXPECT_EQ(items(f->lstFile), seen);
    ASSERT_EQ(f->lstName2.ListCount(), 8);
    EXPECT_EQ(f->lstName2.List(0), "06／03 09：00｜★★｜避難訓練_佐藤 ");
    EXPECT_EQ(f->lstName2.List(1), "06／03 09：01｜未読｜鈴木_高橋 ");
    EXPECT_EQ(f->lstName2.List(7), "06／03 09：09｜保持｜鈴木_山田 ");
    EXPECT_EQ(items(f->lstName), items(f->lstName2));

    // 高橋 at seat 7 sees his own secret memos instead.
    board().identity = {"高橋", 7, "PC-07", ""};
    f->subMemoListRefresh();
    EXPECT_EQ(items(f->lstFile), paths({Broadcast, ToSuzuki, ToYamada, SecretToTakahashi, SecretToYamada, SecretNamedLikeASeat}));

    // A user without identity sees the plain memos only.
    board().identity.OwnSeat = -1;
    f->subMemoListRefresh();
    EXPECT_EQ(items(f->lstFile), paths({Broadcast, ToSuzuki, ToYamada}));
}

TEST_F(MemoListWindow, RebuildKeepsTheSelectionUnlessTheMemosChanged) {
    putMemo(Broadcast);
    putMemo(ToSuzuki);
    auto f = showList();
    f->subMemoListRefresh();
    ui.choose(f->lstName2, 1);
    f->subMemoListRefresh();
    EXPECT_EQ(f->lstName2.ListIndex(), 1);

    putMemo(ToYamada);
    ui.menu(f->mnuMid);
    EXPECT_EQ(f->lstName2.ListCount(), 3);
    EXPECT_EQ(f->lstName2.ListIndex(), -1);

    // A name without two blanks in a row shows as an empty line and still opens.
    putMemo("メモ.txt");
    f->subMemoListRefresh();
    EXPECT_EQ(f->lstName2.List(3), "");
    EXPECT_EQ(f->lstFile.List(3), path("メモ.txt"));

    // Leaving the window clears the selection.
    ui.choose(f->lstName2, 0);
    boardWindow.Show();
    ui.activate(boardWindow);
    EXPECT_EQ(f->lstName2.ListIndex(), -1);

    // A memo folder that went away gives an empty list.
    std::filesystem::remove_all(serverNative("Memo"));
    f->subMemoListRefresh();
    EXPECT_EQ(f->lstName2.ListCount(), 0);
    EXPECT_EQ(f->lstFile.ListCount(), 0);
    EXPECT_TRUE(ui.boxes().empty());
}

TEST(MemoDeleteAllowed, ByTheNamesAndSeatsOfTheMemo) {
    const std::string folder = "Z:\\srv\\DATA\\Memo\\";
    struct Case {
        std::string ownName;
        std::int16_t ownSeat;
        std::string memo;
        bool allowed;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"山田", 5, ToYamada, true},              // the addressee
             {"山田", 5, SecretFromYamada, true},      // the sender
             {"山田", 5, ToSuzuki, false},             // a memo between others
             {"山田", 5, Broadcast, false},            // to everybody, from another
             {"佐藤", 1, Broadcast, true},             // to everybody, its sender
             {"鈴", 1, ToSuzuki, false},               // a short name inside another name
             {"DATA", -1, ToSuzuki, false},            // a name inside the folder path
             {"避難訓練", 2, Broadcast, false},        // a subject is no name
             {"山田 太郎", 5, ToYamada, true},         // the addressee by the seat
             {"山田 太郎", -1, ToYamada, false},       // no seat: by the name only
             {"", 5, ToYamada, false},                 // no name: never
             {"山田", 5, "山田.txt", false},           // a name of another form
         }) {
        EXPECT_EQ(board::MemoDeleteAllowed(folder + c.memo, c.ownName, c.ownSeat), c.allowed)
            << c.ownName << " " << c.ownSeat << " " << c.memo;
    }
}

TEST_F(MemoListWindow, DeleteRefusedAskedAndDone) {
    putMemo(ToSuzuki);
    putMemo(ToYamada);
    auto f = showList();
    f->subMemoListRefresh();

    // Nothing selected: nothing happens.
    ui.menu(f->mnuDel);
    EXPECT_TRUE(ui.boxes().empty());

    ui.choose(f->lstName2, 0);
    ui.answer("登録者、送信相手以外は削除できません", ui::vbOK);
    ui.menu(f->mnuDel);
    EXPECT_EQ(ui.boxes().back().title, "削除中止");
    EXPECT_EQ(ui.boxes().back().style, ui::vbOKOnly | ui::vbInformation);
    EXPECT_TRUE(std::filesystem::exists(serverNative("Memo/" + ToSuzuki)));

    ui.choose(f->lstName2, 1);
    ui.answer("選択中の項目を削除します\r\nよろしいですか？", ui::vbNo);
    ui.menu(f->mnuDel);
    EXPECT_EQ(ui.boxes().back().title, "削除確認");
    EXPECT_EQ(ui.boxes().back().style, ui::vbYesNo | ui::vbQuestion);
    EXPECT_TRUE(std::filesystem::exists(serverNative("Memo/" + ToYamada)));

    ui.answer("選択中の項目を削除します", ui::vbYes);
    ui.menu(f->mnuDel);
    EXPECT_FALSE(std::filesystem::exists(serverNative("Memo/" + ToYamada)));
    EXPECT_EQ(items(f->lstFile), paths({ToSuzuki}));
}

class MemoReaderStart : public MemoListWindow {
protected:
    MemoReaderStart() {
        // A program folder with blanks in its path.
        moveClientTo("PC 1/Ombrel Board");
        standins::Install(OMBREL_STANDIN_RECORDER, clientNative("MEMO.exe"));
    }
    std::string record = root.nativePath("reader.txt");
    standins::ScopedEnv recordEnv{"OMBREL_STANDIN_RECORD", record};
};

TEST_F(MemoReaderStart, DoubleClickStartsTheReaderWithTheMemoPath) {
    // Shell characters in a file name stay part of the name.
    const std::string odd = Memo("10", "$(touch x)&`id`'", "佐藤");
    putMemo(odd);
    auto f = showList();
    f->subMemoListRefresh();

    // Nothing selected: nothing starts.
    const int started = os::StartedProgramCount();
    ui.dblClick(f->lstName2);
    EXPECT_EQ(os::StartedProgramCount(), started);

    ui.choose(f->lstName2, 0);
    ui.dblClick(f->lstName2);
    ASSERT_TRUE(standins::WaitForLine(record, "ended"));
    const standins::Record r = *standins::ReadRecord(record);
    EXPECT_EQ(r.cmdline, "/WAKE=1 /MEMOFILE=" + path(odd));
    EXPECT_EQ(r.args, os::SplitWindowsArguments(r.cmdline));
    EXPECT_EQ(r.show, "1");

    // While a memo window is open the list is rebuilt every second, and once more after.
    EXPECT_TRUE(f->tmrKousin.Enabled());
    EXPECT_EQ(f->tmrKousin.Interval(), 1000);
    memoWindowOpen = true;
    putMemo(ToSuzuki);
    ui.advance(1000);
    EXPECT_EQ(f->lstName2.ListCount(), 2);
    EXPECT_TRUE(f->tmrKousin.Enabled());
    memoWindowOpen = false;
    putMemo(ToYamada);
    ui.advance(1000);
    EXPECT_EQ(f->lstName2.ListCount(), 3);
    EXPECT_FALSE(f->tmrKousin.Enabled());
}

TEST_F(MemoReaderStart, SecondaryBoardPassesItsPathFile) {
    startAsSecondaryBoard();
    putMemo(Broadcast);
    auto f = showList();
    f->subMemoListRefresh();
    ui.choose(f->lstName2, 0);
    ui.dblClick(f->lstName2);
    ASSERT_TRUE(standins::WaitForLine(record, "ended"));
    EXPECT_EQ(standins::ReadRecord(record)->cmdline,
              "/WAKE=1 /MEMOFILE=" + path(Broadcast) + " /PATH=" + clientFolder() + "\\SERVER0003.ini");
}

TEST_F(MemoReaderStart, MissingReaderStartsNothing) {
    removeClient("MEMO.exe");
    putMemo(Broadcast);
    auto f = showList();
    f->subMemoListRefresh();
    ui.choose(f->lstName2, 0);
    ui.dblClick(f->lstName2);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(f->tmrKousin.Interval(), 1000);
}

TEST_F(MemoListWindow, FirstRebuildTenMillisecondsAfterTheLoad) {
    auto f = showList();
    EXPECT_TRUE(f->tmrKousin.Enabled());
    EXPECT_EQ(f->tmrKousin.Interval(), 10);
    putMemo(Broadcast);
    ui.advance(10);
    EXPECT_EQ(f->lstName2.ListCount(), 1);
    EXPECT_FALSE(f->tmrKousin.Enabled());
    memoWindowOpen = true;   // the first tick never goes on
    putMemo(ToSuzuki);
    ui.advance(5000);
    EXPECT_EQ(f->lstName2.ListCount(), 1);
}

TEST_F(MemoListWindow, BoxFromAndBackIntoThePersonalSettings) {
    board().personal.MTOP = 9000;
    board().personal.MLEFT = 100;
    board().personal.MHEIGH = 1500;
    board().personal.MWIDTH = 5000;
    auto f = showList();
    EXPECT_EQ(f->rect(), (ui::Rect{100, 9000, 5000, 1500}));
    EXPECT_EQ(f->lstName2.Height(), 1500 - 205);
    EXPECT_EQ(f->lstName2.Width(), 5000 - 90);

    f->Move(200, 8000, 6000, 2000);
    EXPECT_EQ(f->lstName2.Height(), 2000 - 205);
    ui.closeBox(*f);
    EXPECT_EQ(board().personal.MTOP, 8000);
    EXPECT_EQ(board().personal.MLEFT, 200);
    EXPECT_EQ(board().personal.MHEIGH, 2000);
    EXPECT_EQ(board().personal.MWIDTH, 6000);
}

TEST_F(MemoListWindow, MemoToEverybodyFromTheMenu) {
    putMemo(ToSuzuki);
    auto f = showList();
    board().personal.MSEAC = 1;
    ui.onModal<board::frmMemo>([&](board::frmMemo& composer) {
        EXPECT_EQ(composer.Caption(), "メモ機能　★★★全員へ連絡★★★");
        ui.type(composer.txtAll, "清掃");
        ui.type(composer.txtMemo, "本日17時");
        ui.click(composer.cmdSend);
    });
    ui.menu(f->mnuAll);
    EXPECT_EQ(board().personal.MSEAC, 0);
    ASSERT_EQ(f->lstName2.ListCount(), 2);
    EXPECT_EQ(f->lstName2.List(0), "06／03 10：00｜★★｜清掃_山田 ");
}

}  // namespace
}  // namespace boardtest
