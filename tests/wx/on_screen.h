#pragma once
// Small checks of the GUI tests that drive a program's own windows in the test program: a loaded
// window by its class, a click on the middle of an object, a window shown on the screen, and a
// screenshot with more colours than a blank window has.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/wx/testing.h"
#include "tests/support/support.h"

namespace onscreen {

// The loaded window of class T; nullptr when none is loaded.
template <class T>
T* Find() {
    for (ui::Form* f : ui::Forms())
        if (auto* t = dynamic_cast<T*>(f)) return t;
    return nullptr;
}

inline void ClickAt(const ui::wx::ScreenRect& r) { ui::wx::testing::Click(r.x + r.width / 2, r.y + r.height / 2); }
inline void ClickOn(const ui::Object& o) { ClickAt(ui::wx::testing::ScreenBox(o)); }

inline bool Shown(const ui::Form* f) {
    return f && ui::wx::testing::NativeShown(*f) && ui::wx::testing::ScreenBox(*f).width > 0;
}

// The window saved as build/tests/screenshots/<name>, with more than `colours` colours.
inline void ExpectScreenshot(const ui::Form& f, const std::string& name, int colours = 16) {
    const std::string path = testsupport::ShotPath(name);
    std::string why;
    ASSERT_TRUE(ui::wx::testing::SaveScreenshot(f, path, &why)) << why;
    auto summary = ui::wx::testing::SummarisePng(path);
    ASSERT_TRUE(summary) << path;
    EXPECT_GT(summary->width, 200) << path;
    EXPECT_GT(summary->colours, colours) << path;
}

}  // namespace onscreen
