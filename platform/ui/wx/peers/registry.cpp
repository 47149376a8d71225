// The control kinds and their peers: one line per kind.
#include "platform/ui/wx/peers/registry.h"

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ui::wx {

const PeerType& PeerTypeOf(Kind k) {
    using Index = std::underlying_type_t<Kind>;
    static const auto types = [] {
        std::array<PeerType, std::size_t{std::numeric_limits<Index>::max()} + 1> byKind{};
        auto add = [&byKind](Kind kind, PeerType type) { byKind[static_cast<Index>(kind)] = type; };
        add(Kind::Label, {.paint = PaintLabel, .forget = ForgetLabel});
        add(Kind::Shape, {.paint = PaintShape});
        add(Kind::TextBox, {.make = MakeTextBoxPeer});
        add(Kind::CommandButton, {.make = MakeCommandButtonPeer});
        add(Kind::CheckBox, {.make = MakeCheckBoxPeer});
        add(Kind::OptionButton, {.make = MakeOptionButtonPeer});
        add(Kind::Frame, {.make = MakeFramePeer});
        add(Kind::PictureBox, {.make = MakePictureBoxPeer});
        add(Kind::HScrollBar, {.make = MakeScrollBarPeer});
        add(Kind::VScrollBar, {.make = MakeScrollBarPeer});
        add(Kind::ListBox, {.make = MakeListBoxPeer});
        add(Kind::ComboBox, {.make = MakeComboBoxPeer});
        add(Kind::FileListBox, {.make = MakeListBoxPeer});
        add(Kind::WebBrowser, {.make = MakeWebBrowserPeer});
        add(Kind::Menu, {.make = MakeMenuPeer});
        return byKind;
    }();
    return types[static_cast<Index>(k)];
}

}  // namespace ui::wx
