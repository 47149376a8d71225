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

}  // namespace helpers
