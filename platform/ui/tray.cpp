#include "platform/ui/tray.h"

#include "platform/core/clock.h"
#include "platform/text/cp932.h"
#include "platform/ui/backend.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/runtime.h"

namespace ui {

TrayIcon::TrayIcon(Form& owner) : owner_(owner) {}

TrayIcon::~TrayIcon() { Remove(); }

void TrayIcon::Add(std::string_view tip) {
    tip_ = TrayTip(tip);
    shown_ = true;
    backend().trayIconChanged(*this);
}

void TrayIcon::Remove() {
    if (!shown_) return;
    shown_ = false;
    backend().trayIconChanged(*this);
}

std::string TrayTip(std::string_view text) { return text::CutToBytes(text, 63); }

}  // namespace ui

namespace ui::input {

bool TrayMouse(TrayIcon& icon, TrayButton button) {
    if (!icon.Shown()) return false;
    int message = 0;
    switch (button) {
    case TrayButton::LeftDown: {
        const std::int64_t now = core::clock().TickMs();
        if (icon.lastLeftPress >= 0 && now - icon.lastLeftPress <= backend().doubleClickTime()) {
            message = TrayLeftDoubleClick;
            icon.lastLeftPress = -1;   // a third press starts a new pair
        } else {
            message = TrayLeftDown;
            icon.lastLeftPress = now;
        }
        break;
    }
    case TrayButton::LeftUp: message = TrayLeftUp; break;
    case TrayButton::RightDown: message = TrayRightDown; break;
    case TrayButton::RightUp: message = TrayRightUp; break;
    }
    Form& f = icon.owner();
    if (!f.loaded()) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(f);
        if (f.MouseMove) f.MouseMove(0, 0, message, 0);
        return true;
    });
}

}  // namespace ui::input
