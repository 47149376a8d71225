/*
 * Runs the group summary window. The constructor lays out and wires the controls, and Form_Load
 * fills the group and month lists and then shows the group view. The two views share Main.
 * Whichever of GrpAll and Grpinn is disabled and blue marks the view shown, and Tukilist_Click
 * reads this to redisplay. ShowView puts the view's lines in Main and each data line's record
 * number at the same index in the hidden Sublist, which the clear (Delbtn) reads back. LoadEnd
 * holds displays off while the lists are filled, memberViewRead_ allows the group application
 * (Sinbtn) only after a member view was read, and the two report buttons run MakeHalfYearReport
 * with the frmPrint progress form.
 */
#include "satellites/group/frmGrp.h"

#include <algorithm>
#include <memory>

#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "satellites/group/HalfYearReport.h"
#include "shared/helpers/ui/placement.h"
#include "shared/helpers/ui/progress.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"

namespace gantrel {

namespace {

constexpr ui::Color LightYellow = 0x80FFFF;   // red 255, green 255, blue 128
constexpr ui::Color ViewOn = 0xFF0000;        // blue: the view shown
constexpr ui::Color ViewOff = 0xC0C0C0;       // grey
constexpr double MainTop = 1800;
constexpr double MainMinHeight = 300;          // one line at least, also in a low window
constexpr double ButtonHeight = 420;

// Full-width month names. Each item carries its month number (1 to 12) as item data.
constexpr const char* Months[12] = {"１月", "２月", "３月", "４月",  "５月",  "６月",
                                    "７月", "８月", "９月", "１０月", "１１月", "１２月"};

// A group name counts when its first four characters, up to a NUL, are not blank.
bool Listed(const records::FixedText<10>& name) {
    return !text::Trim(text::Left(name.stored(), 4)).empty();
}

void Fonts(ui::Object& o, double size, bool bold = false) {
    o.FontName("ＭＳ ゴシック");
    o.FontSize(size);
    o.FontBold(bold);
}

}  // namespace

// print_ is given a factory for the frmPrint progress form that ExcelHyouMake shows.
frmGrp::frmGrp(GantrelSession& session)
    : ui::Form("frmGrp"),
      session_(session),
      print_([this] { return std::make_unique<frmPrint>(*this); }) {
    Caption("Gantrel");
    BackColor(LightYellow);
    Move(0, 0, 12870, 6735);
    Fonts(*this, 9);

    struct Guide {
        int index;
        const char* caption;
        double left, top, width, height;
    };
    // Label1 index 0 (グループ) is hidden in the group view; indices 2 and 3 are the bold guide lines.
    for (const Guide& g : {Guide{2, "グループリーダーは、グループ員の情報を確認し、申請して下さい。", 120, 60, 12500, 375},
                           Guide{3, "リーダー以外は、参照のみとして下さい。", 120, 450, 12500, 375},
                           Guide{0, "グループ", 3900, 960, 1260, 330},
                           Guide{1, "月選択", 7560, 960, 855, 330}}) {
        ui::Label& l = Label1.Add(g.index);
        l.Caption(g.caption);
        l.BackStyle(ui::vbTransparent);
        l.Move(g.left, g.top, g.width, g.height);
        Fonts(l, 14.25, g.index >= 2);
    }

    GrpAll.Caption("課内グループ単位");
    GrpAll.ToolTipText("グループ単位で表示します。");
    GrpAll.Move(120, 900, 1815, 435);
    Grpinn.Caption("グループ員単位");
    Grpinn.ToolTipText("選択したグループ員単位で表示します。");
    Grpinn.Move(1995, 900, 1815, 435);
    // The graphical style lets BackColor show which view is on.
    for (ui::CommandButton* b : {&GrpAll, &Grpinn}) {
        b->Style(ui::vbButtonGraphical);
        b->BackColor(ViewOff);
        Fonts(*b, 9);
    }

    Grplist.Style(ui::vbComboDropdownList);
    Grplist.ToolTipText("表示するグループを選択します。");
    Grplist.Move(5220, 900, 2175, 420);
    Fonts(Grplist, 14.25);
    Tukilist.Style(ui::vbComboDropdownList);
    Tukilist.ToolTipText("表示する月を選択します。");
    Tukilist.Move(8460, 900, 1575, 420);
    Fonts(Tukilist, 14.25);
    for (int m = 1; m <= 12; ++m) {
        Tukilist.AddItem(Months[m - 1]);
        Tukilist.ItemData(Tukilist.NewIndex(), m);
    }

    TITLE.Move(0, 1440, 12750, 300);
    // TITLE holds only the column header line added in GrpListSet, so it takes no input.
    TITLE.Enabled(false);
    Fonts(TITLE, 9.75);
    Main.Move(0, MainTop, 12750, 3900);
    Fonts(Main, 9.75);
    // Sublist is never shown: it pairs each data line of Main with its record number.
    Sublist.Visible(false);
    Sublist.Move(0, 0, 1215, 300);

    struct Button {
        ui::CommandButton* button;
        const char* caption;
        const char* tip;
        double left, width;
    };
    for (const Button& b : {Button{&cmdKinmuKanri, "勤務管理表Excel", "４～９月を指定すると上期を表示します", 120, 2055},
                            Button{&cmdKinmuJikan, "勤務時間表Excel", "４～９月を指定すると上期を表示します", 2295, 2055},
                            Button{&Delbtn, "削除", "選択中のデータを削除します。", 6720, 1455},
                            Button{&Sinbtn, "グループ申請", "グループの集計を申請します。", 8295, 1935},
                            Button{&Endbtn, "終了", "画面を消去します", 11160, 1455}}) {
        b.button->Caption(b.caption);
        b.button->ToolTipText(b.tip);
        // All five buttons share one bottom row, and Form_Resize moves them with the window.
        b.button->Move(b.left, 5760, b.width, ButtonHeight);
        Fonts(*b.button, 9);
    }

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int&) { Form_Unload(); };
    Endbtn.Click = [this] { Endbtn_Click(); };
    GrpAll.Click = [this] { GrpAll_Click(); };
    Grpinn.Click = [this] { Grpinn_Click(); };
    Tukilist.Click = [this] { Tukilist_Click(); };
    Grplist.Click = [this] { Grplist_Click(); };
    Delbtn.Click = [this] { Delbtn_Click(); };
    Sinbtn.Click = [this] { Sinbtn_Click(); };
    cmdKinmuKanri.Click = [this] { cmdKinmuKanri_Click(); };
    cmdKinmuJikan.Click = [this] { cmdKinmuJikan_Click(); };
}

