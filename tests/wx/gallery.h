#pragma once
// A form with every kind of control and Japanese captions: the GUI tests drive it through the
// real widgets, and the gallery program shows it to a person trying the backend.
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace gallery {

class frmGallery : public ui::Form {
public:
    frmGallery();

    // What happened, in order ("cmdOK_Click", "txtName_KeyPress(97)", ...).
    std::vector<std::string> log;
    bool logged(const std::string& what) const;
    int ticks = 0;

    ui::Label lblTitle{this, "lblTitle"};
    ui::ControlArray<ui::Shape> shpSeat{this, "shpSeat"};
    ui::ControlArray<ui::Label> lblSeat{this, "lblSeat"};
    ui::Label lblDrag{this, "lblDrag"};
    ui::Label lblName{this, "lblName"};
    ui::TextBox txtName{this, "txtName"};
    ui::TextBox txtMemo{this, "txtMemo"};
    ui::CommandButton cmdOK{this, "cmdOK"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdColor{this, "cmdColor"};
    ui::CheckBox chkAbsent{this, "chkAbsent"};
    ui::CheckBox chkBold{this, "chkBold"};
    ui::Frame fraStatus{this, "fraStatus"};
    ui::OptionButton optIn{&fraStatus, "optIn"};
    ui::OptionButton optOut{&fraStatus, "optOut"};
    ui::OptionButton optHome{&fraStatus, "optHome"};
    ui::ListBox lstMembers{this, "lstMembers"};
    ui::ComboBox cboPlace{this, "cboPlace"};
    ui::ComboBox cboNote{this, "cboNote"};
    ui::HScrollBar hsbZoom{this, "hsbZoom"};
    ui::VScrollBar vsbRow{this, "vsbRow"};
    ui::PictureBox picChart{this, "picChart"};
    ui::Label lblChart{&picChart, "lblChart"};
    ui::Label lblClock{this, "lblClock"};
    ui::Label lblStatus{this, "lblStatus"};
    ui::Timer tmrClock{this, "tmrClock"};

private:
    void note(std::string what);
    void drawChart();
    void cmdCancel_Click();
    void lblDrag_MouseDown(int button, int shift, double x, double y);
    void lblDrag_MouseMove(int button, int shift, double x, double y);
    void lblDrag_MouseUp(int button, int shift, double x, double y);
    double dragX_ = -1, dragY_ = -1;
};

}  // namespace gallery
