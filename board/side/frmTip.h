#pragma once
// A tip window: a small light-yellow window without a title bar holding one bold line, the tip of
// a seat, which the user drags by its text and closes with a double-click. The board opens one
// beside every seat with 全内々線表示; they stay until the board ends or the user closes them.
#include "board/chart/SeatSelection.h"
#include "board/side/SideWindowGeometry.h"
#include "platform/ui/ui.h"

namespace board {

class frmTip : public ui::Form {
public:
    frmTip();

    ui::Label Tiptxt{this, "Tiptxt"};

    // ShowSeatTipWindow's show of one tip: the text, the label's width, the window's top, left and
    // width, shown modeless with the board window as its owner.
    void ShowAt(const TipWindowPlace& place, ui::Form& board);

private:
    void Form_Load();
    void Tiptxt_MouseDown(double x, double y);
    void Tiptxt_MouseMove(double x, double y);
    void Tiptxt_MouseUp(double x, double y);
    void Tip_DblClick();

    TipDrag drag_;
};

}  // namespace board
