/*
 * Keeps the memo list window in step with the memo folder. subMemoFileList runs the folder
 * searches and WithoutRepeats drops repeats. Two hidden lists hold the paths and the new lines,
 * and the shown list is rewritten only when its lines differ. One timer drives the refreshes: a 10
 * ms tick right after load, then 1 s polling after a double-click opens a memo reader. The
 * interval doubles as the mode flag, and the timer turns itself off at each tick. The menu
 * handlers refresh after writing a memo to everybody or deleting one.
 */
#include "board/memo/frmMemoList.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "board/FormBox.h"
#include "board/memo/frmMemo.h"
#include "platform/base/error.h"
#include "platform/os/errors.h"
#include "platform/os/programs.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/tasks.h"
#include "shared/helpers/ui/windows.h"
#include "shared/programs/programs.h"

namespace board {

namespace {

// Short enough that the first rebuild runs just after the window has loaded; a tick at this
// interval never re-arms the timer.
constexpr int FirstRefreshMs = 10;
// Both the polling period while a memo window is open and the marker tmrKousin_Timer checks to
// decide whether to keep polling.
constexpr int WhileReadingMs = 1000;

// The board's folder searches let no other window event run meanwhile.
class QuietSearch {
public:
    // Saves the previous setting and restores it in the destructor, so a nested QuietSearch leaves
    // the outer one's quiet mode in place.
    QuietSearch() : was_(helpers::SearchDirQuiet()) { helpers::SetSearchDirQuiet(true); }
    ~QuietSearch() { helpers::SetSearchDirQuiet(was_); }
    QuietSearch(const QuietSearch&) = delete;
    QuietSearch& operator=(const QuietSearch&) = delete;

private:
    bool was_;
};

}  // namespace

std::vector<std::string> subMemoFileList(std::string_view memoFolder, std::int16_t ownSeat) {
    QuietSearch quiet;
    std::vector<std::string> list;
    // The memos to everybody are searched first so that they head the list; the plain "*.txt"
    // search finds them again, and WithoutRepeats later drops those second copies.
    static_cast<void>(helpers::SearchDir(memoFolder, "*★★*.txt", 0, list, -1, -1));   // failed: what was found
    static_cast<void>(helpers::SearchDir(memoFolder, "*.txt", 0, list, 0, -1));        // failed: what was found
    // Without identity the secret memos are never searched, so such a user sees only the .txt
    // memos.
    if (ownSeat == -1) return list;

    // Secret memos by the seats their names carry, not by patterns another name could satisfy.
    std::vector<std::string> secret;
    static_cast<void>(helpers::SearchDir(memoFolder, "*.ini", 0, secret, -1, -1));   // failed: what was found
    std::vector<std::pair<std::string, helpers::MemoName>> memos;
    for (const std::string& path : secret) {
        std::optional<helpers::MemoName> m = helpers::ParseMemoFileName(helpers::FileNameGet(path));
        // Files whose names do not parse, and parsed names that are not secret, are dropped here,
        // so the seat checks below only see secret memos.
        if (m && m->secret()) memos.emplace_back(path, std::move(*m));
    }
    // Each call scans every secret memo once. The four calls append in a fixed order: addressee
    // seat with '_', addressee seat with 'A', sender seat with '_', sender seat with 'A'. A memo
    // whose sender and addressee seats are both ownSeat is appended twice.
    const auto add = [&](auto seatOf, char separator) {
        for (const auto& [path, m] : memos)
            if (seatOf(m) == ownSeat && m.separator == separator) list.push_back(path);
    };
    const auto addressee = [](const helpers::MemoName& m) { return m.addresseeSeat; };
    const auto sender = [](const helpers::MemoName& m) { return m.senderSeat; };
    add(addressee, '_');
    add(addressee, 'A');
    add(sender, '_');
    add(sender, 'A');
    return list;
}

// Keeps the first occurrence by a linear search of what is already kept, so the cost grows with
// the square of the count; for example, ["a","b","a","c","b"] gives ["a","b","a"→dropped,"c"],
// that is ["a","b","c"].
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const std::string& p : paths)
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    return out;
}

