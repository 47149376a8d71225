/*
 * Decides the automatic presence changes of the own seat: the start question, the go-home
 * question, the silent go-home at Windows end and the test whether the user still counts as at
 * work. AskAutoPresence checks that the seat shows the registered name, reads the seat's box
 * colour and, when a status is to be set, selects the own seat and hands the item to the
 * StatusSetter's Pick. The planned-return timer, Form_QueryUnload and the deferred end of
 * tmrEnd_Timer all build on these pieces.
 */
#include "board/status/Presence.h"

#include "board/startup/StartChecks.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

core::MessageBoxRequest Question(std::string prompt, std::string title) {
    return {std::move(prompt), core::vbYesNo, std::move(title)};
}

// The own seat selected and made the current seat, as a click on it does.
void SelectOwnSeat(BoardWindowParts& parts) {
    const std::int16_t own = parts.session.identity.OwnSeat;
    parts.selection.CurrentSeat = own;
    // CurrentSeat is the 1-based seat number, while Select takes the 0-based index.
    parts.selection.Select(own - 1, true);
}

}  // namespace

bool AtWork(const records::AlldataRecord& settings, std::int32_t boxColour) {
    // The colour of status 10 always counts as at work; the first ten colours count only where
    // their StatusAskGoHome flag is 1.
    if (boxColour == settings.StatusColour[10]) return true;
    for (std::size_t i = 0; i < 10; ++i)
        if (boxColour == settings.StatusColour[i] && settings.StatusAskGoHome[i] == 1) return true;
    return false;
}

core::MessageBoxRequest NameMismatchRequest() {
    return {MessageLines({"登録名が一致しません", "個人名称を確認して設定を選択して下さい"}),
            core::vbOKOnly | core::vbInformation, "個人名称登録依頼"};
}

std::optional<core::MessageBoxRequest> StartQuestionRequest(const records::AlldataRecord& settings, std::int32_t boxColour,
                                                            std::string_view ownName) {
    std::string greeting;
    bool status = false;
    // Statuses 1 to 9 are asked without a greeting and status 10 with a good-morning line; any
    // other colour, including that of status 0, gives no question.
    for (std::size_t i = 1; i <= 9; ++i) status = status || boxColour == settings.StatusColour[i];
    if (!status) {
        if (boxColour != settings.StatusColour[10]) return std::nullopt;
        greeting = "おはようございます\r\n";
    }
    return Question(std::string(ownName) + "さん\r\n\r\n" + greeting + "在席にしますか？", "Ombrel　自動設定");
}

core::MessageBoxRequest GoHomeQuestionRequest(std::string_view ownName) {
    return Question(std::string(ownName) + "さん\r\n\r\nおつかれさまでした\r\n帰宅にしますか？", "Ombrel　自動設定(MAIN)");
}

PresenceResult AskAutoPresence(PresenceMode mode, BoardWindowParts& parts, StatusSetter& setter,
                               const PresenceHooks& hooks, double now) {
    PresenceResult result;
    const BoardSession& session = parts.session;
    const std::int16_t own = session.identity.OwnSeat;
    // A secondary board, or an own seat outside 1 to 300, gets the default result: no question and
    // no pick.
    if (session.IsSecondaryBoard() || own < 1 || own > 300) return result;

    // On a name mismatch the user is told and the personal settings are opened, and the check goes
    // on; the colour is read after that.
    if (parts.chart.seat(own - 1).caption != session.identity.OwnName) {
        core::MsgBox(NameMismatchRequest());
        if (hooks.openPersonalSettings) hooks.openPersonalSettings();
    }
    const std::int32_t colour = parts.chart.seat(own - 1).boxColour;
    const bool atWork = AtWork(session.settings, colour);
    int item = 0;
    switch (mode) {
    case PresenceMode::StartQuestion:
        if (const auto question = StartQuestionRequest(session.settings, colour, session.identity.OwnName);
            question && core::MsgBox(*question) == core::vbYes)
            item = PresentItem;
        break;
    case PresenceMode::ShutdownTest:
        // This mode never sets a status: it only reports −1 when at work and 0 otherwise.
        result.value = atWork ? -1 : 0;
        break;
    case PresenceMode::GoHomeQuestion:
        // Asked only while the seat counts as at work.
        if (atWork && core::MsgBox(GoHomeQuestionRequest(session.identity.OwnName)) == core::vbYes) item = GoneHomeItem;
        break;
    case PresenceMode::SilentGoHome:
        if (atWork) item = GoneHomeItem;
        break;
    }
    // Item 0 means nothing is to be set, so the selection is left as it was.
    if (item != 0) {
        SelectOwnSeat(parts);
        result.pick = setter.Pick(parts, item, now);
    }
    return result;
}

