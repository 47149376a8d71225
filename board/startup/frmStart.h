#pragma once
// The start window: takes the command line, lets a board that is already running come to the
// front instead of starting a second one, shows the splash and then the board window.
#include <string_view>

#include "board/BoardSession.h"
#include "platform/ui/ui.h"

namespace board {

class frmStart : public ui::Form {
public:
    explicit frmStart(BoardSession& session);

    ui::Shape shpLogo{this, "shpLogo"};
    ui::Shape shpLogoInner{this, "shpLogoInner"};
    ui::Label lblProductName{this, "lblProductName"};
    ui::Label lblVersion{this, "lblVersion"};

private:
    void Form_Load();

    BoardSession& session_;
};

}  // namespace board
