#pragma once
// The items of a list or combo box's widget, kept equal to the model's list.
#include <wx/ctrlsub.h>

#include "platform/ui/controls.h"

namespace ui::wx {

// Changes only the part of the widget's items that differs from the model's list: lists grow one
// item at a time.
void SyncItems(wxItemContainer& items, const ListControl& l);

}  // namespace ui::wx
