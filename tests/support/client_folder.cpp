#include "tests/support/client_folder.h"

#include <filesystem>

#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/records/create.h"
#include "shared/records/defaults.h"
#include "shared/records/recordfiles.h"

namespace testsupport {

namespace {
// The number of status blocks and detail texts per block of set1.ini.
constexpr int Set1Blocks = 8, Set1Details = 9;
}  // namespace

records::AlldataRecord OfficeSettings() {
    records::AlldataRecord r;
    records::SetInitialSeatLayout(r);
    records::SetStatusDefaults(r);
    r.TitleName[0].set("本社");
    r.TitleName[1].set("総務課");
    r.OptionFlag[18] = 1;
    r.ServerTimeout = 10;
    records::StampRunningVersion(r);
    return r;
}

void WriteLines(const Folder& folder, std::string_view name, const std::vector<std::string>& lines) {
    WriteNativeFile(folder.nativePath(name), CrLfLines(lines));
}

std::vector<std::string> ReadLines(const Folder& folder, std::string_view name) {
    return ReadNativeLines(folder.nativePath(name));
}

std::vector<std::string> EmptySet1Lines() {
    std::vector<std::string> lines{"行き先内容設定の行き先ｎ詳細データ"};
    for (int block = 2; block < 2 + Set1Blocks; ++block)
        for (int k = 0; k < Set1Details; ++k) lines.push_back("[" + std::to_string(block) + std::to_string(k) + "]");
    return lines;
}

void WriteIdentity(const Folder& programFolder, const ClientSeat& seat) {
    client::Identity identity;
    identity.OwnName = seat.name;
    identity.OwnSeat = seat.seat;
    identity.OwnPcName = seat.pcName;
    WriteLines(programFolder, client::IdentityFile, client::IdentityFileLines(identity));
}

void WriteClientFiles(const Folder& programFolder, std::string_view serverFolder, const ClientSeat& seat) {
    WriteLines(programFolder, client::PathFile, {records::FileIn(serverFolder, records::ZasekiFile)});
    WriteLines(programFolder, client::Set1File, EmptySet1Lines());
    WriteLines(programFolder, client::KojinFile, {});
    WriteIdentity(programFolder, seat);
}

ClientFolder::ClientFolder(ClientSeat seat)
    : seat(std::move(seat)),
      starts_(root().nativePath("starts")),
      recordDir_("OMBREL_STANDIN_RECORD_DIR", starts_.native()) {
    root().makeFolder("starts");
    WriteClientFiles(client, serverFolder(), this->seat);
    write(1, OfficeSettings());
}

void ClientFolder::installStandIn(const Folder& folder, std::string_view programFile) const {
    standins::Install(OMBREL_STANDIN_RECORDER, folder.nativePath(programFile));
}

std::string ClientFolder::recordOf(std::string_view programFile) const {
    return starts_.nativePath(std::string(programFile) + ".txt");
}

std::optional<standins::Record> ClientFolder::started(std::string_view programFile, int timeoutMs) const {
    if (!standins::WaitForLine(recordOf(programFile), "ended", timeoutMs)) return std::nullopt;
    return standins::ReadRecord(recordOf(programFile));
}

bool ClientFolder::wasStarted(std::string_view programFile) const {
    return std::filesystem::exists(recordOf(programFile));
}

void ClientFolder::clearStarts() const {
    for (const std::string& name : starts_.list()) std::filesystem::remove(starts_.nativePath(name));
}

}  // namespace testsupport
