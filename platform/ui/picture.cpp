#include <algorithm>
#include <cmath>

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

void PictureBox::Cls() {
    resizeImage();
    image_.fill(ResolveColor(BackColor()));
    currentX_ = currentY_ = 0;
    drawn();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::int64_t color, int flags) {
    resizeImage();
    Color pen = ResolveColor(color < 0 ? ForeColor() : static_cast<Color>(color));
    if ((flags & BF) == BF) image_.fillRect(px(x1), px(y1), px(x2), px(y2), pen, props_.drawMode);
    else if (flags & B) image_.frameRect(px(x1), px(y1), px(x2), px(y2), pen, props_.drawMode);
    else image_.line(px(x1), px(y1), px(x2), px(y2), pen, props_.drawMode);
    currentX_ = x2;
    currentY_ = y2;
    drawn();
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
    image_ = Image();
    resizeImage();
    image_.fill(ResolveColor(BackColor()));
    changed(Prop::Style);
}

}  // namespace ui
