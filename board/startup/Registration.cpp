/*
 * Lists the persons this PC can register as, read from the seat file, and writes a PC name into
 * one seat's record. RegistrationNames opens only a seat file that is present and stops at the
 * first failed read. WriteSeatPcName checks the path first, then reads the record, changes its PC
 * field and writes the record back.
 */
#include "board/startup/Registration.h"

#include <algorithm>
#include <optional>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "shared/client/ClientFiles.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

namespace board {

RegistrationList RegistrationNames(const BoardSession& session) {
    RegistrationList list;
    const int seats = records::SeatsShown(session.settings);
    try {
        // Reading never creates a seat file in a folder that has none.
        std::optional<records::RecordFileOf<records::ZasekiRecord>> file =
            records::OpenToReadIfPresent<records::ZasekiRecord>(session.ServerFile(records::ZasekiFile));
        // Without a seat file `file` stays empty, so the loop never runs and readFailed stays
        // false.
        for (int seat = 1; file && seat <= seats; ++seat) {
            const records::ZasekiRecord z = file->read(seat);
            const std::string name = z.Name.get();
            if (name.empty() || name == "999" || z.FixedText != 0) continue;
            list.names.push_back({name, static_cast<std::int16_t>(seat)});
        }
    } catch (const os::IoError&) {
        // Persons read before the failing seat stay in the list.
        list.readFailed = true;
    }
    return list;
}

client::SaveResult WriteSeatPcName(const BoardSession& session, int seat, std::string_view pcName) {
    const std::string path = session.ServerFile(records::ZasekiFile);
    return client::Attempt(path, [&] {
        // Opening to write would create a missing seat file: only one that is there is written.
        const os::PathCheck check = os::CheckPath(path);
        if (check.state == os::PathState::Folder) throw os::IoError(os::ErrPathFileAccess, path);
        // Any state other than a file, a missing one included, throws the look's own error number.
        if (check.state != os::PathState::File) throw os::IoError(check.error, path);
        records::RecordFileOf<records::ZasekiRecord> file(path, true);
        records::ZasekiRecord z = file.read(seat);
        z.PcName.set(pcName);
        file.write(seat, z);
        file.close();
    });
}

}  // namespace board
