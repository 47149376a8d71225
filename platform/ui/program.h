#pragma once
// A program's run entry. Its main sets up the program and hands over its start procedure:
//
//   int main(int argc, char** argv) {
//       ...
//       return ui::RunMain(argc, argv, [&] { mainWindow = StartProgram(session); });
//   }
//
// The backend is chosen when the program is linked (ombrel_ui_run in CMake): the real windows, or
// the headless runtime in a build without them. Programs thus never name a toolkit.
#include <functional>

namespace ui {

// Starts the backend, calls `start` (which shows the first form), then handles events until the
// last form is unloaded or End is called. Returns the exit code; when the backend cannot start
// (no window system), it writes the reason to standard error and returns 1.
[[nodiscard]] int RunMain(int argc, char** argv, const std::function<void()>& start);

}  // namespace ui
