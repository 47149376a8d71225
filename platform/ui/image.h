#pragma once
// An RGB image composed by the runtime (picture boxes): pixels are 0x00BBGGRR colours, rows top
// down. Raster operations are applied here, so their results are exact and the same on every
// backend.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // A line `width` pixels wide with round ends, in a DrawStyle (vbSolid, vbDot, ...; the styles
    // other than solid and invisible only at width 1). Each pixel is touched once.
    void strokeLine(int x1, int y1, int x2, int y2, int width, int style, Color pen, int drawMode);
    // The same for the four sides of a rectangle (corners included).
    void strokeRect(int x1, int y1, int x2, int y2, int width, int style, Color pen, int drawMode);
    // An ellipse around (cx, cy) with radii rx, ry: its inside in `fill` (when given), then its
    // outline `width` pixels wide in a DrawStyle. Each pixel is touched once.
    void ellipse(int cx, int cy, int rx, int ry, std::optional<Color> fill, int width, int style, Color pen,
                 int drawMode);
    // Copies an image with its top left corner at (x, y), clipped.
    void blit(int x, int y, const Image& from);
    // Blends a text mask with its top left corner at (x, y) in `ink`.
    void drawMask(int x, int y, const TextMask& mask, Color ink);

    // The result of a raster operation on one pixel.
    static Color rop(Color pen, Color dst, int drawMode);

private:
    int width_ = 0, height_ = 0;
    std::vector<Color> px_;
};

// A picture: an image that forms and picture boxes show, shared between them (assigning a
// picture does not copy its pixels).
class Picture {
public:
    Picture() = default;
    explicit Picture(Image image) : image_(std::make_shared<const Image>(std::move(image))) {}
    bool empty() const { return !image_ || image_->width() == 0 || image_->height() == 0; }
    // The pixels (an empty image when there is no picture).
    const Image& image() const;
    // Size in twips.
    double Width() const;
    double Height() const;
    bool operator==(const Picture& o) const { return image_ == o.image_; }
private:
    std::shared_ptr<const Image> image_;
};

// A Windows bitmap file (BMP: 1, 4, 8, 24 and 32 bits per pixel, uncompressed) as an image;
// nullopt when the bytes are not one.
std::optional<Image> DecodeBmp(std::string_view bytes);
// An icon file (ICO) holding the image as one 32-bit picture; pixels of the colour `transparent`
// (when given) are left out (clear in its mask, alpha 0). Icons are at most 256 pixels square.
std::string EncodeIco(const Image& image, std::optional<Color> transparent = std::nullopt);

}  // namespace ui
