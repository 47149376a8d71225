#pragma once
// Screenshots of the X screen as PNG files, for tests and for showing the programs: the whole
// screen, a rectangle of it, or a top-level window found by its title (of any program).
#include <string>

namespace ui::wx {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Each returns false with the reason (no X server, no such window, unwritable file...).
[[nodiscard]] bool SaveScreenRect(const ScreenRect& r, const std::string& pngPath, std::string* whyNot = nullptr);
[[nodiscard]] bool SaveScreen(const std::string& pngPath, std::string* whyNot = nullptr);
// A viewable top-level window whose title contains `title`, ignoring case of ASCII letters.
[[nodiscard]] bool SaveWindowByTitle(const std::string& title, const std::string& pngPath,
                                     std::string* whyNot = nullptr);
// Where that window is on the screen.
bool FindWindowByTitle(const std::string& title, ScreenRect* where, std::string* whyNot = nullptr);

}  // namespace ui::wx
