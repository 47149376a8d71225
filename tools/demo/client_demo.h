#pragma once
// The demo office's client programs: the SETUP folder the updater copies from, the updater in the
// PC's program folder and the data checker in the server folder.
#include <filesystem>
#include <string>

namespace demo {

// SETUP: copies (not links) of the client programs built beside the tool. False after a message on
// standard error.
[[nodiscard]] bool MakeSetupImages(const std::filesystem::path& root, const std::string& programFolder);

// Once the server and the PC's program folder are made: SETUP's Set1.ini (the PC's, with its time),
// MASTER.XLS (when the templates made one in DATA), Lumbrisk.ini starting the board with "MAIN" and
// Lumbrisk.ico; a copy of the updater in CLIENT (the board refreshes it by a copy, which would
// write through a link into the build); a link to the data checker in DATA.
[[nodiscard]] bool AddClientPrograms(const std::filesystem::path& root, const std::string& programFolder);

}  // namespace demo
