#pragma once
// The group summary's month views of Nendata.tmp: one line per group record (records 301 and up,
// the group view) or one line per member of a group (persons' records 1 to the seat count, the
// member view), each followed by a blank line and a totals line, and the running totals that the
// group application stores. Lines are thirteen columns joined by "｜"; the header names them.
// Also the two writes of the member view: clearing a member's record and the group application.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/errors.h"
#include "shared/records/roster.h"

namespace gantrel {

// The header line of the views (TITLE).
inline constexpr std::string_view ViewHeader =
    "名前　　   予定残業  実績残業  実績合計 実績直課 FLEXズレ 休暇事後  22時以降 １Ｗ無し 残無残業  直課率  休暇日数 更新日付";

// The 15 running totals (GrpTotal), one per figure of a month entry, in this order.
enum TotalField : int {
    PlanTotal, PlanRegular, PlanOvertime, ActualTotal, ActualRegular, ActualOvertime, FlexCount,
    LateLeaveCount, DirectRatio, After22Count, NoRestWeekCount, NoOvertimeDayOvertime, LeaveDays,
    DirectHours, IndirectHours, TotalFieldCount
};
using GrpTotal = std::array<float, TotalFieldCount>;

enum class ViewKind { Group, Member };

// A name as the views show it: its first word with half-width letters, digits, parentheses and
// blanks made full-width, cut or filled with ideographic blanks to five characters.
std::string NameZenkaku(std::string_view name);

// A month entry counts for the current year when it was written less than eight calendar months
// before the month of `now` (a never-written entry, the zero date, does not).
bool NendataCurrent(double updateDate, double now);

// Column texts: hours signed and 7 characters ("-001.50", " 027.00", " 1234.5"); counts in the
// group view as their plain text in three places between two blanks each ("  2.5  "), in the
// member view rounded, two digits at least ("   03  "); dates "YY/MM/DD" (the zero date 99/12/30).
std::string SignedHours(float value);
std::string CountText(float value, ViewKind kind);
std::string DateText(double serial);
// A single-precision value as its shortest decimal text ("2.5", "0.1", "3").
std::string SingleText(float value);

// A line of the view: the name column (already 5 characters) and the entry's figures.
std::string ViewLine(std::string_view nameColumn, const records::NendataMonth& entry, ViewKind kind);
// The totals line: "集計結果　", the averages and sums of the totals, today's date.
std::string TotalsLine(const GrpTotal& totals, ViewKind kind, double now);

// What a view shows and leaves behind.
struct [[nodiscard]] ViewResult {
    std::vector<std::string> lines;        // Main: data lines, then "" and the totals line
    std::vector<std::int32_t> records;     // Sublist: the record number of each data line
    GrpTotal totals{};                     // GrpTotal: averages and sums of the data lines
    std::int16_t LineCnt = 0;              // data lines + 2, or 0 without data lines
    std::int16_t MemberCnt = 0;            // member view: data lines
    std::optional<os::IoError> error;      // Nendata.tmp could not be opened or read: no lines
};

// GrpAllDisp: records 301 to 301 + grpLast, each named after the listed group at its position;
// every record in the range gives a line (one beyond the end of the file reads as zeros).
ViewResult GroupView(std::string_view nendataPath, const std::vector<std::string>& groupNames, int grpLast,
                     int month, double now);
// GrpInnDisp: the persons 1 to seatCount whose entry of the month is current and whose group,
// trimmed, is the group's name, trimmed (exactly, with case).
ViewResult MemberView(std::string_view nendataPath, int seatCount, std::string_view groupName, int month,
                      double now);

// NendataDel: every month entry of the record cleared (blank name and group, the zero date, zeros)
// except its MemberCount; the record's leading bytes stay. The failure of the open, read or write.
[[nodiscard]] std::optional<os::IoError> NendataDel(std::string_view nendataPath, std::int32_t recordNo);
// GrpSinsei: the entry of the month of group record 301 + position takes the group's name, today's
// date, four blanks for the group, the totals and the member count; the rest of the record stays.
// A record beyond the end of the file is written there (the file grows). Neither write creates a
// missing Nendata.tmp: that fails as reading it does.
[[nodiscard]] std::optional<os::IoError> GrpSinsei(std::string_view nendataPath, int position, int month,
                                     std::string_view groupName, const GrpTotal& totals, std::int16_t memberCnt,
                                     double now);

}  // namespace gantrel
