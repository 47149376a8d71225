#pragma once
// Services of the runtime around the forms: the screen, the program (App), event handling in a
// long procedure (DoEvents) and the common dialogs. Message boxes, pumping events, progress and
// calls after are core's interface services (platform/core/services.h; ui::MsgBox is core's); the
// runtime answers them through its backend once one is set.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/types.h"

namespace ui {

class Form;

// The screen, in twips (15 per pixel).
struct Screen {
    static int TwipsPerPixelX() { return TwipsPerPixel; }
    static int TwipsPerPixelY() { return TwipsPerPixel; }
    static double Width();
    static double Height();
    // The desktop area not covered by the task bar.
    static Rect WorkArea();
    static Form* ActiveForm();
    // The pointer shown over every window of the program (vbDefault: each control's own).
    static int MousePointer();
    static void MousePointer(int v);
};

// The program.
struct App {
    static std::string Path();          // the program folder, Windows form, no trailing backslash
    static std::string EXEName();       // the program file's name without ".exe"
    static std::string Title();         // the program's title (default: EXEName)
    static void Title(std::string_view v);
    static bool PrevInstance();         // another copy of this program file is running
    static void PrevInstance(bool v);   // set by the start code (or a test) when it knows better
    static int Major();
    static int Minor();
    static int Revision();
};

// Lets the program handle pending window events (timers included) in the middle of a long
// procedure. Returns the number of forms loaded. The runtime's pump-events service. When the
// program ended meanwhile (End, or a run-time error, in one of those events), the procedure that
// called it is ended too (EndProgram, as End does).
int DoEvents();

// ---- file icons ----

// The desktop's icon for a file or folder (Windows-form path), as its file manager shows it (from
// the icon theme by the file's type): `size` pixels square, on the button-face colour. nullopt
// when the file does not exist or the desktop has no icon for it.
std::optional<Image> FileIcon(std::string_view path, int size);

// ---- common dialogs ----

// The open-file dialog. Paths in Windows form.
struct OpenFileRequest {
    Form* owner = nullptr;
    std::string title;
    std::string initialFolder;
    // (description, pattern) pairs, e.g. {"座席データ定義(Path*.ini)", "Path*.ini"}.
    std::vector<std::pair<std::string, std::string>> filters;
    int filterIndex = 1;          // 1-based
    std::string fileName;         // initial text of the name field
    int maxLength = 259;          // characters the chosen path may have
    bool hideReadOnly = true;
    std::string defaultExt;       // empty: none
};
// The chosen file's full path; nullopt when the user cancelled. The dialog may change the current
// folder while the user browses (callers that rely on it restore it).
[[nodiscard]] std::optional<std::string> ShowOpenFileDialog(const OpenFileRequest& request);
// Splits a filter text of description and pattern pairs, each ended by NUL
// ("desc\0pattern\0desc\0pattern\0"), into pairs.
std::vector<std::pair<std::string, std::string>> ParseFilter(std::string_view filter);

// The folder-browse dialog: the user picks a folder of the file system.
struct FolderRequest {
    Form* owner = nullptr;
    std::string prompt;           // the text over the folder tree
};
// The chosen folder's full path (Windows form, no trailing backslash unless it is a drive root);
// nullopt when the user cancelled.
[[nodiscard]] std::optional<std::string> ShowFolderDialog(const FolderRequest& request);

// The colour dialog.
struct ColorRequest {
    Form* owner = nullptr;
    Color initial = vbBlack;
    std::array<Color, 16> custom{};   // the custom colours offered
    bool fullOpen = false;
};
// The chosen colour; nullopt when the user cancelled.
[[nodiscard]] std::optional<Color> ShowColorDialog(const ColorRequest& request);

}  // namespace ui
