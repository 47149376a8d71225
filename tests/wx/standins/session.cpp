// A program with one form, for the GUI tests of the end of the session and of minimised starts:
// it writes what happens to the file its first argument names ("resize <WindowState>" at the first
// Resize, "ready" once shown, "QueryUnload <mode>", "Unload", "exit <code>") and, given
// "cancel-once" as its second argument, cancels the first QueryUnload.
#include <fstream>
#include <string>

#include "platform/ui/input.h"
#include "platform/ui/sessionend.h"
#include "platform/ui/ui.h"
#include "platform/ui/wx/program.h"

namespace {

class frmProbe : public ui::Form {
public:
    frmProbe(std::string log, bool cancelOnce) : ui::Form("frmProbe"), log_(std::move(log)), cancelOnce_(cancelOnce) {
        Caption("終了の確認");
        Move(1500, 1500, 4500, 3000);
        tmrReady.Interval(100);
        tmrReady.Tick = [this] {
            tmrReady.Enabled(false);
            write("ready");
        };
        Resize = [this] {
            if (resized_) return;
            resized_ = true;
            write("resize " + std::to_string(WindowState()));
        };
        QueryUnload = [this](int& cancel, int mode) {
            write("QueryUnload " + std::to_string(mode) + (ui::input::SessionEndCancellable() ? " cancellable" : ""));
            if (cancelOnce_) {
                cancelOnce_ = false;
                cancel = 1;
                write("cancelled");
            }
        };
        Unload = [this](int&) { write("Unload"); };
    }
    ui::Timer tmrReady{this, "tmrReady"};

    void write(const std::string& line) const { std::ofstream(log_, std::ios::app) << line << "\n"; }

private:
    std::string log_;
    bool cancelOnce_;
    bool resized_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string log = argv[1];
    bool cancelOnce = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "cancel-once") cancelOnce = true;
        else if (a == "join-sm") ui::JoinSessionManager();
    }
    frmProbe form(log, cancelOnce);
    int rc = ui::wx::RunProgram(argc, argv, [&] { form.Show(); });
    form.write("exit " + std::to_string(rc));
    return rc;
}
