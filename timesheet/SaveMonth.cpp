#include "timesheet/SaveMonth.h"

#include "platform/core/msgbox.h"
#include "platform/text/numbers.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "timesheet/DayEntry.h"
#include "timesheet/SaveChecks.h"

namespace timesheet {

bool WriteTuki(std::string_view serverFolder, int seat, const records::TukiRecord& person) {
    try {
        records::RecordFileOf<records::TukiRecord> file(records::FileIn(serverFolder, records::TukiFile));
        file.write(seat, person);
        file.close();
    } catch (const os::IoError& error) {
        records::ShowWriteFailure(error);
        return false;
    }
    return true;
}

int WriteTim(std::string_view serverFolder, int area, int seat, const records::TimRecord& items) {
    try {
        records::RecordFileOf<records::TimRecord> file(
            records::FileIn(serverFolder, area != 0 ? records::TimguFile : records::TimkiFile));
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
    std::string mismatches = HoursMismatchList(*r.month, *r.figures);
    if (!mismatches.empty() &&
        !AskToSave("実績出社・退社より工数を計算し、設定してある工数と比較しました。\r\n\r\n"
                   "下記日付けの設定に不一致があります。\r\n日  計算工数  設定工数\r\n" +
                   mismatches + "\r\n\r\nこのまま保存しますか？"))
        return SaveOutcome::Declined;
    if (MissingCodeCheck(*r.items) && !AskToSave("作業コードが入っていない個所があります。\r\n\r\nこのまま保存しますか？"))
        return SaveOutcome::Declined;

    records::TukiRecord& person = *r.person;
    for (std::size_t i = 0; i < 2; ++i) person.BaseTime[i].set(BaseBoxDigits(r.baseBoxes[i]));
    records::TukiArea& area = r.area != 0 ? person.EvenArea : person.OddArea;
    area.Month = static_cast<std::int16_t>(r.shownMonth >= 1 && r.shownMonth <= 12 ? r.shownMonth : 0);
    BuildDayTexts(area);
    if (!WriteTuki(r.serverFolder, r.seat, person)) return SaveOutcome::MonthFailed;

    if (r.storeItemRows) r.storeItemRows();
    if (int day = DayHoursLimitCheck(*r.items, *r.figures); day != 0) {
        core::MsgBox("警告　保存を中止します。\r\n\r\n" + std::to_string(day) +
                         "日の設定内容を修正して下さい。\r\n２４時間以上設定してます。",
                     core::vbOKOnly | core::vbCritical, Over24Title);
        return SaveOutcome::LimitStopped;
    }
    if (WriteTim(r.serverFolder, r.area, r.seat, *r.items) != 0) return SaveOutcome::ItemsFailed;
    if (!r.offline) WriteNendataMonth(r.serverFolder, r.seat, r.shownMonth, r.year, *r.totals);
    return SaveOutcome::Saved;
}

}  // namespace timesheet
