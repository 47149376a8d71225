#pragma once
// The message box dialog with an owner window (internal to the backend).
#include <wx/window.h>

#include "platform/core/msgbox.h"

namespace ui::wx {

// Shows the box modally over `owner` (nullptr: none) and returns the button pressed.
core::MsgBoxResult ShowMessageBoxDialog(const core::MessageBoxRequest& r, wxWindow* owner);

}  // namespace ui::wx
