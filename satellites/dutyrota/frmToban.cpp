/*
 * Runs the rota editor's main window. Form_Load does the start-up through the session, ends the
 * program when the rota file is missing or unreadable, and reads both roster months into
 * RotaMonth; choosing a month in cboMonth draws its 42 buttons through RotaShow. A day click
 * passes the day's name and position to the chooser through the session, and a changed answer is
 * stored, redrawn and marked in RotaChanged. Saving writes both records; closing with RotaChanged
 * set asks first.
 */
#include "satellites/dutyrota/frmToban.h"

#include <memory>

#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/helpers/ui/placement.h"
#include "shared/records/dutylists.h"
#include "shared/records/messages.h"

namespace dutyrota {

namespace {

constexpr double ButtonWidth = 1095, ButtonHeight = 855, GridLeft = 120, GridTop = 900;

void ShowAndEnd(const core::MessageBoxRequest& r) {
    ui::MsgBox(r);
    ui::End();
}

}  // namespace

frmToban::frmToban(RotaSession& session)
    : ui::Form("frmToban"),
      session_(session),
      select_([&session] { return std::make_unique<frmSelect>(session); }) {
    helpers::SetUpFixedDialog(*this, "Warvel", ui::vbStartUpManual, 8040, 7140);
    ShowInTaskbar(true);

    cboMonth.Style(ui::vbComboDropdownList);
    cboMonth.Move(GridLeft, 120, 2400, 330);
    cboMonth.ToolTipText("設定する月を選択します");
    Label2.Caption("月を選択して、日を選択すると設定できます");
    Label2.BackStyle(ui::vbTransparent);
    Label2.Move(2700, 180, 5100, 255);

    Label1.Caption("     日          月          火          水          木          金          土");
    Label1.FontName("ＭＳ ゴシック");
    Label1.BackStyle(ui::vbTransparent);
    Label1.Move(GridLeft, 600, 7 * ButtonWidth, 255);
    for (int b = 0; b < 42; ++b) {
        ui::CommandButton& button = cmdHi.Add(b);
        button.Style(ui::vbButtonGraphical);
        // Button b goes in column b % 7 and row b / 7: button 9 sits at left 120 + 2 × 1095 = 2310
        // and top 900 + 1 × 855 = 1755.
        button.Move(GridLeft + (b % 7) * ButtonWidth, GridTop + (b / 7) * ButtonHeight, ButtonWidth, ButtonHeight);
    }
    // The 保存 and 終了 row sits 120 below the sixth row of days: 900 + 6 × 855 + 120 = 6150.
    const double buttonsTop = GridTop + 6 * ButtonHeight + 120;
    helpers::PlaceButtons(420, {
        {cmdSave, "保存", GridLeft + 7 * ButtonWidth - 2520, buttonsTop, 1200},
        {cmdCancel, "終了", GridLeft + 7 * ButtonWidth - 1200, buttonsTop, 1200},
    });
    cmdSave.ToolTipText("設定内容を保存して終了します");
    cmdCancel.ToolTipText("保存せずに終了します");

    Load = [this] { Form_Load(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    cboMonth.Click = [this] { cboMonth_Click(); };
    cmdHi.Click = [this](int index) { cmdHi_Click(index); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmToban::Form_Load() {
    session_.RotaKidouPack(*this);
    helpers::FormPosChk(*this);
    const std::string path = session_.RotaPath();
    if (os::CheckPath(path).state == os::PathState::Missing)
        ShowAndEnd(MissingRotaRequest(session_.pack.ServerFolder, session_.RotaFile));

    // The two months are fixed here from the clock; every later draw and the final write use these
    // same two months.
    session_.Months = RotaMonthsOf(core::clock().Now(), session_.RosterStartDay());
    try {
        RotaMonth = dutyrota::RotaRead(path, session_.Months);
    } catch (const os::IoError&) {
        // A rota that cannot be read is never written over.
        ShowAndEnd(records::ReadErrorRequest(path));
    }
    cboMonth.Clear();
    for (const dutyrota::RotaMonth& m : session_.Months) cboMonth.AddItem(m.caption());
    cboMonth.ListIndex(0);

    // Cleared after the records are read, so opening and closing without edits asks no question.
    RotaChanged = false;
    Caption(records::DutyListOf(session_.pack.AllData, session_.RotaNo + 1).title.get());
}

void frmToban::RotaShow(int i) {
    const dutyrota::RotaMonth& month = session_.Months[static_cast<std::size_t>(i)];
    // The calendar record gives the month's 休日 marks; a missing or unreadable calendar gives
    // nullptr, so the month shows none.
    const std::optional<records::CalenRecord> marks = RotaCalenRead(session_.CalenPath(), month.month);
    // Drawing the current month blanks the entries of days before today in RotaMonth(0) without
    // setting RotaChanged, so those blanks reach the file only when the rota is saved.
    const auto buttons = RotaDayButtons(RotaMonth[static_cast<std::size_t>(i)], month, i == 0, core::clock().Now(),
                                        session_.RosterStartDay(), marks ? &*marks : nullptr);
    for (int b = 0; b < 42; ++b) {
        const DayButton& d = buttons[static_cast<std::size_t>(b)];
        ui::CommandButton& button = cmdHi[b];
        button.Caption(d.caption);
        button.Enabled(d.enabled);
        button.BackColor(d.back);
        // Tag holds the day's position as text, empty where the button has no day; cmdHi_Click
        // reads it back with Val.
        button.Tag = d.position > 0 ? std::to_string(d.position) : "";
    }
}

void frmToban::cboMonth_Click() {
    if (cboMonth.ListIndex() >= 0) RotaShow(cboMonth.ListIndex());
}

void frmToban::cmdHi_Click(int index) {
    // With no month selected the click edits the current month.
    const int month = cboMonth.ListIndex() < 0 ? 0 : cboMonth.ListIndex();
    session_.ChosenName = CaptionName(cmdHi[index].Caption());
    // The name before the chooser opens; 取消 leaves ChosenName unchanged, so an equal answer means
    // nothing to store.
    const std::string before = session_.ChosenName;
    session_.ChosenDay = static_cast<int>(text::Val(cmdHi[index].Tag));
    session_.EditedMonth = month;
    select_->Show(ui::vbModal, this);
    // Choosing the name already shown also stores nothing and leaves RotaChanged as it was.
    if (session_.ChosenName == before) return;
    SetRotaEntry(RotaMonth[static_cast<std::size_t>(month)], session_.ChosenDay, session_.ChosenName,
                 core::clock().Now());
    RotaShow(month);
    RotaChanged = true;
}

bool frmToban::RotaWrite() {
    try {
        dutyrota::RotaWrite(session_.RotaPath(), session_.Months, RotaMonth);
    } catch (const os::IoError& e) {
        core::MsgBox(records::WriteFailureRequest(e));
        return false;
    }
    RotaChanged = false;
    return true;
}

void frmToban::cmdSave_Click() {
    static_cast<void>(RotaWrite());   // a failed write leaves RotaChanged set: the closing question follows
    ui::Unload(*this);
}

void frmToban::cmdCancel_Click() { ui::Unload(*this); }

// Runs on each unload, including the one 保存 starts; after a successful write RotaChanged is false
// and it returns at once.
void frmToban::Form_Unload(int& cancel) {
    if (!RotaChanged) return;
    switch (ui::MsgBox("変更内容を保存して終了しますか？", ui::vbYesNoCancel | ui::vbQuestion, "終了確認")) {
    case ui::vbYes:
        // A save that fails keeps the window and its changes, so that nothing typed is lost.
        if (!RotaWrite()) cancel = 1;
        break;
    case ui::vbNo:
        break;
    default:
        // Cancel, or any other answer, keeps the window open with its changes.
        cancel = 1;
        break;
    }
}

}  // namespace dutyrota
