#pragma once
// The real windows for a program's main (no wxWidgets header here: programs never include them).
//
//   int main(int argc, char** argv) {
//       return ui::wx::RunProgram(argc, argv, [] { Main(); });
//   }
#include <functional>
#include <string>

namespace ui::wx {

// Starts the toolkit (GDK on X11), makes the real windows the runtime's backend (message boxes
// and common dialogs included) and runs ui::RunProgram(start): `start` shows the first form, then
// events are handled until the last form is unloaded or End is called. Returns the exit code;
// without a window system it writes the reason to standard error and returns 1.
[[nodiscard]] int RunProgram(int argc, char** argv, const std::function<void()>& start);

// Makes the real windows the runtime's backend, starting the toolkit when needed (tests, tools).
// False with the reason when there is no window system. Only while no form is loaded.
[[nodiscard]] bool InstallBackend(int& argc, char** argv, std::string* whyNot = nullptr);
// Gives the runtime back its default (headless) backend. Only while no form is loaded.
void UninstallBackend();

}  // namespace ui::wx
