#pragma once
// Window helpers on the program's own forms.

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

}  // namespace helpers
