#pragma once
// The forced version-up: stamps the program images in SETUP that the clients' update check follows
// (the updater 行き先.exe, the tray launcher Tirrow.exe, the board Velkor.exe) with the present
// time, so every board finds its stamps differing at its next start and runs the updater.
#include <string>
#include <string_view>

#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

// Sets the file time of an existing file to the present moment (local time to the second).
// The file must open for writing (the same check as a replace: not missing, not read-only, not a
// running program's image); a missing file is not created. POSIX keeps no creation time, so the
// write time, which the clients compare, and the access time are set. True on success.
bool TouchFileTimes(std::string_view path);

class frmVerUp : public ui::Form {
public:
    // Takes the icon and position of its owner, or of the main window when shown without one.
    explicit frmVerUp(AdminSession& session);

    ui::Label lblTitle{this, "lblTitle"};
    ui::CommandButton cmdUp{this, "cmdUp"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    // The three images in the order they are checked and stamped: updater, launcher, board.
    static constexpr std::string_view ImageNames[3] = {"行き先.exe", "Tirrow.exe", "Velkor.exe"};

private:
    void Form_Load();
    void cmdUp_Click();
    void cmdEnd_Click();
    void cmdHelp_Click();

    AdminSession& session_;
};

}  // namespace admin
