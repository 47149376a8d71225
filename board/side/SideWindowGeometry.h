#pragma once
// The geometry of the two small windows beside the board: the notice window docked on the side of
// the board that the settings record names, kept inside the desktop's work area, and the tip
// windows the user drags by their text.
#include <cstdint>
#include <optional>

#include "shared/client/PersonalSettings.h"

namespace board {

// ---- the docked notice window (frmWeb) ----

// NoticeSide: 0 right of the board, 1 left, 2 above, 3 below.
// The box beside the board: the width NoticeWidth for the sides 0 and 1, the height NoticeHeight
// for 2 and 3, the board's other dimension. nullopt for any other side: the window stays where
// the system put it.
std::optional<client::WindowBox> DockedNoticeBox(const client::WindowBox& board, std::int16_t side, std::int32_t height,
                                                 std::int32_t width);

// The smallest notice window: room for its menu bar and some of the page.
inline constexpr std::int32_t MinNoticeHeight = 1500;
inline constexpr std::int32_t MinNoticeWidth = 1500;

// The notice window's box when it loads: docked and fitted into the work area (at least the
// smallest notice window, helpers::FitIntoWorkArea); nullopt when it is not docked.
std::optional<client::WindowBox> NoticeWindowBox(const client::WindowBox& board, std::int16_t side, std::int32_t height,
                                                 std::int32_t width, const client::WindowBox& workArea);

// The web view inside the notice window: height − 700, width − 100 of the window's outer box; a
// size that would be negative is left as it is.
struct NoticeBrowserSize {
    std::optional<double> height, width;
};
NoticeBrowserSize NoticeBrowserSizeOf(double windowHeight, double windowWidth);

// What a change of the board window's state does to the notice window: minimised closes it; back
// to normal from minimised shows the notice page again.
enum class WindowState { Normal, Minimised, Maximised };
enum class NoticeAction { None, Close, Show };
NoticeAction NoticeOnBoardState(WindowState previous, WindowState current);

// ---- tip windows (frmTip) ----

// Dragging a tip window by its text: the grabbed spot follows the pointer. Positions in twips, the
// pointer relative to the text label.
class TipDrag {
public:
    struct Move {
        double left = 0, top = 0;
    };
    void MouseDown(double x, double y);
    // The window's new place, when a drag is under way.
    std::optional<Move> MouseMove(double left, double top, double x, double y) const;
    // The last move, and the end of the drag.
    std::optional<Move> MouseUp(double left, double top, double x, double y);
    bool Dragging() const { return grabX_ != -1 && grabY_ != -1; }

private:
    std::int16_t grabX_ = -1, grabY_ = -1;
};

}  // namespace board
