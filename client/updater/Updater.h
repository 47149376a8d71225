#pragma once
// The start-up updater: checks that the PC's program folder (the ClientFolder) is set up and is not
// the server's copy, waits for the shared data, brings the client programs up to the images in the
// server's SETUP folder when they are out of date, and starts the tray launcher with "MAIN".
//
// 更新日付.ini in the ClientFolder: line 1 the write time of SETUP's board image at the last update
// in which every part completed, line 2 the write time of SETUP's updater image at the board's
// last refresh of the updater; the updater writes line 2 back as it read it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/msgbox.h"
#include "shared/client/PathFile.h"
#include "shared/client/Refusals.h"

namespace updater {

// What the updater asks of the PC; tests answer here.
struct UpdaterServices {
    // A pause of the given milliseconds.
    std::function<void(int ms)> pause;
    // Starts a command line (a program file, ".exe ", the arguments) when its program is there.
    std::function<void(const std::string& commandLine)> start;
};
UpdaterServices DesktopServices();

// The wait the command line asks for: its leading number rounded to an integer (a half to the even
// neighbour); 1 to 60 seconds, anything else none.
int StartDelaySeconds(std::string_view commandLine);

// Where the ClientFolder lies: 0 allowed; 3 its path holds "SETUP" (this case only), 1 it begins
// with "Y", 2 with "y", 4 it holds "\\" (a network path). The first hit in that order decides.
inline int DRIVCHK(std::string_view clientFolder) { return client::ServerCopyPlace(clientFolder); }

// The server folder and its parent from the first line of Path.ini: the line up to and including
// its last backslash, and that without its last character up to and including its last backslash.
using client::ServerPaths;
// nullopt for a missing or empty Path.ini, a line without a backslash, or a file that cannot be read.
std::optional<ServerPaths> SAVAGET(std::string_view clientFolder);

// The seconds to wait for the shared data: [STIMER] of 個人情報.ini (the last such line wins), 10
// when it is missing or not above 0.
std::int32_t subKojinRead(std::string_view clientFolder);

// Copies SETUP's Set1.ini over the ClientFolder's when it is newer to the minute; nothing when
// either is missing or anything fails.
void subSet1Modi(std::string_view clientFolder, std::string_view setupFolder);

// The update rule: the stamps and whether the client is up to date.
struct [[nodiscard]] UpdateCheck {
    bool upToDate = false;
    std::string MainStamp;           // SETUP's board image, "YYYY/MM/DD HH:MM:SS"
    std::string UpdaterStamp = " ";  // line 2 of 更新日付.ini as read
};
UpdateCheck ADATEGET(std::string_view clientFolder, std::string_view setupFolder);
// Writes 更新日付.ini: the two stamps, each ended by CR LF. Throws os::IoError when it cannot.
void ADATEPUT(std::string_view clientFolder, const UpdateCheck& stamps);

// The bits of the update parts; all five make 31.
enum PartBit : int { LauncherBit = 1, BoardBit = 2, TimesheetBit = 4, MemoBit = 8, ScheduleBit = 16, AllParts = 31 };

// The messages. Six refuse the start, each titled with the program's name, " 動作不可能 " and its
// version "12.20": a file of the client folder missing (SETUPを実行して下さい), the client started in
// the server's folder itself, a Path.ini whose content is not a server's path, the server's Alldata.tmp not
// found within the seconds waited, the board's image missing from SETUP, and the updater's or the
// launcher's image missing from SETUP. The last reports a failed copy (titled エラー), naming the last
// copy's source when there was one.
core::MessageBoxRequest FileMissingMessage(std::string_view title, std::string_view path);
core::MessageBoxRequest ServerStartMessage(std::string_view title, std::string_view serverRoot);
core::MessageBoxRequest PathContentMessage(std::string_view title, std::string_view clientFolder);
core::MessageBoxRequest ServerWaitMessage(std::string_view title, std::int32_t seconds,
                                          std::string_view serverFolder);
core::MessageBoxRequest BoardImageMessage(std::string_view title, std::string_view serverRoot);
core::MessageBoxRequest ImageMissingMessage(std::string_view title, std::string_view image);
core::MessageBoxRequest CopyFailedMessage(std::string_view lastCopySource);

// How a run ended.
enum class [[nodiscard]] Outcome {
    Refused,          // a refusal message: nothing started
    CopyFailed,       // the copy-failure message: nothing started
    LauncherStarted,  // the launcher was started (when its file is there)
};

// One run of the updater in a ClientFolder (Windows form, no trailing backslash).
class Updater {
public:
    Updater(std::string clientFolder, std::string commandLine, std::string exeName, UpdaterServices services);
    // The whole sequence, from the start delay to the launcher's start and the scratch deletions.
    Outcome Run();

    // The state of the run, as far as it got.
    std::string ServerFolder, ServerRoot;
    std::int32_t ServerWaitSeconds = 0;
    UpdateCheck Stamps;
    int PartsDone = 0;
    std::string LastCopySource;

private:
    Outcome Sequence();
    std::string Client(std::string_view name) const;
    std::string Setup(std::string_view name) const;
    std::string SetupFolder() const;  // the server root's SETUP folder, with its backslash
    Outcome Refuse(const core::MessageBoxRequest& message) const;
    // Copies a file over the ClientFolder's, remembering the source for the failure message.
    void Copy(const std::string& from, std::string_view localName);
    // Copies a program image of SETUP over the ClientFolder's, as a program that runs.
    void CopyImage(std::string_view setupName, std::string_view localName);
    // A program of SETUP copied when the local one passes its write test; true when copied.
    [[nodiscard]] bool CopyProgram(std::string_view setupName, std::string_view localName);
    // The server folder's duty patterns and calendar over the ClientFolder's copies.
    void CopyRosterFiles();
    void UpdateParts();

    std::string client_;
    std::string commandLine_;
    std::string title_;
    UpdaterServices services_;
};

}  // namespace updater