std::string MemoDisplayName(std::string_view path) {
    const std::string name = helpers::FileNameGet(path);
    const std::size_t blanks = name.find("  ");
    // The kept text includes the first blank of the pair; for example, "ab  cd.txt" finds the pair
    // at 2 and returns "ab ".
    return blanks == std::string::npos ? std::string() : name.substr(0, blanks + 1);
}

bool MemoDeleteAllowed(std::string_view path, std::string_view ownName, std::int16_t ownSeat) {
    if (ownName.empty()) return false;
    const std::optional<helpers::MemoName> memo = helpers::ParseMemoFileName(helpers::FileNameGet(path));
    if (!memo) return false;
    const std::string me = helpers::MemoNameField(ownName);
    // The sender test comes before the broadcast test, so the sender of a memo to everybody may
    // still delete it.
    if (!me.empty() && memo->sender == me) return true;
    // Everyone else is refused for a memo to everybody before the addressee and seat tests can
    // match.
    if (memo->broadcast()) return false;
    if (!me.empty() && memo->addressee == me) return true;
    // A seat of 0 or below, including -1 for no identity, never matches by seat.
    return ownSeat > 0 && (memo->addresseeSeat == ownSeat || memo->senderSeat == ownSeat);
}

std::string MemoReaderArguments(std::string_view memoPath, std::string_view secondaryBoardPath) {
    std::string arguments = "/WAKE=1 /MEMOFILE=" + std::string(memoPath);
    // For example, ("m.txt", "") gives "/WAKE=1 /MEMOFILE=m.txt", and a non-empty second path adds
    // " /PATH=" and that path.
    if (!secondaryBoardPath.empty()) arguments += " /PATH=" + std::string(secondaryBoardPath);
    return arguments;
}

frmMemoList::frmMemoList(BoardSession& session, ui::Form* board)
    : ui::Form("frmMemoList"), session_(session), board_(board) {
    Caption("メモ一覧");
    BorderStyle(ui::vbSizableToolWindow);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpManual);

    mnuMid.Caption("更新");
    mnuAll.Caption("全員に連絡");
    mnuDel.Caption("削除");
    lstName2.Move(0, 0, 4575, 1545);
    lstFile.Visible(false);
    lstName.Visible(false);
    tmrKousin.Enabled(false);
    tmrKousin.Interval(FirstRefreshMs);

    SetWindowFont(*this, {"ＭＳ ゴシック", 9});
    SetClientSize(*this, 4575, 1545);

    // The default check counts memo windows through TskChk and reports open only when exactly one
    // is found; the member is public, so the board can replace it.
    MemoWindowOpen = [] { return helpers::TskChk(programs::MemoWindow).found == 1; };

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Deactivate = [this] { Form_Deactivate(); };
    Unload = [this](int&) { Form_Unload(); };
    lstName2.DblClick = [this] { lstName2_DblClick(); };
    mnuMid.Click = [this] { mnuMid_Click(); };
    mnuAll.Click = [this] { mnuAll_Click(); };
    mnuDel.Click = [this] { mnuDel_Click(); };
    tmrKousin.Tick = [this] { tmrKousin_Timer(); };
}

void frmMemoList::Form_Load() {
    const client::PersonalSettings& p = session_.personal;
    // The box kept in the personal settings is placed with MinSideWindowBox as the least size on
    // both sides.
    const client::WindowBox box = helpers::PlaceStoredBox({p.MTOP, p.MLEFT, p.MHEIGH, p.MWIDTH}, MinSideWindowBox, MinSideWindowBox);
    Move(box.left, box.top, box.width, box.height);
    if (board_) helpers::OyaWindowSet(*board_, *this);
    // The timer is enabled only after the window is placed, so the first rebuild runs once the
    // window exists.
    tmrKousin.Enabled(true);
}

void frmMemoList::Form_Resize() {
    // Each dimension is applied only when the subtraction stays non-negative, so a window shrunk
    // below the margin leaves the list's old size.
    if (Height() - 205 >= 0) lstName2.Height(Height() - 205);
    if (Width() - 90 >= 0) lstName2.Width(Width() - 90);
}

// A line selected for deleting must be selected again once the user was elsewhere.
void frmMemoList::Form_Deactivate() { lstName2.ListIndex(-1); }

