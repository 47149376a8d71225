#include "timesheet/SaveMonth.h"

#include "platform/core/msgbox.h"
#include "platform/text/numbers.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "timesheet/DayEntry.h"
#include "timesheet/SaveChecks.h"

namespace timesheet {

bool WriteTuki(const std::string& tukiPath, int seat, const records::TukiRecord& person) {
    return records::WriteOrShowFailure([&] { records::WriteRecordOf(tukiPath, seat, person); });
}

int WriteTim(const ItemFileOpener& openItemFile, int seat, const records::TimRecord& items) {
    try {
        records::RecordFileOf<records::TimRecord> file = openItemFile();
        file.write(seat, items);
        file.close();
    } catch (const os::IoError& error) {
        records::ShowWriteFailure(error);
        return error.number();
    }
    return 0;
}

namespace {
bool AskToSave(const std::string& prompt) {
    return core::MsgBox(prompt, core::vbYesNo | core::vbExclamation | core::vbDefaultButton2, "保存確認") == core::vbYes;
}
}  // namespace

SaveOutcome SaveTimesheet(const SaveRequest& r) {
    MonthModel& m = *r.month;
    std::string mismatches = HoursMismatchList(m);
    if (!mismatches.empty() &&
        !AskToSave("実績出社・退社より工数を計算し、設定してある工数と比較しました。\r\n\r\n"
                   "下記日付けの設定に不一致があります。\r\n日  計算工数  設定工数\r\n" +
                   mismatches + "\r\n\r\nこのまま保存しますか？"))
        return SaveOutcome::Declined;
    if (MissingCodeCheck(m.ItemMonth) && !AskToSave("作業コードが入っていない個所があります。\r\n\r\nこのまま保存しますか？"))
        return SaveOutcome::Declined;

    for (std::size_t i = 0; i < 2; ++i) m.PersonMonth.BaseTime[i].set(BaseBoxDigits(r.baseBoxes[i]));
    records::TukiArea& area = m.CurrentArea();
    area.Month = static_cast<std::int16_t>(m.ShownMonth >= 1 && m.ShownMonth <= 12 ? m.ShownMonth : 0);
    BuildDayTexts(area);
    if (!WriteTuki(r.tukiPath, r.seat, m.PersonMonth)) return SaveOutcome::MonthFailed;

    if (r.storeItemRows) r.storeItemRows();
    if (int day = DayHoursLimitCheck(m); day != 0) {
        core::MsgBox("警告　保存を中止します。\r\n\r\n" + std::to_string(day) +
                         "日の設定内容を修正して下さい。\r\n２４時間以上設定してます。",
                     core::vbOKOnly | core::vbCritical, Over24Title);
        return SaveOutcome::LimitStopped;
    }
    if (WriteTim(r.openItemFile, r.seat, m.ItemMonth) != 0) return SaveOutcome::ItemsFailed;
    // A failed yearly entry shows its own message; the month and its work items are saved.
    if (!r.offline) static_cast<void>(WriteNendataMonth(r.nendataPath, r.seat, m.ShownMonth, r.year, *r.totals));
    return SaveOutcome::Saved;
}

}  // namespace timesheet
