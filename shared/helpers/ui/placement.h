#pragma once
// Window placement on the desktop and the folder chooser, shared by the timesheet, the satellite
// programs and the loan register: a window placed at a remembered position is pulled back inside
// the desktop's work area before it shows.
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class Form;
}

namespace helpers {

// The desktop work area (the screen without the task bar), in pixels.
struct WorkAreaEdges {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
};

// The four edges of the work area; true when the desktop answered them. When it did not, the
// edges are those of the whole screen and the answer is false.
bool DispSizeGet(WorkAreaEdges& edges);

// The screen's height and width in pixels.
void ScreenSizeGet(std::int32_t& height, std::int32_t& width);

// Moves the window inside the work area, changing only its left and top: first its bottom and
// right edge are pulled in, then its top and left, so a window larger than the work area ends at
// the work area's top-left corner.
void FormPosChk(ui::Form& window);

// Asks the user for a folder with the folder-browse dialog owned by `owner` and titled `prompt`.
// The chosen folder, or an empty text when the user cancelled.
[[nodiscard]] std::string BrowseForFolder(ui::Form* owner, std::string_view prompt);

}  // namespace helpers
