/*
 * Places the docked notice window around the board, sizes its web view, decides what the notice
 * window does when the board's state changes, and tracks a tip window's drag. DockedNoticeBox puts
 * the box edge to edge with the board, and NoticeWindowBox passes that box to
 * helpers::FitIntoWorkArea with the smallest notice size. TipDrag keeps the grab point from
 * MouseDown until MouseUp resets it, so MouseMove gives a move only between those two calls.
 */
#include "board/side/SideWindowGeometry.h"

#include <algorithm>

#include "platform/text/numbers.h"
#include "shared/helpers/ui/windows.h"
#include "shared/client/PersonalSettings.h"

namespace board {

std::optional<client::WindowBox> DockedNoticeBox(const client::WindowBox& board, std::int16_t side, std::int32_t height,
                                                 std::int32_t width) {
    // Boxes are built in the order top, left, height, width. Example: a board at left 1000 with
    // width 8000 and a notice width of 3000 gives left 9000 for side 0 and left -2000 for side 1,
    // which NoticeWindowBox then fits into the work area.
    switch (side) {
    case 0: return client::WindowBox{board.top, board.left + board.width, board.height, width};
    case 1: return client::WindowBox{board.top, board.left - width, board.height, width};
    case 2: return client::WindowBox{board.top - height, board.left, height, board.width};
    case 3: return client::WindowBox{board.top + board.height, board.left, height, board.width};
    default: return std::nullopt;
    }
}

std::optional<client::WindowBox> NoticeWindowBox(const client::WindowBox& board, std::int16_t side, std::int32_t height,
                                                 std::int32_t width, const client::WindowBox& workArea) {
    std::optional<client::WindowBox> docked = DockedNoticeBox(board, side, height, width);
    if (!docked) return std::nullopt;
    return helpers::FitIntoWorkArea(*docked, workArea, MinNoticeHeight, MinNoticeWidth);
}

NoticeBrowserSize NoticeBrowserSizeOf(double windowHeight, double windowWidth) {
    NoticeBrowserSize size;
    // A window smaller than the margin leaves that dimension unset, so the caller keeps the view's
    // current size. Example: height 3195 gives 2495, but height 600 gives nullopt.
    if (windowHeight - 700 >= 0) size.height = windowHeight - 700;
    if (windowWidth - 100 >= 0) size.width = windowWidth - 100;
    return size;
}

NoticeAction NoticeOnBoardState(WindowState previous, WindowState current) {
    // Minimising closes the notice window whatever the previous state was. A change from Maximised
    // to Normal gives None, because only a restore from Minimised shows the page again.
    if (current == WindowState::Minimised) return NoticeAction::Close;
    if (current == WindowState::Normal && previous == WindowState::Minimised) return NoticeAction::Show;
    return NoticeAction::None;
}

namespace {

// The value is rounded half to even and clamped to the int16 range, so storing it in grabX_ or
// grabY_ cannot overflow.
std::int16_t WholeTwips(double v) {
    return static_cast<std::int16_t>(std::clamp(text::RoundHalfEven(v), -32768.0, 32767.0));
}

}  // namespace

// Both grab coordinates stop being -1 here, so Dragging stays true until MouseUp.
void TipDrag::MouseDown(double x, double y) {
    grabX_ = WholeTwips(x);
    grabY_ = WholeTwips(y);
}

std::optional<TipDrag::Move> TipDrag::MouseMove(double left, double top, double x, double y) const {
    if (!Dragging()) return std::nullopt;
    // The window moves by the pointer's offset from the grab point. Example: left 2000, x 500 and
    // grab 300 give a new left of 2200.
    return Move{left + x - grabX_, top + y - grabY_};
}

std::optional<TipDrag::Move> TipDrag::MouseUp(double left, double top, double x, double y) {
    // The last position is computed before the grab is cleared, because MouseMove returns nothing
    // once Dragging is false.
    std::optional<Move> last = MouseMove(left, top, x, y);
    grabX_ = grabY_ = -1;
    return last;
}

}  // namespace board
