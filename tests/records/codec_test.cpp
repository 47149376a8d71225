// Golden byte fixtures: distinct values written at the offsets each format gives them, checked both
// ways (decoding the bytes gives the values; a record with the values encodes to the bytes), and a
// round trip of random bytes for every format.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>

#include "platform/text/cp932.h"
#include "shared/records/alldata.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

using namespace records;

namespace {

// A record's bytes built by hand, all 0 but the values placed at their offsets.
class Golden {
public:
    // Every byte starts as NUL, so any offset a test does not place stays 0, which is also what a
    // default record encodes to.
    explicit Golden(std::size_t length) : bytes(length, '\0') {}
    // Uses at(), so an offset past the end throws std::out_of_range instead of writing outside the
    // buffer.
    void i8(std::size_t off, std::uint8_t v) { bytes.at(off) = static_cast<char>(v); }
    // The cast to unsigned keeps the two's complement bits, so -2 becomes 0xFFFE and is written as
    // FE FF.
    void i16(std::size_t off, std::int16_t v) { le(off, static_cast<std::uint16_t>(v), 2); }
    void i32(std::size_t off, std::int32_t v) { le(off, static_cast<std::uint32_t>(v), 4); }
    // bit_cast writes the float's IEEE bits unchanged: 1.25f is 0x3FA00000 and lands as 00 00 A0
    // 3F.
    void f32(std::size_t off, float v) { le(off, std::bit_cast<std::uint32_t>(v), 4); }
    void f64(std::size_t off, double v) { le(off, std::bit_cast<std::uint64_t>(v), 8); }
    // CP932 bytes of the text, padded with blanks to the width.
    void text(std::size_t off, std::size_t width, std::string_view utf8) {
        // The width counts CP932 bytes, not characters; a kanji takes two bytes, so a four-kanji
        // name fills 8 bytes.
        std::string b = text::Cp932Encode(utf8);
        // A fatal assertion in a void helper returns only from this helper. The test goes on and
        // then fails on the byte comparison.
        ASSERT_LE(b.size(), width);
        // The padding is blanks, not NUL, so an empty text gives a field of spaces.
        b.resize(width, ' ');
        ASSERT_LE(off + width, bytes.size());
        // replace swaps width bytes for width bytes, so the buffer keeps the record's length.
        bytes.replace(off, width, b);
    }
    std::string bytes;

private:
    // Least significant byte first. Only the low n bytes of v are written, and higher bits are
    // dropped.
    void le(std::size_t off, std::uint64_t v, int n) {
        ASSERT_LE(off + n, bytes.size());
        // For example, 54321 is 0xD431 and is written as 31 D4 00 00 when n is 4.
        for (int i = 0; i < n; ++i) bytes[off + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
};

// Places each value both in the golden bytes and in the record's field.
struct Filler {
    // Held by reference, so the Golden must outlive the Filler.
    Golden& g;
    // Both sides take the same value, so a wrong offset or width in the codec shows up as an
    // encoding or decoding mismatch.
    void i8(std::size_t off, std::uint8_t v, std::uint8_t& f) { g.i8(off, v); f = v; }
    void i16(std::size_t off, std::int16_t v, std::int16_t& f) { g.i16(off, v); f = v; }
    void i32(std::size_t off, std::int32_t v, std::int32_t& f) { g.i32(off, v); f = v; }
    void f32(std::size_t off, float v, float& f) { g.f32(off, v); f = v; }
    void f64(std::size_t off, double v, double& f) { g.f64(off, v); f = v; }
    // The width comes from FixedText's N, so the golden field is always as wide as the record's
    // field.
    template <std::size_t N>
    void text(std::size_t off, std::string_view s, FixedText<N>& f) {
        g.text(off, N, s);
        // The decoding check compares records with ==, so the text stored by set must equal what
        // decode reads back from the blank-padded bytes.
        f.set(s);
    }
};

template <class R>
void ExpectBothWays(const Golden& g, const R& r) {
    EXPECT_EQ(r.encode(), g.bytes) << R::TypeName << ": encoding";
    EXPECT_TRUE(R::decode(g.bytes) == r) << R::TypeName << ": decoding";
}

}  // namespace

TEST(RecordCodec, ZasekiGolden) {
    // Each golden test builds a record of the format's full length and fills fields one after
    // another; the next field's offset marks where the previous one ends.
    Golden g(140);
    ZasekiRecord r;
    Filler f{g};
    f.i16(0, 17, r.SeatNo);
    f.text(2, "山田太郎", r.Name);
    f.i32(12, 54321, r.Extension);
    f.i16(16, 4, r.StatusCode);
    f.text(18, "～１０：３０　会議室Ａ", r.Destination);
    f.i16(58, 14, r.StatusDay);
    f.text(60, "192.168.100.200", r.PcName);
    f.text(76, "営業", r.Group);
    f.text(80, "090-1234-5678", r.Remarks);
    f.i8(120, 1, r.DutyExcluded);
    f.i8(121, 2, r.FixedText);
    f.i8(122, 3, r.Italic);
    f.i8(123, 4, r.SizeStep);
    f.i32(124, 0x404040, r.ForeColour);
    f.i32(128, 0xFF8080, r.BackColour);
    f.i16(132, -2, r.SetterSeat);
    f.i16(134, 1214, r.SetDate);
    f.i16(136, 905, r.SetTime);
    // Reserved bytes have no Filler call, so both sides are set by hand: byte 138 is 0xAB and byte
    // 139 stays 0. The codec must carry them through rather than zero them.
    g.i8(138, 0xAB);
    r.Reserved = {0xAB, 0};
    ExpectBothWays(g, r);
    // get returns the text without the two blank pad bytes that fill the rest of the 10-byte
    // field.
    EXPECT_EQ(ZasekiRecord::decode(g.bytes).Name.get(), "山田太郎");
}

// How a seat record's setter and set time are shown: the setter as four digits, -2 as 9998
// (set automatically) and any other negative value as 9999 (a user without registration); the
// set time as month/day hour:minute, or blanks when the status was never set.
TEST(ZasekiDisplay, SetterAndSetTime) {
    struct Setter {
        std::int16_t seat;
        std::string_view text, name;
    };
    // The stored values 9998 and 9999 map to the same text and name as -2 and -1. The case -32768
    // checks that the most negative value still gives 9999.
    for (const Setter& c : std::initializer_list<Setter>{
             {-2, "9998", "自動設定"}, {-1, "9999", "名前未登録者"}, {-5, "9999", "名前未登録者"},
             {-32768, "9999", "名前未登録者"}, {0, "0000", ""}, {7, "0007", ""}, {300, "0300", ""},
             {9998, "9998", "自動設定"}, {9999, "9999", "名前未登録者"},
         }) {
        EXPECT_EQ(records::SetterSeatText(c.seat), c.text) << c.seat;
        EXPECT_EQ(records::SetterSeatName(c.seat), c.name) << c.seat;
    }

    struct Stamp {
        std::int16_t date, time;
        std::string_view text;
    };
    for (const Stamp& c : std::initializer_list<Stamp>{
             {1214, 905, "12/14 09:05"}, {1224, 905, "12/24 09:05"}, {101, 0, "01/01 00:00"},
             {0, 905, "           "}, {0, 0, "           "},
             // A stamp whose parts cannot be two digits each is not shown, so the text keeps its width.
             {-1214, 905, "           "}, {1214, -5, "           "}, {12345, 905, "           "},
         })
        EXPECT_EQ(records::SetStampText(c.date, c.time), c.text) << c.date << " " << c.time;

    // The stamp is split as date = month*100 + day and time = hour*100 + minute, so 1214 and 905
    // give 12/14 09:05.
    auto stamp = records::ReadSetStamp(1214, 905);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->month, 12);
    EXPECT_EQ(stamp->day, 14);
    EXPECT_EQ(stamp->hour, 9);
    EXPECT_EQ(stamp->minute, 5);
    // A zero date gives no stamp, which is why the text above is all blanks for date 0.
    EXPECT_FALSE(records::ReadSetStamp(0, 905).has_value());
}

TEST(RecordCodec, AlldataGolden) {
    // The arrays are filled at their first and last index only. SeatTop holds 301 four-byte
    // entries (0 to 300), so it spans 12..1215, and SeatLeft starts at 1216 = 12 + 4*301.
    Golden g(11041);
    AlldataRecord r;
    Filler f{g};
    f.i32(0, 100, r.SeatCount);
    f.i32(4, 5000, r.ChartHeight);
    f.i32(8, 15000, r.ChartWidth);
    f.i32(12, 600, r.SeatTop[0]);
    f.i32(12 + 4 * 300, -1, r.SeatTop[300]);
    f.i32(1216, 3960, r.SeatLeft[0]);
    f.i32(1216 + 4 * 300, -2, r.SeatLeft[300]);
    f.i32(2420, 735, r.SeatHeight[0]);
    f.i32(2420 + 4 * 300, -3, r.SeatHeight[300]);
    f.i32(3624, 375, r.SeatWidth[0]);
    f.i32(3624 + 4 * 300, -4, r.SeatWidth[300]);
    // AdminName is 15 bytes (4828 to 4843) and AdminMail is 50 (to 4893). The odd offsets show
    // that fields are packed with no alignment.
    f.text(4828, "管理者", r.AdminName);
    f.text(4843, "admin@example.com", r.AdminMail);
    f.i16(4893, 1, r.ShowVScroll);
    f.i16(4895, 2, r.ShowHScroll);
    // There are 21 work item names of 50 bytes: 4897 + 1050 = 5947, where the codes begin.
    f.text(4897, "事務", r.WorkItemName[0]);
    f.text(4897 + 50 * 20, "予備", r.WorkItemName[20]);
    f.text(5947, "J1", r.WorkItemCode[0]);
    f.text(5947 + 10 * 20, "Z9", r.WorkItemCode[20]);
    f.text(6157, "一課", r.GroupName[0]);
    f.text(6157 + 10 * 47, "HOKA", r.GroupName[47]);
    // Both index 47 and index 48 are filled, so the 49th group name, the last before 6647, is
    // covered as well as its neighbour.
    f.text(6157 + 10 * 48, "X", r.GroupName[48]);
    f.i16(6647, 2024, r.CalenLastYear);
    f.i16(6649, 3, r.CalenLastMonth);
    f.i16(6651, 1, r.OptionFlag[0]);
    f.i16(6651 + 2 * 20, -1, r.OptionFlag[20]);
    f.text(6693, "Ombrel社", r.TitleName[0]);
    f.text(6693 + 50 * 2, "third", r.TitleName[2]);
    f.text(6843, "http://intra/", r.WebLink[0]);
    f.text(6843 + 100 * 4, "http://e/", r.WebLink[4]);
    f.text(7343, "\\\\fs\\notice.htm", r.NoticeAddress);
    f.text(7443, "本日のWarvel", r.DutyTitle1);
    f.text(7463, "二", r.DutyTitle2);
    f.text(7483, "三", r.DutyTitle3);
    f.i16(7503, 11, r.DutyFreeInput1);
    f.i16(7505, 12, r.DutyFreeInput2);
    f.i16(7507, 13, r.DutyFreeInput3);
    f.i16(7509, 14, r.DutyOrderByEnd1);
    f.i16(7511, 15, r.DutyOrderByEnd2);
    f.i16(7513, 16, r.DutyOrderByEnd3);
    f.i16(7515, 12, r.VersionMajor);
    f.i16(7517, 20, r.VersionMinor);
    f.i16(7519, 0x7FFF, r.VersionRevision);
    f.i32(7521, 0x00FFFF, r.StatusColour[0]);
    f.i32(7521 + 4 * 20, 0x123456, r.StatusColour[20]);
    f.text(7605, "在席", r.StatusName[0]);
    f.text(7605 + 10 * 20, "x", r.StatusName[20]);
    f.i16(7815, 1, r.StatusAskGoHome[0]);
    f.i16(7815 + 2 * 20, 21, r.StatusAskGoHome[20]);
    f.i16(7857, 21, r.RosterStartDay);
    f.i16(7859, 3, r.NoticeSide);
    f.i32(7861, 2235, r.NoticeHeight);
    f.i32(7865, 2236, r.NoticeWidth);
    f.text(7869, "本社", r.ServerName[0]);
    f.text(7869 + 100 * 10, "s10", r.ServerName[10]);
    f.text(8969, "\\\\fs01\\share\\DATA\\", r.ServerPath[0]);
    f.text(8969 + 100 * 10, "p10", r.ServerPath[10]);
    f.i16(10069, 1, r.StatusResetDaily[0]);
    f.i16(10069 + 2 * 20, 22, r.StatusResetDaily[20]);
    f.i16(10111, 1, r.StatusForceTime[0]);
    f.i16(10111 + 2 * 20, 23, r.StatusForceTime[20]);
    f.i16(10153, 7, r.RosterType[0]);
    f.i16(10153 + 2 * 300, 2, r.RosterType[300]);
    f.text(10755, "zero", r.RosterTypeName[0]);
    f.text(10755 + 20 * 2, "タイプＢ", r.RosterTypeName[2]);
    f.i16(10815, 1, r.StatusForcePeriod[0]);
    f.i16(10815 + 2 * 20, 24, r.StatusForcePeriod[20]);
    f.i16(10857, 1, r.StatusSetButton[0]);
    f.i16(10857 + 2 * 20, 25, r.StatusSetButton[20]);
    f.text(10899, "貸出簿", r.LoanRegisterName);
    f.i16(10919, 26, r.FeatureFlag[0]);
    f.i16(10919 + 2 * 11, 60, r.FeatureFlag[11]);
    f.text(10943, "secret", r.AdminPassword);
    f.text(10953, "08:15", r.ScheduleStart);
    f.text(10958, "17:00", r.ScheduleEnd);
    f.i32(10963, 99, r.ServerTimeout);
    f.text(10967, "四", r.DutyTitle4);
    f.text(10987, "五", r.DutyTitle5);
    f.text(11007, "六", r.DutyTitle6);
    f.i16(11027, 31, r.DutyFreeInput4);
    f.i16(11029, 32, r.DutyFreeInput5);
    f.i16(11031, 33, r.DutyFreeInput6);
    f.i16(11033, 34, r.DutyOrderByEnd4);
    f.i16(11035, 35, r.DutyOrderByEnd5);
    f.i16(11037, 36, r.DutyOrderByEnd6);
    // IpmsgPort occupies 11039..11040 and ends exactly at the record length of 11041, so no byte
    // is left uncovered at the end.
    f.i16(11039, 2425, r.IpmsgPort);
    ExpectBothWays(g, r);
}

// The seats the programs show: the stored count held to the chart's 300 seats.
TEST(AlldataSeats, CountHeldToTheChart) {
    struct Case {
        std::int32_t stored, shown;
    };
    // The extremes check that the clamp to 0..300 does not overflow. Anything negative shows as 0,
    // and anything above 300 shows as 300.
    for (const Case& c : std::initializer_list<Case>{{100, 100},
                                                     {0, 0},
                                                     {300, 300},
                                                     {301, 300},
                                                     {std::numeric_limits<std::int32_t>::max(), 300},
                                                     {-1, 0},
                                                     {std::numeric_limits<std::int32_t>::min(), 0}}) {
        AlldataRecord r;
        r.SeatCount = c.stored;
        EXPECT_EQ(SeatsShown(r), c.shown) << c.stored;
    }
}

TEST(RecordCodec, TukiGolden) {
    // BaseTime is three 5-byte texts (0 to 15). The two areas of 1380 bytes each start at 15 and
    // 1395, and end at 2775.
    Golden g(2775);
    TukiRecord r;
    Filler f{g};
    f.text(0, "0830", r.BaseTime[0]);
    f.text(10, "x", r.BaseTime[2]);
    using Place = std::pair<std::size_t, TukiArea*>;
    // Both areas are filled with the same values at the same relative offsets, so a wrong area
    // base shows in only one of them.
    for (auto [base, area] : {Place{15, &r.OddArea}, Place{1395, &r.EvenArea}}) {
        f.i16(base + 0, 11, area->Month);
        // Byte base+3 is Reserved[1], so the two reserved bytes are base+2 and base+3, between
        // Month and PlanStart.
        g.i8(base + 3, 0x5A);
        area->Reserved[1] = 0x5A;
        f.i16(base + 4, 830, area->PlanStart[0]);
        // PlanStart has 32 entries (index 31 at base+66), so PlanEnd starts at base+68.
        f.i16(base + 4 + 62, 2400, area->PlanStart[31]);
        f.i16(base + 68, 1730, area->PlanEnd[0]);
        f.i16(base + 132, 845, area->ActualStart[0]);
        f.i16(base + 196, 2630, area->ActualEnd[0]);
        f.i16(base + 196 + 62, 1, area->ActualEnd[31]);
        f.text(base + 260, "休暇", area->DayMemo[0]);
        // DayMemo is 32 entries of 5 bytes: 260 + 160 = 420, where PlanText begins. Its 32 entries
        // of 15 bytes take it to 900, and ActualText ends at 1380.
        f.text(base + 260 + 5 * 31, "ＡＭ", area->DayMemo[31]);
        f.text(base + 420, "01 08:30-17:30", area->PlanText[0]);
        f.text(base + 900, "01 08:45-", area->ActualText[0]);
        f.text(base + 900 + 15 * 31, "32 08:45-26:30", area->ActualText[31]);
    }
    ExpectBothWays(g, r);
    // Odd months map to the area at 15 and even months to the area at 1395, as month 3 and month 4
    // show below.
    EXPECT_EQ(TukiAreaOffset(1), 15u);
    EXPECT_EQ(TukiAreaOffset(12), 1395u);
    EXPECT_EQ(&TukiAreaOf(r, 3), &r.OddArea);
    EXPECT_EQ(&TukiAreaOf(r, 4), &r.EvenArea);
}

TEST(RecordCodec, TimGolden) {
    // ItemName is 21 entries of 32 bytes (to 672) and ItemCode is 21 of 2 (to 714). The remaining
    // 2560 bytes are 20 rows of 64 two-byte hours.
    Golden g(3274);
    TimRecord r;
    Filler f{g};
    f.text(0, "会議・打合せ", r.ItemName[0]);
    f.text(32 * 20, "予備", r.ItemName[20]);
    f.text(672, "A1", r.ItemCode[0]);
    f.text(672 + 2 * 20, "Z9", r.ItemCode[20]);
    f.i16(ItemHoursOffset(0, 0), 775, r.ItemHours[0][0]);
    f.i16(ItemHoursOffset(3, 17), 125, r.ItemHours[3][17]);
    f.i16(ItemHoursOffset(19, 31), 50, r.ItemHours[19][31]);
    // The last cell is placed by the plain formula 714 + 128*row + 2*col, which ends at 3274. This
    // checks ItemHoursOffset's result independently.
    f.i16(714 + 128 * 19 + 2 * 63, -7, r.ItemHours[19][63]);
    ExpectBothWays(g, r);
    EXPECT_EQ(TimFileOf(1), "Timki.tmp");
    EXPECT_EQ(TimFileOf(2), "Timgu.tmp");
}

TEST(RecordCodec, NendataGolden) {
    Golden g(1288);
    NendataRecord r;
    Filler f{g};
    // Reserved[0] and Reserved[13] are set by hand. The 14 leading bytes plus 13 entries of 98
    // bytes (Reserved[6] ends at e+98) make the 1288.
    g.i8(0, 0x11);
    g.i8(13, 0x22);
    r.Reserved[0] = 0x11;
    r.Reserved[13] = 0x22;
    f.text(MonthEntryOffset(0), "zero", r.MonthEntry[0].Name);
    const std::size_t e = MonthEntryOffset(5);
    NendataMonth& m = r.MonthEntry[5];
    f.text(e + 0, "鈴木", m.Name);
    f.f64(e + 10, 45000.5, m.UpdateDate);
    f.text(e + 18, "G1", m.Group);
    // Each float gets a distinct value (1.25, 2.25 and so on up to 13.25), so two swapped fields
    // would be caught. The thirteen floats take 52 bytes, from e+22 up to MemberCount at e+74.
    float v = 1.25f;
    for (float* p : {&m.PlanTotal, &m.PlanRegular, &m.PlanOvertime, &m.ActualTotal, &m.ActualRegular,
                     &m.ActualOvertime, &m.FlexCount, &m.LateLeaveCount, &m.DirectRatio, &m.After22Count,
                     &m.NoRestWeekCount, &m.NoOvertimeDayOvertime, &m.LeaveDays}) {
        f.f32(e + 22 + 4 * static_cast<std::size_t>(p - &m.PlanTotal), v, *p);
        v += 1.0f;
    }
    f.i16(e + 74, 12, m.MemberCount);
    f.f32(e + 76, 101.5f, m.DirectHours);
    f.f32(e + 80, 202.5f, m.IndirectHours);
    f.i16(e + 84, 1, m.Reserved[0]);
    f.i16(e + 96, 7, m.Reserved[6]);
    // Entry 12's last field is the record's final two bytes.
    f.i16(MonthEntryOffset(12) + 96, -1, r.MonthEntry[12].Reserved[6]);
    ExpectBothWays(g, r);
}

TEST(RecordCodec, GrpGolden) {
    Golden g(92);
    GrpRecord r;
    Filler f{g};
    f.text(0, "グループ", r.Name);
    f.f64(10, 36526.75, r.UpdateDate);
    f.text(18, "G2", r.Group);
    // Total has 12 floats (index 11 at 66), which ends at 70 where MemberCount starts.
    f.f32(22, 1.5f, r.Total[0]);
    f.f32(22 + 4 * 11, 12.5f, r.Total[11]);
    f.i16(70, 9, r.MemberCount);
    f.f32(72, 3.25f, r.Value);
    f.i16(76, 1, r.Reserved[0]);
    f.i16(90, 8, r.Reserved[7]);
    ExpectBothWays(g, r);
}

TEST(RecordCodec, KinmuGolden) {
    Golden g(630);
    KinmuRecord r;
    Filler f{g};
    f.text(0, "rsv", r.ReservedKey);
    f.text(4, "平日", r.CalenKey);
    f.text(8, "振出", r.MemoKey);
    f.i16(12, 830, r.WorkStart);
    f.i16(14, 1715, r.WorkEnd);
    f.i16(16, 775, r.WorkHours);
    // Byte 19 is Reserved[1], so Reserved spans 18..19, between WorkHours and AmLeaveHours.
    g.i8(19, 0x7E);
    r.Reserved[1] = 0x7E;
    f.i16(20, 375, r.AmLeaveHours);
    f.i16(22, 400, r.PmLeaveHours);
    f.i16(24, 1, r.SegStart[0]);
    // Each segment array has 101 two-byte entries: 24 + 202 = 226, then 428, then 630, the record
    // length.
    f.i16(24 + 2 * 100, 2300, r.SegStart[100]);
    f.i16(226, 2, r.SegEnd[0]);
    f.i16(226 + 2 * 100, 2400, r.SegEnd[100]);
    f.i16(428, 3, r.SegHours[0]);
    f.i16(428 + 2 * 100, 100, r.SegHours[100]);
    ExpectBothWays(g, r);
}

TEST(RecordCodec, ToubanGolden) {
    Golden g(576);
    ToubanRecord r;
    Filler f{g};
    f.text(0, "zero", r.DutyName[0]);
    f.text(10, "佐藤", r.DutyName[1]);
    f.text(310, "高橋", r.DutyName[31]);
    // There are 32 names of 10 bytes (to 320) and 32 dates of 8 bytes (to 576).
    f.f64(320, 36526.0, r.DutySetDate[0]);
    f.f64(328, 45292.375, r.DutySetDate[1]);
    f.f64(568, -1.5, r.DutySetDate[31]);
    ExpectBothWays(g, r);
    EXPECT_EQ(ToubanRecordOf(1), 1);
    EXPECT_EQ(ToubanRecordOf(12), 2);
}

TEST(RecordCodec, KanriGolden) {
    Golden g(102);
    KanriRecord r;
    Filler f{g};
    f.text(0, "プロジェクター", r.EquipName);
    f.text(20, "田中", r.Borrower);
    // The dates are plain fixed-width text here, 16 bytes each, not numbers.
    f.text(30, "2024/04/01 09:00", r.LendStart);
    f.text(46, "2024/04/02 17:00", r.ReturnDue);
    f.text(62, "会議室用", r.Note);
    f.text(82, "reserved", r.Reserved);
    ExpectBothWays(g, r);
}

TEST(RecordCodec, CalenGolden) {
    Golden g(303);
    CalenRecord r;
    Filler f{g};
    f.text(0, "0830", r.BaseTime[0]);
    f.text(5, "1730", r.BaseTime[1]);
    f.text(10, "x", r.BaseTime[2]);
    f.i16(15, 830, r.PlanStart[0]);
    // PlanStart and PlanEnd are 32 entries each (15 to 79 to 143), and DayMark is 32 entries of 5
    // bytes, ending at 303.
    f.i16(15 + 62, 900, r.PlanStart[31]);
    f.i16(79, 1730, r.PlanEnd[0]);
    f.i16(79 + 62, 1800, r.PlanEnd[31]);
    f.text(143, "休日", r.DayMark[0]);
    f.text(143 + 5 * 31, "半日", r.DayMark[31]);
    ExpectBothWays(g, r);
}

// Every format: any bytes decode and encode back unchanged (texts with NULs and broken double-byte
// characters, reserved bytes, NaN floats); the field list covers exactly the record length.
template <class R>
class RecordRoundTrip : public ::testing::Test {};
using AllFormats = ::testing::Types<AlldataRecord, ZasekiRecord, TukiRecord, TimRecord, NendataRecord, GrpRecord,
                                    KinmuRecord, ToubanRecord, KanriRecord, CalenRecord>;
TYPED_TEST_SUITE(RecordRoundTrip, AllFormats);

TYPED_TEST(RecordRoundTrip, RandomBytesComeBackUnchanged) {
    // The field list's widths must add up to exactly Length; a missing or overlapping field
    // changes the sum.
    EXPECT_EQ(detail::FieldBytes<TypeParam>(), TypeParam::Length);
    // The fixed seed gives the same bytes on every run, so a failing round can be reproduced.
    std::mt19937 rng(12200);
    std::string bytes(TypeParam::Length, '\0');
    for (int round = 0; round < 20; ++round) {
        for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
        // Every few bytes a NUL or a lead byte, so text fields meet both.
        for (std::size_t i = round % 7; i < bytes.size(); i += 7) bytes[i] = (i % 2) ? '\0' : '\x82';
        TypeParam r = TypeParam::decode(bytes);
        ASSERT_EQ(r.encode(), bytes) << TypeParam::TypeName << " round " << round;
        // The buffer is prefilled with 'x', so any byte that encode(out) skips would show up in
        // the comparison.
        std::string out(TypeParam::Length, 'x');
        r.encode(out);
        ASSERT_EQ(out, bytes);
    }
}

TYPED_TEST(RecordRoundTrip, DefaultRecordIsAllNulBytes) {
    EXPECT_EQ(TypeParam{}.encode(), std::string(TypeParam::Length, '\0'));
}

TYPED_TEST(RecordRoundTrip, WrongLengthIsATypedError) {
    // A length off by one in either direction is rejected with RecordLengthError rather than read
    // partly. Encoding into a buffer of the wrong size is rejected the same way.
    std::string shortBytes(TypeParam::Length - 1, '\0');
    EXPECT_THROW(TypeParam::decode(shortBytes), RecordLengthError);
    std::string longBytes(TypeParam::Length + 1, '\0');
    EXPECT_THROW(TypeParam::decode(longBytes), RecordLengthError);
    std::string out(TypeParam::Length + 1, '\0');
    EXPECT_THROW(TypeParam{}.encode(out), RecordLengthError);
}