void frmMemoList::Form_Unload() {
    client::PersonalSettings& p = session_.personal;
    // The cast truncates toward zero, so fractional positions are cut off when stored.
    auto whole = [](double twips) { return static_cast<std::int32_t>(twips); };
    p.MTOP = whole(Top());
    p.MLEFT = whole(Left());
    p.MHEIGH = whole(Height());
    p.MWIDTH = whole(Width());
}

void frmMemoList::subMemoListRefresh() {
    try {
        lstName.Clear();
        const std::vector<std::string> paths =
            WithoutRepeats(subMemoFileList(session_.MemoFolder, session_.identity.OwnSeat));
        lstFile.Clear();
        for (const std::string& p : paths) lstFile.AddItem(p);
        for (const std::string& p : paths) lstName.AddItem(MemoDisplayName(p));

        // An empty result never counts as the same, so a folder with no memos always clears the
        // shown list.
        bool same = lstName.ListCount() > 0 && lstName.ListCount() == lstName2.ListCount();
        for (int i = 0; same && i < lstName.ListCount(); ++i) same = lstName.List(i) == lstName2.List(i);
        // lstFile has already been refreshed here, which keeps the indexes right because equal
        // lines mean the paths line up with the kept selection.
        if (same) return;
        lstName2.Clear();
        for (int i = 0; i < lstName.ListCount(); ++i) lstName2.AddItem(lstName.List(i));
    } catch (const ombrel::Error&) {
        // The list keeps what it holds; the next rebuild tries again.
    }
}

void frmMemoList::lstName2_DblClick() {
    // lstName2 and lstFile share indexes, so the selected line's path is read from the hidden
    // list.
    const std::string path = lstFile.List(lstName2.ListIndex());
    if (path.empty()) return;
    try {
        os::StartProgramFile(session_.ClientFile(programs::MemoReader),
                             MemoReaderArguments(path, session_.SecondaryBoardPath), os::ShowState::NormalFocus);
    } catch (const os::IoError&) {
        // A memo reader missing from the program folder opens nothing.
    }
    // Switches the timer into reading mode: ticks every second while a memo window stays open, so
    // deletions or new memos made from the reader show up.
    tmrKousin.Interval(WhileReadingMs);
    tmrKousin.Enabled(true);
}

void frmMemoList::tmrKousin_Timer() {
    // The timer is one-shot at each tick and is re-armed below only in reading mode.
    tmrKousin.Enabled(false);
    subMemoListRefresh();
    if (tmrKousin.Interval() != WhileReadingMs) return;
    // Once no memo window is open the timer stays off; the interval stays at WhileReadingMs until
    // the next double-click sets it again.
    if (MemoWindowOpen && MemoWindowOpen()) tmrKousin.Enabled(true);
}

void frmMemoList::mnuMid_Click() { subMemoListRefresh(); }

void frmMemoList::mnuAll_Click() {
    // Seat -1 makes the composer write a memo to everybody; it is shown modally, so the refresh
    // after it sees the new file.
    frmMemo composer(session_, -1, board_);
    composer.Show(ui::vbModal, this);
    subMemoListRefresh();
}

void frmMemoList::mnuDel_Click() {
    // Form_Deactivate clears the selection, so a delete needs a line picked again after the user
    // has been in another window.
    const int selected = lstName2.ListIndex();
    if (selected < 0) return;
    const std::string path = lstFile.List(selected);
    // The rights check comes before the confirmation, so a refused user is never asked to confirm.
    if (!MemoDeleteAllowed(path, session_.identity.OwnName, session_.identity.OwnSeat)) {
        ui::MsgBox("登録者、送信相手以外は削除できません", ui::vbOKOnly | ui::vbInformation, "削除中止");
        return;
    }
    if (ui::MsgBox("選択中の項目を削除します\r\nよろしいですか？", ui::vbYesNo | ui::vbQuestion, "削除確認") != ui::vbYes) return;
    helpers::KillQuietly(path);
    // The list is rebuilt at once, so the deleted memo's line disappears without waiting for a
    // timer tick.
    subMemoListRefresh();
}

}  // namespace board
