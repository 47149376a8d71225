#pragma once
// Small forms for the runtime's tests, with a log of the events they receive.
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace uitest {

// Events in the order they fired: "cmdOK.Click", "Label1(3).MouseDown 1 0 150 -30", ...
struct Log {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    void clear() { lines.clear(); }
};

inline std::string num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

inline std::string mouse(const std::string& who, const char* ev, int b, int s, double x, double y) {
    return who + "." + ev + " " + std::to_string(b) + " " + std::to_string(s) + " " + num(x) + " " + num(y);
}

// A dialog with the common controls.
class frmControls : public ui::Form {
public:
    explicit frmControls(Log& log) : ui::Form("frmControls"), log_(log) {
        Move(0, 0, 6000, 4500);
        txtName.Move(120, 120, 2000, 300);
        txtOther.Move(120, 480, 2000, 300);
        chkFlag.Move(120, 840, 2000, 300);
        lblHint.Move(2400, 120, 1500, 300);
        Frame1.Move(120, 1200, 3000, 1500);
        optA.Move(120, 240, 1200, 300);
        optB.Move(120, 600, 1200, 300);
        optC.Move(3300, 1200, 1200, 300);
        lstItems.Move(3300, 1600, 1500, 900);
        cboKind.Move(3300, 2600, 1500, 300);
        cboKind.Style(ui::vbComboDropdownList);
        VScroll1.Move(5000, 120, 255, 2000);
        cmdOK.Move(120, 3600, 1000, 375);
        cmdCancel.Move(1300, 3600, 1000, 375);
        cmdOK.Caption("OK");
        cmdOK.Default(true);
        cmdCancel.Caption("ｷｬﾝｾﾙ");
        cmdCancel.Cancel(true);

        Load = [this] { log_.add("Form.Load"); };
        Activate = [this] { log_.add("Form.Activate"); };
        Deactivate = [this] { log_.add("Form.Deactivate"); };
        Resize = [this] { log_.add("Form.Resize"); };
        QueryUnload = [this](int& cancel, int mode) {
            log_.add("Form.QueryUnload " + std::to_string(mode));
            cancel = keepOpen ? 1 : 0;
        };
        Unload = [this](int&) { log_.add("Form.Unload"); };
        for (ui::Control* c : std::initializer_list<ui::Control*>{&txtName, &txtOther, &chkFlag, &optA, &optB, &optC,
                                                                   &lstItems, &cboKind, &VScroll1, &cmdOK, &cmdCancel}) {
            c->GotFocus = [this, c] { log_.add(c->Name() + ".GotFocus"); };
            c->LostFocus = [this, c] { log_.add(c->Name() + ".LostFocus"); };
            c->Click = [this, c] { log_.add(c->Name() + ".Click"); };
        }
        txtName.Change = [this] { log_.add("txtName.Change " + txtName.Text()); };
        txtName.KeyPress = [this](int& k) {
            log_.add("txtName.KeyPress " + std::to_string(k));
            if (k == '#') k = 0;               // dropped
            if (k >= 'a' && k <= 'z') k -= 32; // upper case
        };
        VScroll1.Change = [this] { log_.add("VScroll1.Change " + std::to_string(VScroll1.Value())); };
        VScroll1.Scroll = [this] { log_.add("VScroll1.Scroll " + std::to_string(VScroll1.Value())); };
        lblHint.Click = [this] { log_.add("lblHint.Click"); };
    }

    ui::TextBox txtName{this, "txtName"};
    ui::TextBox txtOther{this, "txtOther"};
    ui::CheckBox chkFlag{this, "chkFlag"};
    ui::Label lblHint{this, "lblHint"};
    ui::Frame Frame1{this, "Frame1"};
    ui::OptionButton optA{&Frame1, "optA"};
    ui::OptionButton optB{&Frame1, "optB"};
    ui::OptionButton optC{this, "optC"};      // another group: the form's
    ui::ListBox lstItems{this, "lstItems"};
    ui::ComboBox cboKind{this, "cboKind"};
    ui::VScrollBar VScroll1{this, "VScroll1"};
    ui::CommandButton cmdOK{this, "cmdOK"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    bool keepOpen = false;

private:
    Log& log_;
};

}  // namespace uitest
