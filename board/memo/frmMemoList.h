#pragma once
// The memo list "メモ一覧": a small tool window beside the board that lists the memos of the memo
// folder the user may see (the memos to everybody first, every plain memo, and the user's own
// secret memos as addressee or sender), opens one in the memo reader on a double-click, and from
// its menu refreshes the list, writes a memo to everybody or deletes the selected memo.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardFeatures.h"
#include "board/BoardSession.h"
#include "platform/ui/ui.h"

namespace board {

// The memo files the user may see, as full paths, in the order of the searches: the memos to
// everybody ("*★★*.txt"), every plain memo ("*.txt", the memos to everybody again among them)
// and, for a user with identity (ownSeat not -1), the secret memos whose parsed addressee seat is
// ownSeat (unread, then kept) and those whose parsed sender seat is ownSeat (unread, then kept).
// Within one search the names come in name order. A search that fails adds nothing.
std::vector<std::string> subMemoFileList(std::string_view memoFolder, std::int16_t ownSeat);

// The paths with every repeat removed, each at the place of its first occurrence.
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& paths);

// The line a memo shows in the list: its file name up to and including the first blank of the
// first two blanks in a row (date-time, mark and the two names, or subject and sender); empty
// when the name holds no two blanks in a row.
std::string MemoDisplayName(std::string_view path);

// Whether the user may delete a memo: by the names parsed from its file name (the addressee's or
// the sender's name of an addressed memo, the sender's of a memo to everybody) compared with the
// user's name as a memo file name holds it, and, for a user with a seat, by the addressee and
// sender seats of an addressed memo. Never with an empty name or a file name of another form.
bool MemoDeleteAllowed(std::string_view path, std::string_view ownName, std::int16_t ownSeat);

// The memo reader's argument text for a memo: "/WAKE=1 /MEMOFILE=" and the memo's path, and
// " /PATH=" and the path file of a SecondaryBoard.
std::string MemoReaderArguments(std::string_view memoPath, std::string_view secondaryBoardPath);

class frmMemoList : public ui::Form {
public:
    // board: the board window, which owns the list and over which a memo to everybody opens.
    explicit frmMemoList(BoardSession& session, ui::Form* board = nullptr);

    ui::Menu mnuMid{this, "mnuMid"};
    ui::Menu mnuAll{this, "mnuAll"};
    ui::Menu mnuDel{this, "mnuDel"};
    ui::ListBox lstName2{this, "lstName2"};   // the memos shown
    ui::ListBox lstFile{this, "lstFile"};     // hidden: the path of each memo shown
    ui::ListBox lstName{this, "lstName"};     // hidden: the lines of the latest rebuild
    ui::Timer tmrKousin{this, "tmrKousin"};

    // Rebuilds the list from the memo folder; the lines shown are replaced only when they
    // changed, so that the selection survives a rebuild that finds the same memos. The board
    // calls it after every information refresh and after a memo composed from its menu.
    void subMemoListRefresh();

    // Whether a memo window is open: a top-level window whose title contains "メモ機能", the
    // composer's or a memo reader's.
    std::function<bool()> MemoWindowOpen;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Deactivate();
    void Form_Unload();
    void lstName2_DblClick();
    void mnuMid_Click();
    void mnuAll_Click();
    void mnuDel_Click();
    void tmrKousin_Timer();

    BoardSession& session_;
    ui::Form* board_;
};

}  // namespace board
