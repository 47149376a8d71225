#pragma once
// The tray launcher's files in the demo office's SETUP folder, which the updater installs on the
// PC: its list Lumbrisk.ini (the board as the default item, started with the launcher; a single
// left click on the icon starts it too) and its icon Lumbrisk.ico.
#include <filesystem>
#include <string>

namespace demo {

// Writes both files into `setup`; false with the reason when one could not be written.
bool MakeLauncherSetup(const std::filesystem::path& setup, std::string& why);

}  // namespace demo
