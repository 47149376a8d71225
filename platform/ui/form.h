#pragma once
// Forms. A window is a class deriving from ui::Form with its controls as members and its handlers
// bound in the constructor:
//
//   class frmVerUp : public ui::Form {
//   public:
//       frmVerUp() : ui::Form("frmVerUp") {
//           Caption("強制バージョンアップ");
//           BorderStyle(ui::vbFixedDialog);
//           cmdEnd.Caption("終了");
//           Load = [this] { Form_Load(); };
//           cmdEnd.Click = [this] { ui::Unload(*this); };
//       }
//       ui::Label lblTitle{this, "lblTitle"};
//       ui::CommandButton cmdEnd{this, "cmdEnd"};
//   private:
//       void Form_Load();
//   };
//
// Lifecycle: a form is created (its constructor sets the design-time state), loaded (ui::Load or
// the first Show: the backend creates its window, then the Load event), shown and hidden any
// number of times, and unloaded (ui::Unload: QueryUnload, Unload, the window destroyed). A form
// held through FormRef is a fresh object with its design-time state the next time it is used
// after an unload; a form object used directly keeps its properties across an unload and a later
// load.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/ui/object.h"

namespace ui {

class Menu;

class Form : public Object {
public:
    explicit Form(std::string name = {});
    ~Form() override;

    // ---- lifecycle ----
    // Loads the form when needed, shows it and activates it. Modal (vbModal): returns when the
    // form is hidden or unloaded; meanwhile the other forms take no input but their timers run.
    // `owner` becomes the form's owner window.
    void Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    bool loaded() const { return loaded_; }
    // The form was loaded and unloaded at least once.
    bool wasUnloaded() const { return wasUnloaded_; }
    bool modal() const { return modalDepth_ > 0; }
    // The class of the most derived form (the headless backend looks up modal handlers by it).
    std::type_index formClass() const { return typeid(*this); }

    // ---- properties ----
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view v);
    void Visible(bool v);                  // Show() or Hide()
    using Object::Visible;
    void Enabled(bool v) override;
    using Object::Enabled;
    void Move(double left, double top, double width, double height) override;
    using Object::Move;
    // Inner (client) size in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    int WindowState() const { return windowState_; }
    void WindowState(int v);               // vbNormal, vbMinimized, vbMaximized
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int v);               // design time: vbBSNone ... vbSizableToolWindow
    bool ControlBox() const { return controlBox_; }
    void ControlBox(bool v);
    bool MinButton() const { return minButton_; }
    void MinButton(bool v);
    bool MaxButton() const { return maxButton_; }
    void MaxButton(bool v);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void ShowInTaskbar(bool v);
    int StartUpPosition() const { return startUpPosition_; }
    void StartUpPosition(int v);           // applied when the form is first shown
    // Icon: the name of an icon resource of the program (empty = the program's icon).
    const std::string& Icon() const { return icon_; }
    void Icon(std::string_view v);
    // Kept above the windows of other programs (topmost) or among the normal ones.
    bool TopMost() const { return topMost_; }
    void TopMost(bool v);
    // The owner window: an owned window stays in front of its owner and is minimised with it.
    Form* Owner() const { return owner_; }
    void Owner(Form* f);
    // The window's close box and the Close item of its window menu (false: removed).
    bool CloseBoxEnabled() const { return closeBox_; }
    void CloseBoxEnabled(bool v);
    // Whether the user may move the window by its title bar.
    bool Moveable() const { return moveable_; }
    void Moveable(bool v);
    // The window has a title bar: it has a border and a caption or a control box. A fixed window
    // with neither (frmTip) has none.
    bool hasTitleBar() const;
    // The window has a menu bar: at least one of its menus is visible.
    bool hasMenuBar() const;
    // Places the window in front of (vbBringToFront) or behind (vbSendToBack) the other windows,
    // without activating it.
    void ZOrder(int position = vbBringToFront);
    // The position of the last ZOrder call (for backends, with Prop::ZOrder).
    int lastZOrder() const { return lastZOrder_; }
    // The form sees every key before the control that has the focus: its KeyDown, KeyPress and
    // KeyUp fire first and may change the key or cancel it (0) for the control.
    bool KeyPreview() const { return keyPreview_; }
    void KeyPreview(bool v) { keyPreview_ = v; }
    // Shows a menu as a pop-up menu and returns when the user chose an item (its Click has fired
    // by then) or cancelled. At the pointer, or with its corner at (X, Y) (twips in the client
    // area; vbPopupMenuCenterAlign / vbPopupMenuRightAlign: the point is its top centre or top
    // right); DefaultMenu is shown in bold. Opening the menu fires its Click first. Does nothing
    // while another pop-up menu is open, for a menu without a visible item and for a form that is
    // not loaded.
    void PopupMenu(Menu& menu, int flags = 0, std::optional<double> X = {}, std::optional<double> Y = {},
                   const Menu* DefaultMenu = nullptr);
    // The control that has the focus on this form (nullptr: none).
    Control* ActiveControl() const { return activeControl_; }

    // ---- events ----
    Handler Load;
    Handler Activate;
    Handler Deactivate;
    Handler Resize;
    std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
    std::function<void(int& Cancel)> Unload;
    // Keys that reach the form: those of the focused control when KeyPreview is on, and every key
    // while no control has the focus.
    KeyHandler KeyDown;
    KeyHandler KeyUp;
    KeyPressHandler KeyPress;

    // ---- for backends ----
    // All controls of the form (any depth), in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // The client-area inset of the outer box (caption, borders), in twips; from the backend.
    void frameInsets(double& left, double& top, double& right, double& bottom) const;

