/*
 * Builds the list view's content from the seat file. ReadPersonList reads each shown seat once,
 * counts the persons of the chosen group per current status, and for those passing the status
 * filter and the search adds a line that PersonLine builds from fixed-width name, group and
 * extension columns. GroupChoices fills the group list, and the filter tests serve both counting
 * and listing.
 */
#include "board/chart/PersonList.h"

#include <algorithm>

#include "board/FieldText.h"
#include "board/chart/SeatChart.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

// The characters a name is widened by: Latin letters, parentheses and the blank, so that a short
// name takes two columns a character.
const text::WidthTable NameWidening{text::WideUpper | text::WideLower | text::WideParens | text::WideBlank};

constexpr std::size_t GroupColumns = 4;
constexpr std::size_t ExtensionColumns = 5;
constexpr std::size_t ShortNameLength = 5;
// The padded width of a name of up to five characters widened to two columns each: three
// characters take 6 columns plus 5 blanks.
constexpr std::size_t NameColumns = 11;

std::string TrimmedName(const records::ZasekiRecord& seat) { return text::Trim(seat.Name.stored()); }

// The group field as stored, a NUL read as a blank, so the columns after it stay in place.
std::string GroupColumn(const records::ZasekiRecord& seat) {
    std::string raw(seat.Group.raw());
    // The NUL is replaced before decoding so the decoded text keeps the field's full byte width.
    std::replace(raw.begin(), raw.end(), '\0', ' ');
    std::string group = text::Cp932Decode(raw);
    const std::size_t bytes = text::Cp932ByteLen(group);
    // Padding counts CP932 bytes, so one full-width character, two bytes, gets two blanks.
    if (bytes < GroupColumns) group += text::Space(GroupColumns - bytes);
    return group;
}

std::string NameColumn(const std::string& name) {
    const std::string wide = text::ToWide(name, NameWidening);
    const std::size_t length = text::Len(wide);
    // A name longer than five characters is returned unwidened and unpadded.
    if (length > ShortNameLength) return name;
    return wide + text::Space(NameColumns - 2 * length);
}

std::string ExtensionColumn(std::int32_t extension) {
    std::string digits = std::to_string(extension);
    // 123 becomes "  123"; numbers of five or more characters are left unpadded.
    if (digits.size() < ExtensionColumns) digits.insert(0, ExtensionColumns - digits.size(), ' ');
    return digits;
}

}  // namespace

bool IsStatusCurrent(const records::ZasekiRecord& seat, const records::AlldataRecord& settings, int boardDay) {
    const int index = StatusIndexOf(seat.StatusCode);
    // StatusIndexOf gives a negative index for a code outside the table, which counts as not
    // current.
    if (index < 0) return false;
    return settings.StatusResetDaily[static_cast<std::size_t>(index)] == 0 || seat.StatusDay == boardDay;
}

bool IsListedPerson(const records::ZasekiRecord& seat) {
    if (seat.FixedText != 0) return false;
    const std::string name = LeadingText(seat.Name, 5);
    return !name.empty() && name != HiddenSeatName;
}

bool GroupPasses(const records::ZasekiRecord& seat, std::string_view groupChoice) {
    return groupChoice == AllGroups || text::Trim(seat.Group.stored()) == groupChoice;
}

bool SearchPasses(std::string_view statusText, std::string_view search) {
    return search.empty() || search == AllTexts || statusText.find(search) != std::string_view::npos;
}

std::string_view PersonListHeader(bool groupFirst) {
    return groupFirst ? " GRP    名  前     TEL   メ　モ" : "  名  前 　　GRP   TEL   メ　モ";
}

std::string PersonLine(const records::ZasekiRecord& seat, std::string_view statusText, bool groupFirst) {
    const std::string name = NameColumn(TrimmedName(seat));
    const std::string group = GroupColumn(seat);
    const std::string tail = "|" + ExtensionColumn(seat.Extension) + "|" + text::Trim(statusText);
    return groupFirst ? group + "|" + name + tail : name + "|" + group + tail;
}

PersonList ReadPersonList(std::string_view seatFile, const records::AlldataRecord& settings,
                          const PersonListQuery& query) {
    PersonList list;
    const int seatCount = records::SeatsShown(settings);
    const bool all = query.filter.kind == StatusFilter::Kind::All;

    // AddPersonLine: a person of the chosen group with the status text given.
    auto add = [&](const records::ZasekiRecord& seat, const std::string& statusText) {
        const std::string name = TrimmedName(seat);
        // The whole trimmed name is checked here, not only its first five characters.
        if (name.empty() || name == HiddenSeatName || !GroupPasses(seat, query.groupChoice)) return;
        list.lines.push_back({PersonLine(seat, statusText, query.groupFirst), text::Trim(statusText)});
    };

    try {
        records::RecordFileOf<records::ZasekiRecord> file(seatFile, false);
        for (int n = 1; n <= seatCount; ++n) {
            const records::ZasekiRecord seat = file.read(n);
            const bool person = IsListedPerson(seat);
            const bool group = GroupPasses(seat, query.groupChoice);
            const bool current = IsStatusCurrent(seat, settings, query.boardDay);
            if (person && group) ++list.counts[10];
            // A current status has passed StatusIndexOf, so code − 1 falls within the ten status
            // counters.
            if (person && group && current) ++list.counts[static_cast<std::size_t>(seat.StatusCode - 1)];
            // Fixed labels are not listed.
            if (seat.FixedText != 0) continue;

            std::string statusText = seat.Destination.stored();
            if (query.filter.kind == StatusFilter::Kind::Unset) {
                if (!current && SearchPasses(statusText, query.search)) add(seat, statusText);
            } else if (all || query.filter.code == seat.StatusCode) {
                // With the Code filter only current statuses are listed; with All a person whose
                // status is not current is listed with 未設定 padded with blanks to 40 by text::Len.
                if (!current && !all) continue;
                if (!current) statusText = std::string(UnsetText) + text::Space(40 - text::Len(UnsetText));
                if (SearchPasses(statusText, query.search)) add(seat, statusText);
            }
        }
    } catch (const os::IoError& e) {
        // Returns before counts[11] is worked out; the lines added so far stay.
        list.error = e;
        return list;
    }
    int statuses = 0;
    for (std::size_t i = 0; i < 10; ++i) statuses += list.counts[i];
    // Persons of the group whose status is not current: 12 persons with 9 current statuses give 3.
    list.counts[11] = list.counts[10] - statuses;
    return list;
}

std::vector<std::string> GroupChoices(const records::AlldataRecord& settings) {
    std::vector<std::string> groups{std::string(AllGroups)};
    for (std::size_t i = 0; i < 48; ++i) {
        // A name whose first four characters are blank is skipped; otherwise the whole trimmed
        // name is offered.
        if (LeadingText(settings.GroupName[i], 4).empty()) continue;
        groups.push_back(text::Trim(settings.GroupName[i].stored()));
    }
    return groups;
}

}  // namespace board
