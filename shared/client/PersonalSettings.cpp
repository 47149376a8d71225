/*
 * Reads and writes the personal settings through tables that pair each bracket key with a pointer
 * to a PersonalSettings field. HeadKeys and TailKeys give the order of 個人情報.ini around the eight
 * [LIST  ] lines, and ServerViewKeys gives the order of the per-server window file. Reading looks
 * each key up in a table, and Apply converts the value by the field's type; writing walks a table,
 * and Written turns each field back into text. Reading only overwrites fields whose keys appear
 * with values that convert, so SetPersonalDefaults supplies what a read leaves in place.
 * WebAvailable and PresetCopy have no key, so no file sets or writes them.
 */
#include "shared/client/PersonalSettings.h"

#include <span>
#include <type_traits>
#include <variant>

#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/helpers/keylines.h"
#include "shared/records/recordfiles.h"

namespace client {

namespace {

using S = PersonalSettings;
using IntegerField = std::int16_t S::*;
using LongField = std::int32_t S::*;
using DateField = double S::*;
using TextField = std::string S::*;

// One table entry. The variant's alternative selects how Apply parses and Written formats the
// field, so a new key only needs an entry whose field has one of the four types.
struct KeyField {
    std::string_view key;
    std::variant<IntegerField, LongField, DateField, TextField> field;
    bool trimWritten = false;  // a text written trimmed ([IPMSG ]); other texts as held
};

// [LIST  ] and the old [WEB   ] have no field of their own and are handled in ReadKojinLines;
// [NAME  ] is used only by the per-server window file.
constexpr std::string_view ListKey = "[LIST  ]";
constexpr std::string_view OldWebKey = "[WEB   ]";
constexpr std::string_view NameKey = "[NAME  ]";

// Lines 1 to 9, before the eight [LIST  ] lines.
constexpr KeyField HeadKeys[] = {
    {"[MUKI  ]", &S::MUKI},  {"[FONT  ]", &S::FONT},   {"[BAIRIT]", &S::BAIRIT},
    {"[LEFT  ]", &S::LEFT},  {"[TOP   ]", &S::TOP},    {"[HEIGHT]", &S::HEIGHT},
    {"[WIDTH ]", &S::WIDTH}, {"[HSCROL]", &S::HSCROL}, {"[VSCROL]", &S::VSCROL},
};

// Lines 18 to 56, after the [LIST  ] lines.
constexpr KeyField TailKeys[] = {
    {"[IPMSG ]", &S::IPMSG, true}, {"[DLPING]", &S::DLPING}, {"[WAKEWB]", &S::WAKEWB}, {"[WAKESC]", &S::WAKESC},
    {"[WAKEKI]", &S::WAKEKI},      {"[STOPWB]", &S::STOPWB}, {"[STOPSC]", &S::STOPSC}, {"[STOPKI]", &S::STOPKI},
    {"[NODEL ]", &S::NODEL},       {"[DATE  ]", &S::DATE},   {"[IPCHK ]", &S::IPCHK},  {"[YOYAK1]", &S::YOYAK1},
    {"[YOYAK2]", &S::YOYAK2},      {"[CHK01 ]", &S::CHK01},  {"[CHK01D]", &S::CHK01D}, {"[CHKHJ1]", &S::CHKHJ1},
    {"[CHKHJ2]", &S::CHKHJ2},      {"[CHKHJ3]", &S::CHKHJ3}, {"[CHKHJ4]", &S::CHKHJ4}, {"[CHKHJ5]", &S::CHKHJ5},
    {"[CHKHJ6]", &S::CHKHJ6},      {"[LOG   ]", &S::LOG},    {"[SEAL  ]", &S::SEAL},   {"[WinEnd]", &S::WinEnd},
    {"[WinEd2]", &S::WinEd2},      {"[JYOCYU]", &S::JYOCYU}, {"[TIME  ]", &S::TIME},   {"[MTOP  ]", &S::MTOP},
    {"[MLEFT ]", &S::MLEFT},       {"[MHEIGH]", &S::MHEIGH}, {"[MWIDTH]", &S::MWIDTH}, {"[MSEAC ]", &S::MSEAC},
    {"[LTOP  ]", &S::LTOP},        {"[LLEFT ]", &S::LLEFT},  {"[LHEIGH]", &S::LHEIGH}, {"[LWIDTH]", &S::LWIDTH},
    {"[LTYPE1]", &S::LTYPE1},      {"[GAMN  ]", &S::GAMN},   {"[STIMER]", &S::STIMER},
};

// The window keys of the per-server window file, in its order (followed by [NAME  ]).
constexpr KeyField ServerViewKeys[] = {
    {"[MUKI  ]", &S::MUKI},   {"[FONT  ]", &S::FONT},   {"[BAIRIT]", &S::BAIRIT}, {"[LEFT  ]", &S::LEFT},
    {"[TOP   ]", &S::TOP},    {"[HEIGHT]", &S::HEIGHT}, {"[WIDTH ]", &S::WIDTH},  {"[HSCROL]", &S::HSCROL},
    {"[VSCROL]", &S::VSCROL}, {"[MTOP  ]", &S::MTOP},   {"[MLEFT ]", &S::MLEFT},  {"[MHEIGH]", &S::MHEIGH},
    {"[MWIDTH]", &S::MWIDTH}, {"[MSEAC ]", &S::MSEAC},  {"[LTOP  ]", &S::LTOP},   {"[LLEFT ]", &S::LLEFT},
    {"[LHEIGH]", &S::LHEIGH}, {"[LWIDTH]", &S::LWIDTH}, {"[LTYPE1]", &S::LTYPE1},
};

// Sets the field from the value; a value the field cannot take leaves it as it is.
void Apply(S& s, const KeyField& k, std::string_view value) {
    // std::visit dispatches on the stored member-pointer type, and if constexpr lets each branch
    // compile only for its own field type.
    std::visit(
        [&](auto field) {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, IntegerField>) {
                // A value that does not convert leaves the field unchanged, for example keeping
                // the value SetPersonalDefaults gave it.
                if (auto v = helpers::KeyValueInteger(value)) s.*field = *v;
            } else if constexpr (std::is_same_v<F, LongField>) {
                if (auto v = helpers::KeyValueLong(value)) s.*field = *v;
            } else if constexpr (std::is_same_v<F, DateField>) {
                if (auto v = helpers::KeyValueDate(value)) s.*field = *v;
            } else {
                // Texts are always trimmed when read, [IPMSG ] included; trimWritten only affects
                // writing.
                s.*field = text::Trim(value);
            }
        },
        k.field);
}

// Formats a field for its line: dates go through FormatDateTime, texts stay as held unless
// trimWritten is set, and integers of either width become plain decimals, so -1 becomes "-1".
std::string Written(const S& s, const KeyField& k) {
    return std::visit(
        [&](auto field) -> std::string {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, DateField>)
                return text::FormatDateTime(s.*field);
            else if constexpr (std::is_same_v<F, TextField>)
                return k.trimWritten ? text::Trim(s.*field) : s.*field;
            else
                return std::to_string(s.*field);
        },
        k.field);
}

