/*
 * Builds the borderless tip window in code and routes its label's mouse events into a TipDrag,
 * moving the window to each position the drag returns. ShowAt sets the text, the label width and
 * the place before the modeless show. Form_Load resets the drag, so a reloaded window starts
 * without a grab. A double-click on the window or on its label unloads it.
 */
#include "board/side/frmTip.h"

namespace board {

namespace {

// This design width in twips is replaced by the place's width in ShowAt.
constexpr double DesignWidth = 5370;

}  // namespace

frmTip::frmTip() : ui::Form("frmTip") {
    // No title bar and no close box: the window looks like a tip; it moves by its text and closes
    // with a double-click.
    BorderStyle(ui::vbFixedSingle);
    Caption("");
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    // The system cannot move the window, so only the drag handlers below move it.
    Moveable(false);
    ShowInTaskbar(false);
    BackColor(static_cast<ui::Color>(TipColour));
    Move(Left(), Top(), DesignWidth, TipWindowHeight);

    Tiptxt.BackStyle(ui::vbTransparent);
    Tiptxt.FontName("ＭＳ ゴシック");
    Tiptxt.FontSize(9.75);
    Tiptxt.FontBold(true);
    // The label sits 30 twips in from the window's edges, and ShowAt later sets its width.
    Tiptxt.Move(30, 30, 5295, 255);

    Load = [this] { Form_Load(); };
    Tiptxt.MouseDown = [this](int, int, double x, double y) { Tiptxt_MouseDown(x, y); };
    Tiptxt.MouseMove = [this](int, int, double x, double y) { Tiptxt_MouseMove(x, y); };
    Tiptxt.MouseUp = [this](int, int, double x, double y) { Tiptxt_MouseUp(x, y); };
    Tiptxt.DblClick = [this] { Tip_DblClick(); };
    DblClick = [this] { Tip_DblClick(); };
}

void frmTip::ShowAt(const TipWindowPlace& place, ui::Form& board) {
    Tiptxt.Caption(place.text);
    Tiptxt.Width(place.labelWidth);
    // The height stays the TipWindowHeight that the constructor set.
    Move(place.left, place.top, place.width, Height());
    Show(ui::vbModeless, &board);
}

void frmTip::Form_Load() { drag_ = TipDrag{}; }

void frmTip::Tiptxt_MouseDown(double x, double y) { drag_.MouseDown(x, y); }

void frmTip::Tiptxt_MouseMove(double x, double y) {
    // Left and Top are the window's current position. A move comes only while the label is held.
    if (std::optional<TipDrag::Move> m = drag_.MouseMove(Left(), Top(), x, y)) Move(m->left, m->top);
}

void frmTip::Tiptxt_MouseUp(double x, double y) {
    if (std::optional<TipDrag::Move> m = drag_.MouseUp(Left(), Top(), x, y)) Move(m->left, m->top);
}

void frmTip::Tip_DblClick() { ui::Unload(*this); }

}  // namespace board
