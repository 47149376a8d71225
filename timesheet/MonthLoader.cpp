/*
 * Reads the timesheet's record files into the month model and the person list, turning an
 * os::IoError into ReadOutcome::Failed. The month, seat and work-item files come from the server
 * folder through the session, and the calendar and duty patterns from the program folder. Records
 * that another PC may be writing at the same moment go through records::ReadAgreed, so they are
 * taken only when successive reads match. Targets are assigned only after a read finishes, so a
 * thrown read leaves them as they were; the duty patterns are built in a copy for the same reason.
 */
#include "timesheet/MonthLoader.h"

#include <string>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"

namespace timesheet {

namespace {
// The two records a save of the person's month writes, in its order: the month, then its work items.
struct MonthAndItems {
    std::string month, items;
    // The defaulted comparison lets ReadAgreed check whether two rounds read both records
    // identically.
    bool operator==(const MonthAndItems&) const = default;
};
}  // namespace

std::string ItemFileOf(const TimesheetSession& session, int area) {
    // Any nonzero area selects the even-month file; only area 0 selects the odd-month file.
    return session.ServerFile(area != 0 ? records::TimguFile : records::TimkiFile);
}

ReadOutcome ReadPersonList(const TimesheetSession& session, std::vector<NameEntry>& list) {
    try {
        // The list is replaced only when ReadNameList returns, so a thrown read keeps the old
        // list.
        list = ReadNameList(session.ServerFile(records::ZasekiFile), session.Settings);
    } catch (const os::IoError&) {
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

ReadOutcome ReadPersonMonth(const TimesheetSession& session, int seat, records::TukiRecord& person) {
    try {
        person = records::ReadAgreedRecordOf<records::TukiRecord>(session.ServerFile(records::TukiFile), seat);
    } catch (const os::IoError&) {
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

ReadOutcome ReadPersonMonthAndItems(const TimesheetSession& session, int area, MonthModel& month) {
    const std::string monthPath = session.ServerFile(records::TukiFile);
    const std::string itemPath = ItemFileOf(session, area);
    const int seat = session.CurrentSeat;
    try {
        // Another PC's save may land between the month and its items: the two are taken only as
        // two successive rounds read both the same.
        const MonthAndItems read = records::ReadAgreed(monthPath, [&] {
            MonthAndItems round;
            // Both records of one round come from the same seat number, read one right after the
            // other.
            round.month = os::ReadRecord(monthPath, records::TukiRecord::Length, seat);
            // A missing item file yields an encoded empty record instead of being opened, so
            // opening a month creates no file.
            round.items = os::FileExists(itemPath) ? os::ReadRecord(itemPath, records::TimRecord::Length, seat)
                                                   : records::TimRecord{}.encode();
            return round;
        });
        // Decoding happens only after the rounds agree, so PersonMonth and ItemMonth are updated
        // together or not at all.
        month.PersonMonth = records::TukiRecord::decode(read.month);
        month.ItemMonth = records::TimRecord::decode(read.items);
    } catch (const os::IoError&) {
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

ReadOutcome ReadSeat(const TimesheetSession& session, int seat, records::ZasekiRecord& seatRecord) {
    try {
        records::RecordFileOf<records::ZasekiRecord> file(session.ServerFile(records::ZasekiFile), false);
        seatRecord = file.read(seat);
    } catch (const os::IoError&) {
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

ReadOutcome ReadCalendarMonth(const TimesheetSession& session, MonthModel& month) {
    // With no month shown the result is Read and CalendarMonth is left untouched.
    if (month.ShownMonth < 1 || month.ShownMonth > 12) return ReadOutcome::Read;
    try {
        records::RecordFileOf<records::CalenRecord> file(session.ProgramFile(LocalCalendar), false);
        month.CalendarMonth = file.read(month.ShownMonth);
    } catch (const os::IoError&) {
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

ReadOutcome ReadDutyPatterns(const records::AlldataRecord& settings, int seat, const std::string& kinmuPath,
                             DutyPatternList& patterns) {
    // A seat outside the RosterType array's range reports Read without changing the patterns.
    if (seat < 0 || seat > 300) return ReadOutcome::Read;
    // Roster type 2 reads records 21 to 40 (n = 1 reads record 21); every other type reads records
    // 1 to 20.
    const int first = settings.RosterType[static_cast<std::size_t>(seat)] == 2 ? 20 : 0;
    // Work is done on a copy: entries 0 and 21 to 40 keep their earlier values, and a failure
    // partway leaves patterns unchanged.
    DutyPatternList read = patterns;
    try {
        records::RecordFileOf<records::KinmuRecord> file(kinmuPath, false);
        for (int n = 1; n <= 20; ++n) {
            records::KinmuRecord& p = read[static_cast<std::size_t>(n)];
            p = file.read(first + n);
            // Keys stand left-aligned, a never-written key blank.
            p.CalenKey.set(text::Trim(p.CalenKey.stored()));
            p.MemoKey.set(text::Trim(p.MemoKey.stored()));
        }
    } catch (const os::IoError&) {
        return ReadOutcome::Failed;
    }
    patterns = read;
    return ReadOutcome::Read;
}

ReadOutcome ReadDutyPatterns(const TimesheetSession& session, int seat, DutyPatternList& patterns) {
    return ReadDutyPatterns(session.Settings, seat, session.ProgramFile(records::KinmuFile), patterns);
}

records::RecordFileOf<records::TimRecord> OpenItemFileOf(const TimesheetSession& session, int area, bool forWrite) {
    return records::RecordFileOf<records::TimRecord>(ItemFileOf(session, area), forWrite);
}

}  // namespace timesheet
