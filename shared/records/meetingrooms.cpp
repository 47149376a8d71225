#include "shared/records/meetingrooms.h"

#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"

namespace records {

namespace {

constexpr std::string_view Comment = "サーバからスケジュール画面表示時にコピーしています。";

}  // namespace

StoreReport WriteMeetingRooms(std::string_view folder, const MeetingRoomNames& names) {
    const std::string path = FileIn(folder, MeetingRoomFile);
    std::vector<std::string> lines{std::string(Comment)};
    for (const std::string& name : names) lines.push_back(text::Trim(name));
    StoreReport r;
    try {
        os::WriteTextLines(path, lines);
    } catch (const os::IoError&) {
        r.fail(StoreNotice::WriteFailed, path);
    }
    return r;
}

std::optional<MeetingRoomNames> ReadMeetingRooms(std::string_view folder) {
    const std::string path = FileIn(folder, MeetingRoomFile);
    std::vector<std::string> lines;
    try {
        if (!os::FileExists(path)) return std::nullopt;
        lines = os::ReadTextLines(path);
    } catch (const os::IoError&) {
        return std::nullopt;
    }
    MeetingRoomNames names;
    for (std::size_t k = 0; k < names.size() && k + 1 < lines.size(); ++k) names[k] = lines[k + 1];
    return names;
}

}  // namespace records