// A linear scan that returns the first entry with the key; nullptr tells the caller the key is not
// in this table.
const KeyField* Find(std::span<const KeyField> keys, std::string_view key) {
    for (const KeyField& k : keys)
        if (k.key == key) return &k;
    return nullptr;
}

// Lines come out in table order, and that order fixes the order of the written file.
void AppendLines(std::vector<std::string>& out, const S& s, std::span<const KeyField> keys) {
    for (const KeyField& k : keys) out.push_back(helpers::KeyLine(k.key, Written(s, k)));
}

}  // namespace

void SetPersonalDefaults(PersonalSettings& s) {
    s.MUKI = 0;
    s.FONT = 10;
    s.BAIRIT = 100;
    s.IPCHK = 0;
    s.YOYAK1 = 0;
    s.YOYAK2.clear();
    s.CHK01 = 0;
    s.CHK01D = 0;
    s.CHKHJ1 = 1;
    s.SEAL = 1;
    s.WinEnd = -1;
    s.WinEd2 = 0;
    s.JYOCYU = 1;
    s.TIME = 2;
    s.HSCROL = 0;
    s.VSCROL = 0;
    s.MTOP = -1;
    s.MLEFT = -1;
    s.MHEIGH = 1500;
    s.MWIDTH = 5000;
    s.MSEAC = 0;
    s.LTOP = s.LLEFT = s.LHEIGH = s.LWIDTH = s.LTYPE1 = 0;
    s.WAKEWB = s.WAKESC = s.WAKEKI = 0;
    s.STOPWB = s.STOPSC = s.STOPKI = 0;
    s.NODEL = 0;
    s.GAMN = 0;
    s.DLPING = 0;
    s.STIMER = 10;
    s.WebAvailable = 0;
    // LIST is emptied because ReadKojinLines appends to it; without this, a second read would add
    // the presets again.
    s.LIST.clear();
}

