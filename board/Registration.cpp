#include "board/Registration.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

namespace board {

namespace {
constexpr int MaxSeats = 300;
constexpr int LauncherLooks = 101;
constexpr auto LauncherPause = std::chrono::milliseconds(100);
}  // namespace

RegistrationList RegistrationNames(const BoardSession& session) {
    RegistrationList list;
    const int seats = std::clamp<std::int32_t>(session.settings.SeatCount, 0, MaxSeats);
    try {
        // Reading never creates a seat file in a folder that has none.
        std::optional<records::RecordFileOf<records::ZasekiRecord>> file =
            records::OpenToReadIfPresent<records::ZasekiRecord>(session.ServerFile(records::ZasekiFile));
        for (int seat = 1; file && seat <= seats; ++seat) {
            const records::ZasekiRecord z = file->read(seat);
            const std::string name = z.Name.get();
            if (name.empty() || name == "999" || z.FixedText != 0) continue;
            list.names.push_back({name, static_cast<std::int16_t>(seat)});
        }
    } catch (const os::IoError&) {
        list.readFailed = true;
    }
    return list;
}

SaveResult WriteSeatPcName(const BoardSession& session, int seat, std::string_view pcName) {
    const std::string path = session.ServerFile(records::ZasekiFile);
    return Attempt(path, [&] {
        // Opening to write would create a missing seat file: only one that is there is written.
        const os::PathCheck check = os::CheckPath(path);
        if (check.state == os::PathState::Folder) throw os::IoError(os::ErrPathFileAccess, path);
        if (check.state != os::PathState::File) throw os::IoError(check.error, path);
        records::RecordFileOf<records::ZasekiRecord> file(path, true);
        records::ZasekiRecord z = file.read(seat);
        z.PcName.set(pcName);
        file.write(seat, z);
        file.close();
    });
}

void subLauncherRestart(const BoardSession& session, std::int16_t resident, std::int16_t closeFirst) {
    try {
        bool found = closeFirst == -1 && helpers::TskChk(LauncherWindowTitle, -1).found == 1;
        for (int look = 0; found && look < LauncherLooks; ++look) {
            std::this_thread::sleep_for(LauncherPause);
            found = helpers::TskChk(LauncherWindowTitle).found == 1;
        }
        if (resident == 1) helpers::TskKidou(0, session.ClientFolder + "\\Tirrow.exe MAIN ID_CHANGE");
    } catch (const os::IoError&) {
    }
}

}  // namespace board
