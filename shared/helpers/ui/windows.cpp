#include "shared/helpers/ui/windows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace helpers {

void OyaWindowSet(ui::Form& owner, ui::Form& form) { form.Owner(&owner); }

void WinCloseOff(ui::Form& form) { form.CloseBoxEnabled(false); }

void SetTopMost(ui::Form& window, std::int16_t flag) { window.TopMost(flag == 0); }

namespace {
// Sums of box values can pass the 32-bit range (&H7FFFFFFF stored as a size).
using Wide = std::int64_t;
std::int32_t Narrow(Wide v) {
    return static_cast<std::int32_t>(std::clamp<Wide>(v, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

WindowBox FitIntoWorkArea(WindowBox box, const WindowBox& workArea, std::int32_t minHeight, std::int32_t minWidth) {
    box.height = std::min(std::max(box.height, minHeight), std::max(workArea.height, minHeight));
    box.width = std::min(std::max(box.width, minWidth), std::max(workArea.width, minWidth));
    // Bottom and right edges first, then top and left: a box larger than the work area ends at its
    // top left corner.
    const Wide bottom = Wide{workArea.top} + workArea.height, right = Wide{workArea.left} + workArea.width;
    if (Wide{box.top} + box.height > bottom) box.top = Narrow(bottom - box.height);
    if (Wide{box.left} + box.width > right) box.left = Narrow(right - box.width);
    box.top = std::max(box.top, workArea.top);
    box.left = std::max(box.left, workArea.left);
    return box;
}

bool BoxOnWorkArea(const WindowBox& box, const WindowBox& workArea, std::int32_t screenHeight, std::int32_t screenWidth) {
    constexpr Wide CaptionWidth = 1500, CaptionHeight = 300;
    if (box.height < CaptionHeight || box.width < CaptionWidth || box.height > screenHeight || box.width > screenWidth)
        return false;
    const Wide left = std::max<Wide>(box.left, workArea.left);
    const Wide right = std::min<Wide>(Wide{box.left} + box.width, Wide{workArea.left} + workArea.width);
    const Wide top = std::max<Wide>(box.top, workArea.top);
    const Wide bottom = std::min<Wide>(Wide{box.top} + CaptionHeight, Wide{workArea.top} + workArea.height);
    return right - left >= CaptionWidth && bottom - top >= CaptionHeight;
}

WindowBox PlaceStoredBox(const WindowBox& box, std::int32_t minHeight, std::int32_t minWidth) {
    const ui::Rect area = ui::Screen::WorkArea();
    auto whole = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
    const WindowBox workArea{whole(area.Top), whole(area.Left), whole(area.Height), whole(area.Width)};
    if (BoxOnWorkArea(box, workArea, whole(ui::Screen::Height()), whole(ui::Screen::Width()))) return box;
    return FitIntoWorkArea(box, workArea, minHeight, minWidth);
}

}  // namespace helpers