void ReadKojinLines(PersonalSettings& s, const KojinKeyLines& kojin) {
    for (const auto& [key, value] : kojin.Lines()) {
        // Checked before the tables, since [LIST  ] and [WEB   ] are in neither. Lines apply in
        // file order, so a [WEB   ] line after [WAKEWB] overrides it, and one before it is
        // overridden.
        if (key == ListKey) {
            // LIST gets one entry per [LIST  ] line, with no limit of eight on reading.
            s.LIST.push_back(text::Trim(value));
        } else if (key == OldWebKey) {
            // The older form of the two web-link switches.
            if (auto v = helpers::KeyValueInteger(value)) s.WAKEWB = s.STOPWB = *v;
        } else if (const KeyField* k = Find(HeadKeys, key)) {
            // HeadKeys and TailKeys share no key, so searching HeadKeys first only saves a scan. A
            // key found in neither table is skipped.
            Apply(s, *k, value);
        } else if (const KeyField* k = Find(TailKeys, key)) {
            Apply(s, *k, value);
        }
    }
}

// Splits the raw lines into keys and values first, then applies them the same way.
void ReadKojinLines(PersonalSettings& s, const std::vector<std::string>& lines) {
    ReadKojinLines(s, KojinKeyLines(lines));
}

void ReadPersonalSettingsFile(PersonalSettings& s, std::string_view programFolder) {
    // ReadKojinFile gives nullopt only for a missing file; in that case s keeps every value it
    // had.
    if (const std::optional<KojinKeyLines> kojin = ReadKojinFile(programFolder)) ReadKojinLines(s, *kojin);
}

// 9 head lines, 8 [LIST  ] lines and 39 tail lines make the 56 reserved.
std::vector<std::string> KojinFileLines(const PersonalSettings& s, const std::array<std::string, 8>& presets) {
    std::vector<std::string> out;
    out.reserve(56);
    AppendLines(out, s, HeadKeys);
    // The [LIST  ] lines come from presets, not from s.LIST, so the file always holds exactly
    // eight of them whatever LIST holds.
    for (const std::string& preset : presets) out.push_back(helpers::KeyLine(ListKey, preset));
    AppendLines(out, s, TailKeys);
    return out;
}

SaveResult WritePersonalSettingsFile(std::string_view programFolder, const PersonalSettings& s,
                                     const std::array<std::string, 8>& presets) {
    return WriteLinesWhole(records::FileIn(programFolder, KojinFile), KojinFileLines(s, presets));
}

std::string ServerViewFileName(std::string_view pathValue) {
    constexpr std::string_view Marker = "\\SERVER00";
    // NameStart is 7, the length of "\SERVER", so the kept name begins with the marker's "00":
    // "\\srv\SERVER0012.ini" gives "0012.ini". The search is case-sensitive, so "\server00" gives
    // an empty name.
    constexpr std::size_t NameStart = std::string_view("\\SERVER").size();
    std::size_t at = pathValue.find(Marker);
    if (at == std::string_view::npos) return {};
    return std::string(pathValue.substr(at + NameStart));
}

void ReadServerViewLines(PersonalSettings& s, std::string& ownName, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // Reading stops at the first empty line, so keys after it are ignored even when they are
        // known.
        if (line.empty()) break;
        const std::string key = helpers::KeyOfLine(line);
        // [NAME  ] goes into ownName untrimmed, unlike text fields read through Apply.
        if (key == NameKey)
            ownName = helpers::ValueOfLine(line);
        else if (const KeyField* k = Find(ServerViewKeys, key))
            Apply(s, *k, helpers::ValueOfLine(line));
    }
}

std::vector<std::string> ServerViewFileLines(const PersonalSettings& s, std::string_view ownName) {
    std::vector<std::string> out;
    // The 19 window keys plus [NAME  ] make the 20 reserved.
    out.reserve(20);
    AppendLines(out, s, ServerViewKeys);
    out.push_back(helpers::KeyLine(NameKey, ownName));
    return out;
}

}  // namespace client
