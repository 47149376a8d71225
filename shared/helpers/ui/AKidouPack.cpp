#include "shared/helpers/ui/AKidouPack.h"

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
#include "shared/records/recordfiles.h"

namespace helpers {

namespace {

constexpr std::string_view KojinFile = "個人情報.ini";
constexpr std::string_view PathFile = "Path.ini";

bool Absolute(std::string_view path) {
    return path.starts_with("\\\\") || (path.size() >= 2 && path[1] == ':');
}

// A path as the program opens it from its current folder, the program folder. (The client layer
// has the same rule; the helpers lie below it and keep their own.)
std::string FromFolder(std::string_view folder, std::string_view path) {
    if (path.empty()) return std::string(folder);
    if (Absolute(path)) return std::string(path);
    if (path.starts_with("\\")) return text::Left(folder, 2) + std::string(path);   // the root of its drive
    return records::FileIn(folder, path);
}

}  // namespace

bool WakeAccepted(std::string_view commandLine) { return text::Val(CommandGet(commandLine, "/WAKE=")) == 1.0; }

core::MessageBoxRequest WakeRefusalRequest() {
    core::MessageBoxRequest r;
    r.prompt = "Ombrelから起動されます\r\n単独では動作しません";
    r.style = core::vbOKOnly | core::vbCritical;
    r.title = "起動不可能";
    return r;
}

PathFileFolders FoldersOfPathLine(std::string_view line, std::string_view clientFolder) {
    const std::size_t last = line.rfind('\\');
    if (last == std::string_view::npos) return {};
    const std::size_t before = last == 0 ? std::string_view::npos : line.rfind('\\', last - 1);
    PathFileFolders f;
    f.ServerFolder = PathChg(text::Trim(line.substr(0, last + 1)), clientFolder);
    if (before != std::string_view::npos) f.ServerRoot = PathChg(text::Trim(line.substr(0, before + 1)), clientFolder);
    return f;
}

AKidouPack::AKidouPack(std::string clientFolder, std::string commandLine)
    : ClientFolder(std::move(clientFolder)), CommandLine(std::move(commandLine)) {}

void AKidouPack::KidouPack(ui::Form& form) {
    if (!WakeAccepted(CommandLine)) {
        const core::MessageBoxRequest refusal = WakeRefusalRequest();
        ui::MsgBox(refusal.prompt, refusal.style, refusal.title);
        ui::End();
    }
    PathArg = CommandGet(CommandLine, "/PATH=");
    KojinIniRead(form);
    AlldataRead();
}

void AKidouPack::KojinIniRead(ui::Form& form) {
    // Each key is taken as its line comes; a later line overrides an earlier one.
    for (const std::string& line : ReadLinesQuietly(ClientFile(KojinFile))) {
        const std::string key = KeyOfLine(line), value = ValueOfLine(line);
        if (key == "[LEFT  ]") {
            form.Left(text::Val(value));
        } else if (key == "[TOP   ]") {
            form.Top(text::Val(value));
        } else if (key == "[NODEL ]") {
            if (const std::optional<std::int32_t> v = KeyValueLong(value)) NoDelFlag = *v;
        }
    }

    // Only the first line of the path file counts.
    const std::string pathFile = PathArg.empty() ? ClientFile(PathFile) : FromFolder(ClientFolder, PathArg);
    const std::vector<std::string> lines = ReadLinesQuietly(pathFile);
    // A path file written on this platform may name the folder in its native form.
    const PathFileFolders folders =
        FoldersOfPathLine(lines.empty() ? std::string() : os::NormalizeWindowsPath(lines.front()), ClientFolder);
    ServerFolder = folders.ServerFolder;
    ServerRoot = folders.ServerRoot;
}

void AKidouPack::AlldataRead() {
    try {
        std::optional<records::RecordFileOf<records::AlldataRecord>> file =
            records::OpenToReadIfPresent<records::AlldataRecord>(ServerFile(records::AlldataFile));
        if (!file || file->recordCount() < 1) return;
        AllData = file->read(1);
    } catch (const os::IoError&) {
        // A settings record that cannot be read leaves the one held; the lists come up empty.
    }
}

std::string AKidouPack::ServerFile(std::string_view name) const {
    return FromFolder(ClientFolder, text::Trim(ServerFolder + std::string(name)));
}

std::string AKidouPack::ClientFile(std::string_view name) const { return records::FileIn(ClientFolder, name); }

}  // namespace helpers
