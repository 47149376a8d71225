// The run entry of a program with real windows.
#include "platform/ui/program.h"
#include "platform/ui/wx/program.h"

namespace ui {

int RunMain(int argc, char** argv, const std::function<void()>& start) { return wx::RunProgram(argc, argv, start); }

}  // namespace ui
