/*
 * Edits the roster calendar one roster month at a time. Form_Load starts on April. SetCalendarDays
 * works out that month's year, first day and day count from the roster start day and today's date,
 * and ReadRosterMonthRecord loads and shows the stored record. 保存 gathers every box into a
 * CalendarPage and passes it to WriteCalendarMonth with record_ as the base. On success, record_
 * and the last year and month set are updated in the settings record. opened_ and listing_ keep
 * LIST1_Click from acting on list changes the dialog makes itself.
 */
#include "admin/roster/frm4.h"

#include "admin/AdminHelpers.h"
#include "platform/core/clock.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/messages.h"

namespace admin {

namespace {

// Entry m - 1 is month m, so ListIndex() + 1 gives the month.
constexpr const char* MonthNames[12] = {"　１月", "　２月", "　３月", "　４月", "　５月", "　６月",
                                        "　７月", "　８月", "　９月", "１０月", "１１月", "１２月"};

// Zero shows as blank, matching how PlanTime stores a blank box; 930 shows as "0930".
std::string PlanTimeText(std::int16_t v) { return v == 0 ? std::string() : text::Format(v, "0000"); }

}  // namespace

frm4::frm4(AdminSession& session) : ui::Form("frm4"), session_(session) {
    helpers::SetUpFixedDialog(*this, "勤務表カレンダー設定", ui::vbStartUpManual, 8160, 7560);

    struct Note { const char* text; double top; };
    int n = 0;
    for (const Note& note : {Note{"ここで設定した内容を全員の勤務表に反映します。", 120},
                             Note{"休日等を設定して下さい。（ブランク＝個人設定を反映）", 375},
                             Note{"設定時間はHHMM形式で入力して下さい。", 6120}}) {
        ui::Label& l = lblNote.Add(n++);
        l.Caption(note.text);
        l.BackStyle(ui::vbTransparent);
        l.Move(240, note.top, 6000, 255);
    }

    lblList.Caption("設定月");
    lblList.Move(240, 780, 660, 255);
    LIST1.Style(ui::vbComboDropdownList);
    for (const char* m : MonthNames) LIST1.AddItem(m);
    LIST1.Move(900, 720, 1020, 300);
    // The year is worked out by SetCalendarDays, not typed.
    Nen.Locked(true);
    Nen.Move(2040, 720, 660, 300);
    lblNen.Caption("年");
    lblNen.Move(2760, 780, 300, 255);

    const char* baseLabels[2] = {"基準とする出社時間", "基準とする退社時間"};
    const char* baseTips[2] = {"基準出社時間", "基準退社時間"};
    for (int i = 0; i < 2; ++i) {
        ui::Label& l = lblKijun.Add(i);
        l.Caption(baseLabels[i]);
        l.Move(3180, 690 + 300.0 * i, 1800, 255);
        ui::TextBox& b = Kijundat.Add(i);
        b.MaxLength(4);
        b.ToolTipText(baseTips[i]);
        b.Move(4980, 660 + 300.0 * i, 600, 285);
    }
    const char* endLabels[3] = {"最終設定", "年", "月"};
    const double endLabelLeft[3] = {5760, 7080, 7800};
    for (int i = 0; i < 3; ++i) {
        ui::Label& l = lblEnd.Add(i);
        l.Caption(endLabels[i]);
        l.Move(endLabelLeft[i], 780, i == 0 ? 780 : 240, 255);
    }
    const double endLeft[2] = {6540, 7320}, endWidth[2] = {540, 420};
    for (int i = 0; i < 2; ++i) {
        ui::TextBox& b = END_NEN.Add(i);
        // Year takes four characters, month two.
        b.MaxLength(i == 0 ? 4 : 2);
        b.ToolTipText("どの月まで設定したかのメモ用です。");
        b.Move(endLeft[i], 720, endWidth[i], 300);
    }

    // Three rows of day columns (10, 10 and 11), each with its row labels on the left.
    const char* rowLabels[3] = {"予定出社", "予定退社", "備考"};
    for (int row = 0; row < 3; ++row) {
        const double top = 1200 + 1620.0 * row;
        for (int j = 0; j < 3; ++j) {
            ui::Label& l = lblRow.Add(row * 3 + j);
            l.Caption(rowLabels[j]);
            l.Move(120, top + 510 + 300.0 * j, 900, 255);
        }
        // Row 0 holds columns 0 to 9, row 1 holds 10 to 19, and row 2 holds 20 to 30.
        const int first = row * 10, count = row == 2 ? 11 : 10;
        for (int c = 0; c < count; ++c) {
            const int i = first + c;
            const double left = 1080 + 630.0 * c;
            ui::Label& day = HI.Add(i);
            day.Alignment(ui::vbCenter);
            day.Move(left, top, 600, 240);
            ui::Label& weekday = YOU.Add(i);
            weekday.Alignment(ui::vbCenter);
            weekday.Move(left, top + 240, 600, 240);
            ui::TextBox* boxes[3] = {&YKdat.Add(i), &YSdat.Add(i), &MUMO.Add(i)};
            for (int j = 0; j < 3; ++j) {
                // Day marks take two characters here, though WriteCalendarMonth keeps up to four.
                boxes[j]->MaxLength(j == 2 ? 2 : 4);
                boxes[j]->Move(left, top + 480 + 300.0 * j, 600, 285);
            }
        }
    }

    helpers::PlaceButtons(390, {
        {KIJYUN, "基準設定", 240, 6540, 1080},
        {JIclr, "当月クリア", 1440, 6540, 1080},
        {OKBTN, "保存", 3480, 6540, 1080},
        {NGBTN, "取消", 4680, 6540, 1080},
        {ENDBTN, "終了", 5880, 6540, 1080},
        {cmdHelp, "？", 7080, 6540, 480},
    });
    KIJYUN.ToolTipText("土日を休日、金曜に基準時間を設定します。");
    JIclr.ToolTipText("当該月を全てクリアします。");
    OKBTN.ToolTipText("当該月の表示内容を保存します。");
    NGBTN.ToolTipText("保存してある状態に戻します。");
    ENDBTN.ToolTipText("画面を消去します。");
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    LIST1.Click = [this] { LIST1_Click(); };
    for (ui::ControlArray<ui::TextBox>* boxes : {&YKdat, &YSdat, &MUMO})
        boxes->GotFocus = [this, boxes](int i) { SelectAllOf((*boxes)[i]); };
    KIJYUN.Click = [this] { KIJYUN_Click(); };
    JIclr.Click = [this] { JIclr_Click(); };
    OKBTN.Click = [this] { OKBTN_Click(); };
    NGBTN.Click = [this] {
        // Rereads the month from the file, dropping every edit on the page.
        SetCalendarDays();
        ReadRosterMonthRecord();
    };
    ENDBTN.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] {
        // The help is owned by the main window.
        ui::Form& owner = session_.MainWindow ? *session_.MainWindow : static_cast<ui::Form&>(*this);
        session_.ShowHelp(owner, "共通サーバ設定　カレンダー設定");
    };
}

