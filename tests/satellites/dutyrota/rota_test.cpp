// The rota editor's procedures: the rota of the command line, the roster months, the day buttons
// and the rota file's reads and writes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "platform/ui/types.h"
#include "satellites/dutyrota/Rota.h"
#include "shared/records/recordfiles.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"

namespace {

using dutyrota::DayButton;
using dutyrota::RotaMonth;
using testsupport::At;

TEST(RotaFromCommand, NoSwitch) {
    struct Case {
        std::string_view value;
        std::optional<std::string_view> file;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"0", "Touban.tmp"},
             {"3", "Touban4.tmp"},
             {"5 ", "Touban6.tmp"},            // followed by another switch
             {"abc", "Touban.tmp"},            // not a number: 0
             {"6", std::nullopt},
             {"-1", std::nullopt},
             {"", std::nullopt},
             {"99999999", std::nullopt},
         }) {
        const auto rota = dutyrota::RotaFromCommand(c.value);
        ASSERT_EQ(rota.has_value(), c.file.has_value()) << c.value;
        if (rota) {
            EXPECT_EQ(rota->file, *c.file) << c.value;
        }
    }
}

// The start day 21 on 21 December: the current roster month is January (21 December to 20 January).
TEST(RotaMonths, DayOfTheStartDayBeginsTheNextMonth) {
    const auto months = dutyrota::RotaMonthsOf(At(2026, 12, 21, 9), 21);
    EXPECT_EQ(months[0].caption(), "２０２７年　１月");
    EXPECT_EQ(months[0].firstDay, At(2026, 12, 21));
    EXPECT_EQ(months[0].length, 31);
    EXPECT_EQ(months[1].caption(), "２０２７年　２月");
    EXPECT_EQ(months[1].firstDay, At(2027, 1, 21));

    records::ToubanRecord rota;
    const auto buttons = dutyrota::RotaDayButtons(rota, months[0], true, At(2026, 12, 21, 9), 21, nullptr);
    // 21 December 2026 is a Monday: the first day is button 1, today and green.
    EXPECT_EQ(buttons[0].position, 0);
    EXPECT_EQ(buttons[1].position, 1);
    EXPECT_EQ(buttons[1].caption, "２１\r\n \r\n ");
    EXPECT_TRUE(buttons[1].enabled);
    EXPECT_EQ(buttons[1].back, ui::vbGreen);
    EXPECT_EQ(buttons[2].back, ui::vbButtonFace);
    EXPECT_EQ(buttons[31].caption, "２０\r\n \r\n ");   // 20 January, the last day
    EXPECT_EQ(buttons[32].position, 0);
}

// Start day 30 around February: February's roster month is 30 January to 28 February, March's
// 1 to 29 March; every day belongs to one month, none to two.
TEST(RotaMonths, StartDayThirtyAroundFebruary) {
    const auto months = dutyrota::RotaMonthsOf(At(2027, 2, 10), 30);
    EXPECT_EQ(months[0].month, 2);
    EXPECT_EQ(months[0].firstDay, At(2027, 1, 30));
    EXPECT_EQ(months[0].length, 30);
    EXPECT_EQ(months[1].month, 3);
    EXPECT_EQ(months[1].firstDay, At(2027, 3, 1));
    EXPECT_EQ(months[1].length, 29);

    records::ToubanRecord rota;
    const auto feb = dutyrota::RotaDayButtons(rota, months[0], true, At(2027, 2, 10), 30, nullptr);
    const int first = text::Weekday(At(2027, 1, 30)) - 1;
    EXPECT_EQ(feb[static_cast<std::size_t>(first + 29)].caption.substr(0, 6), "２８");
    EXPECT_EQ(feb[static_cast<std::size_t>(first + 30)].position, 0);
    // Today, 10 February, is position 12, the first enabled day.
    EXPECT_FALSE(feb[static_cast<std::size_t>(first + 10)].enabled);
    EXPECT_TRUE(feb[static_cast<std::size_t>(first + 11)].enabled);
    EXPECT_EQ(feb[static_cast<std::size_t>(first + 11)].back, ui::vbGreen);
}

