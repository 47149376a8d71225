/*
 * Builds the Tallomer window and wires its lists. Load runs the start-up pack, fills TUKILIST with
 * the two months from AreaListMake and HILIST with the selected month's days, preselecting
 * yesterday. Choosing a month rebuilds the day list at the same position and redraws the names;
 * choosing a day only redraws. areas_, set at load, maps list positions to months and years.
 */
#include "satellites/workrecord/frmTallomer.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/helpers/ui/placement.h"

namespace workrecord {

frmTallomer::frmTallomer(client::AKidouPack& pack) : ui::Form("frmTallomer"), pack_(pack) {
    helpers::SetUpFixedDialog(*this, "Tallomer", ui::vbStartUpManual, 4500, 6600);
    ShowInTaskbar(true);

    struct Caption { int index; const char* text; double left, top, width; };
    for (const Caption& c : {Caption{2, "実績を表示する月日を選択して下さい。", 120, 120, 4140},
                             Caption{0, "選択月", 120, 480, 900}, Caption{1, "選択日", 1860, 480, 900}}) {
        ui::Label& l = Text1.Add(c.index);
        l.Caption(c.text);
        l.BackStyle(ui::vbTransparent);
        l.Move(c.left, c.top, c.width, 255);
    }
    TUKILIST.Style(ui::vbComboDropdownList);
    TUKILIST.Move(120, 760, 1260, 330);
    TUKILIST.ToolTipText("２月分の表示データを切り替えます。");
    HILIST.Style(ui::vbComboDropdownList);
    HILIST.Move(1860, 760, 2100, 330);
    HILIST.ToolTipText("表示する日を選択して下さい。");
    NAMELIST.Move(120, 1200, 4140, 4320);
    for (ui::Object* o : std::initializer_list<ui::Object*>{&Text1[0], &Text1[1], &Text1[2], &TUKILIST, &HILIST, &NAMELIST})
        o->FontName("ＭＳ ゴシック");
    helpers::PlaceButtons(420, {{ENDBTN, "終了", 3060, 5640, 1200}});
    ENDBTN.ToolTipText("画面を消去します");

    Load = [this] { Form_Load(); };
    TUKILIST.Click = [this] { TUKILIST_Click(); };
    HILIST.Click = [this] { HILIST_Click(); };
    ENDBTN.Click = [this] { ENDBTN_Click(); };
}

void frmTallomer::Form_Load() {
    pack_.KidouPack(*this);
    helpers::FormPosChk(*this);
    const double today = core::clock().Now();
    // AreaListMake: choosing b's entry shows nothing yet, the day list is still empty.
    areas_ = AreaListMake(today, pack_.AllData.RosterStartDay);
    TUKILIST.Clear();
    for (int month : areas_.months) TUKILIST.AddItem(MonthLabel(month));
    TUKILIST.ListIndex(areas_.selected);
    // DayListMake: yesterday is chosen, and its list shows.
    const int month = areas_.months[static_cast<std::size_t>(areas_.selected)];
    ShowDays(DayListMake(areas_.year, month, pack_.AllData.RosterStartDay, today - 1));
}

void frmTallomer::ShowDays(const DayList& days) {
    HILIST.Clear();
    for (const std::string& entry : days.entries) HILIST.AddItem(entry);
    // An empty list gets no index, and a selection past the end is clamped to the last entry.
    if (HILIST.ListCount() > 0) HILIST.ListIndex(std::min(days.selected, HILIST.ListCount() - 1));
}

void frmTallomer::DayListRemake() {
    const int entry = TUKILIST.ListIndex();
    // The day's position is kept, not its date. Index 30 of a 31-day month becomes 29 in a 30-day
    // month, and no selection (-1) becomes 0.
    const int kept = HILIST.ListIndex();
    DayList days = DayListMake(YearOfEntry(areas_, entry), areas_.months[static_cast<std::size_t>(entry)],
                               pack_.AllData.RosterStartDay, 0);
    days.selected = std::min(std::max(kept, 0), static_cast<int>(days.entries.size()) - 1);
    ShowDays(days);
}

void frmTallomer::TUKILIST_Click() {
    // During Form_Load, HILIST is still empty when TUKILIST's index is set, so this returns and
    // the load builds the day list itself.
    if (HILIST.ListCount() == 0 || TUKILIST.ListIndex() < 0) return;
    DayListRemake();
    RecordListShow();
}

void frmTallomer::HILIST_Click() { RecordListShow(); }

void frmTallomer::RecordListShow() {
    if (TUKILIST.ListIndex() < 0 || HILIST.ListIndex() < 0) return;
    // The HILIST index is passed on as the 0-based day index into the roster month's area arrays.
    const int month = areas_.months[static_cast<std::size_t>(TUKILIST.ListIndex())];
    NAMELIST.Clear();
    // ServerFile("") yields the server folder itself, and RecordListShow appends the seat and
    // timesheet file names.
    const int seats = records::SeatsShown(pack_.AllData);
    for (const std::string& line : workrecord::RecordListShow(pack_.ServerFile(""), seats, month, HILIST.ListIndex()))
        NAMELIST.AddItem(line);
}

void frmTallomer::ENDBTN_Click() { ui::Unload(*this); }

}  // namespace workrecord
