#pragma once
// Seat selection and tips on the chart. A click makes a seat the current seat and selects it; Shift
// adds seats; a right click opens the status menu for the selection. Resting the pointer on a seat
// shows a tip with the items the user chose; the menu 全内々線表示 shows every seat's tip in a window
// of its own. The selection is the set of seats whose name labels are bold.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/chart/SeatChart.h"
#include "shared/client/PersonalSettings.h"
#include "shared/records/alldata.h"

namespace board {

// ---- tip items ----

// The six items of the menu 選択表示設定 in tip order: 内々線, 更新日付, グループ, ＰＣ名称, 備考,
// 設定者名; [CHKHJ1] to [CHKHJ6].
using TipItems = std::array<bool, 6>;
TipItems TipItemsOf(const client::PersonalSettings& personal);
void StoreTipItems(client::PersonalSettings& personal, const TipItems& items);
// mAdip_Click's check: an item switches, except that the last checked item stays checked.
void ToggleTipItem(TipItems& items, int item);   // item 1 to 6

// ---- tip text and places ----

// The hover tip's height, its look and the tip window's height (frmTip), in twips.
inline constexpr double TipHeight = 285;
inline constexpr double TipWindowHeight = 285;
inline constexpr std::int32_t TipColour = 0x80FFFF;

struct SeatTip {
    std::string text;        // empty: no tip shows
    double width = 0;        // 130 × the text's Shift-JIS bytes + 120
};
// BuildSeatTipText: the checked items of the seat's tip data, "|" between them. Who set the status
// is named from the seat's setter: SetterSeatName for a setter that is not a seat, 本人 for the seat
// itself, otherwise the setter's name as the chart shows it.
SeatTip BuildSeatTipText(const SeatChart& chart, int seat, const TipItems& items);

struct ScrollValues {
    std::int32_t h = 0, v = 0;
};
struct TipPlace {
    SeatTip tip;
    double top = 0, left = 0;
};
// PlaceSeatTip / PlaceSeatTipTurned: the hover tip of a seat in the board window's client area:
// just before the right edge of its box, or left of the box when it would pass the board
// window's right edge. nullopt when the seat shows no name (the tip keeps its state); a tip with
// an empty text is not shown.
std::optional<TipPlace> PlaceSeatTip(const SeatChart& chart, const records::AlldataRecord& settings, int seat,
                                     const TipItems& items, ScrollValues scroll, double boardWidth);

// The box of a window on the screen, in twips.
struct ScreenBox {
    double top = 0, left = 0, height = 0, width = 0;
};
struct TipWindowPlace {
    std::string text;
    double top = 0, left = 0, width = 0;
    double labelWidth = 0;   // the tip width + 200
};
// ShowSeatTipWindow / ShowSeatTipWindowTurned: the tip window of one seat, placed from the hover
// tip's place and the board window's box; nullopt when the seat shows nothing or the window would
// not lie inside the board window.
std::optional<TipWindowPlace> SeatTipWindow(const SeatChart& chart, const records::AlldataRecord& settings, int seat,
                                            const TipItems& items, ScrollValues scroll, const ScreenBox& board);
// mnuTipAll_Click: the tip windows of every seat shown on the chart, in seat order.
std::vector<TipWindowPlace> AllSeatTipWindows(const SeatChart& chart, const records::AlldataRecord& settings,
                                              const TipItems& items, ScrollValues scroll, const ScreenBox& board);

// ---- selection ----

// Mouse buttons and shift states as the events report them.
inline constexpr int LeftButton = 1, RightButton = 2;
inline constexpr int ShiftMask = 1;

// What the board is when a seat is clicked.
struct ClickContext {
    bool secondaryBoard = false;
    std::int16_t ownSeat = -1;
    bool planListInUse = false;
    int seatCount = 0;
};

// What a click on a seat's label asks of the board window, besides the selection it changed.
struct [[nodiscard]] SeatClick {
    bool acted = false;                     // false: a hidden, fixed or vacant seat; nothing happens
    bool closeEntry = false;                // close an open status entry without writing
    std::optional<bool> showReservation;    // the item 帰宅予約 shown (own seat) or hidden; a primary board only
    std::string statusText;                 // the seat's status text for Text1 (at most 40 characters)
    bool showPlan = false;                  // run ShowPersonPlan for the seat
    bool openStatusMenu = false;            // pop up the status menu (right button)
};

class SeatSelection {
public:
    std::int16_t CurrentSeat = 0;   // the seat clicked last that has a name (0 = none)
    std::int16_t TargetSeat = 0;    // the seat the pop-up actions act on (-1: a memo to all)
    bool ShiftSelect = false;       // Shift alone is held
    std::int16_t HoverSeat = 0;     // the seat the pointer moved over last
    bool TipAllowed = true;         // false while a status entry is open

    bool Selected(int index) const { return bold_[index]; }
    void Select(int index, bool selected) { bold_[index] = selected; }
    // ClearSeatSelection: seats 0 .. seatCount − 1.
    void Clear(int seatCount);
    // CountSelectedSeats.
    int Count(int seatCount) const;
    // The selected seat indices in order: the seats a status entry writes.
    std::vector<int> SelectedSeats(int seatCount) const;

    // Label1_MouseUp on seat index `index`.
    SeatClick Click(const SeatChart& chart, int index, int button, const ClickContext& context);
    // The refresh button, the tip menu, the personal settings and orientation menus and the end of
    // a status entry: no current seat, and its label no longer bold.
    void ClearCurrentSeat();
    // The pop-up actions (勤務表, MSG送信, メモを残す) act on the current seat.
    void TargetCurrentSeat() { TargetSeat = CurrentSeat; }

    // Form_KeyDown / Form_KeyUp: Shift alone (no Ctrl or Alt) sets ShiftSelect; the release of any
    // key clears it, except while the status menu's handler runs.
    void KeyDown(int shiftState);
    void KeyUp(bool statusMenuRunning);

private:
    std::array<bool, 300> bold_{};
};

}  // namespace board
