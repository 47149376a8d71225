/*
 * Answers the screen, App, DoEvents and common-dialog services by asking the installed backend
 * (through backend()) and the os helpers. Screen sizes come from the backend in pixels and are
 * multiplied by TwipsPerPixel. The program title, the previous-instance answer and the global
 * mouse pointer live in file-local variables. Each dialog takes the active form as owner when none
 * is given, raises the runtime's inService count while the backend dialog is open, and returns
 * native paths in Windows form.
 */
#include "platform/ui/services.h"

#include <algorithm>
#include <optional>

#include <unistd.h>

#include "platform/core/version.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/ui/backend.h"
#include "platform/ui/form.h"
#include "platform/ui/runtime.h"

namespace ui {

Color ResolveColor(Color c) {
    // A high byte of exactly 0x80 marks a system colour index; any other value keeps only its low
    // 24 bits, so 0x12345678 becomes 0x345678.
    if ((c & 0xFF000000u) != 0x80000000u) return c & 0xFFFFFF;
    // The system colours by index: the grey desktop scheme the programs' colours are chosen against.
    static constexpr Color table[] = {
        RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128), RGB(212, 208, 200),
        RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
        RGB(212, 208, 200), RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255),
        RGB(212, 208, 200), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
        RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),       RGB(255, 255, 225),
    };
    unsigned i = c & 0xFF;
    // An index past the table's 25 entries, such as 0x80000040, resolves to 0.
    return i < std::size(table) ? table[i] : 0;
}

// ---- Screen ----

double Screen::Width() { return backend().screen().width * TwipsPerPixel; }
double Screen::Height() { return backend().screen().height * TwipsPerPixel; }
Rect Screen::WorkArea() {
    ScreenInfo s = backend().screen();
    return Rect{static_cast<double>(s.workLeft) * TwipsPerPixel, static_cast<double>(s.workTop) * TwipsPerPixel,
                static_cast<double>(s.workWidth) * TwipsPerPixel, static_cast<double>(s.workHeight) * TwipsPerPixel};
}
Form* Screen::ActiveForm() { return ui::ActiveForm(); }

namespace {
int g_pointer = vbDefault;
std::optional<std::string> g_title;
std::optional<bool> g_prevInstance;

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Another copy of this program file running in this session (case ignored): a board of another
// user, or of this user on another desktop, is not "running on this PC" for this one.
bool otherInstanceRunning() {
    const std::string self = lowerAscii(os::ProcessImageName(static_cast<int>(getpid())));
    // Without a name for this process there is nothing to compare, so no other instance is
    // reported.
    if (self.empty()) return false;
    for (const os::SessionProcess& p : os::ProcessesOfThisSession())
        if (p.Pid != static_cast<int>(getpid()) && lowerAscii(p.ProgramFile) == self) return true;
    return false;
}
}  // namespace

int Screen::MousePointer() { return g_pointer; }
void Screen::MousePointer(int v) {
    g_pointer = v;
    backend().setGlobalPointer(v);
}

// ---- App ----

std::string App::Path() { return os::AppPath(); }

std::string App::EXEName() {
    std::string n = os::AppExeName();
    // The suffix is matched case-insensitively and only when something precedes it: "Board.EXE"
    // gives "Board", while ".exe" stays as it is.
    if (n.size() > 4 && lowerAscii(n.substr(n.size() - 4)) == ".exe") n.resize(n.size() - 4);
    return n;
}

// Until a title is set, the title follows EXEName.
std::string App::Title() { return g_title ? *g_title : EXEName(); }
void App::Title(std::string_view v) { g_title = std::string(v); }

bool App::PrevInstance() {
    // The process scan runs on the first query only; later calls, and any value set by the setter,
    // reuse the cached answer.
    if (!g_prevInstance) g_prevInstance = otherInstanceRunning();
    return *g_prevInstance;
}
void App::PrevInstance(bool v) { g_prevInstance = v; }

int App::Major() { return core::VersionMajor; }
int App::Minor() { return core::VersionMinor; }
int App::Revision() { return core::VersionRevision; }

// ---- events ----

int DoEvents() {
    // Going through dispatch catches an End or run-time error raised by the events pumped here
    // and, at the outermost level, runs the idle step.
    Runtime::dispatch([] {
        backend().doEvents();
        return true;
    });
    // An End or a run-time error in an event handled meanwhile ends the program code that called
    // DoEvents too.
    auto& st = Runtime::s();
    // Only program code already running (depth above zero) is unwound; a call from outside any
    // dispatch just returns the form count.
    if (st.endCalled && st.depth > 0) throw EndProgram{};
    return static_cast<int>(st.forms.size());
}

// ---- dialogs ----

std::vector<std::pair<std::string, std::string>> ParseFilter(std::string_view filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < filter.size()) {
        std::size_t nul = filter.find('\0', start);
        if (nul == std::string_view::npos) nul = filter.size();
        // For "A\0*.a\0\0B", the parts are "A" and "*.a"; "B" after the double NUL is ignored.
        if (nul == start) break;   // a double NUL ends the list
        parts.emplace_back(filter.substr(start, nul - start));
        start = nul + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    // A description left without its pattern, as in an odd count of parts, is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

namespace {
// The count is raised for the object's lifetime, so nested dialogs raise it further.
struct ServiceOpen {
    ServiceOpen() { ++Runtime::s().inService; }
    ~ServiceOpen() { --Runtime::s().inService; }
};
}  // namespace

std::optional<std::string> ShowOpenFileDialog(const OpenFileRequest& request) {
    OpenFileRequest native = request;
    if (!native.owner) native.owner = ActiveForm();
    if (!request.initialFolder.empty()) {
        auto n = os::ResolveNative(request.initialFolder);
        // A folder that cannot be resolved to a native path is passed as empty.
        native.initialFolder = n ? *n : std::string();
    }
    std::optional<std::string> chosen;
    {
        ServiceOpen open;
        chosen = backend().openFileDialog(native);
    }
    // An empty answer from the backend counts as a cancel.
    if (!chosen || chosen->empty()) return std::nullopt;
    std::string win = os::NativeToWindows(*chosen);
    // The name buffer holds maxLength characters; a longer path fails the dialog.
    if (utf8::length(win) > request.maxLength) return std::nullopt;
    return win;
}

std::optional<std::string> ShowFolderDialog(const FolderRequest& request) {
    FolderRequest r = request;
    if (!r.owner) r.owner = ActiveForm();
    std::optional<std::string> chosen;
    {
        ServiceOpen open;
        chosen = backend().folderDialog(r);
    }
    if (!chosen || chosen->empty()) return std::nullopt;
    return os::NativeToWindows(*chosen);
}

std::optional<Color> ShowColorDialog(const ColorRequest& request) {
    ColorRequest r = request;
    if (!r.owner) r.owner = ActiveForm();
    ServiceOpen open;
    auto c = backend().colorDialog(r);
    // Clearing the high byte keeps a returned colour from being read as a system colour index.
    if (c) *c &= 0xFFFFFF;
    return c;
}

}  // namespace ui