// A month of 31 days that begins on a Saturday: buttons 6 to 36; the others are blank and disabled.
TEST(RotaDayButtons, ThirtyOneDaysFromSaturday) {
    const auto months = dutyrota::RotaMonthsOf(At(2026, 7, 15), 0);   // next: August 2026
    records::ToubanRecord rota;
    const auto buttons = dutyrota::RotaDayButtons(rota, months[1], false, At(2026, 7, 15), 0, nullptr);
    for (int b = 0; b < 42; ++b) {
        const DayButton& d = buttons[static_cast<std::size_t>(b)];
        const bool day = b >= 6 && b <= 36;
        EXPECT_EQ(d.position, day ? b - 5 : 0) << b;
        EXPECT_EQ(d.enabled, day) << b;
        if (!day) {
            EXPECT_EQ(d.caption, "") << b;
        }
    }
    EXPECT_EQ(buttons[6].caption, "１\r\n \r\n ");
    EXPECT_EQ(buttons[36].caption, "３１\r\n \r\n ");
}

// With start day 0 on the 15th, days 1 to 14 are disabled, show no names and are cleared.
TEST(RotaDayButtons, PastDaysOfTheCurrentMonthCleared) {
    const double today = At(2026, 4, 15, 11);
    const auto months = dutyrota::RotaMonthsOf(today, 0);
    records::ToubanRecord rota;
    for (int p = 1; p <= 30; ++p) dutyrota::SetRotaEntry(rota, p, "田中", At(2026, 4, 1, 8));
    const auto buttons = dutyrota::RotaDayButtons(rota, months[0], true, today, 0, nullptr);
    const int first = text::Weekday(At(2026, 4, 1)) - 1;   // Wednesday
    for (int p = 1; p <= 30; ++p) {
        const DayButton& d = buttons[static_cast<std::size_t>(first + p - 1)];
        const bool past = p < 15;
        EXPECT_EQ(d.enabled, !past) << p;
        EXPECT_EQ(d.caption.ends_with("田中"), !past) << p;
        EXPECT_EQ(rota.DutyName[static_cast<std::size_t>(p)].get(), past ? "" : "田中") << p;
        if (past) {
            EXPECT_EQ(rota.DutyName[static_cast<std::size_t>(p)].raw(), std::string(10, ' ')) << p;
            EXPECT_EQ(rota.DutySetDate[static_cast<std::size_t>(p)], At(2000, 1, 1)) << p;
        }
    }
    EXPECT_EQ(buttons[static_cast<std::size_t>(first + 14)].back, ui::vbGreen);
}

// An entry is shown when it was set on or after the first day of the month before the month
// shown; where roster months are calendar months that is a set date in the month shown or the one
// before. An older one is only hidden.
TEST(RotaDayButtons, StaleEntriesHiddenButKept) {
    struct Case {
        int startDay;
        double today, setAt;
        int month;   // 0 current, 1 next
        bool shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, At(2026, 5, 10), At(2026, 5, 2), 1, true},     // June's entry set in May
             {0, At(2026, 5, 10), At(2026, 4, 30), 0, true},    // May's entry set in April
             {0, At(2026, 5, 10), At(2026, 3, 31), 0, false},   // two months back
             {0, At(2026, 5, 10), At(2026, 4, 30), 1, false},   // June's record, set for April
             {0, At(2026, 5, 10), At(2025, 5, 20), 0, false},   // a year back
             {21, At(2026, 12, 22), At(2026, 12, 22), 1, true},  // February's entry set on 22 December
             {21, At(2026, 12, 22), At(2026, 11, 20), 0, false}, // set in roster month November
         }) {
        const auto months = dutyrota::RotaMonthsOf(c.today, c.startDay);
        records::ToubanRecord rota;
        dutyrota::SetRotaEntry(rota, 20, "佐藤", c.setAt);
        const auto buttons = dutyrota::RotaDayButtons(rota, months[static_cast<std::size_t>(c.month)], c.month == 0,
                                                      c.today, c.startDay, nullptr);
        const int first = text::Weekday(months[static_cast<std::size_t>(c.month)].firstDay) - 1;
        EXPECT_EQ(buttons[static_cast<std::size_t>(first + 19)].caption.ends_with("佐藤"), c.shown)
            << text::FormatDate(c.today) << " " << text::FormatDate(c.setAt);
        EXPECT_EQ(rota.DutyName[20].get(), "佐藤");
        EXPECT_EQ(rota.DutySetDate[20], c.setAt);
    }
}

