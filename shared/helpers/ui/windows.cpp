#include "shared/helpers/ui/windows.h"

#include "platform/ui/form.h"

namespace helpers {

void OyaWindowSet(ui::Form& owner, ui::Form& form) { form.Owner(&owner); }

void WinCloseOff(ui::Form& form) { form.CloseBoxEnabled(false); }

void SetTopMost(ui::Form& window, std::int16_t flag) { window.TopMost(flag == 0); }

}  // namespace helpers
