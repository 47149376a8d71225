#include "board/BoardProgram.h"

#include <memory>

namespace board {

BoardProgram::BoardProgram(BoardSession& session)
    : session_(session),
      start_([&session] { return std::make_unique<frmStart>(session); }),
      main_([&session] { return std::make_unique<frmMain>(session); }),
      list_([&session] { return std::make_unique<frmList>(session); }) {
    session_.ShowBoardWindow = [this] { main_->Show(); };
    session_.ShowListView = [this](const ui::Form& board) { list_->ShowInPlaceOf(board); };
}

BoardProgram::~BoardProgram() {
    session_.ShowBoardWindow = nullptr;
    session_.ShowListView = nullptr;
}

void BoardProgram::Start() { start_->Show(); }

frmMain* BoardProgram::BoardWindow() { return main_.loaded() ? &*main_ : nullptr; }

frmStart* BoardProgram::StartWindow() { return start_.loaded() ? &*start_ : nullptr; }

frmList* BoardProgram::ListWindow() { return list_.loaded() ? &*list_ : nullptr; }

}  // namespace board
