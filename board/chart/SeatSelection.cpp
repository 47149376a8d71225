/*
 * Builds hover tips and tip windows for seats from the tip data SeatChart keeps for each seat, and
 * holds the set of selected seats. The six tip items are read from and written back to personal
 * settings keys as 0 or 1. BuildSeatTipText cuts the chosen items from the seat's 60-character tip
 * data, PlaceSeatTip puts that text beside the seat's box, and SeatTipWindow moves it into screen
 * coordinates, dropping it when it would leave the board window; AllSeatTipWindows repeats this
 * for each visible seat. SeatSelection keeps bold flags, the current seat and the Shift state; the
 * tip functions take 1-based seat numbers, the selection methods 0-based indices.
 */
#include "board/chart/SeatSelection.h"

#include <algorithm>
#include <string_view>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/chars.h"
#include "shared/records/zaseki.h"

namespace board {

// ---- tip items ----

TipItems TipItemsOf(const client::PersonalSettings& p) {
    // Only a stored 1 counts as checked; any other value reads as unchecked.
    return {p.CHKHJ1 == 1, p.CHKHJ2 == 1, p.CHKHJ3 == 1, p.CHKHJ4 == 1, p.CHKHJ5 == 1, p.CHKHJ6 == 1};
}

void StoreTipItems(client::PersonalSettings& p, const TipItems& items) {
    // Pointers in item order, so items[i] is written to the key of item i + 1.
    std::int16_t* keys[] = {&p.CHKHJ1, &p.CHKHJ2, &p.CHKHJ3, &p.CHKHJ4, &p.CHKHJ5, &p.CHKHJ6};
    for (std::size_t i = 0; i < items.size(); ++i) *keys[i] = items[i] ? 1 : 0;
}

void ToggleTipItem(TipItems& items, int item) {
    if (item < 1 || item > 6) return;
    bool& checked = items[item - 1];
    checked = !checked;
    // Turning off the last checked item is undone, so a toggle of items 1 to 6 never leaves all
    // six unchecked.
    if (std::none_of(items.begin(), items.end(), [](bool b) { return b; })) checked = true;
}

// ---- tip text and places ----

SeatTip BuildSeatTipText(const SeatChart& chart, int seat, const TipItems& items) {
    SeatTip tip;
    const std::string& d = chart.seat(seat - 1).tipData;
    // Blank tip data (extension 999 or a vacant seat) gives empty text and width 120, the width
    // formula at zero bytes.
    if (text::Trim(d).empty()) {
        tip.width = 120;
        return tip;
    }
    std::string out;
    auto add = [&](const std::string& item) {
        if (!out.empty()) out += "|";
        out += item;
    };
    auto addShown = [&](std::size_t from, std::size_t count) {
        const std::string item = text::Trim(text::Mid(d, from, count));
        if (!item.empty()) add(item);
    };
    // The extension is parsed back to a number and rendered by NumberText, and is added even when
    // it comes out empty, unlike the items cut as text below.
    if (items[0]) add(text::NumberText(text::Val(text::Mid(d, 12, 5))));
    // Positions are 1-based and follow SeatTipData: stamp 1-11, group 17-20, PC name 21-36,
    // remarks 37-56.
    if (items[1]) addShown(1, 11);
    if (items[2]) addShown(17, 4);
    if (items[3]) addShown(21, 16);
    if (items[4]) addShown(37, 20);
    if (items[5]) {
        const std::int16_t setter = chart.seat(seat - 1).setterSeat;
        if (const std::string_view name = records::SetterSeatName(setter); !name.empty()) add(std::string(name));
        else if (setter == seat) add("本人");
        else if (setter > 0 && setter <= 300) add(text::Trim(chart.seat(setter - 1).caption));
        // A setter without a seat on the chart adds nothing.
    }
    tip.text = out;
    // Width counts Shift-JIS bytes: "123|" plus two double-byte characters is 8 bytes, so 130 × 8
    // + 120 = 1160.
    tip.width = 130.0 * helpers::MojiByteLen(out) + 120;
    return tip;
}

std::optional<TipPlace> PlaceSeatTip(const SeatChart& chart, const records::AlldataRecord& settings, int seat,
                                     const TipItems& items, ScrollValues scroll, double boardWidth) {
    // A seat with no name gives no place at all, so the caller keeps its current tip.
    if (seat < 1 || seat > 300 || !chart.HasName(seat - 1)) return std::nullopt;
    TipPlace p;
    p.tip = BuildSeatTipText(chart, seat, items);
    const ChartRect& box = chart.layout().seats[seat - 1].box;
    const double z = ZoomFactor(chart.zoomPercent());
    // The box's width on the screen before zoom: its seat's height when the chart is turned.
    const double w = IsTurned(chart.orientation()) ? settings.SeatHeight[seat - 1] : settings.SeatWidth[seat - 1];
    p.top = box.top + ViewTop - scroll.v;
    // The tip starts 20 short of the seat's unzoomed width, scaled by zoom: width 1000 at factor
    // 1.0 places it 980 past the box's left, plus the view offset less the scroll.
    p.left = z * (w - 20) + ViewLeft + box.left - scroll.h;
    // When the tip would pass boardWidth it moves to the left of the box: box width and tip width
    // are subtracted, then 35 added back.
    if (p.left + p.tip.width > boardWidth) p.left = p.left - box.width - p.tip.width + 35;
    return p;
}

std::optional<TipWindowPlace> SeatTipWindow(const SeatChart& chart, const records::AlldataRecord& settings, int seat,
                                            const TipItems& items, ScrollValues scroll, const ScreenBox& board) {
    std::optional<TipPlace> place = PlaceSeatTip(chart, settings, seat, items, scroll, board.width);
    // Blank tips are dropped here, while PlaceSeatTip still returns them.
    if (!place || place->tip.text.empty()) return std::nullopt;
    TipWindowPlace w;
    w.text = place->tip.text;
    w.top = place->top + board.top + 630;
    w.left = place->left + board.left + 70;
    w.width = place->tip.width;
    w.labelWidth = place->tip.width + 200;
    // The window is kept only when its bottom and right edges lie strictly inside the board
    // window's box.
    if (w.top + TipWindowHeight < board.top + board.height && w.left + w.width < board.left + board.width) return w;
    return std::nullopt;
}

std::vector<TipWindowPlace> AllSeatTipWindows(const SeatChart& chart, const records::AlldataRecord& settings,
                                              const TipItems& items, ScrollValues scroll, const ScreenBox& board) {
    std::vector<TipWindowPlace> windows;
    // Seats beyond the layout's seatCount get no tip window.
    for (int s = 1; s <= chart.layout().seatCount; ++s) {
        if (!chart.Visible(s - 1)) continue;   // a seat not shown gets no tip beside it
        if (std::optional<TipWindowPlace> w = SeatTipWindow(chart, settings, s, items, scroll, board))
            windows.push_back(std::move(*w));
    }
    return windows;
}

// ---- selection ----

void SeatSelection::Clear(int seatCount) {
    std::fill_n(bold_.begin(), records::SeatsShown(seatCount), false);
}

int SeatSelection::Count(int seatCount) const {
    return static_cast<int>(std::count(bold_.begin(), bold_.begin() + records::SeatsShown(seatCount), true));
}

std::vector<int> SeatSelection::SelectedSeats(int seatCount) const {
    std::vector<int> seats;
    for (int i = 0; i < records::SeatsShown(seatCount); ++i)
        if (bold_[i]) seats.push_back(i);
    return seats;
}

SeatClick SeatSelection::Click(const SeatChart& chart, int index, int button, const ClickContext& context) {
    SeatClick click;
    // A hidden, fixed or vacant seat returns acted false and leaves the selection and current seat
    // as they were.
    if (index < 0 || index >= context.seatCount || !chart.Visible(index) || chart.Fixed(index) || !chart.HasName(index))
        return click;
    click.acted = true;
    // Clicking while another seat is current asks to close the open entry and allows tips again.
    if (CurrentSeat != 0) {
        click.closeEntry = true;
        TipAllowed = true;
    }
    CurrentSeat = static_cast<std::int16_t>(index + 1);
    // On a secondary board showReservation stays empty: the item is neither shown nor hidden.
    if (!context.secondaryBoard) click.showReservation = CurrentSeat == context.ownSeat;
    click.statusText = text::RTrim(text::Left(chart.seat(index).statusText, 40));
    click.showPlan = context.planListInUse;
    if (button == RightButton) {
        // A seat joins a selection of two or more; otherwise it is selected alone unless Shift is held.
        if (Count(context.seatCount) < 2 && !ShiftSelect) Clear(context.seatCount);
        // A right click always sets the flag, so a selected seat stays selected.
        bold_[index] = true;
        click.openStatusMenu = true;
    } else {
        if (!ShiftSelect) Clear(context.seatCount);
        // A left click toggles; without Shift the others are cleared first, so clicking the only
        // selected seat unselects it.
        bold_[index] = !bold_[index];
    }
    return click;
}

void SeatSelection::ClearCurrentSeat() {
    // The range check keeps bold_ from being indexed when there is no current seat.
    if (CurrentSeat >= 1 && CurrentSeat <= 300) bold_[CurrentSeat - 1] = false;
    CurrentSeat = 0;
}

void SeatSelection::KeyDown(int shiftState) {
    // Only a state exactly equal to ShiftMask counts, so Shift with Ctrl or Alt sets nothing.
    if (shiftState == ShiftMask) ShiftSelect = true;
}

void SeatSelection::KeyUp(bool statusMenuRunning) {
    if (!statusMenuRunning) ShiftSelect = false;
}

}  // namespace board
