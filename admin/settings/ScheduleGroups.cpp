/*
 * Maps group names to Group_<name>.ini files in a folder and back, writes a group's member lines,
 * and collects from the seat file the member lines a group can draw on. GroupFilePath and
 * GroupNameOf share one prefix and extension, so a name passes through a file name unchanged.
 */
#include "admin/settings/ScheduleGroups.h"

#include <algorithm>
#include <optional>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

constexpr std::string_view Prefix = "Group_";
constexpr std::string_view Extension = ".ini";

}  // namespace

bool GroupNameAllowed(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x20 and 0x7F are control characters; the cast keeps bytes above 0x7F from
        // turning negative, so multibyte characters pass this test.
        if (b < 0x20 || b == 0x7F) return false;
        if (std::string_view("\\/:*?\"'<>|").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string GroupFilePath(std::string_view folder, std::string_view name) {
    return records::FileIn(folder, std::string(Prefix) + std::string(name) + std::string(Extension));
}

std::optional<std::string> GroupNameOf(std::string_view fileName) {
    // The file name matched the pattern without regard to case: the parts are cut by their lengths.
    if (fileName.size() < Prefix.size() + Extension.size()) return std::nullopt;
    // Example: "Group_Sales.ini" has 15 characters; cutting 6 from the front and 4 from the back
    // leaves "Sales". "Group_.ini" leaves an empty name, which the next check refuses.
    std::string name(fileName.substr(Prefix.size(), fileName.size() - Prefix.size() - Extension.size()));
    if (!GroupNameAllowed(name)) return std::nullopt;
    return name;
}

records::StoreReport WriteGroup(std::string_view folder, std::string_view name, const std::vector<std::string>& lines) {
    const std::string path = GroupFilePath(folder, name);
    records::StoreReport r;
    try {
        os::WriteTextLines(path, lines);
    } catch (const os::IoError&) {
        // The report stays empty on success; only an IoError from the write becomes WriteFailed.
        r.fail(records::StoreNotice::WriteFailed, path);
    }
    return r;
}

// Example: seat 12 and " 山田 " give "012山田", because the name is trimmed here.
std::string MemberLine(int seatNo, std::string_view name) { return text::Format(seatNo, "000") + text::Trim(name); }

PersonList RegisteredPersons(std::string_view folder, std::int32_t seatCount) {
    PersonList persons;
    // std::max keeps at least seat 1 in the loop even when SeatsShown returns 0 or less.
    const int seats = std::max(1, records::SeatsShown(seatCount));
    const std::string path = records::FileIn(folder, records::ZasekiFile);
    try {
        // A missing seat file fails as an unreadable one does (reading never creates it).
        records::RecordFileOf<records::ZasekiRecord> file(path, false);
        for (int seat = 1; seat <= seats; ++seat) {
            const records::ZasekiRecord z = file.read(seat);
            const std::string name = z.Name.get();
            // Empty seats, seats named "999" and fixed labels give no line, so the list can have
            // fewer lines than seats.
            if (name.empty() || name == "999" || z.FixedText != 0) continue;
            persons.lines.push_back(MemberLine(seat, name));
        }
    } catch (const os::IoError&) {
        // Lines pushed before the failure stay, so callers must check read before treating the
        // list as complete.
        persons.read = false;
    }
    return persons;
}

}  // namespace admin
