// The run entry of a program built without real windows: the headless runtime runs it.
#include "platform/ui/form.h"
#include "platform/ui/program.h"

namespace ui {

int RunMain(int, char**, const std::function<void()>& start) { return RunProgram(start); }

}  // namespace ui
