#pragma once
// The board's windows for the run: the start window, the board window, which is created afresh
// each time it is shown after it was unloaded, and the list view that takes its place. The other windows reach the board window only
// through the session (BoardSession::ShowBoardWindow).
#include "board/BoardSession.h"
#include "board/chart/frmList.h"
#include "board/frmMain.h"
#include "board/startup/frmStart.h"
#include "platform/ui/ui.h"

namespace board {

class BoardProgram {
public:
    explicit BoardProgram(BoardSession& session);
    ~BoardProgram();
    BoardProgram(const BoardProgram&) = delete;
    BoardProgram& operator=(const BoardProgram&) = delete;

    // The program's start: the start window, which shows the board window.
    void Start();

    // The board window while one exists (nullptr before the first and after the last).
    frmMain* BoardWindow();
    frmStart* StartWindow();
    // The list view while it is open.
    frmList* ListWindow();

private:
    BoardSession& session_;
    ui::FormRef<frmStart> start_;
    ui::FormRef<frmMain> main_;
    ui::FormRef<frmList> list_;
};

}  // namespace board
