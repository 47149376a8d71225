#include "shared/helpers/ui/windows.h"

#include "platform/ui/form.h"

namespace helpers {

void OyaWindowSet(ui::Form& owner, ui::Form& form) { form.Owner(&owner); }

void WinCloseOff(ui::Form& form) { form.CloseBoxEnabled(false); }

}  // namespace helpers
