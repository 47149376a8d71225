// A picture box: a container and drawing surface. The runtime composes its image; the peer shows
// it on its inner area (a Surface), inside a sunken border (a Bezel) when it has one.
#include <wx/bitmap.h>
#include <wx/image.h>

#include <algorithm>

#include "platform/ui/input.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"

namespace ui::wx {

namespace {

class PictureBoxPeer final : public ControlPeer {
public:
    explicit PictureBoxPeer(PictureBox& p) : ControlPeer(p) {}
    PictureBox& picture() const { return static_cast<PictureBox&>(control()); }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Geometry: {
            ControlPeer::apply(prop);
            wxRect r = PixelRect(picture());
            int b = border();
            surface->SetSize(b, b, std::max(0, r.width - 2 * b), std::max(0, r.height - 2 * b));
            break;
        }
        case Prop::Style:
            apply(Prop::Geometry);
            window->Refresh();
            break;
        case Prop::Image:
            imageDirty_ = true;
            surface->Refresh(false);
            break;
        default: ControlPeer::apply(prop); break;
        }
    }

    void paintBackground(wxDC& dc, const wxSize& size) override {
        Peer::paintBackground(dc, size);
        if (imageDirty_) {
            const Image& img = picture().image();
            if (img.width() > 0 && img.height() > 0) {
                wxImage wi(img.width(), img.height(), false);
                unsigned char* d = wi.GetData();
                for (Color c : img.pixels()) {
                    *d++ = Red(c);
                    *d++ = Green(c);
                    *d++ = Blue(c);
                }
                image_ = wxBitmap(wi);
            } else {
                image_ = wxBitmap();
            }
            imageDirty_ = false;
        }
        if (image_.IsOk()) dc.DrawBitmap(image_, 0, 0);
    }

    // The inner area takes the focus and the keys.
    wxWindow* keyWindow() const override { return surface; }

    void attached() override {
        // As a container the inner area would pass the focus on to the first control in it; a
        // picture box keeps the focus itself.
        surface->Bind(wxEVT_SET_FOCUS, [s = surface](wxFocusEvent& e) {
            if (auto* p = LivePeer<PictureBoxPeer>(s)) input::GotFocus(p->control());
            else e.Skip();
        });
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        wxSize size = box.GetSize();
        auto* bezel = new Bezel(parent, box.GetPosition(), size);
        int b = border();
        surface = new Surface(bezel, wxPoint(b, b), wxSize(std::max(0, size.x - 2 * b), std::max(0, size.y - 2 * b)));
        // The bezel passes presses on the border to the picture box too, in its inner coordinates.
        for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
            bezel->Bind(t, [bezel, b](wxMouseEvent& e) {
                if (Object* o = OwnerOf(bezel)) {
                    e.SetX(e.GetX() - b);
                    e.SetY(e.GetY() - b);
                    ForwardMouse(*o, e, false);
                }
            });
        return bezel;
    }
    void applyColours() override { surface->Refresh(false); }

private:
    int border() const { return picture().BorderStyle() ? 2 : 0; }

    bool imageDirty_ = true;
    wxBitmap image_;   // the composed image, made when it changed and is painted
};

}  // namespace

std::unique_ptr<ControlPeer> MakePictureBoxPeer(Control& c) {
    return std::make_unique<PictureBoxPeer>(static_cast<PictureBox&>(c));
}

}  // namespace ui::wx
