// screenshot [--window TITLE] [--wait SECONDS] OUT.png
//   Saves the whole X screen, or the top-level window whose title contains TITLE (ignoring the
//   case of ASCII letters), as a PNG file. --wait keeps looking for the window that long; a window
//   that appears while waiting gets half a second to draw itself first.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/ui/wx/screenshot.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: screenshot [--window TITLE] [--wait SECONDS] OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string title, out;
    double wait = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--window" && i + 1 < argc) {
            title = argv[++i];
        } else if (a == "--wait" && i + 1 < argc) {
            wait = std::atof(argv[++i]);
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            out = a;
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();

    std::string why;
    bool ok = false;
    if (title.empty()) {
        ok = ui::wx::SaveScreen(out, &why);
    } else {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
        for (bool first = true;; first = false) {
            ui::wx::ScreenRect r;
            if (ui::wx::FindWindowByTitle(title, &r, &why)) {
                if (!first) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    if (!ui::wx::FindWindowByTitle(title, &r, &why)) break;
                }
                ok = ui::wx::SaveScreenRect(r, out, &why);
                break;
            }
            if (std::chrono::steady_clock::now() >= until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (!ok) {
        std::fprintf(stderr, "screenshot: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
