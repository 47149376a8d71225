#pragma once
// The tray launcher as the other client programs reach it: its signal file, which tells it that
// the own status changed, and its restart, which makes it read the identity anew.
#include <cstdint>
#include <string_view>

namespace client {

// The line the signal file holds (the launcher only looks whether the file exists).
inline constexpr std::string_view LauncherSignalLine = "在席状態を変更したことを通知する MAIN->Dorvik";

// NotifyLauncher: creates the signal file in the program folder anew; a failure is ignored (the
// file may stay missing). True when written.
[[nodiscard]] bool NotifyLauncher(std::string_view programFolder);

// subLauncherRestart: with closeFirst -1, asks the tray launcher's window to close and waits for
// it to go (at most 101 looks, 100 ms apart); then, with resident 1, starts the program folder's
// launcher with "MAIN ID_CHANGE", so that it reads the new identity without starting the board
// again. A launcher that is not installed is not started; nothing is reported.
void subLauncherRestart(std::string_view programFolder, std::int16_t resident, std::int16_t closeFirst);

}  // namespace client
