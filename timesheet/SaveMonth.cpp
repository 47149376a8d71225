/*
 * Saves the shown month in a fixed order: two yes-or-no questions, then the base times, month and
 * day texts of the monthly record, then the work items after the 24-hour check, then the yearly
 * entry when online. Each write runs through client::Attempt, and a failed one becomes the shared
 * write-failure message. The first failure ends the save, so the records after it stay unwritten.
 */
#include "timesheet/SaveMonth.h"

#include "platform/core/msgbox.h"
#include "platform/text/numbers.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "timesheet/DayEntry.h"
#include "timesheet/SaveChecks.h"

namespace timesheet {

client::SaveResult WriteTuki(const std::string& tukiPath, int seat, const records::TukiRecord& person) {
    // The write runs inside the attempt, so a failure comes back as the result's error instead of
    // leaving this function.
    return client::Attempt(tukiPath, [&] { records::WriteRecordOf(tukiPath, seat, person); });
}

client::SaveResult WriteTim(const std::string& itemPath, const ItemFileOpener& openItemFile, int seat,
                            const records::TimRecord& items) {
    return client::Attempt(itemPath, [&] {
        // The file is opened inside the attempt too, so a failure to open it is reported like a
        // failed write.
        records::RecordFileOf<records::TimRecord> file = openItemFile();
        file.write(seat, items);
        file.close();
    });
}

namespace {
core::MessageBoxRequest SaveQuestionOf(std::string prompt) {
    // Default button 2 makes No the answer a plain Enter gives.
    return {std::move(prompt), core::vbYesNo | core::vbExclamation | core::vbDefaultButton2, "保存確認"};
}

SaveResult WriteFailed(SaveOutcome outcome, const client::SaveResult& write) {
    // Dereferences the error, so it is called only with a result that is not ok.
    return {outcome, records::WriteFailureRequest(*write.error)};
}
}  // namespace

SaveResult SaveTimesheet(const SaveRequest& r) {
    MonthModel& m = *r.month;
    std::string mismatches = HoursMismatchList(m);
    if (!mismatches.empty() &&
        !r.ask(SaveQuestionOf("実績出社・退社より工数を計算し、設定してある工数と比較しました。\r\n\r\n"
                   "下記日付けの設定に不一致があります。\r\n日  計算工数  設定工数\r\n" +
                   mismatches + "\r\n\r\nこのまま保存しますか？")))
        return {SaveOutcome::Declined, {}};
    if (MissingCodeCheck(m.ItemMonth) &&
        !r.ask(SaveQuestionOf("作業コードが入っていない個所があります。\r\n\r\nこのまま保存しますか？")))
        return {SaveOutcome::Declined, {}};

    // Each base-time box keeps only its digits, so "8:30" is stored as "830".
    for (std::size_t i = 0; i < 2; ++i) m.PersonMonth.BaseTime[i].set(BaseBoxDigits(r.baseBoxes[i]));
    records::TukiArea& area = m.CurrentArea();
    // A month outside 1 to 12, such as 13, is stored as 0.
    area.Month = static_cast<std::int16_t>(m.ShownMonth >= 1 && m.ShownMonth <= 12 ? m.ShownMonth : 0);
    // The day texts are rebuilt after the base times are set and before the write, so the written
    // record carries them.
    BuildDayTexts(area);
    if (const client::SaveResult month = WriteTuki(r.tukiPath, r.seat, m.PersonMonth); !month.ok())
        return WriteFailed(SaveOutcome::MonthFailed, month);

    // This runs after the monthly record is written, so a 24-hour stop below leaves that record
    // saved (LimitStopped) while the work items stay unwritten.
    if (r.storeItemRows) r.storeItemRows();
    if (int day = DayHoursLimitCheck(m); day != 0) {
        return {SaveOutcome::LimitStopped,
                core::MessageBoxRequest{"警告　保存を中止します。\r\n\r\n" + std::to_string(day) +
                                            "日の設定内容を修正して下さい。\r\n２４時間以上設定してます。",
                                        core::vbOKOnly | core::vbCritical, std::string(Over24Title)}};
    }
    if (const client::SaveResult items = WriteTim(r.itemPath, r.openItemFile, r.seat, m.ItemMonth); !items.ok())
        return WriteFailed(SaveOutcome::ItemsFailed, items);
    // An offline run writes no yearly entry and ends as Saved after the work items.
    if (!r.offline) {
        // A failed yearly entry leaves the month and its work items saved; its message is shown.
        if (const client::SaveResult year = WriteNendataMonth(r.nendataPath, r.seat, m.ShownMonth, r.year, *r.totals);
            !year.ok())
            return WriteFailed(SaveOutcome::Saved, year);
    }
    return {SaveOutcome::Saved, {}};
}

}  // namespace timesheet