// ---- the planned-return check ----

ReturnCheckTick tmrZaisekiChk_Timer(BoardWindowParts& parts, const std::function<void()>& bringToFront, double now) {
    const BoardSession& session = parts.session;
    const presence::ReturnCheckCaller caller{
        .seatFile = session.ServerFile(records::ZasekiFile),
        // -2 (no identity file yet, while the first registration is open) is no identity either.
        .ownSeat = session.identity.OwnSeat == -2 ? std::int16_t{-1} : session.identity.OwnSeat,
        .ownName = session.identity.OwnName,
        .stamp = presence::Stamp::MomentAndDay,
        .failureEnd = ReturnCheckFailureEnd,
        .holdOff = {},
        .beforeQuestion =
            [&] {
                // The timer is stopped before the question is shown.
                parts.returnCheck.Enabled = false;
                if (bringToFront) bringToFront();
            },
    };
    ReturnCheckTick tick{presence::CheckPlannedReturn(caller, now), std::nullopt};
    // Every outcome other than Waiting ends the checking until the timer is enabled again.
    if (tick.outcome != ReturnCheckTick::Outcome::Waiting) parts.returnCheck.Enabled = false;
    if (tick.outcome == ReturnCheckTick::Outcome::SetPresent)
        tick.refresh = RefreshButtonAction(session, parts.chart, parts.selection, now);
    return tick;
}

// ---- the end of the desktop session ----

SessionEnd Form_QueryUnload(BoardWindowParts& parts, StatusSetter& setter, const PresenceHooks& hooks,
                            bool sessionEnding, double now) {
    SessionEnd end;
    BoardSession& session = parts.session;
    // Reset on every query, so only a session end with WinEd2 set leaves it at −1.
    session.SilentGoHomeAtShutdown = 0;
    if (!sessionEnding) return end;
    // The selection is cleared before any status is picked for the own seat.
    parts.selection.Clear(records::SeatsShown(session.settings));
    if (session.personal.WinEd2 == 1) {
        session.SilentGoHomeAtShutdown = -1;
        end.silentGoHome = AskAutoPresence(PresenceMode::SilentGoHome, parts, setter, hooks, now);
    }
    // This test runs after the silent go-home; when the seat still counts as at work the end is
    // cancelled and the end timer enabled, which then runs tmrEnd_Timer.
    if (session.personal.WinEnd == 1 &&
        AskAutoPresence(PresenceMode::ShutdownTest, parts, setter, hooks, now).value == -1) {
        end.cancel = true;
        end.enableEndTimer = true;
    }
    return end;
}

DeferredEnd tmrEnd_Timer(BoardWindowParts& parts, StatusSetter& setter, const PresenceHooks& hooks,
                         const BoardCapture* board, const MemoListCapture* memoList, double now) {
    DeferredEnd end;
    BoardSession& session = parts.session;
    // GAMN is cleared before the personal settings are written.
    session.personal.GAMN = 0;
    // The memo list is saved only when it was shown at start; otherwise a null capture is passed.
    end.saved = session.subKojinWrite(board, session.MemoListShownAtStart != 0 ? memoList : nullptr);
    // The go-home question comes after the save, so the personal settings are written whatever the
    // answer.
    end.goHome = AskAutoPresence(PresenceMode::GoHomeQuestion, parts, setter, hooks, now);
    return end;
}

}  // namespace board