int frmGrp::ChosenMonth() const {
    // With nothing selected the month is 0. Otherwise the item data, not the position, gives the
    // month.
    const int i = Tukilist.ListIndex();
    return i < 0 ? 0 : Tukilist.ItemData(i);
}

// ---- start, layout, end ----

void frmGrp::Form_Load() {
    session_.pack.KidouPack(*this);
    helpers::FormPosChk(*this);
    // While LoadEnd is 0, GrpAllDisp and GrpInnDisp return at once, so a Click raised while the
    // lists are filled shows nothing. GrpAll_Click then draws the group view once.
    LoadEnd = 0;
    GrpListSet();
    TotalClear();
    TukiSet();
    LoadEnd = 1;
    GrpAll_Click();
}

void frmGrp::Form_Resize() {
    const double inner = ScaleHeight();
    // Inner heights of 2100 or less leave the layout alone. An inner height of 6000 makes Main
    // 6000 − 1800 − 600 = 3600 high and puts each 420-high button's top at 5480.
    if (inner <= 2100) return;
    Main.Height(std::max(inner - Main.Top() - 600, MainMinHeight));
    for (ui::CommandButton* b : {&Endbtn, &Sinbtn, &Delbtn, &cmdKinmuKanri, &cmdKinmuJikan})
        b->Top(inner - b->Height() - 100);
}

void frmGrp::Form_Unload() { ui::End(); }

void frmGrp::Endbtn_Click() { ui::Unload(*this); }

// ---- the lists ----

