/*
 * Builds a test month around one sample duty pattern. SamplePattern fills a pattern with times in
 * hhmm and hours in hundredths. SampleMonth owns a MonthModel whose pattern 1 is that pattern and
 * whose day count is 31. Its reference members alias the odd area, the item hours, the calendar,
 * pattern 1 and the model itself. Its helpers write memos, booked hours, actual times and plan
 * times by day index through those aliases.
 */
#pragma once
// A month for the hour engine's tests: one duty pattern (7.75 regular hours, half-day leaves 3.75
// and 4.00, segments 0830-1200 3.50, 1300-1715 4.25, 1730-1930 2.00, 0000-0100 1.00) for every day.
#include "timesheet/DayHours.h"
#include "timesheet/MonthModel.h"

namespace timesheet::testing {

inline records::KinmuRecord SamplePattern() {
    records::KinmuRecord p;
    p.WorkStart = 830;
    p.WorkEnd = 1715;
    p.WorkHours = 775;
    p.AmLeaveHours = 375;
    p.PmLeaveHours = 400;
    const int segments[][3] = {{830, 1200, 350}, {1300, 1715, 425}, {1730, 1930, 200}, {0, 100, 100}};
    // Segments fill indexes 1 to 4, and index 0 keeps its default.
    std::size_t s = 1;
    for (const auto& seg : segments) {
        p.SegStart[s] = static_cast<std::int16_t>(seg[0]);
        p.SegEnd[s] = static_cast<std::int16_t>(seg[1]);
        p.SegHours[s] = static_cast<std::int16_t>(seg[2]);
        ++s;
    }
    return p;
}

// The model of a month in the odd area; every day uses pattern 1, the sample pattern.
struct SampleMonth {
    MonthModel model;
    records::TukiArea& area = model.PersonMonth.OddArea;
    records::TimRecord& items = model.ItemMonth;
    records::CalenRecord& calendar = model.CalendarMonth;
    records::KinmuRecord& pattern = model.DutyPatterns[1];
    MonthModel& figures = model;   // DayRegularHours, DayItemRegular, DayItemOvertime
    std::int16_t& dayCount = model.DayCount;

    SampleMonth() {
        pattern = SamplePattern();
        dayCount = 31;
    }
    // Copying is deleted because a copy's references would still point into the original's model.
    SampleMonth(const SampleMonth&) = delete;
    SampleMonth& operator=(const SampleMonth&) = delete;

    MonthModel& month() { return model; }
    void memo(int day, std::string_view text) { area.DayMemo[static_cast<std::size_t>(day)].set(text); }
    // Hours are in hundredths, so book(10, 21, 750) books 7.50 hours.
    void book(int item, int day, int hundredths) {
        items.ItemHours[static_cast<std::size_t>(item)][static_cast<std::size_t>(day)] =
            static_cast<std::int16_t>(hundredths);
    }
    void actual(int day, int start, int end) {
        area.ActualStart[static_cast<std::size_t>(day)] = static_cast<std::int16_t>(start);
        area.ActualEnd[static_cast<std::size_t>(day)] = static_cast<std::int16_t>(end);
    }
    void plan(int day, int start, int end) {
        area.PlanStart[static_cast<std::size_t>(day)] = static_cast<std::int16_t>(start);
        area.PlanEnd[static_cast<std::size_t>(day)] = static_cast<std::int16_t>(end);
    }
};

}  // namespace timesheet::testing
