#pragma once
// The data checker's window: the explanation of what is checked, the report of the last check and
// the buttons that run the check and close; with the command line "1", also the table of expected
// sizes (editable), the folder's file list and the button that writes the table from the files.
#include <string>

#include "checker/ServerCheck.h"
#include "platform/ui/ui.h"

namespace checker {

// What the window works on: its program folder (Windows form, no trailing backslash) and the
// command line it was started with.
struct CheckerSession {
    std::string ProgramFolder;
    std::string CommandLine;
    // Maintenance use: the command line is exactly "1".
    bool Maintenance() const { return CommandLine == "1"; }
};

class frmScrudel : public ui::Form {
public:
    explicit frmScrudel(CheckerSession session);

    ui::Label lblTitle{this, "lblTitle"};
    ui::TextBox txtKekka{this, "txtKekka"};
    ui::CommandButton cmdCheck{this, "cmdCheck"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdWrite{this, "cmdWrite"};
    ui::FileListBox File1{this, "File1"};
    ui::TextBox txtData{this, "txtData"};

    // The stamp of the folder's settings record as last read.
    const DataVersion& AllDataVersion() const { return allData_; }

private:
    void Form_Load();
    void cmdCheck_Click();
    void cmdWrite_Click();
    void cmdEnd_Click();

    CheckerSession session_;
    DataVersion allData_;
};

}  // namespace checker
