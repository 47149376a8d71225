/*
 * Keeps an in-memory raster of colours, each stored as its low 24 bits, and draws on it.
 * Single-pixel operations combine the pen with the pixel below through rop, according to a draw
 * mode. Strokes, rectangles and ellipses first collect the pixels they touch in a Mask and then
 * apply it, so each pixel is combined only once. Picture exposes an optional Image with its size
 * in twips, DecodeBmp reads bitmap files into an Image, and EncodeIco writes an Image as a single
 * 32-bit icon with an optional transparent colour.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ui {

// Negative sizes become 0, giving an empty image; the fill keeps only its low 24 bits, as every
// stored pixel does.
Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      px_(static_cast<std::size_t>(width_) * height_, fill & 0xFFFFFF) {}

// The top-left overlap is kept and any new area gets fill. Example: going from 4x3 to 2x5 copies
// the first 2 pixels of each of the 3 old rows, and rows 3 and 4 are all fill.
void Image::resize(int width, int height, Color fill) {
    width = std::max(0, width);
    height = std::max(0, height);
    // The same size does nothing, even when a different fill is passed.
    if (width == width_ && height == height_) return;
    std::vector<Color> n(static_cast<std::size_t>(width) * height, fill & 0xFFFFFF);
    for (int y = 0; y < std::min(height, height_); ++y)
        std::copy_n(px_.begin() + static_cast<std::ptrdiff_t>(y) * width_, std::min(width, width_),
                    n.begin() + static_cast<std::ptrdiff_t>(y) * width);
    px_.swap(n);
    width_ = width;
    height_ = height;
}

void Image::fill(Color c) { std::fill(px_.begin(), px_.end(), c & 0xFFFFFF); }

// Both inputs are masked to 24 bits first, so modes 7, 9 and 15 need no further mask. Mode 13 and
// any value outside 1 to 16 copy the pen.
Color Image::rop(Color pen, Color dst, int drawMode) {
    const Color p = pen & 0xFFFFFF, d = dst & 0xFFFFFF, m = 0xFFFFFF;
    switch (drawMode) {
    case 1: return 0;                 // blackness
    case 2: return ~(p | d) & m;      // not merge pen
    case 3: return ~p & d & m;        // mask not pen
    case 4: return ~p & m;            // not copy pen
    case 5: return p & ~d & m;        // mask pen not
    case 6: return ~d & m;            // invert
    case 7: return p ^ d;             // xor pen
    case 8: return ~(p & d) & m;      // not mask pen
    case 9: return p & d;             // mask pen
    case 10: return ~(p ^ d) & m;     // not xor pen
    case 11: return d;                // nop
    case 12: return (~p | d) & m;     // merge not pen
    case 14: return (p | ~d) & m;     // merge pen not
    case 15: return p | d;            // merge pen
    case 16: return m;                // whiteness
    default: return p;                // copy pen
    }
}

void Image::plot(int x, int y, Color pen, int drawMode) {
    // Points outside the image are ignored, which lets callers draw shapes that lie partly off the
    // image.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color& d = px_[static_cast<std::size_t>(y) * width_ + x];
    d = rop(pen, d, drawMode);
}

// Corners are inclusive and may come in either order; the rectangle is clipped, and one lying
// wholly outside leaves the loops empty.
void Image::fillRect(int x1, int y1, int x2, int y2, Color pen, int drawMode) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_ - 1);
    y2 = std::min(y2, height_ - 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            Color& d = px_[static_cast<std::size_t>(y) * width_ + x];
            d = rop(pen, d, drawMode);
        }
}

// A one-row rectangle draws its row once, and the side loops skip the rows that the top and bottom
// loop already drew.
void Image::frameRect(int x1, int y1, int x2, int y2, Color pen, int drawMode) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Each border pixel is touched once, so xor-like modes stay exact at the corners.
    for (int x = x1; x <= x2; ++x) {
        plot(x, y1, pen, drawMode);
        if (y2 != y1) plot(x, y2, pen, drawMode);
    }
    for (int y = y1 + 1; y < y2; ++y) {
        plot(x1, y, pen, drawMode);
        if (x2 != x1) plot(x2, y, pen, drawMode);
    }
}

// Bresenham's line in any direction with both endpoints drawn; err holds dx plus the negative dy.
// Example: (0,0) to (3,1) plots (0,0), (1,0), (2,1) and (3,1).
void Image::line(int x1, int y1, int x2, int y2, Color pen, int drawMode) {
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        plot(x1, y1, pen, drawMode);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

// Mask pixels outside the image are skipped. Alpha 0 leaves the pixel as it is, 255 writes the
// ink, and values between blend each 8-bit channel with rounding. Example: an ink channel of 255
// over 0 at alpha 128 gives (32640 + 127) / 255 = 128.
void Image::drawMask(int x0, int y0, const TextMask& mask, Color ink) {
    ink &= 0xFFFFFF;
    for (int y = 0; y < mask.height; ++y) {
        int py = y0 + y;
        if (py < 0 || py >= height_) continue;
        for (int x = 0; x < mask.width; ++x) {
            int px = x0 + x;
            if (px < 0 || px >= width_) continue;
            unsigned a = mask.alpha[static_cast<std::size_t>(y) * mask.width + x];
            if (!a) continue;
            Color& d = px_[static_cast<std::size_t>(py) * width_ + px];
            if (a == 255) {
                d = ink;
                continue;
            }
            auto mix = [&](int shift) {
                unsigned s = (ink >> shift) & 0xFF, t = (d >> shift) & 0xFF;
                return ((s * a + t * (255 - a) + 127) / 255) << shift;
            };
            d = mix(0) | mix(8) | mix(16);
        }
    }
}

}  // namespace ui

namespace ui {

namespace {

// The pixels one drawing operation touches, each applied once, so that xor-like draw modes stay
// exact where strokes overlap.
class Mask {
public:
    // One byte per pixel, sized to the image it is built from; set drops points outside it and has
    // reports them as absent.
    explicit Mask(const Image& img) : w_(img.width()), h_(img.height()), bits_(static_cast<std::size_t>(w_) * h_, 0) {}
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[static_cast<std::size_t>(y) * w_ + x] = 1;
    }
    bool has(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[static_cast<std::size_t>(y) * w_ + x];
    }
    // A round pen of `width` pixels centred on (x, y); widths 0 and 1 are one pixel.
    void stamp(int x, int y, int width) {
        if (width <= 1) {
            set(x, y);
            return;
        }
        // The square spans lo to hi around (x, y) and keeps the points within width/2 of its
        // centre c. Example: width 4 gives lo -1, hi 2, c 0.5 and r2 4; the corner (-1,-1) lies
        // 4.5 away squared and is left out, so the stamp is 4x4 without its corners, while widths
        // 2 and 3 keep full squares.
        const int lo = -(width - 1) / 2, hi = width / 2;
        const double c = (lo + hi) / 2.0, r2 = width * width / 4.0;
        for (int dy = lo; dy <= hi; ++dy)
            for (int dx = lo; dx <= hi; ++dx)
                if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2) set(x + dx, y + dy);
    }
    template <class F>
    void forEach(F f) const {
        // Visits the set pixels row by row from the top, so Apply combines them in a fixed order.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (bits_[static_cast<std::size_t>(y) * w_ + x]) f(x, y);
    }

private:
    int w_, h_;
    std::vector<std::uint8_t> bits_;
};

// Whether step n of a line in a DrawStyle is drawn: the system's dash patterns, in pixels.
bool PatternOn(int style, long n) {
    // The lengths alternate on and off, starting with on, and styles without a pattern are always
    // on. Example: vbDash has a period of 24, so step 20 leaves k at 2 after the 18-long dash;
    // that falls in the gap and is off.
    static const std::vector<int> dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3};
    const std::vector<int>* p = style == vbDash ? &dash : style == vbDot ? &dot : style == vbDashDot ? &dashDot
                              : style == vbDashDotDot ? &dashDotDot : nullptr;
    if (!p) return true;
    long period = 0;
    for (int v : *p) period += v;
    long k = n % period;
    for (std::size_t i = 0; i < p->size(); ++i) {
        if (k < (*p)[i]) return i % 2 == 0;
        k -= (*p)[i];
    }
    return true;
}

// Wider pens are always solid, whatever the style.
bool Patterned(int width, int style) { return width <= 1 && style >= vbDash && style <= vbDashDotDot; }

// Steps exactly like Image::line but calls f for each point instead of plotting it.
template <class F>
void Bresenham(int x1, int y1, int x2, int y2, F f) {
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        f(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

// Combines every marked pixel with the pen once, through plot.
void Apply(Image& img, const Mask& m, Color pen, int drawMode) {
    m.forEach([&](int x, int y) { img.plot(x, y, pen, drawMode); });
}

// Tells whether (dx, dy) lies within the ellipse of radii rx and ry. A zero radius admits only the
// centre and a negative one admits nothing, so an inner ring with a negative radius excludes no
// points.
bool Inside(double dx, double dy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return dx == 0 && dy == 0 && rx >= 0 && ry >= 0;
    return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0;
}

}  // namespace

// step counts every point of the line, drawn or not, so the gaps keep their length; a width above
// 1 stamps a round pen at each point.
void Image::strokeLine(int x1, int y1, int x2, int y2, int width, int style, Color pen, int drawMode) {
    if (style == vbInvisible) return;
    Mask m(*this);
    const bool patterned = Patterned(width, style);
    long step = 0;
    Bresenham(x1, y1, x2, y2, [&](int x, int y) {
        if (!patterned || PatternOn(style, step)) m.stamp(x, y, width);
        ++step;
    });
    Apply(*this, m, pen, drawMode);
}

// step carries on across all four sides, so the dash pattern runs on around the corners; corners
// shared by two sides are still marked once.
void Image::strokeRect(int x1, int y1, int x2, int y2, int width, int style, Color pen, int drawMode) {
    if (style == vbInvisible) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Mask m(*this);
    const bool patterned = Patterned(width, style);
    long step = 0;
    auto side = [&](int ax, int ay, int bx, int by) {
        Bresenham(ax, ay, bx, by, [&](int x, int y) {
            if (!patterned || PatternOn(style, step)) m.stamp(x, y, width);
            ++step;
        });
    };
    side(x1, y1, x2, y1);
    side(x2, y1, x2, y2);
    side(x2, y2, x1, y2);
    side(x1, y2, x1, y1);
    Apply(*this, m, pen, drawMode);
}

// Negative radii become 0. The outline is built first so the fill can leave out its pixels; the
// fill is applied before the outline, and both use drawMode.
void Image::ellipse(int cx, int cy, int rx, int ry, std::optional<Color> fill, int width, int style, Color pen,
                    int drawMode) {
    rx = std::max(0, rx);
    ry = std::max(0, ry);
    Mask outline(*this);
    if (style != vbInvisible) {
        const bool patterned = Patterned(width, style);
        // Position along the outline, for the dash pattern: the arc length from the right.
        auto on = [&](int dx, int dy) {
            if (!patterned) return true;
            double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
            if (a < 0) a += 2 * 3.14159265358979323846;
            // The angle times the larger radius approximates the arc length in pixels along a
            // circle of that radius.
            return PatternOn(style, static_cast<long>(a * std::max(rx, ry)));
        };
        if (width <= 1 && rx == ry) {
            // The midpoint circle: one pixel thin, eight-connected.
            int x = rx, y = 0, err = 1 - rx;
            // err is the midpoint error term; each point found in the first octant is mirrored to
            // all eight, and points repeated where octants meet collapse into one in the mask.
            while (x >= y) {
                for (auto [px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
                    if (on(px, py)) outline.set(cx + px, cy + py);
                ++y;
                if (err < 0) {
                    err += 2 * y + 1;
                } else {
                    --x;
                    err += 2 * (y - x) + 1;
                }
            }
        } else {
            // Thick or elliptical outlines mark every point lying between two ellipses half a pen
            // width outside and inside the radii. Example: width 3 with rx = ry = 10 gives radii
            // 11.5 and 8.5, scanned over -12 to 12.
            const double half = std::max(1, width) / 2.0;
            const int ex = rx + static_cast<int>(std::ceil(half)), ey = ry + static_cast<int>(std::ceil(half));
            for (int dy = -ey; dy <= ey; ++dy)
                for (int dx = -ex; dx <= ex; ++dx)
                    if (Inside(dx, dy, rx + half, ry + half) && !Inside(dx, dy, rx - half, ry - half) && on(dx, dy))
                        outline.set(cx + dx, cy + dy);
        }
    }
    if (fill) {
        Mask inside(*this);
        // The fill covers the ellipse of the given radii, minus the outline pixels.
        for (int dy = -ry; dy <= ry; ++dy)
            for (int dx = -rx; dx <= rx; ++dx)
                if (Inside(dx, dy, rx, ry) && !outline.has(cx + dx, cy + dy)) inside.set(cx + dx, cy + dy);
        Apply(*this, inside, *fill, drawMode);
    }
    Apply(*this, outline, pen, drawMode);
}

// Copies the raw colours without any draw mode; pixels that would land outside this image are
// skipped.
void Image::blit(int x0, int y0, const Image& from) {
    for (int y = 0; y < from.height(); ++y) {
        int py = y0 + y;
        if (py < 0 || py >= height_) continue;
        for (int x = 0; x < from.width(); ++x) {
            int px = x0 + x;
            if (px < 0 || px >= width_) continue;
            px_[static_cast<std::size_t>(py) * width_ + px] = from.pixel(x, y);
        }
    }
}

// ---- Picture ----

const Image& Picture::image() const {
    // An empty static Image is returned when none is held, so callers always get a reference and
    // the sizes below come out 0.
    static const Image none;
    return image_ ? *image_ : none;
}

// Pixel counts converted to twips.
double Picture::Width() const { return image().width() * TwipsPerPixel; }
double Picture::Height() const { return image().height() * TwipsPerPixel; }

// ---- bitmap files ----

namespace {
// Reads little-endian values; the caller must keep at + 3 (at + 1 for U16) inside b.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

// Accepts uncompressed files at 1, 4, 8, 24 or 32 bits, and 32-bit files of compression 3 read the
// same way. A negative height marks rows stored top down; otherwise the first stored row is the
// bottom one. Bad, truncated or oversized input gives nullopt.
std::optional<Image> DecodeBmp(std::string_view b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const std::uint32_t offBits = U32(b, 10), headerSize = U32(b, 14);
    if (headerSize < 40 || 14 + static_cast<std::uint64_t>(headerSize) > b.size()) return std::nullopt;
    const auto width = static_cast<std::int32_t>(U32(b, 18)), rawHeight = static_cast<std::int32_t>(U32(b, 22));
    const int bits = U16(b, 28);
    const std::uint32_t compression = U32(b, 30);
    std::uint32_t colours = U32(b, 46);
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
    if (compression != 0 && !(compression == 3 && bits == 32)) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    std::vector<Color> palette;
    if (bits <= 8) {
        // A palette count of 0, or one beyond what the bit depth can index, is taken as the full 1
        // << bits entries, each 4 bytes long and stored blue, green, red.
        if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
        const std::size_t at = 14 + headerSize;
        if (at + 4 * static_cast<std::size_t>(colours) > b.size()) return std::nullopt;
        for (std::uint32_t i = 0; i < colours; ++i) {
            std::size_t p = at + 4 * i;
            palette.push_back(RGB(static_cast<unsigned char>(b[p + 2]), static_cast<unsigned char>(b[p + 1]),
                                  static_cast<unsigned char>(b[p])));
        }
    }
    // Rows are padded to a multiple of 4 bytes. Example: width 10 at 24 bits is 240 bits, so (240
    // + 31) / 32 gives 8 words, which is 32 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // The whole pixel area must fit after offBits before any row is read; the subtraction cannot
    // wrap once offBits is within the size.
    if (offBits > b.size() || stride * static_cast<std::size_t>(height) > b.size() - offBits) return std::nullopt;
    Image img(width, static_cast<int>(height), vbBlack);
    for (std::int64_t r = 0; r < height; ++r) {
        const std::size_t at = offBits + stride * static_cast<std::size_t>(r);
        const int y = static_cast<int>(topDown ? r : height - 1 - r);
        for (int x = 0; x < width; ++x) {
            Color c = vbBlack;
            if (bits <= 8) {
                // Packed indices run from the high bits of each byte. Example: at 4 bits, x = 3 is
                // bit 12, so byte 1 with shift 0, the low nibble. Indices past the palette stay
                // black.
                std::size_t bit = static_cast<std::size_t>(x) * bits;
                unsigned v = static_cast<unsigned char>(b[at + bit / 8]);
                v = (v >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (v < palette.size()) c = palette[v];
            } else {
                // Pixels of 24 and 32 bits are read as blue, green, red; the fourth byte of a
                // 32-bit pixel is ignored.
                std::size_t p = at + static_cast<std::size_t>(x) * (bits / 8);
                c = RGB(static_cast<unsigned char>(b[p + 2]), static_cast<unsigned char>(b[p + 1]),
                        static_cast<unsigned char>(b[p]));
            }
            img.plot(x, y, c, vbCopyPen);
        }
    }
    return img;
}

namespace {
// Little-endian writers that append to out.
void PutU16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void PutU32(std::string& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
}  // namespace

// Writes a 6-byte header and one 16-byte directory entry, so the picture begins at offset 22.
// dibSize is the 40-byte header, plus 4 bytes per pixel, plus the 1-bit mask with rows padded to 4
// bytes; for 16x16 that is 40 + 1024 + 64 = 1128.
std::string EncodeIco(const Image& image, std::optional<Color> transparent) {
    const int w = image.width(), h = image.height();
    const std::size_t maskStride = ((static_cast<std::size_t>(w) + 31) / 32) * 4;
    const std::size_t dibSize = 40 + static_cast<std::size_t>(w) * h * 4 + maskStride * h;
    std::string out;
    // The directory: one icon, its size (0 stands for 256), 32 bits, where its picture begins.
    PutU16(out, 0);
    PutU16(out, 1);
    PutU16(out, 1);
    out += static_cast<char>(w >= 256 ? 0 : w);
    out += static_cast<char>(h >= 256 ? 0 : h);
    out += '\0';
    out += '\0';
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, static_cast<std::uint32_t>(dibSize));
    PutU32(out, 22);
    // The picture: a bitmap header of twice the height (colours, then the mask), rows bottom up.
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(w));
    // The header height counts the colour rows and the mask rows together.
    PutU32(out, static_cast<std::uint32_t>(2 * h));
    PutU16(out, 1);
    PutU16(out, 32);
    // The six remaining header fields are written as 0.
    for (int i = 0; i < 6; ++i) PutU32(out, 0);
    // A pixel is transparent only when a colour was given and the pixel equals it exactly.
    auto clear = [&](int x, int y) { return transparent && image.pixel(x, y) == *transparent; };
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Color c = image.pixel(x, y);
            out += static_cast<char>(Blue(c));
            out += static_cast<char>(Green(c));
            out += static_cast<char>(Red(c));
            // Alpha is 0 for transparent pixels and 0xFF for all others.
            out += static_cast<char>(clear(x, y) ? 0 : 0xFF);
        }
    for (int y = h - 1; y >= 0; --y) {
        std::string row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (clear(x, y)) row[static_cast<std::size_t>(x) / 8] = static_cast<char>(row[static_cast<std::size_t>(x) / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

}  // namespace ui
