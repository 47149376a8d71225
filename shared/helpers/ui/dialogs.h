#pragma once
// Dialog and window set-up helpers shared by the programs.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ui {
class Form;
class CommandButton;
}

namespace helpers {

// Lets the user choose a file to open: the open-file dialog owned by `owner`, starting in
// `initialFolder`, with the filter given as description, NUL, pattern, NUL pairs (the first pair
// selected), the title "開くﾌｧｲﾙを指定してください。", no default extension, the read-only box
// hidden and a name of at most 259 characters. Returns the chosen file's full path, or an empty
// text when the user cancelled (or the dialog failed). The current folder is the same afterwards
// as before, whatever folder the user browsed to.
[[nodiscard]] std::string DialogRead(ui::Form* owner, std::string_view initialFolder, std::string_view filter);

// Sets up a form as a fixed dialog: a fixed border with neither minimise nor maximise box, no
// taskbar button, the caption, where it appears when first shown (vbStartUpManual,
// vbStartUpScreen...) and its outer size in twips.
void SetUpFixedDialog(ui::Form& dialog, std::string_view caption, int startUpPosition, double width, double height);

// A button of a window's layout table: its caption and place in its container, in twips.
struct ButtonPlace {
    ui::CommandButton& button;
    std::string_view caption;
    double left, top, width;
};
// Gives each button of the table its caption and place; all of them are `height` high.
void PlaceButtons(double height, std::initializer_list<ButtonPlace> buttons);

}  // namespace helpers
