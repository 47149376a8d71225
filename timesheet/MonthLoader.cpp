#include "timesheet/MonthLoader.h"

#include <string>

#include "platform/os/errors.h"
#include "platform/os/files.h"

namespace timesheet {

namespace {
std::string ItemFile(const TimesheetSession& session, int area) {
    return session.ServerFile(area != 0 ? records::TimguFile : records::TimkiFile);
}
}  // namespace

ReadOutcome ReadPersonList(const TimesheetSession& session, std::vector<NameEntry>& list) {
    try {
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
    if (ReadPersonMonth(session, session.CurrentSeat, month.PersonMonth) == ReadOutcome::Failed)
        return ReadOutcome::Failed;
    try {
        const std::string items = ItemFile(session, area);
        if (os::FileExists(items)) {
            month.ItemMonth = records::ReadAgreedRecordOf<records::TimRecord>(items, session.CurrentSeat);
        } else {
            month.ItemMonth = records::TimRecord{};
        }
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
    if (month.ShownMonth < 1 || month.ShownMonth > 12) return ReadOutcome::Read;
    try {
        records::RecordFileOf<records::CalenRecord> file(session.ProgramFile(LocalCalendar), false);
        month.CalendarMonth = file.read(month.ShownMonth);
    } catch (const os::IoError&) {
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

records::RecordFileOf<records::TimRecord> OpenItemFileOf(const TimesheetSession& session, int area, bool forWrite) {
    return records::RecordFileOf<records::TimRecord>(ItemFile(session, area), forWrite);
}

}  // namespace timesheet
