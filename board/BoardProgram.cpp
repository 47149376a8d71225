#include "board/BoardProgram.h"

#include <memory>

namespace board {

BoardProgram::BoardProgram(BoardSession& session)
    : session_(session),
      start_([&session] { return std::make_unique<frmStart>(session); }),
      main_([&session] { return std::make_unique<frmMain>(session); }) {
    session_.ShowBoardWindow = [this] { main_->Show(); };
}

BoardProgram::~BoardProgram() { session_.ShowBoardWindow = nullptr; }

void BoardProgram::Start() { start_->Show(); }

frmMain* BoardProgram::BoardWindow() { return main_.loaded() ? &*main_ : nullptr; }

frmStart* BoardProgram::StartWindow() { return start_.loaded() ? &*start_ : nullptr; }

}  // namespace board