private:
    friend class Object;
    friend class Control;
    friend struct Runtime;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    Form* owner_ = nullptr;
    std::string caption_, icon_;
    int windowState_ = vbNormal, borderStyle_ = vbSizable, startUpPosition_ = vbStartUpWindowsDefault;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true, showInTaskbar_ = true;
    bool topMost_ = false, closeBox_ = true, moveable_ = true, keyPreview_ = false;
    int lastZOrder_ = vbBringToFront;
    bool loaded_ = false, shownOnce_ = false, unloading_ = false, wasUnloaded_ = false;
    int modalDepth_ = 0;       // > 0 while shown modally (the depth of its modal loop)
    int shownAtDepth_ = 0;     // the modal depth when the form was shown
    int pins_ = 0;             // events or a modal show of the form are running
};

// Loads a form without showing it (the Load event fires once per load).
void Load(Form& f);
// Unloads a form: QueryUnload(cancel, vbFormCode), Unload(cancel), then its window is destroyed.
// False when a handler cancelled (the form stays loaded).
bool Unload(Form& f, int unloadMode = vbFormCode);

// Ends the program at once: every form is destroyed without events and the running code stops
// (End throws EndProgram, which the runtime catches where it called into the program).
// EndProgram does not derive from std::exception; never swallow it with catch (...).
struct EndProgram {};
[[noreturn]] void End();

// Loaded forms, in load order.
std::vector<Form*> Forms();
// The active form of the program (nullptr: none).
Form* ActiveForm();

// Runs the program: calls `start` (the program's start procedure, which shows its first form),
// then handles events until the last form is unloaded or End is called. Returns the exit code.
[[nodiscard]] int RunProgram(const std::function<void()>& start);
// True once End was called or the last form was unloaded.
bool ProgramEnded();

// ---- a form held by its class: one instance, made when first used and made afresh after an unload ----
namespace detail {
// Deletes a form when no code of it is running any more.
void Retire(std::unique_ptr<Form> f);
}

template <class T>
class FormRef {
public:
    // Forms with a default constructor.
    FormRef() : make_([] { return std::make_unique<T>(); }) {}
    // Forms that take arguments: a factory that builds a fresh instance.
    explicit FormRef(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}
    ~FormRef() { reset(); }
    FormRef(const FormRef&) = delete;
    FormRef& operator=(const FormRef&) = delete;

    // The instance: created on first use, and created afresh when the last one was unloaded.
    T& get() {
        if (f_ && f_->wasUnloaded() && !f_->loaded()) reset();
        if (!f_) f_ = make_();
        return *f_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }
    // An instance exists and is loaded.
    bool loaded() const { return f_ && f_->loaded(); }
    // Drops the instance (unloaded first, without events, when it is loaded).
    void reset() {
        if (f_) detail::Retire(std::move(f_));
    }

private:
    std::function<std::unique_ptr<T>()> make_;
    std::unique_ptr<T> f_;
};

}  // namespace ui
