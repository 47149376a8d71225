// The program's own forms as other programs see them: real windows under an X server (xvfb-run in
// CI). Without an X server every test here is skipped with the reason.
#include <gtest/gtest.h>

#include <vector>

#include "platform/os/x11windows.h"
#include "platform/ui/ui.h"
#include "platform/ui/wx/testing.h"
#include "shared/helpers/tasks.h"
#include "shared/helpers/ui/windows.h"
// Last: Xlib's macros (KeyPress, None) would break the headers above.
#include <X11/Xlib.h>

namespace wxt = ui::wx::testing;

namespace {

class frmLauncher : public ui::Form {
public:
    frmLauncher() : ui::Form("frmLauncher") { Caption("Ombrel Lumbrisk ランチャー"); }
};

class OwnForms : public ::testing::Test {
protected:
    void SetUp() override {
        if (!session.available()) GTEST_SKIP() << "no X server: " << session.why();
    }
    wxt::Session session{30000};
};

// A form that is loaded but never shown has a window titled with its caption: other programs find
// it (the tray launcher's window is such a form).
TEST_F(OwnForms, LoadedHiddenFormIsFoundByItsCaption) {
    frmLauncher f;
    ui::Load(f);
    wxt::RunEventsFor(100);
    helpers::TskChkResult r = helpers::TskChk("lumbrisk");
    EXPECT_EQ(r.found, 1);
    EXPECT_TRUE(helpers::TskActive("OMBREL LUMBRISK ランチャー"));
    f.Caption("Ombrel Lumbrisk 2");
    wxt::RunEventsFor(100);
    EXPECT_EQ(helpers::TskChk("Lumbrisk 2").window, r.window);
    ui::Unload(f);
    wxt::RunEventsFor(100);
    EXPECT_EQ(helpers::TskChk("lumbrisk").found, 0);
}

// Without its close box the window manager offers no Close for the form.
TEST_F(OwnForms, WinCloseOffTakesCloseFromTheWindowManagerHints) {
    frmLauncher f;
    f.Show();
    helpers::WinCloseOff(f);
    wxt::RunEventsFor(100);
    os::WindowId id = helpers::TskChk("Lumbrisk").window;
    ASSERT_NE(id, 0u);
    Display* d = XOpenDisplay(nullptr);
    ASSERT_TRUE(d);
    Atom hints = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, id, hints, 0, 5, False, AnyPropertyType, &type, &format, &count, &after, &data);
    ASSERT_EQ(count, 5u);
    std::vector<long> got(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + 5);
    XFree(data);
    XCloseDisplay(d);
    constexpr long Functions = 1, FuncAll = 1, FuncClose = 32;
    ASSERT_TRUE(got[0] & Functions);
    bool closeOffered = (got[1] & FuncAll) ? !(got[1] & FuncClose) : (got[1] & FuncClose);
    EXPECT_FALSE(closeOffered);
}

}  // namespace
