/*
 * Implements the Backend interface without a window system: forms and controls get no native
 * peers. It keeps only a front-to-back list of shown forms, the pointer capture, pending web-view
 * loads, timers on a virtual clock and a queue of deferred calls. Modal forms, message boxes,
 * dialogs and pop-up menus go to the public hooks, and when a hook is missing, fail reports
 * through onFailure or throws. Deferred calls and web loads move only when doEvents or advance
 * runs, and advance steps a core::FakeClock forward, firing timers in due order and draining the
 * call queue after each.
 */
#include "platform/ui/headless.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/runtime.h"

namespace ui {

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

// Callers go on after fail returns, so each one supplies a fallback result; without onFailure the
// logic_error stops them instead.
void HeadlessBackend::fail(const std::string& what) {
    if (onFailure) onFailure(what);
    else throw std::logic_error(what);
}

// ---- peers: nothing to build ----

namespace {
// Moves f to the front of order, adding it when absent, so a form is listed at most once.
void toFront(std::vector<Form*>& order, Form& f) {
    order.erase(std::remove(order.begin(), order.end(), &f), order.end());
    order.insert(order.begin(), &f);
}
}  // namespace

void HeadlessBackend::createForm(Form&) {}
// A destroyed form drops out of the stacking list, so no pointer to it stays there.
void HeadlessBackend::destroyForm(Form& f) { stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), &f), stacking_.end()); }
// A web view created while already busy gets its page recorded and its load queued, just as
// webLoad does for a later request.
void HeadlessBackend::createControl(Control& c) {
    if (c.kind() == Kind::WebBrowser) {
        auto& view = static_cast<WebBrowser&>(c);
        if (view.Busy()) webLoad(view, view.page());
    }
}
// Any control may own a timer entry, so that entry is erased whatever the kind; web views also
// lose their pending loads, and the capture is cleared if it pointed here.
void HeadlessBackend::destroyControl(Control& c) {
    timers_.erase(&c);
    if (c.kind() == Kind::WebBrowser)
        loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [&](const auto& l) { return l.first == &c; }),
                       loading_.end());
    if (capture_ == &c) capture_ = nullptr;
}
// Only ZOrder changes of forms already in the stacking list matter, so hidden forms are not
// reordered; vbSendToBack moves the form to the back and every other position brings it to the
// front.
void HeadlessBackend::changed(Object& o, Prop p) {
    if (o.kind() != Kind::Form || p != Prop::ZOrder) return;
    auto& f = static_cast<Form&>(o);
    if (std::find(stacking_.begin(), stacking_.end(), &f) == stacking_.end()) return;
    if (f.lastZOrder() == vbSendToBack) {
        stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), &f), stacking_.end());
        stacking_.push_back(&f);
    } else {
        toFront(stacking_, f);
    }
}
// The activate flag is ignored: showing always puts the form in front.
void HeadlessBackend::showForm(Form& f, bool) { toFront(stacking_, f); }
void HeadlessBackend::hideForm(Form& f) { stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), &f), stacking_.end()); }
// Activating a form that is not in the list does not add it.
void HeadlessBackend::activateForm(Form& f) {
    if (std::find(stacking_.begin(), stacking_.end(), &f) != stacking_.end()) toFront(stacking_, f);
}
void HeadlessBackend::setFocus(Control&) {}
void HeadlessBackend::setCapture(Object* target) { capture_ = target; }
void HeadlessBackend::setGlobalPointer(int) {}

// The hook is expected to close the form itself. If the hook is missing and fail throws, nothing
// after it runs; when fail returns, the check below still applies.
void HeadlessBackend::runModal(Form& f) {
    if (onModal) onModal(f);
    else fail("modal form " + f.Name() + " shown with nobody to answer it");
    // The form is forced closed: Unload first, then Hide as a further step when the form is still
    // loaded and visible after it.
    if (f.loaded() && f.Visible() && f.modal()) {
        fail("modal form " + f.Name() + " is still open after its handler");
        Unload(f);
        if (f.loaded() && f.Visible()) f.Hide();
    }
}
void HeadlessBackend::endModal(Form&) {}