void frm4::Form_Load() {
    if (session_.MainWindow) PlaceOverMain(*this, *session_.MainWindow);
    opened_ = false;
    // Guards against the Click that setting ListIndex may raise, so loading does not ask the
    // confirmation question.
    listing_ = true;
    LIST1.ListIndex(3);   // April, without asking
    listing_ = false;
    // Must match index 3 above; SetCalendarDays reads month_.
    month_ = 4;
    SetCalendarDays();
    ReadRosterMonthRecord();
    opened_ = true;
}

void frm4::SelectAllOf(ui::TextBox& box) {
    box.SelStart(0);
    box.SelLength(box.length());
}

void frm4::SetCalendarDays() {
    const int startDay = session_.store.record.RosterStartDay;
    // The year comes from the clock each time, so the same month can land in another year on a
    // later run.
    year_ = records::RosterYearOf(month_, core::clock().Now());
    firstDay_ = records::RosterMonthStart(year_, month_, startDay);
    days_ = records::RosterMonthOf(firstDay_, startDay).length;
    Nen.Text(std::to_string(year_));
    for (int i = 0; i < CalendarColumns; ++i) {
        // Dates are whole-day numbers, one per column.
        const double date = ColumnDate(i);
        HI[i].Caption(std::to_string(text::Day(date)));
        YOU[i].Caption(text::WeekdayKanji(date));
        // Days 1 to 27 are in every month; the last four only as far as the month reaches.
        const bool shown = i < 27 || i < days_;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&HI[i], &YOU[i], &YKdat[i], &YSdat[i], &MUMO[i]})
            c->Visible(shown);
    }
}

void frm4::ReadRosterMonthRecord() {
    const CalendarMonthRead read = ReadCalendarMonth(session_.folder(), month_);
    if (read.error) {
        // The boxes still show another month: 保存 would write them into this one.
        OKBTN.Enabled(false);
        ShowReadFailure();
        return;
    }
    // WriteCalendarMonth uses this as the base for every field the page does not carry.
    record_ = read.record;
    OKBTN.Enabled(true);
    ShowCalendarMonth();
}

