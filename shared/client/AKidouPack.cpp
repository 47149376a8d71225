/*
 * Implements the start-up pack. KidouPack checks /WAKE= and takes /PATH=; then KojinIniRead places
 * the form and resolves the server folders, and AlldataRead loads the settings record. The order
 * matters: AlldataRead opens through ServerFile, which needs the ServerFolder that KojinIniRead
 * sets.
 */
#include "shared/client/AKidouPack.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/os/errors.h"
#include "platform/os/paths.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/ui/ui.h"
#include "shared/helpers/commandline.h"
#include "shared/helpers/keylines.h"
#include "shared/helpers/paths.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/KojinFile.h"
#include "shared/client/PathFile.h"
#include "shared/records/recordfiles.h"

namespace client {

// The value is compared as a number, so "01" reads as 1 and is accepted, while "2" is refused.
bool WakeAccepted(std::string_view commandLine) { return text::Val(helpers::CommandGet(commandLine, "/WAKE=")) == 1.0; }

core::MessageBoxRequest WakeRefusalRequest() {
    core::MessageBoxRequest r;
    r.prompt = "Ombrelから起動されます\r\n単独では動作しません";
    r.style = core::vbOKOnly | core::vbCritical;
    r.title = "起動不可能";
    return r;
}

AKidouPack::AKidouPack(std::string clientFolder, std::string commandLine)
    : ClientFolder(std::move(clientFolder)), CommandLine(std::move(commandLine)) {}

void AKidouPack::KidouPack(ui::Form& form) {
    if (!WakeAccepted(CommandLine)) {
        ui::MsgBox(WakeRefusalRequest());
        ui::End();
    }
    PathArg = helpers::CommandGet(CommandLine, "/PATH=");
    KojinIniRead(form);
    AlldataRead();
}

void AKidouPack::KojinIniRead(ui::Form& form) {
    // A later line overrides an earlier one; a [NODEL ] value beyond 32 bits keeps what was read before.
    if (const std::optional<KojinKeyLines> kojin = ReadKojinFile(ClientFolder)) {
        // A key missing from the file leaves that side of the form where it was.
        if (const std::optional<std::string> left = kojin->Value("[LEFT  ]")) form.Left(text::Val(*left));
        if (const std::optional<std::string> top = kojin->Value("[TOP   ]")) form.Top(text::Val(*top));
        for (const std::string& value : kojin->Values("[NODEL ]"))
            if (const std::optional<std::int32_t> v = helpers::KeyValueLong(value)) NoDelFlag = *v;
    }

    // Only the first line of the path file counts.
    const ServerPaths folders = ResolveServerPaths(PathFileLine(PathFileOf(ClientFolder, PathArg)), ClientFolder);
    ServerFolder = folders.ServerFolder;
    ServerRoot = folders.ServerRoot;
}

void AKidouPack::AlldataRead() {
    try {
        std::optional<records::RecordFileOf<records::AlldataRecord>> file =
            records::OpenToReadIfPresent<records::AlldataRecord>(ServerFile(records::AlldataFile));
        // An empty file with zero records counts like a missing one; only record 1 is ever read.
        if (!file || file->recordCount() < 1) return;
        AllData = file->read(1);
    } catch (const os::IoError&) {
        // A settings record that cannot be read leaves the one held; the lists come up empty.
    }
}

std::string AKidouPack::ServerFile(std::string_view name) const {
    // The name is appended to ServerFolder and the whole is trimmed, then a relative result is
    // anchored at ClientFolder. With an empty ServerFolder, a name resolves inside the program
    // folder.
    return FromProgramFolder(ClientFolder, text::Trim(ServerFolder + std::string(name)));
}

std::string AKidouPack::ClientFile(std::string_view name) const { return records::FileIn(ClientFolder, name); }

}  // namespace client
