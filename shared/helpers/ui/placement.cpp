#include "shared/helpers/ui/placement.h"

#include <cmath>

#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace helpers {

namespace {

std::int32_t Pixels(double twips, int twipsPerPixel) {
    return static_cast<std::int32_t>(std::lround(twips / twipsPerPixel));
}

}  // namespace

void ScreenSizeGet(std::int32_t& height, std::int32_t& width) {
    height = Pixels(ui::Screen::Height(), ui::Screen::TwipsPerPixelY());
    width = Pixels(ui::Screen::Width(), ui::Screen::TwipsPerPixelX());
}

bool DispSizeGet(WorkAreaEdges& edges) {
    const ui::Rect area = ui::Screen::WorkArea();
    if (area.Width > 0 && area.Height > 0) {
        edges.top = Pixels(area.Top, ui::Screen::TwipsPerPixelY());
        edges.left = Pixels(area.Left, ui::Screen::TwipsPerPixelX());
        edges.bottom = Pixels(area.Top + area.Height, ui::Screen::TwipsPerPixelY());
        edges.right = Pixels(area.Left + area.Width, ui::Screen::TwipsPerPixelX());
        return true;
    }
    edges.top = 0;
    edges.left = 0;
    ScreenSizeGet(edges.bottom, edges.right);
    return false;
}

void FormPosChk(ui::Form& window) {
    WorkAreaEdges px;
    DispSizeGet(px);
    const double tx = ui::Screen::TwipsPerPixelX(), ty = ui::Screen::TwipsPerPixelY();
    const double top = px.top * ty, left = px.left * tx, bottom = px.bottom * ty, right = px.right * tx;
    if (window.Top() + window.Height() > bottom) window.Top(bottom - window.Height());
    if (window.Left() + window.Width() > right) window.Left(right - window.Width());
    if (window.Top() < top) window.Top(top);
    if (window.Left() < left) window.Left(left);
}

std::string BrowseForFolder(ui::Form* owner, std::string_view prompt) {
    ui::FolderRequest request;
    request.owner = owner;
    request.prompt = std::string(prompt);
    std::optional<std::string> chosen = ui::ShowFolderDialog(request);
    return chosen ? *chosen : std::string();
}

}  // namespace helpers
