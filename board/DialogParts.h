#pragma once
// Small pieces the board's dialogs share: a window laid out for an inner area of a given size.
#include "platform/ui/form.h"

namespace board {

// Gives the window the outer size that leaves it an inner area of width x height twips with its
// border, caption and menu bar as they are now.
inline void SetInnerSize(ui::Form& form, double width, double height) {
    double left = 0, top = 0, right = 0, bottom = 0;
    form.frameInsets(left, top, right, bottom);
    form.Move(form.Left(), form.Top(), width + left + right, height + top + bottom);
}

}  // namespace board
