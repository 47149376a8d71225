#pragma once
// The launcher's settings window: the registered items of Lumbrisk.ini, registered by dropping
// files on the list (or on the default item), moved, deleted and tried out. Every change is written
// at once and rebuilt into the tray menu. Topmost while open; the tray's pop-up menu stays closed
// meanwhile.
#include <string>
#include <string_view>
#include <vector>

#include "client/launcher/LauncherSession.h"
#include "platform/ui/array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace launcher {

class Form1;

class Form2 : public ui::Form {
public:
    Form2(LauncherSession& session, Form1& main);

    ui::ListBox List1{this, "List1"};
    ui::Label DEF{this, "DEF"};
    ui::CheckBox Check1{this, "Check1"};
    ui::CheckBox chkHidari{this, "chkHidari"};
    ui::CommandButton cmdUp{this, "cmdUp"};
    ui::CommandButton cmdDown{this, "cmdDown"};
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CommandButton Command4{this, "Command4"};
    ui::CommandButton Command5{this, "Command5"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Label STATES{this, "STATES"};
    ui::ControlArray<ui::Label> Label1{this, "Label1"};

    // Writes Lumbrisk.ini from the window (mode 0: every item but the one at index, -1: all;
    // mode 1 and 2: two items change places) and rebuilds the tray menu. False when the file could
    // not be written: the old file stays and STATES says so.
    [[nodiscard]] bool SaveLauncherSettings(int mode, int index);
    void LoadLauncherSettings();

    void List1_OLEDragDrop(const std::vector<std::string>& files);
    void DEF_OLEDragDrop(const std::vector<std::string>& files);

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Check1_Click();
    void chkHidari_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // Reloads the list from the file and selects an item.
    void Reload(int select);
    // STATES after a change was saved: `done`, or the failure text when the file was not written.
    void ShowSaved(bool written, std::string_view done = {});
    // Whether an item's path can be a line of Lumbrisk.ini just as it is (one line, every
    // character in Shift-JIS); a path that cannot is refused with its STATES text, which names
    // the path from its first folder or file name that cannot.
    [[nodiscard]] bool Registrable(const std::string& path);
    // A shortcut registered unchanged is copied into the program folder: the copy's path, empty
    // when it could not be copied.
    [[nodiscard]] std::string CopyShortcut(const std::string& shortcut);
    bool HelpFileThere() const;

    LauncherSession& session_;
    Form1& main_;
    bool loaded_ = false;      // LoadLauncherSettings has set the check boxes
    bool defaultOffered_ = true;
};

}  // namespace launcher
