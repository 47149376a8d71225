#pragma once
// The system's key codes and shift states for the toolkit's key events (internal to
// platform/ui/wx).
#include <wx/kbdstate.h>

namespace ui::wx {

// The virtual-key code (vbKeyA, vbKeyF1, vbKeyReturn, ...) of a toolkit key code as key-down and
// key-up events give it; 0 for a key the system has no code for. Punctuation keys take the codes
// of their places on the US layout.
int VirtualKeyCode(int wxKeyCode);

// Shift, Ctrl and Alt held: vbShiftMask, vbCtrlMask and vbAltMask added together.
int ShiftStateOf(const wxKeyboardState& state);

}  // namespace ui::wx
