#pragma once
// Forms with every kind of control and Japanese captions: the GUI tests drive them through the
// real widgets, and the gallery program shows them to a person trying the backend. frmGallery has
// the basic controls (a pop-up menu on its seats, a text box whose KeyPress changes or drops keys);
// its button 続きの部品 opens frmGallery2, with the menu bar, multi-select, sorted and file lists,
// drawing, a picture file, a web view, keys and window styles.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace gallery {

class frmGallery2;

class frmGallery : public ui::Form {
public:
    frmGallery();
    ~frmGallery() override;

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
    ui::Label lblCode{this, "lblCode"};
    ui::TextBox txtCode{this, "txtCode"};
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
    ui::CommandButton cmdMore{this, "cmdMore"};
    // The seats' pop-up menu (hidden from the menu bar).
    ui::Menu mnuSeat{this, "mnuSeat"};
    ui::ControlArray<ui::Menu> mnuSeatState{&mnuSeat, "mnuSeatState"};

    // The second page of the gallery (made by 続きの部品).
    std::unique_ptr<frmGallery2> more;

private:
    void note(std::string what);
    void drawChart();
    void cmdCancel_Click();
    void txtCode_KeyPress(int& KeyAscii);
    void lblDrag_MouseDown(int button, int shift, double x, double y);
    void lblDrag_MouseMove(int button, int shift, double x, double y);
    void lblDrag_MouseUp(int button, int shift, double x, double y);
    double dragX_ = -1, dragY_ = -1;
};

// A small window of a given border style opened from frmGallery2 (tool windows, a window without
// a title bar).
class frmToolbox : public ui::Form {
public:
    frmToolbox(int borderStyle, std::string caption);
    ui::Label lblText{this, "lblText"};
    ui::CommandButton cmdClose{this, "cmdClose"};
};

class frmGallery2 : public ui::Form {
public:
    frmGallery2();
    ~frmGallery2() override;

    std::vector<std::string> log;
    bool logged(const std::string& what) const;
    // The folder of the pages the web view shows and of the picture file (native path), its notice
    // page and the picture file (Windows form).
    std::string folder;
    std::string noticePage() const;
    std::string logoFile() const;

    // The menu bar.
    ui::Menu mnuFile{this, "mnuFile"};
    ui::Menu mnuAdd{&mnuFile, "mnuAdd"};
    ui::Menu mnull1{&mnuFile, "mnull1"};
    ui::ControlArray<ui::Menu> mnuRecent{&mnuFile, "mnuRecent"};
    // Design-time elements of the arrays are made where they are declared, so that they stand
    // in their menu before the items declared after them.
    bool recentMade_ = (mnuRecent.Add(0), true);
    ui::Menu mnull2{&mnuFile, "mnull2"};
    ui::Menu mnuEnd{&mnuFile, "mnuEnd"};
    ui::Menu mnuView{this, "mnuView"};
    ui::Menu mnuZoom{&mnuView, "mnuZoom"};
    ui::ControlArray<ui::Menu> mnuZoomLevel{&mnuZoom, "mnuZoomLevel"};
    ui::Menu mnuGrid{&mnuView, "mnuGrid"};
    ui::Menu mnuDisabled{&mnuView, "mnuDisabled"};
    ui::Menu mnuHidden{&mnuView, "mnuHidden"};
    ui::Menu mnuWindow{this, "mnuWindow"};
    ui::Menu mnuTool{&mnuWindow, "mnuTool"};
    ui::Menu mnuSizableTool{&mnuWindow, "mnuSizableTool"};
    ui::Menu mnuTip{&mnuWindow, "mnuTip"};
    ui::Menu mnuTopMost{&mnuWindow, "mnuTopMost"};
    ui::Menu mnuToBack{&mnuWindow, "mnuToBack"};
    ui::Menu mnuRefresh{this, "mnuRefresh"};   // a command on the bar itself
    // A pop-up menu, hidden from the bar.
    ui::Menu mnuStatus{this, "mnuStatus"};
    ui::ControlArray<ui::Menu> mnuStatusItem{&mnuStatus, "mnuStatusItem"};
    bool statusMade_ = (mnuStatusItem.Add(0), mnuStatusItem.Add(1), mnuStatusItem.Add(2), true);
    ui::Menu mnull3{&mnuStatus, "mnull3"};
    ui::Menu mnuStatusMore{&mnuStatus, "mnuStatusMore"};
    ui::ControlArray<ui::Menu> mnuStatusDetail{&mnuStatusMore, "mnuStatusDetail"};

    ui::ListBox lstNames{this, "lstNames"};
    ui::Label lblSel{this, "lblSel"};
    ui::ListBox lstDays{this, "lstDays"};
    ui::CheckBox chkHold{this, "chkHold"};
    ui::FileListBox filPages{this, "filPages"};
    ui::CommandButton cmdPopup{this, "cmdPopup"};
    ui::PictureBox picDraw{this, "picDraw"};
    ui::CommandButton cmdInPic{&picDraw, "cmdInPic"};
    // Sorted lists: items added out of order stand in the system's order.
    ui::ListBox lstSorted{this, "lstSorted"};
    ui::ComboBox cboSorted{this, "cboSorted"};
    ui::CommandButton cmdAddSorted{this, "cmdAddSorted"};
    // A picture box showing a picture file.
    ui::PictureBox picLogo{this, "picLogo"};
    ui::Label lblLogo{this, "lblLogo"};
    ui::WebBrowser webNotice{this, "webNotice"};
    ui::CommandButton cmdBack{this, "cmdBack"};
    ui::CommandButton cmdForward{this, "cmdForward"};
    ui::TextBox txtAddress{this, "txtAddress"};
    ui::CommandButton cmdGo{this, "cmdGo"};
    ui::Label lblKeys{this, "lblKeys"};
    ui::Label lblStatus{this, "lblStatus"};

    std::unique_ptr<frmToolbox> tool, sizableTool, tip;

private:
    void note(std::string what);
    void writeFiles();
    void cmdAddSorted_Click();
    void drawPicture();
    void showWindow(std::unique_ptr<frmToolbox>& slot, int borderStyle, const std::string& caption);
};

}  // namespace gallery