void frm4::ShowCalendarMonth() {
    for (int i = 0; i < CalendarColumns; ++i) {
        const auto k = static_cast<std::size_t>(i);
        YKdat[i].Text(PlanTimeText(record_.PlanStart[k]));
        YSdat[i].Text(PlanTimeText(record_.PlanEnd[k]));
        MUMO[i].Text(record_.DayMark[k].get());
    }
    const records::AlldataRecord& r = session_.store.record;
    // The memo boxes are filled only for a plausible year and month; otherwise they keep their
    // current text.
    if (r.CalenLastYear > 1990 && r.CalenLastMonth >= 1 && r.CalenLastMonth <= 12) {
        END_NEN[0].Text(std::to_string(r.CalenLastYear));
        END_NEN[1].Text(std::to_string(r.CalenLastMonth));
    }
}

void frm4::LIST1_Click() {
    if (!opened_ || listing_) return;
    // Asks whether the current month was saved. No puts the list back on month_ with listing_ set,
    // so the change does not re-enter.
    if (ui::MsgBox("設定しましたか？", ui::vbYesNo | ui::vbQuestion, "設定確認") != ui::vbYes) {
        // The month being edited stays, and the list shows it again.
        listing_ = true;
        LIST1.ListIndex(month_ - 1);
        listing_ = false;
        return;
    }
    // Must come before SetCalendarDays, which reads month_.
    month_ = LIST1.ListIndex() + 1;
    SetCalendarDays();
    ReadRosterMonthRecord();
}

void frm4::KIJYUN_Click() {
    for (int b = 0; b < 2; ++b) {
        const std::string digits = BaseDigits(Kijundat[b].Text());
        // Normalizes the base boxes first: "8:30" gives digits "830", shown as "0830"; an empty
        // box stays empty.
        Kijundat[b].Text(digits.empty() ? std::string() : text::Format(text::Val(digits), "0000"));
    }
    // Every column is overwritten. Saturdays and Sundays get 休日 and no times, Fridays get the base
    // times and no mark, and other days are cleared.
    for (int i = 0; i < CalendarColumns; ++i) {
        std::string start, end, mark;
        switch (text::Weekday(ColumnDate(i))) {
        case 1:   // Sunday
        case 7:   // Saturday
            mark = "休日";
            break;
        case 6:   // Friday
            start = text::Trim(Kijundat[0].Text());
            end = text::Trim(Kijundat[1].Text());
            break;
        default:
            break;
        }
        YKdat[i].Text(start);
        YSdat[i].Text(end);
        MUMO[i].Text(mark);
    }
    SetCalendarDays();
}

void frm4::JIclr_Click() {
    // Only the boxes are cleared; nothing is stored until 保存.
    for (int i = 0; i < CalendarColumns; ++i) {
        YKdat[i].Text("");
        YSdat[i].Text("");
        MUMO[i].Text("");
    }
}

void frm4::OKBTN_Click() {
    CalendarPage page;
    for (int i = 0; i < CalendarColumns; ++i) {
        const auto k = static_cast<std::size_t>(i);
        page.planStart[k] = YKdat[i].Text();
        page.planEnd[k] = YSdat[i].Text();
        page.dayMark[k] = MUMO[i].Text();
    }
    page.baseTime = {Kijundat[0].Text(), Kijundat[1].Text()};
    page.lastYear = END_NEN[0].Text();
    page.lastMonth = END_NEN[1].Text();

    // A refused box keeps all edits in place: nothing was stored.
    const CalendarMonthWrite w = WriteCalendarMonth(session_.folder(), month_, record_, page);
    switch (w.outcome) {
    case CalendarMonthWrite::Outcome::BadTime: {
        // Focus goes to the refused box, and the message shows its day number and whether it was
        // the start or end.
        ui::TextBox& box = w.end ? YSdat[w.column] : YKdat[w.column];
        ui::MsgBox("設定時間はHHMM形式で入力して下さい。\r\n" + HI[w.column].Caption() + "日の" +
                       (w.end ? "予定退社" : "予定出社") + "：" + box.Text(),
                   ui::vbOKOnly | ui::vbExclamation, "入力エラー");
        box.SetFocus();
        return;
    }
    case CalendarMonthWrite::Outcome::BadLastMonth:
        ui::MsgBox("最終設定の年月を見直して下さい", ui::vbOKOnly | ui::vbExclamation, "入力エラー");
        return;
    case CalendarMonthWrite::Outcome::WriteFailed:
        // error is always set when the outcome is WriteFailed.
        core::MsgBox(records::WriteFailureRequest(*w.error));
        return;
    case CalendarMonthWrite::Outcome::Written:
        break;
    }
    // The new last year and month go only into the settings record in memory.
    record_ = w.record;
    records::AlldataRecord& all = session_.store.record;
    all.CalenLastYear = w.lastYear;
    all.CalenLastMonth = w.lastMonth;
    // Redisplays the stored form, so a typed "930" now shows as "0930".
    ShowCalendarMonth();
}

}  // namespace admin
