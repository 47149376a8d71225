#include "board/StatusTable.h"

#include "board/FieldText.h"
#include "platform/text/strings.h"

namespace board {

namespace {

constexpr std::string_view OldFormMark = "[00]";
constexpr std::size_t TextStart = 5;   // the text follows the four-character key
constexpr std::size_t DetailCount = 9;
constexpr std::size_t OldFirstDetailLine = 9;   // 1-based line numbers of the older form
constexpr std::size_t OldLastDetailLine = 48;

std::string TextOf(const std::vector<std::string>& lines, std::size_t lineNo) {
    return lineNo <= lines.size() ? text::Mid(lines[lineNo - 1], TextStart) : std::string();
}

}  // namespace

Set1Contents ReadSet1Lines(const std::vector<std::string>& lines) {
    Set1Contents c;
    if (!lines.empty() && text::Left(lines[0], OldFormMark.size()) == OldFormMark) {
        c.oldForm = true;
        for (std::size_t n = OldFirstDetailLine; n <= OldLastDetailLine; ++n) {
            std::size_t block = (n - OldFirstDetailLine) / 10, k = (n - OldFirstDetailLine) % 10;
            if (k < DetailCount) c.details[block][k] = TextOf(lines, n);
        }
        return c;
    }
    for (std::size_t i = 0; i < c.details.size(); ++i)
        for (std::size_t k = 0; k < DetailCount; ++k) c.details[i][k] = TextOf(lines, 2 + i * DetailCount + k);
    return c;
}

std::vector<std::string> Set1Lines(const DetailTexts& details) {
    std::vector<std::string> out{std::string(Set1Header)};
    for (std::size_t i = 0; i < details.size(); ++i)
        for (std::size_t k = 0; k < DetailCount; ++k)
            out.push_back("[" + std::to_string(i + 2) + std::to_string(k) + "]" + details[i][k]);
    return out;
}

std::string StatusLabelOf(const records::FixedText<10>& statusName) { return LeadingText(statusName, 5); }

StatusTable MakeStatusTable(const records::AlldataRecord& settings, const DetailTexts& details) {
    StatusTable t;
    for (std::size_t s = 0; s < t.StatusLabel.size(); ++s) t.StatusLabel[s] = StatusLabelOf(settings.StatusName[s]);
    t.entries[0] = {StatusCodeOfIndex[0], t.StatusLabel[0]};
    t.entries[10] = {StatusCodeOfIndex[1], t.StatusLabel[1]};
    for (std::size_t s = 2; s <= 9; ++s)
        for (std::size_t k = 0; k < DetailCount; ++k) t.entries[10 * s + k] = {StatusCodeOfIndex[s], details[s - 2][k]};
    return t;
}

std::array<StatusMenuEntry, 10> StatusMenus(const StatusTable& table) {
    std::array<StatusMenuEntry, 10> menus;
    // 在席 and 帰宅 are always offered, under whatever their names say.
    menus[0].plain = {true, table.StatusLabel[0]};
    menus[1].plain = {true, table.StatusLabel[1]};
    for (std::size_t s = 2; s <= 9; ++s) {
        StatusMenuEntry& m = menus[s];
        const std::string& label = table.StatusLabel[s];
        m.plain = {!label.empty(), label};
        m.subMenu = {!label.empty(), label};
        if (!m.plain.visible) continue;
        bool anyDetail = false;
        for (std::size_t j = 1; j <= DetailCount; ++j) {
            const std::string& detail = table.entries[10 * s + j - 1].text;
            m.items[j - 1] = {!detail.empty(), detail};
            anyDetail = anyDetail || !detail.empty();
        }
        // A status with detail texts shows as a sub-menu under its name, one without as a plain entry.
        if (anyDetail)
            m.plain.visible = false;
        else
            m.subMenu.visible = false;
    }
    return menus;
}

StatusLegend StatusLegendLayout(const StatusTable& table, const records::AlldataRecord& settings) {
    StatusLegend legend;
    int shown = 0;
    LegendLabel* last = nullptr;
    for (std::size_t s = 0; s < legend.labels.size(); ++s) {
        LegendLabel& l = legend.labels[s];
        l.caption = table.StatusLabel[s];
        l.backColour = settings.StatusColour[s];
        l.width = 795;
        if (l.caption.empty()) continue;
        l.visible = true;
        l.top = 240 * (shown / 2);
        l.left = 780 * (shown % 2);
        ++shown;
        last = &l;
    }
    // A last label alone on its row takes the width of both columns.
    if (last && last->left == 0) last->width = 1575;
    if (shown > 0) {
        const int rows = (shown + 1) / 2;
        legend.frameHeightSet = true;
        legend.frameHeight = 15 + 240 * rows;
        legend.shift = static_cast<std::int16_t>(-240 * (5 - rows));
    }
    return legend;
}

}  // namespace board