// Insets are counted in pixels and scaled by TwipsPerPixel. Example: vbFixedSingle without a title
// bar gets a top of 3 pixels like its bottom, and a menu bar adds 20 pixels, making 23.
FrameInsets HeadlessBackend::frameInsets(const Form& f) {
    constexpr double px = TwipsPerPixel;
    FrameInsets in;
    switch (f.BorderStyle()) {
    case vbBSNone: in = {}; break;
    case vbFixedSingle: case vbFixedDialog: in = {3 * px, 22 * px, 3 * px, 3 * px}; break;
    case vbFixedToolWindow: in = {3 * px, 18 * px, 3 * px, 3 * px}; break;
    case vbSizableToolWindow: in = {4 * px, 19 * px, 4 * px, 4 * px}; break;
    default: in = {4 * px, 23 * px, 4 * px, 4 * px}; break;
    }
    if (f.BorderStyle() != vbBSNone && !f.hasTitleBar()) in.top = in.bottom;   // the border only
    if (f.hasMenuBar()) in.top += 20 * px;
    return in;
}

// There is no loop to run: work happens only when doEvents, advance or runCalledAfter is called.
void HeadlessBackend::run() {}
void HeadlessBackend::quit() { quit_ = true; }
// Loads finish first, so deferred calls queued by their handlers run in the same pass.
void HeadlessBackend::doEvents() {
    completeWebLoads();
    runCalledAfter();
}

void HeadlessBackend::callAfter(std::function<void()> call) { calledAfter_.push_back(std::move(call)); }

void HeadlessBackend::runCalledAfter() {
    // Calls queued by these calls run too, after them.
    while (!calledAfter_.empty()) {
        // The queue is moved out before it runs, so a call that queues another appends to the
        // fresh vector and not to the one being iterated; clear leaves the moved-from vector in a
        // known empty state.
        std::vector<std::function<void()>> calls = std::move(calledAfter_);
        calledAfter_.clear();
        for (auto& call : calls) call();
    }
}

// ---- timers on the virtual clock ----

void HeadlessBackend::timerChanged(Timer& t) {
    // Starting or restarting measures the interval from the current tick and takes a new sequence
    // number, which orders timers with equal due times by when they were started.
    if (t.running()) timers_[&t] = Scheduled{core::clock().TickMs() + t.Interval(), seq_++};
    else timers_.erase(&t);
}

// Returns the smallest remaining time, clamped at 0 for overdue timers, or -1 when no timer is
// scheduled.
std::int64_t HeadlessBackend::nextTimerIn() const {
    std::int64_t best = -1;
    for (const auto& [t, s] : timers_) {
        std::int64_t in = s.due - core::clock().TickMs();
        if (best < 0 || in < best) best = std::max<std::int64_t>(0, in);
    }
    return best;
}

// Example: a timer of interval 100 started at tick 0, then advance(250): it fires at 100 and at
// 200, is rescheduled for 300, which is past the target, and the clock ends at 250.
void HeadlessBackend::advance(std::int64_t ms) {
    auto* clock = dynamic_cast<core::FakeClock*>(&core::clock());
    if (!clock) {
        fail("advance: the clock in use is not a FakeClock");
        return;
    }
    // Pending loads finish before time moves, and the target is taken from the clock before any
    // handler runs.
    completeWebLoads();
    const std::int64_t target = clock->TickMs() + ms;
    runCalledAfter();
    while (true) {
        Timer* next = nullptr;
        Scheduled best{};
        // Picks the earliest timer due by the target, the lower sequence number first on equal
        // times; the search restarts each pass because handlers can start, stop or reschedule
        // timers.
        for (const auto& [t, s] : timers_)
            if (s.due <= target && (!next || s.due < best.due || (s.due == best.due && s.seq < best.seq))) {
                next = static_cast<Timer*>(t);
                best = s;
            }
        if (!next) break;
        // The clock never moves back: an overdue timer fires at the current tick.
        if (best.due > clock->TickMs()) clock->Advance(best.due - clock->TickMs());
        // The next tick counts from this one; a handler that restarts the timer replaces it.
        timers_[next] = Scheduled{best.due + next->Interval(), seq_++};
        input::TimerElapsed(*next);
        runCalledAfter();
    }
    // After the last due timer the clock still moves on to the target.
    if (target > clock->TickMs()) clock->Advance(target - clock->TickMs());
}

// ---- pop-up menus and web views ----

Menu* HeadlessBackend::popupMenu(Form& owner, const PopupMenuRequest& request) {
    // Without a hook the menu is cancelled by returning nullptr.
    if (onPopupMenu) return onPopupMenu(owner, request);
    fail("unexpected pop-up menu " + request.menu->Name());
    return nullptr;
}

// Every request goes into the webLoads_ history; a local page loads from its address, any other
// page from its url.
void HeadlessBackend::webLoad(WebBrowser& view, const WebPage& page) {
    webLoads_.push_back({&view, page});
    startPageLoad(view, page.local() ? page.address : page.url);
}

