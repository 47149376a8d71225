#pragma once
// The headless backend: forms live only as objects; timers run on the virtual clock (core's clock,
// a FakeClock in tests), message boxes, modal forms and common dialogs are answered by hooks;
// calls after run when events are handled (doEvents) or the virtual clock moves.
// The test driver ui::test::Session (platform/ui/testing.h) sets it up; programs started without
// a window system may use it as well.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/ui/backend.h"

namespace ui {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    // ---- hooks ----
    // Runs a modal form: called with the form once it is shown; the form should be hidden or
    // unloaded when it returns. Without a hook (or when the form is still shown afterwards),
    // `onFailure` is told and the form is unloaded (vbFormCode).
    std::function<void(Form&)> onModal;
    std::function<core::MsgBoxResult(const core::MessageBoxRequest&)> onMessageBox;
    std::function<std::optional<std::string>(const OpenFileRequest&)> onOpenFile;
    std::function<std::optional<std::string>(const FolderRequest&)> onFolder;
    std::function<std::optional<Color>(const ColorRequest&)> onColor;
    std::function<void(const std::string&)> onFailure;
    // Answers a pop-up menu with the item the simulated user chooses (nullptr: cancels). Without a
    // hook every pop-up menu is a failure and is cancelled.
    std::function<Menu*(Form&, const PopupMenuRequest&)> onPopupMenu;
    ScreenInfo screenInfo;

    // ---- web views ----
    // Every page a web view was asked to show, in order.
    struct WebLoad {
        WebBrowser* view;
        WebPage page;
    };
    const std::vector<WebLoad>& webLoads() const { return webLoads_; }
    // Finishes the loads still under way, in the order they were asked for (input::WebLoaded with
    // the page's address). The event loop does this too: doEvents and advance.
    void completeWebLoads();
    // The view started loading a page a link in it opened (the test driver's followLink).
    void startPageLoad(WebBrowser& view, std::string url);

    // ---- window order ----
    // The shown forms from the front to the back (showing, activating and ZOrder move them).
    const std::vector<Form*>& stacking() const { return stacking_; }

    // ---- the virtual clock ----
    // Moves core's clock forward by `ms` (it must be a core::FakeClock), firing every due timer in
    // order of its due time (equal times: in the order they were started), each at its due time.
    void advance(std::int64_t ms);
    // Milliseconds until the next timer is due (-1: none runs).
    std::int64_t nextTimerIn() const;

    // Runs the calls queued by callAfter (also done by doEvents and advance), in their order.
    void runCalledAfter();

    // ---- Backend ----
    void createForm(Form& f) override;
    void destroyForm(Form& f) override;
    void createControl(Control& c) override;
    void destroyControl(Control& c) override;
    void changed(Object& o, Prop p) override;
    void showForm(Form& f, bool activate) override;
    void hideForm(Form& f) override;
    void activateForm(Form& f) override;
    void runModal(Form& f) override;
    void endModal(Form& f) override;
    FrameInsets frameInsets(const Form& f) override;
    void setFocus(Control& c) override;
    void setCapture(Object* target) override;
    void run() override;
    void quit() override;
    void doEvents() override;
    void callAfter(std::function<void()> call) override;
    void timerChanged(Timer& t) override;
    core::MsgBoxResult messageBox(const core::MessageBoxRequest& request, Form* owner) override;
    std::optional<std::string> openFileDialog(const OpenFileRequest& request) override;
    std::optional<std::string> folderDialog(const FolderRequest& request) override;
    std::optional<Color> colorDialog(const ColorRequest& request) override;
    ScreenInfo screen() override;
    TextExtent measureText(const ui::Font& font, std::string_view text) override;
    TextMask renderText(const ui::Font& font, std::string_view text) override;
    void setGlobalPointer(int mousePointer) override;
    Menu* popupMenu(Form& owner, const PopupMenuRequest& request) override;
    void webLoad(WebBrowser& view, const WebPage& page) override;

    // The object that has the pointer captured (nullptr: none).
    Object* capture() const { return capture_; }

    // Text metrics of the headless backend: a half-width character is Size*10 twips wide, a
    // full-width one Size*20; a line is Size*20 + 60 twips high (rounded to whole pixels).
    static TextExtent headlessExtent(const ui::Font& font, std::string_view text);

private:
    void fail(const std::string& what);
    struct Scheduled { std::int64_t due; std::uint64_t seq; };
    // Keyed by the Control part: a timer being destroyed is no longer a Timer.
    std::map<Control*, Scheduled> timers_;
    std::uint64_t seq_ = 0;
    std::vector<std::function<void()>> calledAfter_;
    Object* capture_ = nullptr;
    bool quit_ = false;
    std::vector<WebLoad> webLoads_;
    std::vector<std::pair<WebBrowser*, std::string>> loading_;   // view and the address it shows then
    std::vector<Form*> stacking_;
};

}  // namespace ui
