#include "shared/helpers/ui/dialogs.h"

#include <filesystem>
#include <system_error>

#include "platform/base/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace helpers {

std::string DialogRead(ui::Form* owner, std::string_view initialFolder, std::string_view filter) {
    // The dialog may change the current folder while the user browses; callers rely on the
    // program folder being current afterwards.
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);

    ui::OpenFileRequest r;
    r.owner = owner;
    r.title = "開くﾌｧｲﾙを指定してください。";
    r.initialFolder = std::string(initialFolder);
    r.filters = ui::ParseFilter(filter);
    r.filterIndex = 1;
    r.maxLength = 259;
    r.hideReadOnly = true;
    std::string chosen;
    try {
        if (auto path = ui::ShowOpenFileDialog(r)) chosen = *path;
    } catch (const ombrel::Error&) {
        chosen.clear();   // a failing dialog shows nothing and chooses nothing
    }

    if (!current.empty()) std::filesystem::current_path(current, ec);   // errors here are ignored
    return chosen;
}

void SetUpFixedDialog(ui::Form& dialog, std::string_view caption, int startUpPosition, double width, double height) {
    dialog.Caption(caption);
    dialog.BorderStyle(ui::vbFixedDialog);
    dialog.MinButton(false);
    dialog.MaxButton(false);
    dialog.ShowInTaskbar(false);
    dialog.StartUpPosition(startUpPosition);
    dialog.Move(0, 0, width, height);
}

void PlaceButtons(double height, std::initializer_list<ButtonPlace> buttons) {
    for (const ButtonPlace& b : buttons) {
        b.button.Caption(b.caption);
        b.button.Move(b.left, b.top, b.width, height);
    }
}

}  // namespace helpers
