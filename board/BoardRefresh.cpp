#include "board/BoardRefresh.h"

#include "shared/client/PersonalSettings.h"
#include "shared/records/recordfiles.h"

namespace board {

bool AutoRefresh::Choose(int item, client::PersonalSettings& personal) {
    if (item < 0 || item >= static_cast<int>(AutoRefreshItems.size())) return false;
    item_ = item;
    ticks_ = 0;
    personal.CHK01D = static_cast<std::int16_t>(item);
    return true;
}

bool AutoRefresh::Tick(bool statusEntryOpen) {
    if (statusEntryOpen || !on()) return false;
    if (++ticks_ < AutoRefreshMinutes[item_]) return false;
    ticks_ = 0;
    return true;
}

BoardRefreshResult RefreshBoard(const BoardSession& session, SeatChart& chart, SeatSelection& selection, double now) {
    BoardRefreshResult result;
    selection.TipAllowed = true;
    result.chart = chart.Refresh(session.settings, session.ServerFile(records::ZasekiFile), now);
    result.duty = RefreshDutyLists(session, now);
    return result;
}

RefreshButtonResult RefreshButtonAction(const BoardSession& session, SeatChart& chart, SeatSelection& selection,
                                        double now) {
    RefreshButtonResult result;
    selection.ClearCurrentSeat();
    result.board = RefreshBoard(session, chart, selection, now);
    selection.Clear(records::SeatsShown(session.settings));
    result.notices = ReadNotices(session);
    return result;
}

}  // namespace board
