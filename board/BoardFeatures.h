#pragma once
// What the board offers by the program files and folders present and the settings record: the
// flags it changes in memory at every creation of its window (duty lists, memo and schedule
// functions, roster feature, notice page address) and its caption. The windows turn these into
// shown, hidden and disabled menu items and panels.
#include <cstdint>
#include <string>
#include <string_view>

#include "board/BoardSession.h"

namespace board {

// Duty list k (1 to 6): its flag in the settings record, OptionFlag[5], [7], [19], FeatureFlag[6],
// [7], [8]; and its title DutyTitle1 to DutyTitle6, trimmed.
std::int16_t& DutyListFlag(records::AlldataRecord& settings, int k);
std::int16_t DutyListFlag(const records::AlldataRecord& settings, int k);
std::string DutyListTitle(const records::AlldataRecord& settings, int k);
// The panel of duty list k and its menu item are shown only when its flag is 1; -1 means "not in
// use" and shows nothing, like 0.
bool DutyListShown(const records::AlldataRecord& settings, int k);

// The roster feature is on (OptionFlag[0] = 1).
bool RosterFeatureOn(const records::AlldataRecord& settings);

// Takes the program files into the settings in memory: without Warvel.exe the six duty-list flags
// become 0; PlanListInUse is -1 when the roster feature is on and 勤務表.exe is there, else 0.
void ApplyProgramFiles(BoardSession& session);

// CheckMemoFeature: the memo function (FeatureFlag[2]) stays on only with MEMO.exe and the
// MemoFolder; the result tells what becomes of the pop-up item メモを残す.
enum class [[nodiscard]] MemoItem { Show, Hide, Keep };
MemoItem CheckMemoFeature(BoardSession& session);

// CheckScheduleFeature: the schedule function (FeatureFlag[3]) stays on only with Schedule.exe and
// the ScheduleFolder; without it meeting-room booking (FeatureFlag[4], [5]) is off as well.
struct [[nodiscard]] ScheduleItems {
    bool hideSchedule = false;                // スケジュール (mnuSc) hidden
    bool disableMeetingBooking = false;       // 会議室予約 (mnuKaigiYoyaku) disabled
    bool showMeetingBookingTopLevel = false;  // the top-level 会議室予約 (mnuKaigiYoyaku2) shown
};
ScheduleItems CheckScheduleFeature(BoardSession& session);

// The notice page address: its "..\" parts resolved against the ClientFolder; a SecondaryBoard puts
// an address on a drive letter onto its ServerFolder's drive.
void ApplyNoticeAddress(BoardSession& session);

// The board window's caption: company and section (the first 15 characters of each, trimmed) and
// "Ombrel"; a SecondaryBoard adds the server's stored version.
std::string BoardCaption(const BoardSession& session);

}  // namespace board
