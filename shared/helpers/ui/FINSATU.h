#pragma once
// The progress window shown while workbook work runs: a small grey window in the middle of the
// screen, kept above every other window, with the text of the work under way (L1) and a bar
// (Picture1) that the caller draws with ShowPercent at each step. Modeless: the caller keeps
// working while it shows and unloads it at the end.
#include "platform/ui/ui.h"

namespace helpers {

class FINSATU : public ui::Form {
public:
    FINSATU();

    ui::Frame Frame1{this, "Frame1"};
    ui::Label L1{&Frame1, "L1"};
    ui::PictureBox Picture1{&Frame1, "Picture1"};

private:
    void Form_Load();
};

}  // namespace helpers
