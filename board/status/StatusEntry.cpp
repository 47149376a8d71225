/*
 * Carries a status-menu pick through to the seat file and back to the window. Pick maps the menu
 * index to a status table entry and fills the entry's state; for a status written at once it calls
 * Set straight away. Set applies the going-home reservation, widens and checks the text, writes
 * the selected seats through WriteStatusToSeats and ends in Close, which Cancel also reaches
 * directly. Close resets that state, clears the selection, refreshes the board and, after the
 * user's own 帰宅, gathers the follow-up actions.
 */
#include "board/status/StatusEntry.h"

#include "board/startup/StartChecks.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/client/Launcher.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"

namespace board {

std::string WidenStatusText(std::string_view text) { return text::ToWide(text); }

// A negative index from StatusIndexOf (a code outside the table) reads as flag 0, so such a code
// needs no time or period and is written at once.
std::int16_t StatusFlag(const std::array<std::int16_t, 21>& flags, std::int16_t code) {
    const int index = StatusIndexOf(code);
    return index < 0 ? std::int16_t{0} : flags[static_cast<std::size_t>(index)];
}

TextCheck CheckStatusText(const records::AlldataRecord& settings, std::int16_t code, std::string_view wideText) {
    if (text::Len(wideText) > StatusTextLimit) return TextCheck::TooLong;
    const bool needed = StatusFlag(settings.StatusForceTime, code) == 1 || StatusFlag(settings.StatusForcePeriod, code) == 1;
    if (needed && text::InStr(wideText, "：") == 0 && text::InStr(wideText, "／") == 0 && text::InStr(wideText, "不帰") == 0)
        return TextCheck::NeedsTimeOrPeriod;
    return TextCheck::Accepted;
}

core::MessageBoxRequest TextTooLongRequest() {
    return {"文字数オーバーです。再入力して下さい", core::vbOKOnly | core::vbExclamation, "エラー"};
}

core::MessageBoxRequest TimeOrPeriodRequest() {
    return {MessageLines({"メモ欄には以下のように入れて下さい", "時間か期間が必要です", "－１７：００　   場所　用件",
                          "－　３／２４　 場所　用件", "－不帰　　　　場所　用件", "３／２４　休暇"}),
            core::vbOKOnly | core::vbInformation, "時間か期間を入れて下さい"};
}

SeatWrite WriteStatusToSeats(std::string_view seatFile, const std::vector<int>& seats, std::int16_t code,
                             std::string_view text, std::int16_t setterSeat, double now) {
    SeatWrite result;
    try {
        // Records are 1-based, hence index + 1. An IoError from opening, reading or writing ends
        // the loop; the seats already written stay written and the error is returned beside them,
        // not thrown.
        records::RecordFileOf<records::ZasekiRecord> file(seatFile);
        for (int index : seats) {
            records::ZasekiRecord seat = file.read(index + 1);
            if (seat.FixedText != 0 || seat.Name.get().empty()) {
                result.skipped.push_back(index);
                continue;
            }
            presence::SetStatusFields(seat, code, text, setterSeat, now, presence::Stamp::MomentAndDay);
            file.write(index + 1, seat);
            result.written.push_back(index);
        }
        file.close();
    } catch (const os::IoError& e) {
        result.error = e;
    }
    return result;
}

std::vector<core::MessageBoxRequest> SecurityDutyReminders(const DutyRefresh& duty, std::string_view ownName) {
    std::vector<core::MessageBoxRequest> reminders;
    const std::string me = text::Trim(ownName);
    for (const DutyPanel& panel : duty.panels) {
        if (panel.lines.size() < 2 || text::Trim(panel.lines[1]) != me) continue;
        reminders.push_back({"「" + text::Trim(panel.lines[0]) + "」です\r\n\r\n忘れずにWarvelを行って下さい。",
                             core::vbOKOnly | core::vbInformation, "Warvel通知"});
    }
    return reminders;
}

StatusPick StatusSetter::Pick(BoardWindowParts& parts, int index, double now) {
    StatusPick pick;
    // A sub-menu entry itself does nothing.
    if (index >= 21 && index <= 91 && index % 10 == 1) return pick;
    // The hundreds are dropped and a multiple of ten moves to the item after it: 1 gives entry 0
    // (在席), 11 gives entry 10, 40 gives item 41 and entry 40, and 133 (item 3 of sub-menu 2) gives
    // item 33 and entry 32.
    int item = index % 100;
    if (item % 10 == 0) item += 1;
    const int t = item - 1;
    const StatusTable& table = parts.session.status;
    if (t < 0 || t >= static_cast<int>(table.entries.size()) || table.entries[static_cast<std::size_t>(t)].code == 0)
        return pick;

    const records::AlldataRecord& settings = parts.session.settings;
    const StatusEntry& chosen = table.entries[static_cast<std::size_t>(t)];
    parts.selection.TipAllowed = false;
    pick.opened = true;
    pick.entry = t;
    pick.defaultText = chosen.text.empty() ? table.StatusLabel[static_cast<std::size_t>(t / 10)] : chosen.text;
    IsOpen = true;
    EntryCode = chosen.code;
    reservationApplied_ = false;
    // 在席 and 帰宅 are written at once whatever the flags, as is any status whose StatusSetButton
    // flag is 0; only the others wait for 設定.
    pick.writeAtOnce = EntryCode == PresentCode || EntryCode == GoneHomeCode ||
                       StatusFlag(settings.StatusSetButton, EntryCode) == 0;
    pick.showButtons = ButtonsShown = !pick.writeAtOnce;

    EntryPeriodMode = false;
    if (StatusFlag(settings.StatusForceTime, EntryCode) == 1) {
        pick.timePanel = true;
    } else if (StatusFlag(settings.StatusForcePeriod, EntryCode) == 1) {
        pick.timePanel = true;
        EntryPeriodMode = true;
    }
    if (pick.timePanel) EntryBaseText = pick.defaultText;
    // The immediate write still passes the text checks; a refused default text leaves the entry
    // open with 設定 and 取消 shown.
    if (pick.writeAtOnce) pick.immediate = Set(parts, pick.defaultText, now);
    return pick;
}

EntryResult StatusSetter::Set(BoardWindowParts& parts, std::string_view comboText, double now) {
    EntryResult result;
    BoardSession& session = parts.session;
    const std::int16_t current = parts.selection.CurrentSeat;
    const std::int16_t own = session.identity.OwnSeat;
    if (current < 1) {
        // Nothing names the seat the entry was meant for: close it without writing.
        result.outcome = EntryResult::Outcome::NoCurrentSeat;
        result.closed = Close(parts, 0, true, now);
        return result;
    }

    std::string text(comboText);
    // The going-home reservation turns the user's own 帰宅 into the reserved status and text.
    if (!reservationApplied_ && EntryCode == GoneHomeCode && current == own && session.personal.YOYAK1 > 0) {
        text = session.personal.YOYAK2;
        EntryCode = session.personal.YOYAK1;
        reservationApplied_ = true;
    }
    // The own seat gets a status other than present: the planned-return check and the launcher's
    // signal start now, whatever the checks below decide.
    if (current == own && EntryCode != PresentCode) {
        parts.returnCheck.Enabled = true;
        result.returnCheckStarted = true;
        result.launcherNotified = client::NotifyLauncher(session.ClientFolder);
    }

    // Widening precedes the check because StatusTextLimit counts widened characters; the widened
    // text is also what is written and shown.
    result.text = WidenStatusText(text);
    switch (CheckStatusText(session.settings, EntryCode, result.text)) {
    case TextCheck::TooLong:
        result.outcome = EntryResult::Outcome::TooLong;
        result.message = TextTooLongRequest();
        break;
    case TextCheck::NeedsTimeOrPeriod:
        result.outcome = EntryResult::Outcome::NeedsTimeOrPeriod;
        result.message = TimeOrPeriodRequest();
        break;
    case TextCheck::Accepted: break;
    }
    if (result.message) {
        // The entry stays open for correction, with 設定 and 取消 also after a refused write at once.
        result.showButtons = ButtonsShown = true;
        return result;
    }

    result.seats = WriteStatusToSeats(session.ServerFile(records::ZasekiFile),
                                      parts.selection.SelectedSeats(records::SeatsShown(session.settings)), EntryCode,
                                      result.text, own, now);
    // Written indices are 0-based and OwnSeat 1-based, hence index + 1. The reservation is cleared
    // only when the own seat really was written; if it was skipped or the write failed before it,
    // the reservation stays.
    if (reservationApplied_) {
        for (int index : result.seats.written) {
            if (index + 1 != own) continue;
            session.personal.YOYAK1 = 0;
            session.personal.YOYAK2.clear();
        }
    }
    if (result.seats.error) {
        result.outcome = EntryResult::Outcome::WriteFailed;
        result.message = records::WriteFailureRequest(result.seats.error->number(), result.seats.error->description());
        result.closed = Close(parts, 0, true, now);
    } else {
        result.outcome = EntryResult::Outcome::Written;
        // EntryCode is passed as written, so when the reservation replaced 帰宅 with another code
        // the 帰宅 actions in Close do not run.
        result.closed = Close(parts, EntryCode, false, now);
    }
    return result;
}

EntryClose StatusSetter::Cancel(BoardWindowParts& parts, double now) { return Close(parts, 0, false, now); }

void StatusSetter::Dismiss() {
    IsOpen = false;
    ButtonsShown = false;
    reservationApplied_ = false;
}

EntryClose StatusSetter::Close(BoardWindowParts& parts, std::int16_t writtenCode, bool afterFailure, double now) {
    BoardSession& session = parts.session;
    EntryClose close;
    Dismiss();
    parts.selection.Clear(records::SeatsShown(session.settings));
    parts.selection.TipAllowed = true;
    // The refresh runs before the checks below because the duty reminders read its freshly
    // refreshed duty panels.
    close.refresh = RefreshBoard(session, parts.chart, parts.selection, now);
    parts.selection.ShiftSelect = false;
    // The actions need a successful 帰宅 on the own current seat and SilentGoHomeAtShutdown 0; each
    // then follows its personal flag being exactly 1.
    if (!afterFailure && writtenCode == GoneHomeCode && parts.selection.CurrentSeat == session.identity.OwnSeat &&
        session.SilentGoHomeAtShutdown == 0) {
        close.openWebLink = session.personal.STOPWB == 1;
        close.startSchedule = session.personal.STOPSC == 1;
        close.startTimesheet = session.personal.STOPKI == 1;
        close.dutyReminders = SecurityDutyReminders(close.refresh.duty, session.identity.OwnName);
    }
    return close;
}

}  // namespace board