void frmGrp::GrpListSet() {
    TITLE.Clear();
    TITLE.AddItem(ViewHeader);
    Grplist.Clear();
    const records::AlldataRecord& s = session_.pack.AllData;
    // All 48 group name slots are scanned; only those Listed accepts become items, in slot order.
    for (std::size_t g = 0; g <= 47; ++g)
        if (Listed(s.GroupName[g])) Grplist.AddItem(s.GroupName[g].get());
    // GrpLast is the item count minus 2: five listed names give 3, and none give −2.
    session_.GrpLast = static_cast<std::int16_t>(Grplist.ListCount() - 2);
    // Without any group name there is nothing to choose.
    if (Grplist.ListCount() > 0) Grplist.ListIndex(0);
}

void frmGrp::TotalClear() { GrpTotals.fill(0); }

// The month is chosen by position, which matches month − 1 because the items were added in month
// order.
void frmGrp::TukiSet() { Tukilist.ListIndex(text::Month(core::Now()) - 1); }

void frmGrp::GrpAll_Click() {
    GrpAll.BackColor(ViewOn);
    GrpAll.Enabled(false);
    Grpinn.BackColor(ViewOff);
    Grpinn.Enabled(true);
    GrpAllDisp();
}

void frmGrp::Grpinn_Click() {
    Grpinn.BackColor(ViewOn);
    Grpinn.Enabled(false);
    GrpAll.BackColor(ViewOff);
    GrpAll.Enabled(true);
    GrpInnDisp();
}

void frmGrp::Tukilist_Click() {
    // An enabled GrpAll means the member view is the one shown.
    if (GrpAll.Enabled()) GrpInnDisp();
    else GrpAllDisp();
}

void frmGrp::Grplist_Click() {
    GrpInnDisp();
    Sinbtn.Enabled(ApplicationOffered());
}

// Application needs a member view that was read and a group at index GrpLast or below. With five
// names, the fifth (index 4) is not offered.
bool frmGrp::ApplicationOffered() const { return memberViewRead_ && Grplist.ListIndex() <= session_.GrpLast; }

// ---- the views ----

void frmGrp::ShowView(const ViewResult& view) {
    Main.Clear();
    Sublist.Clear();
    // Totals and LineCnt are taken before the error check, so a failed read still replaces the
    // previous view's values.
    GrpTotals = view.totals;
    LineCnt = view.LineCnt;
    if (view.error) {
        // The read error of the client programs, with the file on its second line.
        core::MessageBoxRequest r = records::ReadErrorRequest();
        r.prompt += "\r\n" + session_.NendataPath();
        ui::MsgBox(r);
        return;
    }
    for (const std::string& line : view.lines) Main.AddItem(line);
    // Only data lines have a record; the blank line and the totals line at the end of Main have no
    // Sublist entry.
    for (std::int32_t record : view.records) Sublist.AddItem(std::to_string(record));
}

void frmGrp::GrpAllDisp() {
    if (LoadEnd == 0) return;
    Label1[0].Visible(false);
    Grplist.Visible(false);
    Sinbtn.Enabled(false);
    Delbtn.Enabled(false);
    cmdKinmuKanri.Enabled(true);
    cmdKinmuJikan.Enabled(true);
    // Leaving the member view clears its read flag, so application stays off until a member view
    // is read again.
    memberViewRead_ = false;
    TotalClear();
    std::vector<std::string> names;
    // Every listed name is passed, and GroupView names record 301 + i after name i.
    for (int i = 0; i < Grplist.ListCount(); ++i) names.push_back(Grplist.List(i));
    ShowView(GroupView(session_.NendataPath(), names, session_.GrpLast, ChosenMonth(), core::Now()));
}

void frmGrp::GrpInnDisp() {
    if (LoadEnd == 0) return;
    Label1[0].Visible(true);
    Grplist.Visible(true);
    // A first setting only; it is set again from ApplicationOffered once the view is read.
    Sinbtn.Enabled(Grplist.ListIndex() <= session_.GrpLast);
    Delbtn.Enabled(true);
    cmdKinmuKanri.Enabled(false);
    cmdKinmuJikan.Enabled(false);
    TotalClear();
    // Without a chosen group nobody is a member (a blank group field would match an empty name).
    ViewResult view;
    if (Grplist.ListIndex() >= 0)
        view = MemberView(session_.NendataPath(), records::SeatsShown(session_.pack.AllData), Grplist.Text(),
                          ChosenMonth(), core::Now());
    ShowView(view);
    // MemberCnt is what GrpSinsei stores as the member count; a failed read leaves it at 0.
    MemberCnt = view.error ? 0 : view.MemberCnt;
    // A view that could not be read shows no members: applying it would store zeros over the
    // group's month.
    memberViewRead_ = !view.error;
    Sinbtn.Enabled(ApplicationOffered());
}

