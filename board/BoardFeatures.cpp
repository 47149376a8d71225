#include "board/BoardFeatures.h"

#include "board/FieldText.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/paths.h"
#include "shared/programs/programs.h"
#include "shared/records/dutylists.h"

namespace board {

std::int16_t& DutyListFlag(records::AlldataRecord& settings, int k) { return records::DutyListOf(settings, k).inUse; }
std::int16_t DutyListFlag(const records::AlldataRecord& settings, int k) { return records::DutyListOf(settings, k).inUse; }

std::string DutyListTitle(const records::AlldataRecord& settings, int k) { return records::DutyListOf(settings, k).title.get(); }

bool DutyListShown(const records::AlldataRecord& settings, int k) { return DutyListFlag(settings, k) == 1; }

bool RosterFeatureOn(const records::AlldataRecord& settings) { return settings.OptionFlag[0] == 1; }

void ApplyProgramFiles(BoardSession& session) {
    if (!session.ProgramPresent(programs::DutyRota))
        for (int k = 1; k <= 6; ++k) DutyListFlag(session.settings, k) = 0;
    session.PlanListInUse = RosterFeatureOn(session.settings) && session.ProgramPresent(programs::Timesheet) ? -1 : 0;
}

MemoItem CheckMemoFeature(BoardSession& session) {
    std::int16_t& memo = session.settings.FeatureFlag[2];
    if (memo == 1) {
        if (!session.ProgramPresent(programs::MemoReader)) memo = 0;
        if (!os::DirExists(session.FromClientFolder(session.MemoFolder))) memo = 0;
    }
    if (memo != 1) return MemoItem::Hide;
    if (session.identity.OwnSeat != -1) return MemoItem::Show;
    return session.IsSecondaryBoard() ? MemoItem::Keep : MemoItem::Hide;
}

ScheduleItems CheckScheduleFeature(BoardSession& session) {
    auto& f = session.settings.FeatureFlag;
    ScheduleItems items;
    if (f[3] == 1) {
        if (!session.ProgramPresent(programs::Schedule)) f[3] = 0;
        if (!os::DirExists(session.FromClientFolder(session.ScheduleFolder))) f[3] = 0;
    }
    if (f[3] != 1) {
        items.hideSchedule = true;
        f[4] = f[5] = 0;
    }
    if (f[4] != 1) {
        items.disableMeetingBooking = true;
        f[5] = 0;
    }
    items.showMeetingBookingTopLevel = f[5] == 1;
    return items;
}

namespace {
// "D:..." : a path on a drive letter.
bool OnDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}
}  // namespace

void ApplyNoticeAddress(BoardSession& session) {
    records::FixedText<100>& notice = session.settings.NoticeAddress;
    std::string address = helpers::PathChg(text::Trim(text::Cp932Decode(notice.raw())), session.ClientFolder);
    // A secondary board sees the other server's drive under the letter of its own server folder;
    // a web address or a network path names the same place from every PC.
    if (session.IsSecondaryBoard() && OnDriveLetter(address) && OnDriveLetter(session.ServerFolder))
        address = text::Left(session.ServerFolder, 1) + text::Mid(address, 2);
    notice.set(address);
}

std::string BoardCaption(const BoardSession& session) {
    const records::AlldataRecord& s = session.settings;
    std::string caption = programs::BoardTitle(LeadingText(s.TitleName[0], 15), LeadingText(s.TitleName[1], 15));
    if (session.IsSecondaryBoard())
        caption += "  サーバ：Ver." + text::Format(s.VersionMajor, "00") + "." + text::Format(s.VersionMinor, "00");
    return caption;
}

}  // namespace board
