#pragma once
// An RGB image composed by the runtime (picture boxes): pixels are 0x00BBGGRR colours, rows top
// down. Raster operations are applied here, so their results are exact and the same on every
// backend.
#include <cstdint>
#include <vector>

#include "platform/ui/types.h"

namespace ui {

// An 8-bit coverage mask of rendered text (0 = background, 255 = ink), one byte per pixel.
struct TextMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = vbWhite);
    int width() const { return width_; }
    int height() const { return height_; }
    Color pixel(int x, int y) const { return px_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<Color>& pixels() const { return px_; }

    // Resizes keeping the content at the top left; new pixels get `fill`.
    void resize(int width, int height, Color fill);
    void fill(Color c);
    // Applies a raster operation (vbCopyPen, vbNotXorPen, ...) with `pen` to one pixel, a filled
    // rectangle (corners included, clipped) or a line (end point included).
    void plot(int x, int y, Color pen, int drawMode);
    void fillRect(int x1, int y1, int x2, int y2, Color pen, int drawMode);
    void frameRect(int x1, int y1, int x2, int y2, Color pen, int drawMode);
    void line(int x1, int y1, int x2, int y2, Color pen, int drawMode);
    // Blends a text mask with its top left corner at (x, y) in `ink`.
    void drawMask(int x, int y, const TextMask& mask, Color ink);

    // The result of a raster operation on one pixel.
    static Color rop(Color pen, Color dst, int drawMode);

private:
    int width_ = 0, height_ = 0;
    std::vector<Color> px_;
};

}  // namespace ui
