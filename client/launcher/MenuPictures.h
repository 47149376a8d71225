#pragma once
// The pictures of the tray menu's items: the file's icon from the desktop, scaled into the item's
// picture box, with the item's name beside it.
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/menu.h"

namespace launcher {

// Which of the desktop's icons of a file DrawFileIcon takes.
enum class FileIconSize { Small, Large };
// Draws the desktop's icon of the file at the box's top left at the standard icon size (32 × 32
// pixels; the small 16-pixel icon is drawn stretched). False when the desktop has no icon for it.
[[nodiscard]] bool DrawFileIcon(FileIconSize size, std::string_view path, ui::PictureBox& box);
// Paints the source's picture into the target's top left scaled by `factor`.
void ScalePicture(ui::PictureBox& source, ui::PictureBox& target, double factor);
// Makes the picture box's picture the face of the menu's item at that position among its visible
// items (hidden slots are not part of the live menu).
void SetMenuItemPicture(ui::Menu& menu, int itemPosition, const ui::PictureBox& box);
// The 16 × 16 picture of a file without an icon: a blank page.
ui::Picture NoIconPicture();

}  // namespace launcher
