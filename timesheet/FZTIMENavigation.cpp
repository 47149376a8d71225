// The timesheet window's navigation and saving: another person, area or month, the cancel button,
// the base times, and the save of the shown month.
#include <array>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "timesheet/DayEntry.h"
#include "timesheet/FZTIME.h"
#include "timesheet/MonthLoader.h"
#include "timesheet/SaveMonth.h"

namespace timesheet {

namespace {
[[nodiscard]] bool AskSettingDone() {
    // The answer counts as true only for Yes. Closing the box or answering No gives false.
    return core::MsgBox("設定しましたか？", core::vbYesNo | core::vbQuestion, "設定確認") == core::vbYes;
}
}  // namespace

// ================================ saving ================================

void FZTIME::OKBTN_Click() { SaveTimesheet(); }

void FZTIME::SaveTimesheet() {
    // The boxes are read into m_ first, so the save writes what is on screen.
    ReadShownMonth();
    SaveRequest request;
    request.tukiPath = session_.ServerFile(records::TukiFile);
    request.nendataPath = session_.ServerFile(records::NendataFile);
    request.itemPath = ItemFileOf(session_, m_.Area);
    // The item file is opened only if the save asks for it, through this callback, which uses the
    // area current at that moment.
    request.openItemFile = [this] { return OpenItemFileOf(session_, m_.Area, true); };
    request.seat = session_.CurrentSeat;
    request.offline = session_.OfflineMode == 1;
    request.baseBoxes = {Kijundat[0].Text(), Kijundat[1].Text()};
    request.month = &m_;
    request.totals = &Totals;
    const int entry = NAMELIST.ListIndex();
    // With nothing selected, ListIndex is −1 and the name goes as an empty string.
    request.year = {entry >= 0 ? NAMELIST.List(entry) : std::string(), m_.PersonGroup, core::Today()};
    request.storeItemRows = [this] { StoreItemRows(); };
    request.ask = [](const core::MessageBoxRequest& question) { return core::MsgBox(question) == core::vbYes; };
    // SaveOk stays −1 unless the month itself fails, which sets it to 0. The saved message is
    // shown whatever the outcome.
    State.SaveOk = -1;
    const SaveResult saved = timesheet::SaveTimesheet(request);
    if (saved.message) core::MsgBox(*saved.message);
    if (saved.outcome == SaveOutcome::MonthFailed) State.SaveOk = 0;
    // The month counts as saved once its work items are written too: a stopped or failed write
    // keeps the question when the window closes.
    if (saved.outcome == SaveOutcome::Saved) State.Changed = 0;
}

// ================================ navigation ================================

void FZTIME::ReselectPerson() {
    // The list is disarmed before each index change so that NAMELIST_Click returns early. If
    // several entries match the seat, the last one stays selected, and the list is re-armed only
    // by NAMELIST_Click's last line.
    for (int i = 0; i < NAMELIST.ListCount() && i < 300; ++i) {
        if (m_.ListSeat[static_cast<std::size_t>(i)] != session_.CurrentSeat) continue;
        State.NameListArmed = 0;
        NAMELIST.ListIndex(i);
    }
}

void FZTIME::NAMELIST_Click() {
    // Clicks during loading (Ready not 1) or during a reselect (disarmed) are ignored.
    if (State.Ready != 1 || State.NameListArmed != 1) return;
    if (AskSettingDone()) {
        State.Ready = 0;
        const int entry = NAMELIST.ListIndex();
        const std::int16_t seat = entry >= 0 ? m_.ListSeat[static_cast<std::size_t>(entry)] : session_.CurrentSeat;
        // The new person's seat record, duty patterns and roster type, each read apart so that a
        // failed read leaves the person shown with his own.
        records::ZasekiRecord seatRecord = m_.SeatRecord;
        DutyPatternList patterns = m_.DutyPatterns;
        // The duty patterns are read only if the seat read did not fail, and both go into copies,
        // so m_ changes only on success.
        if (ReadSeat(session_, seat, seatRecord) == ReadOutcome::Failed ||
            ReadDutyPatterns(session_, seat, patterns) == ReadOutcome::Failed) {
            // The seat file or the duty patterns cannot be read: the person shown stays.
            core::MsgBox("データの読み込みに失敗しました。", core::vbOKOnly | core::vbCritical, "エラー");
            ReselectPerson();
            State.Ready = 1;
        } else {
            // The seat, record and patterns are taken over together before the reload, so
            // ReloadPerson sees the new person.
            session_.CurrentSeat = seat;
            m_.SeatRecord = seatRecord;
            m_.DutyPatterns = patterns;
            m_.PersonGroup = text::Trim(m_.SeatRecord.Group.get());
            Caption(TimesheetCaption(session_.Settings, seat));
            ReloadPerson();
            ShowDayHeader();
            State.Ready = 1;
            RecomputeTotals();
        }
    } else {
        ReselectPerson();
    }
    State.NameListArmed = 1;
}

void FZTIME::HOZNLIST_Click() {
    if (State.Ready != 1 || State.AreaListArmed != 1) return;
    // On No, the old area is put back with the list disarmed, so that change does not come back
    // into this handler.
    if (!AskSettingDone()) {
        State.AreaListArmed = 0;
        HOZNLIST.ListIndex(m_.Area);
        State.AreaListArmed = 1;
        return;
    }
    State.Ready = 0;
    // The first words of all 20 item names and codes are kept before LoadPersonMonth loads the
    // other area's month.
    std::array<std::string, 20> names, codes;
    for (std::size_t j = 0; j < 20; ++j) {
        names[j] = helpers::FirstWordGet(m_.ItemMonth.ItemName[j].get());
        codes[j] = helpers::FirstWordGet(m_.ItemMonth.ItemCode[j].get());
    }
    // The copy question defaults to No and is asked before the area changes.
    const bool copy = core::MsgBox("作業項目名称、コードを切り替え後の月にコピーしますか？",
                                   core::vbYesNo | core::vbQuestion | core::vbDefaultButton2, "作業項目コピー") == core::vbYes;
    m_.Area = static_cast<std::int16_t>(HOZNLIST.ListIndex());
    LoadPersonMonth();
    if (copy) {
        for (std::size_t j = 0; j < 20; ++j) {
            m_.ItemMonth.ItemName[j].set(text::Trim(names[j]));
            m_.ItemMonth.ItemCode[j].set(text::Trim(codes[j]));
        }
    }
    RefreshPersonView();
    ShowDayHeader();
    State.Ready = 1;
    RecomputeTotals();
    State.AreaListArmed = 1;
}

void FZTIME::NGBTN_Click() {
    // Ready goes to 0 while the stored month is read back and redrawn. Changed goes to 0 because
    // screen and store agree again.
    State.Ready = 0;
    ReloadPerson();
    ShowWorkItemRows();
    RefreshHourGrid();
    ShowWeekTimes(1);
    ShowDayHeader();
    State.Ready = 1;
    RecomputeTotals();
    State.Changed = 0;
}

void FZTIME::KIJYUN_Click() {
    State.Ready = 0;
    ReadShownMonth();
    const int start = BaseFillStartDay(m_.ShownMonth, core::Now(), m_.RosterDayShift);
    // Only a shown month from 1 to 12 has its two boxes tidied and its base times filled from
    // their values. ShowDayHeader and the later steps run for any month.
    if (m_.ShownMonth >= 1 && m_.ShownMonth <= 12) {
        for (int i = 0; i < 2; ++i) Kijundat[i].Text(BaseBoxText(Kijundat[i].Text()));
        FillBaseTimes(m_.CurrentArea(), m_.CalendarMonth, start, static_cast<int>(text::Val(Kijundat[0].Text())),
                      static_cast<int>(text::Val(Kijundat[1].Text())));
    }
    ShowDayHeader();
    ShowWeekTimes(0);
    State.Ready = 1;
    RecomputeTotals();
    // Changed is set to −1, marking the month as changed and not yet saved.
    State.Changed = -1;
}

}  // namespace timesheet
