#pragma once
// GUI tests on one X server take turns: input from the X server goes to whatever window is under
// the pointer or has the keyboard, so two tests showing windows at once would take each other's
// clicks and keys. Every test that shows windows (of its own or of programs it starts) holds this
// lock while it does; it is one lock per display, across processes.

namespace ui::wx {

class DisplayLock {
public:
    DisplayLock();    // waits for the display's turn (no-op without DISPLAY)
    ~DisplayLock();
    DisplayLock(const DisplayLock&) = delete;
    DisplayLock& operator=(const DisplayLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace ui::wx
