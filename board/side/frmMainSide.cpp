// The board window, the side windows: memos, the memo list, the list view, messages and the going-home reservation.
#include <array>
#include <string>

#include "board/FormBox.h"
#include "board/frmMain.h"
#include "board/memo/frmMemo.h"
#include "board/messages/frmSend1.h"
#include "board/side/frmWeb.h"
#include "board/messages/frmYoyaku.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "platform/text/strings.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/tasks.h"

namespace board {

namespace {

// The list view's first filter from its menu items and at start: every person.
constexpr std::int16_t AllPersons = 10;

}  // namespace

// Connects the menu and label events to the handlers below. The index of the clicked Label4
// becomes the list view's filter.
void frmMain::InitSideWindows() {
    mMemo.Click = [this] { mMemo_Click(); };
    mAsousin.Click = [this] { mAsousin_Click(); };
    mnuYoyaku.Click = [this] { mnuYoyaku_Click(); };
    mnuList.Click = [this] { mnuList_Click(); };
    mnuList2.Click = [this] { mnuList2_Click(); };
    Label4.Click = [this](int index) { Label4_Click(index); };
}

// ---- memos and the memo list ----

void frmMain::OpenMemoListAtStart() {
    // Only a FeatureFlag[2] of 1 opens the memo list at start, and that records -1 in
    // MemoListShownAtStart. Any other value records 0 and leaves the list closed.
    if (session_.settings.FeatureFlag[2] != 1) {
        session_.MemoListShownAtStart = 0;
        return;
    }
    session_.MemoListShownAtStart = -1;
    memoList_->Show(ui::vbModeless);
}

// Returns null while the memo list form is not loaded, so the refresh, unload and capture helpers
// do nothing then.
frmMemoList* frmMain::MemoList() { return memoList_.loaded() ? &*memoList_ : nullptr; }

void frmMain::subMemoListRefresh() {
    if (frmMemoList* list = MemoList()) list->subMemoListRefresh();
}

void frmMain::UnloadMemoList() {
    if (frmMemoList* list = MemoList()) ui::Unload(*list);
}

MemoListCapture frmMain::CaptureMemoList() {
    MemoListCapture capture;
    if (frmMemoList* list = MemoList()) {
        capture.visible = list->Visible();
        capture.box = FormBoxOf(list->rect());
    }
    return capture;
}

void frmMain::mMemo_Click() {
    // The memo is written for the current seat. The block ends the modal composer before the memo
    // list is refreshed, so the refresh shows the new memo.
    selection.TargetCurrentSeat();
    {
        frmMemo composer(session_, selection.TargetSeat, this);
        composer.Show(ui::vbModal, this);
    }
    subMemoListRefresh();
}

// ---- messages ----

void frmMain::mAsousin_Click() {
    selection.TargetCurrentSeat();
    // The send window runs modal for the current seat and is given the board window's box and the
    // messenger.
    frmSend1 window(session_, selection.TargetSeat, FormBoxOf(rect()), messenger);
    window.Show(ui::vbModal, this);
}

// ---- the going-home reservation ----

void frmMain::mnuYoyaku_Click() {
    frmYoyaku window(session_);
    window.Show(ui::vbModal, this);
}

// ---- the list view ----

void frmMain::mnuList_Click() { SwitchToListView(AllPersons); }

void frmMain::mnuList2_Click() { SwitchToListView(AllPersons); }

// The label's index is passed as the filter as it stands, narrowed to int16.
void frmMain::Label4_Click(int index) { SwitchToListView(static_cast<std::int16_t>(index)); }

void frmMain::SwitchToListView(std::int16_t filter) {
    // Without a list view handler the board stays as it is and no presets are copied.
    if (!session_.ShowListView) return;
    // Once the board window is gone the personal settings take the presets from this copy.
    std::array<std::string, 8>& presets = session_.personal.PresetCopy.emplace();
    // The copy fills eight slots with Combo1's trimmed items and leaves slots past ListCount
    // empty. Example: five items fill slots 0 to 4 and leave 5 to 7 empty.
    for (std::size_t i = 0; i < presets.size(); ++i)
        presets[i] = static_cast<int>(i) < Combo1.ListCount() ? text::Trim(Combo1.List(static_cast<int>(i))) : std::string();
    session_.ListViewMode = filter;
    session_.ShowListView(*this);
    // After the list view is shown, the side windows go: first the memo list, then each loaded
    // notice window, and last the board itself. MemoListShownAtStart drops to 0 because the memo
    // list is closed.
    UnloadMemoList();
    for (ui::Form* f : ui::Forms())
        if (auto* notice = dynamic_cast<frmWeb*>(f)) ui::Unload(*notice);
    session_.MemoListShownAtStart = 0;
    ui::Unload(*this);
}

bool frmMain::OpenListViewAtStart() {
    // GAMN 0 keeps the board. Any other value asks for the list view with every person and returns
    // true, even when no list view handler is set.
    if (session_.personal.GAMN == 0) return false;
    SwitchToListView(AllPersons);
    return true;
}

}  // namespace board
