#pragma once
// Window helpers on the program's own forms.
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

}  // namespace helpers
