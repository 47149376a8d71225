#include "platform/ui/wx/program.h"

#include <cstdio>
#include <memory>

#include "platform/ui/form.h"
#include "platform/ui/wx/app.h"
#include "platform/ui/wx/wx_backend.h"

namespace ui::wx {

namespace {
std::unique_ptr<WxBackend> g_installed;
}

bool InstallBackend(int& argc, char** argv, std::string* whyNot) {
    if (!StartToolkit(argc, argv, whyNot)) return false;
    if (!g_installed) g_installed = std::make_unique<WxBackend>();
    ui::SetBackend(g_installed.get());
    return true;
}

void UninstallBackend() {
    // The backend object stays: windows of unloaded forms may still get events until the toolkit
    // deletes them, and their handlers reach it.
    if (g_installed) ui::SetBackend(nullptr);
}

int RunProgram(int argc, char** argv, const std::function<void()>& start) {
    std::string why;
    if (!InstallBackend(argc, argv, &why)) {
        std::fprintf(stderr, "%s: cannot show windows: %s\n", argc > 0 ? argv[0] : "program", why.c_str());
        return 1;
    }
    return ui::RunProgram(start);
}

}  // namespace ui::wx
