#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/os/files.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/runtime.h"

namespace ui {

namespace {
// Twips to a pixel coordinate of the image.
int px(double twips) { return static_cast<int>(std::floor(twips / TwipsPerPixel)); }
}  // namespace

PictureBox::PictureBox(Object* container, std::string name) : Control(Kind::PictureBox, container, std::move(name)) {
    ForeColor(vbButtonText);
}

double PictureBox::ScaleWidth() const { return std::max(0.0, Width() - (props_.borderStyle ? 4 * TwipsPerPixel : 0)); }
double PictureBox::ScaleHeight() const { return std::max(0.0, Height() - (props_.borderStyle ? 4 * TwipsPerPixel : 0)); }

void PictureBox::resizeImage() {
    int w = static_cast<int>(std::lround(ScaleWidth() / TwipsPerPixel));
    int h = static_cast<int>(std::lround(ScaleHeight() / TwipsPerPixel));
    if (w == image_.width() && h == image_.height()) return;
    image_.resize(w, h, ResolveColor(BackColor()));
    changed(Prop::Image);
}

void PictureBox::Move(double left, double top, double width, double height) {
    Object::Move(left, top, width, height);
    resizeImage();
}

void PictureBox::BorderStyle(int v) {
    if (props_.borderStyle == v) return;
    props_.borderStyle = v;
    changed(Prop::Style);
    resizeImage();
}

void PictureBox::AutoRedraw(bool v) {
    props_.autoRedraw = v;
    if (!v && pending_) Refresh();
}

void PictureBox::DrawMode(int v) { props_.drawMode = v; }

void PictureBox::drawn() {
    if (!props_.autoRedraw) {
        changed(Prop::Image);
        return;
    }
    if (!pending_) {
        pending_ = true;
        Runtime::pictureDrawn(*this);
    }
}

void PictureBox::Refresh() {
    pending_ = false;
    changed(Prop::Image);
}

void PictureBox::DrawWidth(int v) {
    if (v < 1 || v > 32767) throw InvalidPropertyValue(Name() + ".DrawWidth = " + std::to_string(v));
    props_.drawWidth = v;
}

void PictureBox::DrawStyle(int v) {
    if (v < vbSolid || v > vbInsideSolid) throw InvalidPropertyValue(Name() + ".DrawStyle = " + std::to_string(v));
    props_.drawStyle = v;
}

void PictureBox::FillStyle(int v) {
    if (v < 0 || v > 7) throw InvalidPropertyValue(Name() + ".FillStyle = " + std::to_string(v));
    props_.fillStyle = v;
}

void PictureBox::Picture(const ui::Picture& p) {
    props_.picture = p;
    double x = currentX_, y = currentY_;
    Cls();
    currentX_ = x;
    currentY_ = y;
}

void PictureBox::Cls() {
    resizeImage();
    image_.fill(ResolveColor(BackColor()));
    if (!props_.picture.empty()) image_.blit(0, 0, props_.picture.image());
    currentX_ = currentY_ = 0;
    drawn();
}

Color PictureBox::pen(std::int64_t color) const {
    return ResolveColor(color < 0 ? ForeColor() : static_cast<Color>(color));
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::int64_t color, int flags) {
    resizeImage();
    Color c = pen(color);
    if ((flags & BF) == BF) {
        image_.fillRect(px(x1), px(y1), px(x2), px(y2), c, props_.drawMode);
    } else if (flags & B) {
        if (props_.fillStyle == vbFSSolid) {
            int l = std::min(px(x1), px(x2)), r = std::max(px(x1), px(x2));
            int t = std::min(px(y1), px(y2)), b = std::max(px(y1), px(y2));
            if (r - l >= 2 && b - t >= 2) image_.fillRect(l + 1, t + 1, r - 1, b - 1, ResolveColor(props_.fillColor), props_.drawMode);
        }
        image_.strokeRect(px(x1), px(y1), px(x2), px(y2), props_.drawWidth, props_.drawStyle, c, props_.drawMode);
    } else {
        image_.strokeLine(px(x1), px(y1), px(x2), px(y2), props_.drawWidth, props_.drawStyle, c, props_.drawMode);
    }
    currentX_ = x2;
    currentY_ = y2;
    drawn();
}

void PictureBox::Circle(double x, double y, double radius, std::int64_t color) {
    resizeImage();
    int r = static_cast<int>(std::lround(std::abs(radius) / TwipsPerPixel));
    std::optional<Color> fill;
    if (props_.fillStyle == vbFSSolid) fill = ResolveColor(props_.fillColor);
    image_.ellipse(px(x), px(y), r, r, fill, props_.drawWidth, props_.drawStyle, pen(color), props_.drawMode);
    currentX_ = x;
    currentY_ = y;
    drawn();
}

void PictureBox::PSet(double x, double y, std::int64_t color) {
    resizeImage();
    image_.strokeLine(px(x), px(y), px(x), px(y), props_.drawWidth, vbSolid, pen(color), props_.drawMode);
    currentX_ = x;
    currentY_ = y;
    drawn();
}

std::int64_t PictureBox::Point(double x, double y) const {
    int ix = px(x), iy = px(y);
    if (ix < 0 || iy < 0 || ix >= image_.width() || iy >= image_.height()) return -1;
    return image_.pixel(ix, iy);
}

void PictureBox::Print(std::string_view text) {
    resizeImage();
    Color ink = ResolveColor(ForeColor());
    while (true) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        TextExtent e = backend().measureText(Font(), line.empty() ? std::string_view(" ") : line);
        if (!line.empty()) {
            if (!props_.fontTransparent)
                image_.fillRect(px(currentX_), px(currentY_), px(currentX_ + e.width) - 1,
                                px(currentY_ + e.height) - 1, ResolveColor(BackColor()), vbCopyPen);
            image_.drawMask(px(currentX_), px(currentY_), backend().renderText(Font(), line), ink);
        }
        currentX_ = 0;
        currentY_ += e.height;
        if (nl == std::string_view::npos) break;
        text = text.substr(nl + 1);
    }
    drawn();
}

double PictureBox::TextWidth(std::string_view text) const { return backend().measureText(Font(), text).width; }
double PictureBox::TextHeight(std::string_view text) const {
    return backend().measureText(Font(), text.empty() ? std::string_view(" ") : text).height;
}

void PictureBox::copyFrom(const PictureBox& o) {
    copyControl(o, props_, o.props_, {});
    image_ = ui::Image();
    resizeImage();
    image_.fill(ResolveColor(BackColor()));
    if (!props_.picture.empty()) image_.blit(0, 0, props_.picture.image());
    changed(Prop::Style);
}

Picture LoadPicture(std::string_view path) {
    if (path.empty()) return {};
    std::string bytes = os::ReadAllBytes(path);
    auto image = DecodeBmp(bytes);
    if (!image) throw InvalidPropertyValue("LoadPicture " + std::string(path) + ": invalid picture", 481);
    return Picture(std::move(*image));
}

}  // namespace ui
