#include "timesheet/FZTIME.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/client/KojinFile.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/tasks.h"
#include "shared/helpers/ui/placement.h"
#include "shared/records/recordfiles.h"
#include "timesheet/DayEntry.h"
#include "timesheet/OfflineSet.h"
#include "timesheet/StartUp.h"

namespace timesheet {

namespace {

constexpr ui::Color WindowBack = 0x00FFFF80;
constexpr ui::Color OfflineBack = 0x00AAAAAA;   // RGB(170, 170, 170)
constexpr ui::Color Yellow = 0x0000FFFF;
constexpr ui::Color Green = 0x0000FF00;
constexpr ui::Color HelpBack = 0x00C0FFFF;
constexpr ui::Color ViewOff = 0x00C0C0C0;       // RGB(192, 192, 192)
constexpr ui::Color ViewOn = 0x00FF0000;        // RGB(0, 0, 255)
constexpr const char* Gothic = "ＭＳ ゴシック";
constexpr double RowHeight = 345;
constexpr double ClientHeight = 8235;
// The inner width holds the day frame at 120 twips from either side, wide enough for the seventh
// day column whole (885 twips wide, one column step after the sixth).
constexpr double FrameMargin = 120;
constexpr double ClientWidth = 2 * FrameMargin + DayColumnsLeft + 6 * DayColumnWidth + 885;

// The local calendar, which the start-up copies beside the program.
constexpr std::string_view LocalCalendar = records::CalenFile;

// A text padded with full-width blanks to `width` characters.
std::string PadWide(std::string_view s, std::size_t width) {
    const std::size_t n = text::Len(s);
    return std::string(s) + (n < width ? text::Repeat(width - n, "　") : std::string());
}

std::string HelpLines(const std::vector<std::string>& lines) {
    std::string t = "\r\n";
    for (const std::string& line : lines) t += line + "\r\n";
    return t;
}

std::string CodeHelp() {
    const std::pair<const char*, const char*> items[] = {
        {"51", "要求定義"}, {"52", "システム設計"}, {"53", "プログラム設計"}, {"54", "プログラム製造"},
        {"55", "単体試験"}, {"56", "組合試験"},     {"57", "総合試験"},       {"58", "現地調整"},
        {"59", "調整"},     {"60", "まとめ・その他"}};
    std::vector<std::string> lines = {"　作業内容コード（ソフト）", ""};
    for (const auto& [code, name] : items) lines.push_back("　　" + std::string(code) + "　" + PadWide(name, 7));
    return HelpLines(lines);
}

std::string MemoHelp() {
    const std::pair<const char*, const char*> items[] = {
        {"事前、休暇", "休暇　事前申請"}, {"事後", "休暇　事後申請"}, {"", ""},
        {"午前", "ＡＭ半休　事前申請"}, {"午後", "ＰＭ半休　事前申請"}, {"ＡＭ", "ＡＭ半休　事後申請"},
        {"ＰＭ", "ＰＭ半休　事後申請"}, {"", ""},
        {"夜勤、ズレ", "夜勤、ズレ（シフト、特殊勤務）"}, {"徹夜", "２２時以降退社をカウントしない"},
        {"明休", "定時時間の不足を無視する"}, {"振出", "休日を平日勤務時間で処理する"},
        {"振休", "平日を休日勤務時間で処理する"}, {"残無", "残業無し日"}};
    std::vector<std::string> lines = {"　メモ欄の設定", ""};
    for (const auto& [key, meaning] : items)
        lines.push_back(*key ? "　　" + PadWide(key, 6) + "：" + meaning : std::string());
    return HelpLines(lines);
}

void PlaceBox(ui::TextBox& box, double left, double top, double width, int maxLength, ui::Color back, int align) {
    box.Move(left, top, width, RowHeight);
    box.MaxLength(maxLength);
    box.BackColor(back);
    box.Alignment(align);
    box.FontName(Gothic);
    box.FontSize(14.25);
}

void PlaceLabel(ui::Label& label, double left, double top, double width, double height, std::string_view caption,
                double size = 9) {
    label.Move(left, top, width, height);
    label.Caption(caption);
    label.FontName(Gothic);
    label.FontSize(size);
}

}  // namespace

FZTIME::FZTIME(TimesheetSession& session) : ui::Form("FZTIME"), session_(session), m_(session.month) {
    LayOut();
    Bind();
}

// ================================ layout ================================

void FZTIME::LayOut() {
    Caption("勤務表・タイムシート");
    BackColor(WindowBack);
    BorderStyle(ui::vbFixedSingle);
    MaxButton(false);
    FontName(Gothic);
    Move(0, 0, 11265, 8235);
    // The inner area holds the lowest row of buttons (down to 8175 twips) whatever the height of
    // the title bar, and the seven day columns whole whatever the width of the borders.
    Height(Height() - ScaleHeight() + ClientHeight);
    Width(Width() - ScaleWidth() + ClientWidth);

    for (ui::ComboBox* list : {&NAMELIST, &HOZNLIST, &TUKILIST}) {
        list->Style(ui::vbComboDropdownList);
        list->FontName(Gothic);
        list->FontSize(9);
    }
    NAMELIST.Move(240, 60, 1575, 300);
    NAMELIST.ToolTipText("表示する人の名前を選択して下さい。");
    HOZNLIST.Move(2040, 60, 1575, 300);
    HOZNLIST.AddItem("奇数エリア");
    HOZNLIST.AddItem("偶数エリア");
    HOZNLIST.ToolTipText("２月分の表示データを切り替えます。");
    TUKILIST.Move(4560, 60, 1095, 300);
    TUKILIST.ToolTipText("設定する月を選択して下さい。");
    PlaceLabel(Text7, 3720, 120, 5760, 300, "設定月" + text::Repeat(15, "　") + "設定切り替え", 12);
    Text7.FontBold(true);
    Text7.BackStyle(ui::vbTransparent);
    cmdOffLine.Move(5880, 60, 1695, 375);
    cmdOffLine.Caption("ｵﾌﾗｲﾝ起動ｾｯﾄ作成");
    cmdOffLine.ToolTipText("オフラインで起動出来るセットを作成する。");
    for (int i = 0; i < 2; ++i) {
        ui::CommandButton& b = HYOUJI.Add(i);
        b.Move(i == 0 ? 9480 : 10320, 60, 735, 375);
        b.Caption(i == 0 ? "非直課" : "直課");
        b.Style(ui::vbButtonGraphical);
        b.ToolTipText("作業内容を切り替えます。");
    }

    Frame1.BorderStyle(0);
    Frame1.BackColor(WindowBack);
    Frame1.Move(120, 480, 11100, 6465);
    LayOutDayGrid();
    LayOutTotals();
    HScroll1.Move(4850, 6960, 6075, 260);
    HScroll1.SmallChange(DayColumnWidth);
    HScroll1.LargeChange(7 * DayColumnWidth);
    HScroll1.Max(0);

    const struct {
        ui::Label& label;
        const char* caption;
    } counters[] = {{LFlex, "FLEXズレ回数　　"}, {LJigo, "休暇事後回数    "}, {LNasi, "残無し日残業    "},
                    {LWeek, "１Ｗ休み無し    "}, {LTai, "２２時後退社    "}};
    double top = 6960;
    for (const auto& c : counters) {
        PlaceLabel(c.label, 120, top, 3135, 240, c.caption);
        c.label.BackStyle(ui::vbTransparent);
        top += 240;
    }

    const struct {
        ui::CommandButton& button;
        const char* caption;
        double left, top, height;
        const char* tip;
    } buttons[] = {
        {cmdOpen, "ﾌｫﾙﾀﾞOPEN", 3360, 6960, 375, "Excelファイルのあるフォルダを開きます。過去のファイルを参照するときに使います。"},
        {HOZON, "保存･印刷", 3360, 7380, 375, "設定実行＋エクセルファイルへ保存、印刷を実施します。"},
        {READ, "読込み", 3360, 7800, 375, "エクセルファイルを読み込みます。名前、月はエクセルに従います。"},
        {cmdWWW, "WEB 1", 4560, 7380, 375, "Ｗｅｂを起動します。"},
        {cmdHelp, "簡易ﾍﾙﾌﾟ", 4560, 7800, 375, "よく使う設定方法を表示します。"},
        {KIJYUN, "基準設定", 7680, 7320, 375, "基準出社時間・基準退社時間を、予定出社・予定退社にコピーします。"},
        {JIclr, "全てｸﾘｱ", 7680, 7800, 375, "当該月の全データをクリアします。"},
        {OKBTN, "設定", 8880, 7320, 375, "１ヶ月の内容を保存します。"},
        {NGBTN, "取消", 8880, 7800, 375, "保存してある状態に戻します。"},
        {ENDBTN, "終了", 10080, 7320, 855, "画面を消去します。"},
    };
    for (const auto& b : buttons) {
        b.button.Move(b.left, b.top, 1120, b.height);
        b.button.Caption(b.caption);
        b.button.ToolTipText(b.tip);
    }

    PlaceLabel(Label2, 5810, 7365, 1000, 780, "基準出社\r\n\r\n基準退社", 12);
    Label2.BackStyle(ui::vbTransparent);
    for (int k = 0; k < 2; ++k) PlaceBox(Kijundat.Add(k), 6840, k == 0 ? 7320 : 7800, 735, 4, ui::vbWhite, ui::vbLeftJustify);
    for (int k = 0; k < 2; ++k) Kijundat[k].Height(375);

    LayOutHelp();
}

void FZTIME::LayOutDayGrid() {
    PlaceLabel(HI, 4880, 0, 6255, 375, "", 14.25);
    HI.BackStyle(ui::vbTransparent);
    const std::pair<int, const char*> captions[] = {{6, "予定出社"}, {9, "予定退社"}, {8, "実績出社"}, {7, "実績退社"}, {10, "メモ"}};
    double top = 360;
    for (const auto& [index, caption] : captions) {
        ui::Label& l = Label3.Add(index);
        PlaceLabel(l, 3120, top, 1575, RowHeight, caption, 14.25);
        l.BackColor(Yellow);
        top += 360;
    }
    for (int c = 0; c < 7; ++c) {
        const double left = DayColumnsLeft + DayColumnWidth * c;
        PlaceBox(YKdat.Add(c), left, 360, 885, 4, ui::vbWhite, ui::vbRightJustify);
        PlaceBox(YSdat.Add(c), left, 720, 885, 4, ui::vbWhite, ui::vbRightJustify);
        PlaceBox(JKdat.Add(c), left, 1080, 885, 4, ui::vbWhite, ui::vbRightJustify);
        PlaceBox(JSdat.Add(c), left, 1440, 885, 4, ui::vbWhite, ui::vbRightJustify);
        PlaceBox(MUMO.Add(c), left, 1800, 885, 2, Green, ui::vbRightJustify);
    }
    for (int r = 0; r < 10; ++r) {
        // Rows 2, 5 and 8 are green as a reading aid.
        const ui::Color back = r == 2 || r == 5 || r == 8 ? Green : ui::vbWhite;
        const double top = 2160 + 360 * r;
        PlaceBox(M1.Add(r), 0, top, 3085, 16, back, ui::vbLeftJustify);
        PlaceBox(COM1.Add(r), 3100, top, 495, 2, back, ui::vbLeftJustify);
        ui::Label& total = TMAX.Add(r);
        PlaceLabel(total, 3610, top, 1095, RowHeight, "", 14.25);
        total.BackColor(back);
        total.Alignment(ui::vbRightJustify);
        total.BorderStyle(1);
        for (int c = 0; c < 7; ++c)
            PlaceBox(TIMDAT.Add(100 * r + c), DayColumnsLeft + DayColumnWidth * c, top, 885, 5, back, ui::vbRightJustify);
    }
    PlaceLabel(M1ALL, 0, 5760, 3600, 705, "日　合計　　定時時間\r\n　　　　　　残業時間", 14.25);
    M1ALL.BackStyle(ui::vbTransparent);
    for (ui::Label* l : {&TMAXALL, &ZMAXALL}) {
        PlaceLabel(*l, 3610, l == &TMAXALL ? 5760 : 6120, 1095, RowHeight, "", 14.25);
        l->BackColor(Yellow);
        l->Alignment(ui::vbRightJustify);
        l->BorderStyle(1);
    }
    for (int c = 0; c < 7; ++c) {
        const double left = c == 6 ? 10125 : DayColumnsLeft + DayColumnWidth * c;
        for (ui::Label* l : {&TTMAX.Add(c), &ZZMAX.Add(c)}) {
            PlaceLabel(*l, left, l == &TTMAX[c] ? 5760 : 6120, 885, RowHeight, "", 14.25);
            l->BackColor(Yellow);
            l->Alignment(ui::vbRightJustify);
            l->BorderStyle(1);
        }
    }
}

void FZTIME::LayOutTotals() {
    PlaceLabel(Label1, 0, 120, 3090, 240, "　　　　　　　　予 定　　実 績");
    Label1.BackStyle(ui::vbTransparent);
    // Planned figures on the left, the month's actual ones beside them.
    const struct {
        ui::Label& planned;
        ui::Label& actual;
        const char* caption;
        double top;
    } rows[] = {{LTei, LTei2, "定時　　  ", 360}, {LZan, LZan2, "残業　　  ", 600}, {LGou, LGou2, "合計　　  ", 840}};
    for (const auto& row : rows) {
        PlaceLabel(row.planned, 0, row.top, 2040, 240, row.caption);
        PlaceLabel(row.actual, 2100, row.top, 990, 240, "");
    }
    for (ui::Label* l : {&LTei2, &LZan2, &LGou2}) l->Alignment(ui::vbRightJustify);
    PlaceLabel(LCyo, 0, 1155, 3090, 240, "直課率(%)　     ");
    PlaceLabel(LCyoKou.Add(0), 0, 1395, 3090, 240, "直課工数  (H)　 ");
    PlaceLabel(LCyoKou.Add(1), 0, 1635, 3090, 240, "非直課工数(H)   ");
    PlaceLabel(LKYUUKA, 0, 1875, 3090, 240, "休暇日数　　    ");
    for (ui::Label* l : {&Label1, &LTei, &LZan, &LGou, &LTei2, &LZan2, &LGou2, &LCyo, &LCyoKou[0], &LCyoKou[1], &LKYUUKA})
        l->BackStyle(ui::vbTransparent);
}

void FZTIME::LayOutHelp() {
    frmHelp.BorderStyle(0);
    frmHelp.BackColor(HelpBack);
    frmHelp.Move(3720, 2640, 7400, 4300);
    frmHelp.Visible(false);
    const struct {
        double left, top, width, height;
        std::string text;
    } texts[] = {{120, 120, 2415, 3255, CodeHelp()},
                 {2640, 120, 4695, 3255, MemoHelp()},
                 {120, 3480, 7215, 615, HelpLines({"　残無し日残業：残業申請した場合は予定退社を修正すること（カウントしない）"})}};
    for (int i = 0; i < 3; ++i) {
        ui::TextBox& t = txtHelp.Add(i);
        t.MultiLine(true);
        t.Locked(true);
        t.FontName(Gothic);
        t.FontSize(9);
        t.Move(texts[i].left, texts[i].top, texts[i].width, texts[i].height);
        t.Text(texts[i].text);
    }
}

void FZTIME::Bind() {
    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    ENDBTN.Click = [this] { ENDBTN_Click(); };
    cmdOpen.Click = [this] { cmdOpen_Click(); };
    cmdWWW.Click = [this] { cmdWWW_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    frmHelp.Click = [this] { frmHelp_Click(); };
    JIclr.Click = [this] { JIclr_Click(); };
    HYOUJI.Click = [this](int index) { HYOUJI_Click(index); };
    cmdOffLine.Click = [this] { cmdOffLine_Click(); };
    TUKILIST.Click = [this] { TUKILIST_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    BindEntry();
}

// ================================ loading ================================

void FZTIME::ReadFailed() {
    core::MsgBox("データの読み込みに失敗しました。", core::vbOKOnly | core::vbCritical, "エラー");
    ui::End();
}

void FZTIME::Form_Load() {
    if (!os::FileExists(session_.ProgramFile(records::KinmuFile))) {
        core::MsgBox("新・勤務表データがありません", core::vbOKOnly | core::vbCritical, "起動不可能");
        ui::End();
    }
    m_.Changed = 0;
    m_.Ready = 0;
    m_.NameListArmed = 1;
    m_.AreaListArmed = 1;
    LoadWindowSettings();
    helpers::FormPosChk(*this);
    LoadKinmuPatterns(m_, session_.Settings, session_.CurrentSeat, session_.ProgramFile(records::KinmuFile));
    HYOUJI_Click(1);
    LoadNameList();
    SelectRosterMonth();
    ReloadPerson();
    if (session_.OfflineMode == 1) {
        BackColor(OfflineBack);
        Frame1.BackColor(OfflineBack);
        cmdOffLine.Visible(false);
    }
    cmdWWW.Enabled(!session_.Settings.WebLink[0].get().empty());
    Caption(TimesheetCaption(session_.Settings, session_.CurrentSeat));
}

void FZTIME::LoadWindowSettings() {
    m_.WeekdayName = {"日", "月", "火", "水", "木", "金", "土"};
    m_.MemoAutoSet = 0;
    m_.MonthListArea = -1;
    try {
        if (const std::optional<client::KojinKeyLines> kojin = client::ReadKojinFile(session_.ProgramFolder)) {
            if (const std::optional<std::string> left = kojin->Value("[LEFT  ]")) Left(text::Val(*left));
            if (const std::optional<std::string> top = kojin->Value("[TOP   ]")) Top(text::Val(*top));
        }
    } catch (const ombrel::Error&) {
        // Without the file (or with a position the window cannot take) the window keeps its place.
    }
}

void FZTIME::LoadNameList() {
    std::vector<NameEntry> list;
    try {
        list = ReadNameList(session_.ServerFile(records::ZasekiFile), session_.Settings);
    } catch (const os::IoError&) {
        ReadFailed();
    }
    NAMELIST.Clear();
    m_.ListSeat.fill(0);
    m_.PersonGroup.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        NAMELIST.AddItem(list[i].name);
        m_.ListSeat[i] = list[i].seat;
        if (list[i].seat == session_.CurrentSeat) {
            NAMELIST.ListIndex(static_cast<int>(i));
            m_.PersonGroup = list[i].group;
        }
    }
}

void FZTIME::SelectRosterMonth() {
    m_.Area = RosterAreaOf(core::Now(), session_.Settings.RosterStartDay);
    HOZNLIST.ListIndex(m_.Area);
}

void FZTIME::ReloadPerson() {
    LoadPersonMonth();
    RefreshPersonView();
}

records::RecordFileOf<records::TimRecord> FZTIME::OpenItemFile(int area, bool forWrite) const {
    return records::RecordFileOf<records::TimRecord>(
        session_.ServerFile(area != 0 ? records::TimguFile : records::TimkiFile), forWrite);
}

void FZTIME::LoadPersonMonth() {
    try {
        // Another PC may be saving this month as it is read: each record is taken as two reads
        // agree on it.
        m_.PersonMonth =
            records::ReadAgreedRecordOf<records::TukiRecord>(session_.ServerFile(records::TukiFile), session_.CurrentSeat);
        // Opening a month writes nothing: a work-item file never saved reads as empty and is
        // created by the first save.
        const std::string items = session_.ServerFile(m_.Area != 0 ? records::TimguFile : records::TimkiFile);
        if (os::FileExists(items)) {
            m_.ItemMonth = records::ReadAgreedRecordOf<records::TimRecord>(items, session_.CurrentSeat);
        } else {
            m_.ItemMonth = records::TimRecord{};
        }
    } catch (const os::IoError&) {
        ReadFailed();
    }
    FillWorkItemRows(0);
}

void FZTIME::FillWorkItemRows(int renew) {
    if (renew == 1) StoreItemRows();
    FillWorkItems(m_, session_.Settings, renew);
    ShowWorkItemRows();
}

void FZTIME::ShowWorkItemRows() {
    for (int r = 0; r < 10; ++r) {
        const auto k = static_cast<std::size_t>(m_.ItemView * 10 + r);
        M1[r].Text(text::Trim(text::Left(m_.ItemMonth.ItemName[k].get(), 16)));
        COM1[r].Text(m_.ItemMonth.ItemCode[k].get());
        M1[r].Enabled(m_.ItemEditable[k] != 0);
        COM1[r].Enabled(m_.ItemEditable[k] != 0);
    }
}

void FZTIME::StoreItemRows() {
    for (int r = 0; r < 10; ++r) {
        const auto k = static_cast<std::size_t>(m_.ItemView * 10 + r);
        m_.ItemMonth.ItemName[k].set(text::Trim(M1[r].Text()));
        m_.ItemMonth.ItemCode[k].set(text::Trim(COM1[r].Text()));
    }
}

void FZTIME::RefreshPersonView() {
    ShowWorkItemRows();
    RefreshHourGrid();
    ShowWeekTimes(1);
    LoadCalendarMonth();
    ShowExpectedOvertime();
}

void FZTIME::LoadCalendarMonth() {
    if (!ReadCalendarMonth()) ReadFailed();
}

bool FZTIME::ReadCalendarMonth() {
    if (m_.ShownMonth < 1 || m_.ShownMonth > 12) return true;
    try {
        records::RecordFileOf<records::CalenRecord> file(session_.ProgramFile(LocalCalendar), false);
        m_.CalendarMonth = file.read(m_.ShownMonth);
    } catch (const os::IoError&) {
        return false;
    }
    return true;
}

void FZTIME::ReadShownMonth() { m_.ShownMonth = ShownMonthOf(TUKILIST.ListIndex(), m_.Area); }

void FZTIME::FillMonthList(int month) {
    const int i = MonthListIndexOf(month);
    if (TUKILIST.ListIndex() == i && m_.MonthListArea == m_.Area) return;
    TUKILIST.Clear();
    const auto& entries = MonthListEntries(m_.Area);
    for (const std::string& e : entries) TUKILIST.AddItem(e);
    TUKILIST.ListIndex(i);
    for (int k = 0; k < 6; ++k) TUKILIST.ItemData(k, ShownMonthOf(k, m_.Area));
    m_.MonthListArea = m_.Area;
}

void FZTIME::ShowDayHeader() {
    ReadShownMonth();
    if (m_.ShownMonth < 1 || m_.ShownMonth > 12) return;
    const RosterDays days = RosterDaysOf(m_.ShownMonth, session_.Settings.RosterStartDay, core::Now());
    m_.RosterDayShift = days.RosterDayShift;
    HI.Caption(DayHeaderText(days.FirstDay, m_.FirstVisibleDay, m_.WeekdayName));
}

void FZTIME::SetDayCount() {
    ReadShownMonth();
    if (m_.ShownMonth >= 1 && m_.ShownMonth <= 12) {
        const RosterDays days = RosterDaysOf(m_.ShownMonth, session_.Settings.RosterStartDay, core::Now());
        m_.RosterDayShift = days.RosterDayShift;
        m_.DayCount = days.DayCount;
    }
    HScroll1.Value(0);
    Form_Resize();
}

void FZTIME::TUKILIST_Click() {
    ShowDayHeader();
    SetDayCount();
    if (m_.Ready == 1) {
        // The user's choice of another month: a calendar that cannot be read keeps the last one.
        if (!ReadCalendarMonth())
            core::MsgBox("データの読み込みに失敗しました。", core::vbOKOnly | core::vbCritical, "エラー");
    } else {
        LoadCalendarMonth();
    }
    ShowExpectedRegular();
}

void FZTIME::RecomputeTotals() {
    SplitDayItemHours();
    ShowItemRowTotals();
    ShowRegularTotal();
    ShowOvertimeTotal();
    ShowDirectRatio();
    ShowMonthTotals();
}

void FZTIME::ClearMonth() {
    for (int c = 0; c < 7; ++c) {
        YKdat[c].Text("");
        YSdat[c].Text("");
        JKdat[c].Text("");
        JSdat[c].Text("");
        JSdat[c].ForeColor(ui::vbWindowText);
        MUMO[c].Text("");
        TTMAX[c].Caption("");
        ZZMAX[c].Caption("");
        for (int r = 0; r < 10; ++r) TIMDAT[100 * r + c].Text("");
    }
    for (int k = 0; k <= 30; ++k) {
        ClearDayTimes(m_, k);
        ClearDayItemHours(m_, k);
    }
}

void FZTIME::JIclr_Click() {
    m_.Ready = 0;
    ClearMonth();
    m_.Ready = 1;
    FillWorkItemRows(1);
    RecomputeTotals();
    m_.Changed = -1;
}

void FZTIME::HYOUJI_Click(int index) {
    StoreItemRows();
    for (int i = 0; i < 2; ++i) {
        HYOUJI[i].BackColor(ViewOff);
        HYOUJI[i].Enabled(true);
    }
    HYOUJI[index].BackColor(ViewOn);
    HYOUJI[index].Enabled(false);
    m_.ItemView = static_cast<std::int16_t>(index);
    if (m_.Ready == 1) {
        m_.Ready = 0;
        ShowWorkItemRows();
        RefreshHourGrid();
        ShowItemRowTotals();
        m_.Ready = 1;
    }
}

// ================================ the week display ================================

void FZTIME::Form_Resize() {
    if (WindowState() == ui::vbMinimized) return;
    Frame1.Left(FrameMargin);
    Frame1.Width(ScaleWidth() - 2 * FrameMargin);
    HScroll1.Top(Frame1.Top() + Frame1.Height());
    HScroll1.Left(4845);
    HScroll1.Width(Frame1.Width() - 4760);
    const int max = ScrollMaxOf(m_.DayCount, Frame1.Width());
    HScroll1.Max(max < 0 ? 0 : max);
    HScroll1.Visible(max >= 0);
}

void FZTIME::HScroll1_Change() {
    const int value = HScroll1.Value();
    m_.FirstVisibleDay = static_cast<std::int16_t>(value / DayColumnWidth);
    if (value % DayColumnWidth != 0) {
        HScroll1.Value(m_.FirstVisibleDay * DayColumnWidth);
        return;
    }
    ShowDayHeader();
    if (m_.Ready == 1) {
        m_.Ready = 0;
        RefreshHourGrid();
        m_.Ready = 1;
        SplitDayItemHours();
    } else {
        RefreshHourGrid();
    }
}

void FZTIME::ShowWeekTimes(int mode) {
    const records::TukiArea& a = m_.CurrentArea();
    if (mode == 1) {
        for (int k = 0; k < 2; ++k)
            Kijundat[k].Text(BaseTimeDigits(m_.PersonMonth.BaseTime[static_cast<std::size_t>(k)].stored()));
        FillMonthList(a.Month);
    }
    for (int c = 0; c < 7; ++c) {
        const int d = m_.FirstVisibleDay + c;
        if (d > 31) break;
        const auto k = static_cast<std::size_t>(d);
        YKdat[c].Text(TimeBoxText(a.PlanStart[k]));
        YSdat[c].Text(TimeBoxText(a.PlanEnd[k]));
        JKdat[c].Text(TimeBoxText(a.ActualStart[k]));
        JKdat[c].ForeColor(LateStart(m_, d) ? ui::vbRed : ui::vbWindowText);
        JSdat[c].Text(TimeBoxText(a.ActualEnd[k]));
        JSdat[c].ForeColor(NoOvertimeDayOvertime(m_, d) ? ui::vbRed : ui::vbWindowText);
        MUMO[c].Text(a.DayMemo[k].get());
    }
}

void FZTIME::RefreshHourGrid() {
    ShowWeekTimes(0);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 7; ++c) ShowHourCell(100 * r + c);
}

void FZTIME::ShowHourCell(int index) {
    m_.GridRow = static_cast<std::int16_t>(index / 100);
    m_.GridColumn = static_cast<std::int16_t>(index % 100);
    const int day = m_.FirstVisibleDay + m_.GridColumn;
    if (day > 31) return;
    const auto item = static_cast<std::size_t>(m_.ItemView * 10 + m_.GridRow);
    TIMDAT[index].Text(HoursText(m_.ItemMonth.ItemHours[item][static_cast<std::size_t>(day)]));
}

// ================================ activation and closing ================================

void FZTIME::Form_Activate() {
    if (m_.Ready != 0) return;
    HScroll1.Value(ScrollToTodayValue(core::Now(), m_, session_.Settings.RosterStartDay, HScroll1.Max()));
    m_.Ready = 1;
    RecomputeTotals();
}

void FZTIME::Form_Unload(int& cancel) {
    if (m_.Changed == -1) {
        const core::MsgBoxResult answer =
            core::MsgBox("変更内容を保存して終了しますか？", core::vbYesNoCancel | core::vbQuestion, "終了確認");
        if (answer == core::vbYes) {
            OKBTN_Click();
            if (m_.Changed == -1) cancel = 1;
        } else if (answer == core::vbCancel) {
            cancel = 1;
        }
    }
    if (session_.OfflineMode == 1) WriteOfflineIndex(session_);
}

void FZTIME::ENDBTN_Click() { ui::Unload(*this); }

void FZTIME::cmdOpen_Click() { static_cast<void>(helpers::TskKidou(0, session_.ProgramFolder)); }   // not looked at

void FZTIME::cmdWWW_Click() {
    const std::string link = session_.Settings.WebLink[0].get();
    if (!link.empty()) helpers::HomePageOpen(link);
}

void FZTIME::cmdHelp_Click() { frmHelp.Visible(!frmHelp.Visible()); }

void FZTIME::frmHelp_Click() { frmHelp.Visible(false); }

void FZTIME::cmdOffLine_Click() { CreateOfflineSet(session_, *this); }

}  // namespace timesheet
