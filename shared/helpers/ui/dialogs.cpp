#include "shared/helpers/ui/dialogs.h"

#include <filesystem>
#include <system_error>

#include "platform/ui/services.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/tasks.h"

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
    } catch (const std::exception&) {
        chosen.clear();   // a failing dialog shows nothing and chooses nothing
    }

    if (!current.empty()) std::filesystem::current_path(current, ec);   // errors here are ignored
    return chosen;
}

void ConnectHelpersToForms() {
    SetSearchDirEventHandler([] { ui::DoEvents(); });
    SetTskDoukiEventHandler([] { ui::DoEvents(); });
}

}  // namespace helpers
