#pragma once
// The status table: which status code and text each entry of the board's status menu stands for,
// built from the status names of the settings record and the PC's detail texts in set1.ini; the
// data behind the status menu and the status legend.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/client/ClientFiles.h"
#include "shared/records/alldata.h"

namespace board {

// The first line of set1.ini in its current form.
inline constexpr std::string_view Set1Header = "行き先内容設定の行き先ｎ詳細データ";

// The status code of each StatusIndex 0 to 9 (在席, 帰宅, then the eight statuses the administrator
// names, in display order).
inline constexpr std::array<std::int16_t, 10> StatusCodeOfIndex = {1, 3, 2, 4, 5, 6, 8, 9, 10, 7};

// The detail texts of set1.ini: DetailTexts[i][k] is detail k (0 to 8) of StatusIndex i + 2, the
// text behind the key "[" (i + 2) k "]". An empty text means that the detail does not exist.
using DetailTexts = std::array<std::array<std::string, 9>, 8>;

struct Set1Contents {
    DetailTexts details;
    bool oldForm = false;   // the older form (line 1 begins with "[00]"), to be rewritten
};

// Reads set1.ini's lines: the current form (a header and 72 lines "[dk]text") or the older form
// (names of seven statuses, a line not read, then four blocks of ten lines for StatusIndex 2 to 5,
// the tenth line of each not read). Texts run from the fifth character, untrimmed; the keys are not
// compared; missing lines give empty texts.
Set1Contents ReadSet1Lines(const std::vector<std::string>& lines);

// The 73 lines of the current form.
std::vector<std::string> Set1Lines(const DetailTexts& details);

// One entry of the status table: a status code (0 = never offered) and its text.
struct StatusEntry {
    std::int16_t code = 0;
    std::string text;
    friend bool operator==(const StatusEntry&, const StatusEntry&) = default;
};

struct StatusTable {
    // Entry 0 在席 (code 1), entry 10 帰宅 (code 3), entries 10·s + k (s = 2 to 9, k = 0 to 8) detail
    // k of StatusIndex s; every other entry has code 0.
    std::array<StatusEntry, 101> entries;
    // The first five characters of each StatusName, trimmed; empty = the status is not in use.
    std::array<std::string, 10> StatusLabel;
};

// The StatusLabel of a stored status name: its first five characters (up to a NUL), trimmed.
std::string StatusLabelOf(const records::FixedText<10>& statusName);

// The table for the settings record's status names and the detail texts.
StatusTable MakeStatusTable(const records::AlldataRecord& settings, const DetailTexts& details);

// The status menu as BuildStatusMenus leaves it, per StatusIndex: the plain entry (setDATA(1) for
// index 0, setDATA(11) for 1, setDATA(10·s) for s = 2 to 9), the sub-menu entry setDATA(10·s + 1)
// and its items 1 to 9 (item j stands for detail j - 1, entry 10·s + j - 1).
struct StatusMenuItem {
    bool visible = false;
    std::string caption;
};
struct StatusMenuEntry {
    StatusMenuItem plain;
    StatusMenuItem subMenu;                 // index 2 to 9 only
    std::array<StatusMenuItem, 9> items;    // index 2 to 9 only; items[j - 1] is item j
};
std::array<StatusMenuEntry, 10> StatusMenus(const StatusTable& table);

// The status legend Label4(0..9) inside Frame4 as BuildStatusLegend lays it out.
struct LegendLabel {
    bool visible = false;
    std::string caption;
    std::int32_t backColour = 0;
    std::int32_t top = 0, left = 0, width = 795;
};
struct StatusLegend {
    std::array<LegendLabel, 10> labels;
    bool frameHeightSet = false;     // false when no label is shown: Frame4 keeps its height
    std::int32_t frameHeight = 0;
    std::int16_t shift = 0;          // 0 or negative: the move up of the plan list and the notices
};
StatusLegend StatusLegendLayout(const StatusTable& table, const records::AlldataRecord& settings);

}  // namespace board