// ---- clear and application ----

void frmGrp::Delbtn_Click() {
    const int i = Main.ListIndex();
    // LineCnt is data lines + 2, so only indices 0 to LineCnt − 3 are members. With three members
    // LineCnt is 5, and the blank line (3) and totals line (4) are refused; with no members
    // LineCnt is 0 and every index is refused.
    if (i < 0 || i >= LineCnt - 2) {
        ui::MsgBox("リストにて削除するデータを選択してから押すと、\r\nリストから削除出来ます。\r\n"
                   "削除したデータは勤務表にて再設定すると復元出来ます。",
                   ui::vbOKOnly, "確認");
        return;
    }
    if (ui::MsgBox("リストにて選択したデータを削除しますか？\r\n削除したデータは勤務表にて再設定すると復元出来ます。",
                   ui::vbYesNo | ui::vbQuestion, "確認") != ui::vbYes)
        return;
    NendataDel();
    // The member view is shown again whether or not the clear was written.
    GrpInnDisp();
}

void frmGrp::NendataDel() {
    const int i = Main.ListIndex();
    // The selected index in Main is the same index in Sublist, which holds that line's record
    // number as text.
    const std::int32_t record = static_cast<std::int32_t>(text::Val(Sublist.List(i)));
    if (const std::optional<os::IoError> failed = gantrel::NendataDel(session_.NendataPath(), record))
        core::MsgBox(records::WriteFailureRequest(*failed));
}

void frmGrp::Sinbtn_Click() {
    if (ui::MsgBox("グループとして申請しますが、宜しいですか？", ui::vbYesNo | ui::vbQuestion, "申請確認") != ui::vbYes)
        return;
    GrpSinsei();
}

void frmGrp::GrpSinsei() {
    // Nothing to apply without a member view that was read; the disabled button tells the user.
    if (!memberViewRead_) return;
    if (const std::optional<os::IoError> failed =
            gantrel::GrpSinsei(session_.NendataPath(), Grplist.ListIndex(), ChosenMonth(), Grplist.Text(), GrpTotals,
                               MemberCnt, core::Now()))
        core::MsgBox(records::WriteFailureRequest(*failed));
}

// ---- the half-year reports ----

void frmGrp::cmdKinmuKanri_Click() { ExcelHyouMake(KanriKind); }

void frmGrp::cmdKinmuJikan_Click() { ExcelHyouMake(JikanKind); }

// The run is the module's (MakeHalfYearReport); the window asks, shows the progress and the end.
void frmGrp::ExcelHyouMake(std::string_view kind) {
    // progress is set only by begin. ran() is true only for outcomes reached after begin, and the
    // progress callback is first called after begin, so progress is set whenever either uses it.
    frmPrint* progress = nullptr;
    const ReportResult report = MakeHalfYearReport(
        session_, kind, ChosenMonth(), core::Now(),
        {.confirm = [](const core::MessageBoxRequest& q) { return ui::MsgBox(q) == ui::vbYes; },
         .begin =
             [&](std::string_view caption) {
                 Enabled(false);
                 progress = &*print_;
                 progress->Show(ui::vbModeless);
                 progress->L1.Caption(caption);
             },
         .progress =
             [&](int percent) {
                 // Pending events are processed after each step, so the bar repaints during the
                 // office session.
                 helpers::ShowPercent(progress->Picture1, static_cast<std::int16_t>(percent));
                 ui::DoEvents();
             },
         .jikanError = [] { ui::MsgBox(JikanErrorText, ui::vbOKOnly | ui::vbExclamation, "エラー"); }});
    if (report.ran()) {
        Enabled(true);
        ui::Unload(*progress);
    }
    switch (report.outcome) {
    // The workbook is opened for the user only after the window has been enabled again.
    case ReportOutcome::Made: session_.OpenForUser(report.path); return;
    case ReportOutcome::NoTemplate:
    case ReportOutcome::NotMade: ui::MsgBox(report.message); return;
    case ReportOutcome::Declined: return;
    }
}

}  // namespace gantrel