TEST(RotaDayButtons, HolidaysOfTheLocalCalendarRed) {
    const auto months = dutyrota::RotaMonthsOf(At(2026, 4, 1), 0);
    records::CalenRecord marks;
    for (auto& m : marks.DayMark) m.set("平日");
    marks.DayMark[4].set("休日");   // 5 April
    records::ToubanRecord rota;
    const auto buttons = dutyrota::RotaDayButtons(rota, months[0], true, At(2026, 4, 1), 0, &marks);
    const int first = text::Weekday(At(2026, 4, 1)) - 1;
    EXPECT_EQ(buttons[static_cast<std::size_t>(first)].back, ui::vbGreen);
    EXPECT_EQ(buttons[static_cast<std::size_t>(first + 4)].back, ui::vbRed);
    EXPECT_EQ(buttons[static_cast<std::size_t>(first + 5)].back, ui::vbButtonFace);
}

TEST(RotaEntry, FiveCharactersOrTenBlanks) {
    records::ToubanRecord rota;
    dutyrota::SetRotaEntry(rota, 3, "ａｂｃ　ｄ｜在席", At(2026, 4, 2, 10, 5));
    EXPECT_EQ(rota.DutyName[3].get(), "ａｂｃ　ｄ");
    EXPECT_EQ(rota.DutySetDate[3], At(2026, 4, 2, 10, 5));
    dutyrota::SetRotaEntry(rota, 4, "長谷川健一郎", At(2026, 4, 2));
    EXPECT_EQ(rota.DutyName[4].get(), "長谷川健一");
    dutyrota::SetRotaEntry(rota, 3, "", At(2026, 4, 3));
    EXPECT_EQ(rota.DutyName[3].raw(), std::string(10, ' '));
    EXPECT_EQ(rota.DutySetDate[3], At(2026, 4, 3));

    EXPECT_EQ(dutyrota::CaptionName("１２\r\n\r\n山田"), "山田");
    EXPECT_EQ(dutyrota::CaptionName("１２\r\n \r\n "), " ");
}

// The two months come from the records of their parity and go back to them; a name ends at its
// first NUL.
TEST(RotaFile, ReadAndWriteByParity) {
    testsupport::ServerFolder server;
    records::ToubanRecord odd, even;
    odd.DutyName[1].set("一月");
    even.DutyName[1].setRaw(text::Cp932Encode("二月") + std::string("\0xyz", 4));
    server.write(records::ToubanFiles[2], 1, odd);
    server.write(records::ToubanFiles[2], 2, even);
    const std::string path = server.data.win("Touban3.tmp");

    const auto months = dutyrota::RotaMonthsOf(At(2026, 12, 5), 0);   // December, January
    auto rota = dutyrota::RotaRead(path, months);
    EXPECT_EQ(rota[0].DutyName[1].get(), "二月");
    EXPECT_EQ(rota[0].DutyName[1].raw().substr(4), std::string(6, ' '));
    EXPECT_EQ(rota[1].DutyName[1].get(), "一月");

    dutyrota::SetRotaEntry(rota[1], 2, "鈴木", At(2026, 12, 5));
    dutyrota::RotaWrite(path, months, rota);
    EXPECT_EQ(server.read<records::ToubanRecord>("Touban3.tmp", 1), rota[1]);
    EXPECT_EQ(server.read<records::ToubanRecord>("Touban3.tmp", 2), rota[0]);
    EXPECT_EQ(server.data.size("Touban3.tmp"), 2 * records::ToubanRecord::Length);
}

TEST(RotaFile, CalendarCopyMissingGivesNoMarks) {
    testsupport::ServerFolder server;
    EXPECT_FALSE(dutyrota::RotaCalenRead(server.client.win("calen.tmp"), 4).has_value());
    records::CalenRecord april;
    april.DayMark[0].set("休日");
    testsupport::WriteNativeRecord(server.client.nativePath("calen.tmp"), records::CalenRecord::Length, 4,
                                   april.encode());
    const auto read = dutyrota::RotaCalenRead(server.client.win("calen.tmp"), 4);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->DayMark[0].get(), "休日");
    EXPECT_FALSE(dutyrota::RotaCalenRead(server.client.win("calen.tmp"), 13).has_value());
}

}  // namespace
