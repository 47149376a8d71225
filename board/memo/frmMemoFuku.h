#pragma once
// The chooser of several addressees of a memo: every person of the seat chart, chosen with
// Shift-click for a run of lines and Ctrl-click for single lines.
#include <optional>
#include <vector>

#include "board/BoardSession.h"
#include "board/memo/MemoComposer.h"
#include "platform/ui/ui.h"

namespace board {

class frmMemoFuku : public ui::Form {
public:
    // memoWindow: the composer, whose icon and place the chooser takes.
    frmMemoFuku(const BoardSession& session, const ui::Form& memoWindow);

    ui::ListBox List1{this, "List1"};
    ui::Label Label1{this, "Label1"};
    ui::CommandButton cmdOk{this, "cmdOk"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

    // Once closed: the lines chosen, in list order (none when OK was pressed with nothing
    // selected); nullopt when the user cancelled or closed the window.
    std::optional<std::vector<MemoChoice>> Chosen;

private:
    void Form_Load();
    void cmdOk_Click();
    void cmdCancel_Click();

    const BoardSession& session_;
    const ui::Form& memoWindow_;
};

}  // namespace board
