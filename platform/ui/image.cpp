#include "platform/ui/image.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      px_(static_cast<std::size_t>(width_) * height_, fill & 0xFFFFFF) {}

void Image::resize(int width, int height, Color fill) {
    width = std::max(0, width);
    height = std::max(0, height);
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
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color& d = px_[static_cast<std::size_t>(y) * width_ + x];
    d = rop(pen, d, drawMode);
}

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
