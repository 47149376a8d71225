/*
 * Checks and texts for saving a month. It lists days whose hours from the actual times differ from
 * the booked hours, finds named items without a code, and finds the first day over 24.00 hours. It
 * also builds the day range texts, a day's item list and the question shown when the booked hours
 * change. Float hours are compared in hundredths through Hundredths, so 7.5 and a booked 750 count
 * as equal.
 */
#include "timesheet/SaveChecks.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"

namespace timesheet {

namespace {
constexpr std::string_view CrLf = "\r\n";

std::int32_t Hundredths(float hours) {
    // Rounding is half to even, e.g. 0.125 hours gives 12 hundredths.
    return static_cast<std::int32_t>(text::RoundHalfEven(static_cast<double>(hours) * 100.0));
}
}  // namespace

std::string HoursMismatchList(MonthModel& m) {
    std::string list;
    const records::TukiArea& area = m.CurrentArea();
    for (int k = 0; k < m.DayCount; ++k) {
        auto day = static_cast<std::size_t>(k);
        DayHours hours = CalcDayHours(m, k, area.ActualStart[day], area.ActualEnd[day]);
        std::int32_t computed = Hundredths(hours.regular + hours.overtime);
        std::int32_t booked = std::int32_t{m.DayItemRegular[day]} + m.DayItemOvertime[day];
        // A day with no computed hours is skipped even when hours are booked on it.
        if (computed == 0 || computed == booked) continue;
        // Each row holds the 1-based day right-aligned in two characters, then the computed and
        // booked hours, e.g. " 3", "08.00", "07.50".
        list += text::Right(" " + std::to_string(k + 1), 2) + "　　 " + text::Format(computed / 100.0, "00.00") +
                "　      " + text::Format(booked / 100.0, "00.00") + std::string(CrLf);
    }
    return list;
}

bool MissingCodeCheck(const records::TimRecord& items) {
    for (std::size_t j = 0; j < 20; ++j)
        if (!items.ItemName[j].get().empty() && items.ItemCode[j].get().empty()) return true;
    return false;
}

int DayHoursLimitCheck(const MonthModel& m) {
    for (std::size_t k = 0; k <= 30; ++k) {
        // 2400 hundredths is 24.00 hours; DayIndex 0 to 30 is checked whatever the month's length,
        // and the first failing day is returned 1-based.
        bool fails = m.DayItemRegular[k] > 2400 || m.DayItemOvertime[k] > 2400;
        for (std::size_t j = 0; j < 20 && !fails; ++j) fails = m.ItemMonth.ItemHours[j][k] > 2400;
        if (fails) return static_cast<int>(k) + 1;
    }
    return 0;
}

std::string DayItemListText(const records::TimRecord& items, int dayIndex) {
    if (dayIndex < 0 || dayIndex > 31) return "不明";
    std::string list;
    for (std::size_t j = 0; j < 20; ++j) {
        int hours = items.ItemHours[j][static_cast<std::size_t>(dayIndex)];
        if (hours <= 0) continue;
        // Items 0 to 9 are marked with one label and items 10 to 19 with the other; each name is
        // cut to its first 16 characters, then trimmed.
        list += "　　" + text::Format(hours / 100.0, "#0.00Ｈ") + (j < 10 ? "　非直課　" : "　直課　　 ") +
                text::Trim(text::Left(items.ItemName[j].get(), 16)) + std::string(CrLf);
    }
    return list;
}

std::string DayRangeText(int dayNumber, int start, int end, bool withEnd) {
    auto clock = [](int hhmm) {
        int hour = hhmm / 100;
        // An hhmm value splits by hundreds: 830 gives "08:30" and 1745 gives "17:45".
        return text::Format(hour, "00") + ":" + text::Format(hhmm - 100 * hour, "00");
    };
    std::string range = text::Format(dayNumber, "00") + " " + clock(start) + "-";
    if (withEnd) range += clock(end);
    return range;
}

void BuildDayTexts(records::TukiArea& area) {
    for (std::size_t k = 0; k <= 30; ++k) {
        int day = static_cast<int>(k) + 1;
        area.PlanText[k].set(area.PlanStart[k] != 0 ? DayRangeText(day, area.PlanStart[k], area.PlanEnd[k], true) : "");
        // An actual start without an actual end gives an open range such as "05 08:30-".
        area.ActualText[k].set(area.ActualStart[k] != 0
                                   ? DayRangeText(day, area.ActualStart[k], area.ActualEnd[k], area.ActualEnd[k] != 0)
                                   : "");
    }
}

std::string BaseBoxDigits(std::string_view boxText) { return BaseTimeDigits(text::Left(boxText, 5)); }

std::string HoursChangedText(std::int32_t bookedHundredths, float worked, const std::string& itemList) {
    auto figure = [](double hours, std::string_view format, std::string_view padding) {
        std::string wide = text::ToWide(text::Format(hours, format));
        // A figure six characters wide gets the padding in front so the rows line up.
        return text::Len(wide) == 6 ? std::string(padding) + wide : wide;
    };
    double booked = bookedHundredths / 100.0;
    // The difference is taken in hundredths: worked 8.0 against booked 750 gives 0.50, shown with
    // a plus sign.
    double difference = (Hundredths(worked) - bookedHundredths) / 100.0;
    std::string crlf(CrLf);
    return "○工数が変更になりました。工数を再度設定し直しますか？" + crlf +
           "　　現状の設定工数 ＝  " + figure(booked, "#0.00 Ｈ", "　") + crlf +
           "　　新規の計算工数 ＝  " + figure(worked, "#0.00 Ｈ", "　") + crlf +
           "　　差異の工数　　　 ＝ " + figure(difference, difference > 0 ? "＋#0.00 Ｈ" : "#0.00 Ｈ", "　 ") + crlf +
           crlf + "○現状の設定内容" + crlf + itemList +
           "●はい　：自動計算した工数を各自で再度割り振って下さい。" + crlf +
           "●いいえ：設定した工数を変更しません。差分を各自で補正して下さい。";
}

bool HourCellFits(const MonthModel& m, int item, int dayIndex, double hours) {
    // The lower bound is the lowest 16-bit value in hundredths (-32768 / 100), and the upper bound
    // is one day.
    if (hours > 24 || hours < -327.67) return false;
    auto day = static_cast<std::size_t>(dayIndex);
    // The day's total with this cell's old value swapped for the new one is split into regular and
    // overtime by the memo's keyword and the day's regular hours. Each part must stay within 2400.
    std::int32_t total = DayBookedTotal(m.ItemMonth, dayIndex) - m.ItemMonth.ItemHours[static_cast<std::size_t>(item)][day] +
                         static_cast<std::int32_t>(text::RoundHalfEven(hours * 100.0));
    DaySplit split = SplitBookedTotal(total, MemoKeyword(m.CurrentArea().DayMemo[day]), m.DayRegularHours[day]);
    return split.regular <= 2400 && split.overtime <= 2400;
}

}  // namespace timesheet
