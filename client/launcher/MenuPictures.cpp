/*
 * Makes the pictures for the tray menu's items. A file's desktop icon is fetched at 32 or 16
 * pixels and stretched to 32 × 32. Any picture can be scaled onto another box's image, and a blank
 * page stands in for a file with no icon. SetMenuItemPicture then puts a box's picture on the
 * visible item at a given position.
 */
#include "client/launcher/MenuPictures.h"

#include <cmath>

#include "platform/ui/services.h"

namespace launcher {

namespace {

constexpr int IconSize = 32;

// The image scaled by a factor, each pixel taken from the nearest source pixel.
ui::Image Scaled(const ui::Image& from, int width, int height) {
    // The canvas starts in the button-face colour, so an empty source gives a plain filled image
    // of the requested size.
    ui::Image out(width, height, ui::ResolveColor(ui::vbButtonFace));
    if (from.width() == 0 || from.height() == 0) return out;
    // Each pixel is sampled from the nearest source pixel by integer division: a 16-wide source
    // stretched to 32 maps x = 31 to 31 * 16 / 32 = 15.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.plot(x, y, from.pixel(x * from.width() / width, y * from.height() / height), ui::vbCopyPen);
    return out;
}

}  // namespace

bool DrawFileIcon(FileIconSize size, std::string_view path, ui::PictureBox& box) {
    const auto icon = ui::FileIcon(path, size == FileIconSize::Large ? IconSize : IconSize / 2);
    if (!icon) return false;
    box.Picture(ui::Picture(Scaled(*icon, IconSize, IconSize)));
    return true;
}

void ScalePicture(ui::PictureBox& source, ui::PictureBox& target, double factor) {
    const ui::Image& image = source.Picture().image();
    if (image.width() == 0) return;
    // Sizes are rounded to the nearest pixel: a 20-pixel image at factor 1.5 gives 30. The
    // target's old picture stays outside the scaled area.
    const int width = static_cast<int>(std::lround(image.width() * factor));
    const int height = static_cast<int>(std::lround(image.height() * factor));
    ui::Image composed = target.image();
    composed.blit(0, 0, Scaled(image, width, height));
    target.Picture(ui::Picture(std::move(composed)));
}

void SetMenuItemPicture(ui::Menu& menu, int itemPosition, const ui::PictureBox& box) {
    int position = 0;
    // Hidden items are skipped without counting them, and a position past the last visible item
    // changes nothing.
    for (ui::Menu* item : menu.items()) {
        if (!item->Visible()) continue;
        if (position++ == itemPosition) {
            item->Picture(box.Picture());
            return;
        }
    }
}

ui::Picture NoIconPicture() {
    ui::Image page(16, 16, ui::ResolveColor(ui::vbButtonFace));
    page.fillRect(3, 1, 12, 14, ui::vbWhite, ui::vbCopyPen);
    page.frameRect(3, 1, 12, 14, 0x808080, ui::vbCopyPen);
    return ui::Picture(std::move(page));
}

}  // namespace launcher
