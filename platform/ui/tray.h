#pragma once
// An icon of the program in the desktop's notification area (the system tray). It belongs to a
// form (its icon is the owner's, Form::Icon, a file in the program folder): the mouse on the icon reaches that form's MouseMove handler with the notification message
// as X (Button, Shift and Y are 0), as the system's tray delivers it to a window:
//   513 left button down, 514 left button up, 515 left double click (instead of the second press),
//   516 right button down, 517 right button up.
// Trays report every press as a press: the runtime makes the second of two left presses within
// the desktop's double-click time (Backend::doubleClickTime) the double click, as the system does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/image.h"

namespace ui {

class Form;

inline constexpr int TrayLeftDown = 513, TrayLeftUp = 514, TrayLeftDoubleClick = 515, TrayRightDown = 516,
                     TrayRightUp = 517;

class TrayIcon {
public:
    // `owner` gets the mouse messages; the icon is the owner's icon (Form::Icon).
    explicit TrayIcon(Form& owner);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Puts the icon into the notification area with a tip (cut as TrayTip does), or changes the tip
    // of the icon shown.
    void Add(std::string_view tip);
    // Takes the icon out of the notification area (nothing when it is not there).
    void Remove();
    bool Shown() const { return shown_; }
    // The picture the icon shows when the owner's icon file is not there (drawn by the program);
    // pixels of the colour `clear` are left out. Without one the backend draws a plain icon.
    void DrawnIcon(Image image, std::optional<Color> clear = std::nullopt) {
        drawn_ = std::move(image);
        clear_ = clear;
    }
    const Image& drawnIcon() const { return drawn_; }
    std::optional<Color> drawnIconClear() const { return clear_; }
    const std::string& Tip() const { return tip_; }
    Form& owner() const { return owner_; }

    // ---- for backends ----
    void* peer() const { return peer_; }
    void setPeer(void* p) { peer_ = p; }
    // The tick (core clock, ms) of the last left press taken as a press; -1: none yet.
    std::int64_t lastLeftPress = -1;

private:
    Form& owner_;
    std::string tip_;
    bool shown_ = false;
    void* peer_ = nullptr;
    Image drawn_;
    std::optional<Color> clear_;
};

// The tip text as the tray's 64-byte tip field holds it: at most 63 bytes in Shift-JIS (the field
// ends with a NUL), cut before a character that would not fit whole.
std::string TrayTip(std::string_view text);

}  // namespace ui
