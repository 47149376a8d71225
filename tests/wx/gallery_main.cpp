// The gallery program: the form with every kind of control, shown as a real window.
#include "platform/ui/wx/program.h"
#include "tests/wx/gallery.h"

int main(int argc, char** argv) {
    return ui::wx::RunProgram(argc, argv, [] {
        static gallery::frmGallery form;
        form.Show();
    });
}
