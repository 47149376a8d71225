/*
 * Switches on and fills the data of the rota editor, the work-record viewer and the loan register
 * in the server folder, then links those programs into the board's folder. AddSatelliteDemo first
 * edits and saves the settings record, and the helpers read its RosterStartDay. The rota, work and
 * loan writers then each read and rewrite records of their own file, and an os::IoError in any of
 * them stops the rest. The three links are chained with &&, so a failed link skips the later ones,
 * while a program that is not there is passed over.
 */
#include "tools/demo/satellites_demo.h"

#include <cstdio>
#include <system_error>

#include "platform/os/errors.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "shared/loans/KanriFile.h"
#include "shared/programs/programs.h"
#include "shared/records/dutylists.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"

namespace fs = std::filesystem;

namespace demo {

namespace {

// Who is on duty on the days from today on, rota 1 and rota 2.
constexpr const char* Rota1[] = {"佐藤 花子", "鈴木 一郎", "高橋 愛", "田中 実", "伊藤 誠", "渡辺 恵", "中村 翔"};
// The counts 7 and 5 passed to WriteRota must stay equal to the lengths of these two lists.
constexpr const char* Rota2[] = {"山本 大輔", "森 健太", "池田 蓮", "阿部 翼", "石川 凛"};

struct Loan {
    const char* item;
    const char* borrower;   // "" available
    const char* note;
};
constexpr Loan Loans[] = {
    {"プロジェクタＡ", "", "会議室用"},
    {"プロジェクタＢ", "鈴木 一郎", ""},
    {"ノートＰＣ１", "", "貸出用"},
    {"デジカメ", "", ""},
    {"ポケットＷｉＦｉ", "中村 翔", "出張用"},
};

// Yesterday's records of a few seats: actual start and end, or a plan with a memo.
struct Work {
    int seat;
    int start, end;
    const char* memo;
};
// A start of 0 writes no actual times: seat 5 gets only the plan and the 休暇 memo, seat 8 only the
// plan.
constexpr Work Works[] = {
    {2, 830, 1715, ""}, {3, 900, 1830, ""}, {4, 830, 1900, ""}, {5, 0, 0, "休暇"},
    {7, 845, 1730, ""}, {8, 0, 0, ""},      {12, 900, 2030, ""}, {13, 830, 1715, ""},
};

// Reads the duty record of the roster month holding `now` and sets one name per day from today's
// day number on, stopping at the month's length. On day 28 of a 30-day month only the first three
// names are written, and the other days keep what the file held.
void WriteRota(const std::string& folder, int list, const char* const* names, int count, double now, int startDay) {
    const records::RosterMonthDay today = records::RosterMonthOf(now, startDay);
    const std::string path = records::FileIn(folder, records::ToubanFiles[list - 1]);
    records::ToubanRecord r = records::ReadRecordOf<records::ToubanRecord>(path, records::ToubanRecordOf(today.month));
    for (int i = 0; i < count && today.dayNumber + i <= today.length; ++i) {
        const std::size_t p = static_cast<std::size_t>(today.dayNumber + i);
        r.DutyName[p].set(names[i]);
        r.DutySetDate[p] = now;
    }
    records::WriteRecordOf(path, records::ToubanRecordOf(today.month), r);
}

// Formats an hhmm number as two-digit hours and minutes: 830 gives 08:30.
std::string Clock(int hhmm) { return text::Format(hhmm / 100, "00") + ":" + text::Format(hhmm % 100, "00"); }

void WriteWork(const std::string& folder, double now, int startDay) {
    const records::RosterMonthDay yesterday = records::RosterMonthOf(now - 1, startDay);
    const std::string path = records::FileIn(folder, records::TukiFile);
    const std::size_t d = static_cast<std::size_t>(yesterday.dayNumber - 1);
    for (const Work& w : Works) {
        records::TukiRecord r = records::ReadRecordOf<records::TukiRecord>(path, w.seat);
        records::TukiArea& area = records::TukiAreaOf(r, yesterday.month);
        // An area that holds another month is cleared before yesterday's day is written into it,
        // so that no stale days remain.
        if (area.Month != yesterday.month) area = records::TukiArea{};
        area.Month = static_cast<std::int16_t>(yesterday.month);
        area.PlanStart[d] = 830;
        area.PlanEnd[d] = 1715;
        area.DayMemo[d].set(w.memo);
        if (w.start != 0) {
            const std::string day = text::Format(text::Day(now - 1), "00");
            area.ActualStart[d] = static_cast<std::int16_t>(w.start);
            area.ActualEnd[d] = static_cast<std::int16_t>(w.end);
            area.ActualText[d].set(day + " " + Clock(w.start) + "-" + Clock(w.end));
        }
        records::WriteRecordOf(path, w.seat, r);
    }
}

void WriteLoans(const std::string& folder, double now) {
    const std::string path = records::FileIn(folder, records::KanriFile);
    int place = 1;
    for (const Loan& l : Loans) {
        records::KanriRecord r = loans::NewKanriRecord();
        loans::SetWideText(r.EquipName, l.item);
        loans::SetWideText(r.Note, l.note);
        // An empty borrower fails this first-character test, and the item is then left with no
        // lend or due dates.
        if (*l.borrower) {
            loans::SetWideText(r.Borrower, loans::KanriTextWiden(l.borrower));
            r.LendStart.set(text::FormatDate(now - 1) + " 09:00");
            r.ReturnDue.set(text::FormatDate(now + 2) + " 17:00");
        }
        // Records are numbered from 1 in the order of Loans and overwrite what those slots held.
        records::WriteRecordOf(path, place++, r);
    }
}

[[nodiscard]] bool Link(const fs::path& bin, const fs::path& client, std::string_view program) {
    const fs::path name(program);
    std::error_code ec;
    if (!fs::exists(bin / name)) return true;   // not built: the board leaves its entries off
    // Whatever is already at the path is removed first, because create_symlink fails on an
    // existing path. An error from the remove is replaced by the result of the create call.
    fs::remove(client / name, ec);
    fs::create_symlink(fs::absolute(bin / name), client / name, ec);
    if (ec) std::fprintf(stderr, "ombrel-demo: cannot link %s: %s\n", name.string().c_str(), ec.message().c_str());
    return !ec;
}

}  // namespace

bool AddSatelliteDemo(records::AlldataStore& store, double now, const fs::path& clientFolder, const fs::path& binFolder) {
    records::AlldataRecord& r = store.record;
    records::DutyListOf(r, 1).inUse = 1;
    records::DutyListOf(r, 2).inUse = 1;
    records::DutyListOf(r, 2).title.set("本日の電源当番");
    records::DutyListOf(r, 2).freeInput = 0;
    records::DutyListOf(r, 2).orderByEnd = 1;
    r.OptionFlag[0] = 1;   // the roster feature, for the work-record viewer
    r.LoanRegisterName.set("備品貸出管理表");
    // The record is saved before the files are written, so a failed save leaves them untouched.
    if (!records::ShowStoreReport(records::AlldataSave(store))) return false;
    try {
        // RosterStartDay comes from the record just saved, so these writers and the timesheet demo
        // use the same roster months.
        WriteRota(store.folder, 1, Rota1, 7, now, r.RosterStartDay);
        WriteRota(store.folder, 2, Rota2, 5, now, r.RosterStartDay);
        WriteWork(store.folder, now, r.RosterStartDay);
        WriteLoans(store.folder, now);
    } catch (const os::IoError& e) {
        std::fprintf(stderr, "ombrel-demo: cannot write the satellites' files: %s\n", e.description().c_str());
        return false;
    }
    return Link(binFolder, clientFolder, programs::DutyRota) && Link(binFolder, clientFolder, programs::WorkRecord) &&
           Link(binFolder, clientFolder, programs::LoanRegister);
}

}  // namespace demo
