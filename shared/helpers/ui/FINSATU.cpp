#include "shared/helpers/ui/FINSATU.h"

#include "shared/helpers/ui/windows.h"

namespace helpers {

namespace {

constexpr ui::Color Grey = 0x00C0C0C0;

}  // namespace

FINSATU::FINSATU() : ui::Form("FINSATU") {
    BorderStyle(ui::vbFixedDialog);
    Caption("");
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpScreen);
    KeyPreview(true);
    BackColor(Grey);
    FontName("ＭＳ ゴシック");
    FontSize(9);
    Move(Left(), Top(), 6840, 1230);

    Frame1.BorderStyle(0);
    Frame1.BackColor(Grey);
    Frame1.Move(60, -30, 6735, 1215);

    L1.Alignment(ui::vbCenter);
    L1.BackStyle(ui::vbTransparent);
    L1.FontName("ＭＳ ゴシック");
    L1.FontSize(20.25);
    L1.FontBold(true);
    L1.Move(120, 240, 6435, 465);

    Picture1.Move(240, 720, 6225, 375);

    Load = [this] { Form_Load(); };
}

// Kept above all other windows at its own place and size, without taking the focus.
void FINSATU::Form_Load() { SetTopMost(*this, 0); }

}  // namespace helpers
