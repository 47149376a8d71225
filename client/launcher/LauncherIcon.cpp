#include "client/launcher/LauncherIcon.h"

namespace launcher {

ui::Image LauncherIcon() {
    constexpr int Size = 32;
    const ui::Color canopy = ui::RGB(0x1F, 0x5F, 0xB4), rib = ui::RGB(0x9C, 0xC4, 0xF0), handle = ui::RGB(0x50, 0x3A, 0x28),
                    arrow = ui::RGB(0xE8, 0x8A, 0x1A);
    ui::Image image(Size, Size, LauncherIconClear);
    // The canopy: the upper half of an ellipse, its lower edge scalloped between the ribs.
    image.ellipse(16, 15, 14, 12, canopy, 1, ui::vbSolid, canopy, ui::vbCopyPen);
    image.fillRect(0, 16, Size - 1, Size - 1, LauncherIconClear, ui::vbCopyPen);
    for (int cx : {5, 12, 19, 26})
        image.ellipse(cx + 1, 16, 3, 2, LauncherIconClear, 1, ui::vbSolid, LauncherIconClear, ui::vbCopyPen);
    for (int x : {9, 23}) image.line(16, 4, x, 14, rib, ui::vbCopyPen);
    image.line(16, 4, 16, 14, rib, ui::vbCopyPen);
    // The shaft and the crook of the handle.
    image.strokeLine(16, 14, 16, 27, 2, ui::vbSolid, handle, ui::vbCopyPen);
    image.strokeLine(16, 28, 14, 29, 2, ui::vbSolid, handle, ui::vbCopyPen);
    image.strokeLine(13, 29, 12, 26, 2, ui::vbSolid, handle, ui::vbCopyPen);
    // The launch arrow at the lower right.
    for (int i = 0; i < 5; ++i) image.line(26 - i, 20 + i, 26 + i, 20 + i, arrow, ui::vbCopyPen);
    image.fillRect(25, 25, 27, 30, arrow, ui::vbCopyPen);
    return image;
}

std::string LauncherIconFile() { return ui::EncodeIco(LauncherIcon(), LauncherIconClear); }

}  // namespace launcher
