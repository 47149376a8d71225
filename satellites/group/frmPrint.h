#pragma once
// The progress window of a half-year report: modeless, centred over the group summary window and
// owned by it, with the bar drawn by ShowPercent and the bold text of the report being made.
#include "platform/ui/ui.h"

namespace gantrel {

class frmPrint : public ui::Form {
public:
    explicit frmPrint(ui::Form& frmGrp);

    ui::Frame Frame1{this, "Frame1"};
    ui::PictureBox Picture1{&Frame1, "Picture1"};
    ui::Label L1{&Frame1, "L1"};

private:
    void Form_Load();

    ui::Form& frmGrp_;
};

}  // namespace gantrel
