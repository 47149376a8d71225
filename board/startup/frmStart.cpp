#include "board/startup/frmStart.h"

#include <string>

#include "board/startup/StartChecks.h"
#include "platform/core/version.h"
#include "platform/text/numbers.h"
#include "shared/programs/programs.h"

namespace board {

frmStart::frmStart(BoardSession& session) : ui::Form("frmStart"), session_(session) {
    // A fixed window without a caption, centred on the screen.
    BorderStyle(ui::vbFixedSingle);
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpScreen);
    Move(0, 0, 5400, 2700);
    BackColor(ui::vbWhite);

    shpLogo.ShapeKind(ui::vbShapeCircle);
    shpLogo.FillStyle(ui::vbFSSolid);
    shpLogo.FillColor(0xC08000);
    shpLogo.BorderColor(0xC08000);
    shpLogo.Move(420, 600, 1200, 1200);
    shpLogoInner.ShapeKind(ui::vbShapeCircle);
    shpLogoInner.FillStyle(ui::vbFSSolid);
    shpLogoInner.FillColor(ui::vbWhite);
    shpLogoInner.BorderColor(ui::vbWhite);
    shpLogoInner.Move(720, 900, 600, 600);
    lblProductName.Caption("Ombrel");
    lblProductName.Font({"ＭＳ Ｐゴシック", 36, true});
    lblProductName.ForeColor(0xC08000);
    lblProductName.BackStyle(ui::vbTransparent);
    lblProductName.Move(1920, 540, 3240, 900);
    lblVersion.Font({"ＭＳ Ｐゴシック", 12, false});
    lblVersion.BackStyle(ui::vbTransparent);
    lblVersion.Move(1980, 1500, 3000, 360);

    Load = [this] { Form_Load(); };
}

void frmStart::Form_Load() {
    // Only one primary board runs on a PC: a second start brings the running one to the front.
    // A board started with a /Path= value always runs beside it.
    if (PathSwitchValue(session_.CommandLine).empty() && ui::App::PrevInstance()) {
        session_.desktop.TskActiveLike(programs::BoardTitleMark);
        ui::End();
    }
    lblVersion.Caption("ﾊﾞｰｼﾞｮﾝ " + std::to_string(core::VersionMajor) + "." + text::Format(core::VersionMinor, "00"));
    Show();
    ui::DoEvents();
    if (session_.ShowBoardWindow) session_.ShowBoardWindow();
    ui::Unload(*this);
}

}  // namespace board