void HeadlessBackend::startPageLoad(WebBrowser& view, std::string url) {
    // A new load of a view replaces the one under way.
    loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [&](const auto& l) { return l.first == &view; }),
                   loading_.end());
    loading_.emplace_back(&view, std::move(url));
}

void HeadlessBackend::completeWebLoads() {
    // Loads the handlers start meanwhile finish at the next turn of the loop; a view that goes
    // takes its load with it (destroyControl).
    for (std::size_t n = loading_.size(); n > 0 && !loading_.empty(); --n) {
        // The entry is copied out before it is erased, because the handler may change loading_.
        auto [view, url] = loading_.front();
        loading_.erase(loading_.begin());
        input::WebLoaded(*view, url);
    }
}

// ---- services ----

core::MsgBoxResult HeadlessBackend::messageBox(const core::MessageBoxRequest& request, Form*) {
    // Without a hook, the default answer for the box's style is returned once fail returns.
    if (onMessageBox) return onMessageBox(request);
    fail("unexpected message box: [" + request.title + "] " + request.prompt);
    return core::DefaultAnswer(request.style);
}

// Without a hook this dialog, like the folder and colour dialogs below, returns nullopt once fail
// returns, as if it had been cancelled.
std::optional<std::string> HeadlessBackend::openFileDialog(const OpenFileRequest& request) {
    if (onOpenFile) return onOpenFile(request);
    fail("unexpected open-file dialog: " + request.title);
    return std::nullopt;
}

std::optional<std::string> HeadlessBackend::folderDialog(const FolderRequest& request) {
    if (onFolder) return onFolder(request);
    fail("unexpected folder dialog: " + request.prompt);
    return std::nullopt;
}

std::optional<Color> HeadlessBackend::colorDialog(const ColorRequest& request) {
    if (onColor) return onColor(request);
    fail("unexpected colour dialog");
    return std::nullopt;
}

ScreenInfo HeadlessBackend::screen() { return screenInfo; }

namespace {
// Half-width: ASCII and half-width katakana; everything else takes a full cell.
bool halfWidth(int cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F); }
}  // namespace

// Example: with Size 9 a half-width character is 90 twips and a line is 240 twips, each rounded to
// whole pixels, so "ab", a newline, then "cd" is twice that half-width wide and two lines high.
// Carriage returns take no space.
TextExtent HeadlessBackend::headlessExtent(const ui::Font& font, std::string_view text) {
    const double half = std::round(font.Size * 10 / TwipsPerPixel) * TwipsPerPixel;
    const double lineH = std::round((font.Size * 20 + 60) / TwipsPerPixel) * TwipsPerPixel;
    double width = 0, w = 0;
    int lines = 1;
    for (int cp : utf8::decode(text)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            width = std::max(width, w);
            w = 0;
            ++lines;
            continue;
        }
        w += halfWidth(cp) ? half : 2 * half;
    }
    // The last line counts even without a trailing newline.
    width = std::max(width, w);
    return {width, lines * lineH};
}

TextExtent HeadlessBackend::measureText(const ui::Font& font, std::string_view text) {
    return headlessExtent(font, text);
}

TextMask HeadlessBackend::renderText(const ui::Font& font, std::string_view text) {
    // Each character is a solid block inside its cell (1 pixel apart, 2 pixels below and above).
    TextExtent e = headlessExtent(font, text);
    TextMask m;
    m.width = static_cast<int>(std::lround(e.width / TwipsPerPixel));
    m.height = static_cast<int>(std::lround(e.height / TwipsPerPixel));
    m.alpha.assign(static_cast<std::size_t>(m.width) * m.height, 0);
    // Matches the half-width cell of headlessExtent in whole pixels, so the blocks line up with
    // the mask size.
    const int half = static_cast<int>(std::lround(font.Size * 10 / TwipsPerPixel));
    int x = 0;
    for (int cp : utf8::decode(text)) {
        if (cp == '\r' || cp == '\n') continue;
        int cell = halfWidth(cp) ? half : 2 * half;
        // The ASCII space and the ideographic space U+3000 leave their cell empty; every other
        // character fills rows 2 to height-3 and columns x+1 to x+cell-2, clipped to the mask
        // width.
        if (cp != ' ' && cp != 0x3000)
            for (int y = 2; y < m.height - 2; ++y)
                for (int i = x + 1; i < x + cell - 1 && i < m.width; ++i)
                    m.alpha[static_cast<std::size_t>(y) * m.width + i] = 255;
        x += cell;
    }
    return m;
}

}  // namespace ui
