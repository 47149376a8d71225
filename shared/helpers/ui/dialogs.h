#pragma once
// Dialog helpers shared by the programs.
#include <string>
#include <string_view>

namespace ui {
class Form;
}

namespace helpers {

// Lets the user choose a file to open: the open-file dialog owned by `owner`, starting in
// `initialFolder`, with the filter given as description, NUL, pattern, NUL pairs (the first pair
// selected), the title "開くﾌｧｲﾙを指定してください。", no default extension, the read-only box
// hidden and a name of at most 259 characters. Returns the chosen file's full path, or an empty
// text when the user cancelled (or the dialog failed). The current folder is the same afterwards
// as before, whatever folder the user browsed to.
std::string DialogRead(ui::Form* owner, std::string_view initialFolder, std::string_view filter);

// Connects the helper procedures that handle pending window events during long work (the folder
// search when it is not quiet, the wait for a started program) to the form runtime. Each program with windows calls it at start.
void ConnectHelpersToForms();

}  // namespace helpers
