#pragma once
// Window helpers on the program's own forms, and the placement of a window box kept in a settings
// file on the desktop.
#include <cstdint>

#include "shared/helpers/windowbox.h"
#include <cstdint>

namespace ui {
class Form;
}

namespace helpers {

// Makes `owner` the owner of `form`: the owned window stays in front of its owner and is
// minimised and restored with it.
void OyaWindowSet(ui::Form& owner, ui::Form& form);

// Removes the form's close box and the Close item of its window menu, so that only the form's own
// buttons close it.
void WinCloseOff(ui::Form& form);

// flag 0: keeps the window above the windows of other programs; any other value: among the
// normal windows again. Its position and size stay.
void SetTopMost(ui::Form& window, std::int16_t flag);

// A box given at least the minimum size, no larger than the work area, moved inside it (a box
// saved beside a display that is no longer there comes back onto the desktop). A work area smaller
// than the minimum gives the minimum at the work area's top left corner.
WindowBox FitIntoWorkArea(WindowBox box, const WindowBox& workArea, std::int32_t minHeight, std::int32_t minWidth);

// Whether a stored box can be used as it is: at least 1500 × 300 twips of its top (the caption
// the user grabs) lie on the work area, and it is no larger than the screen.
bool BoxOnWorkArea(const WindowBox& box, const WindowBox& workArea, std::int32_t screenHeight, std::int32_t screenWidth);

// A stored window box as a window takes it on this desktop: unchanged when BoxOnWorkArea, else
// fitted into the work area with the minimum size (huge, negative, zero or lost boxes).
WindowBox PlaceStoredBox(const WindowBox& box, std::int32_t minHeight, std::int32_t minWidth);

}  // namespace helpers
