// The timesheet window's layout: the places, captions and tips of its controls, the quick help's
// tables, and the day frame and scroll bar following the window's width.
#include <string>
#include <utility>
#include <vector>

#include "platform/text/strings.h"
#include "timesheet/FZTIME.h"

namespace timesheet {

namespace {

constexpr ui::Color WindowBack = 0x00FFFF80;
constexpr ui::Color Yellow = 0x0000FFFF;
constexpr ui::Color Green = 0x0000FF00;
constexpr ui::Color HelpBack = 0x00C0FFFF;
constexpr const char* Gothic = "ＭＳ ゴシック";
constexpr double RowHeight = 345;
constexpr double ClientHeight = 8235;
// The inner width holds the day frame at 120 twips from either side, wide enough for the seventh
// day column whole (885 twips wide, one column step after the sixth).
constexpr double FrameMargin = 120;
constexpr double ClientWidth = 2 * FrameMargin + DayColumnsLeft + 6 * DayColumnWidth + 885;

// A text padded with full-width blanks to `width` characters.
std::string PadWide(std::string_view s, std::size_t width) {
    // text::Len counts characters, not bytes, so the full-width blanks fill up to `width`
    // characters: "調整" (2 characters) padded to 7 gets 5 blanks, and a text already at or past
    // `width` comes back unchanged and uncut.
    const std::size_t n = text::Len(s);
    return std::string(s) + (n < width ? text::Repeat(width - n, "　") : std::string());
}

std::string HelpLines(const std::vector<std::string>& lines) {
    // The text opens with an empty line, and every line, the last included, ends in "\r\n", which
    // gives each help box a blank top line and a trailing line break.
    std::string t = "\r\n";
    for (const std::string& line : lines) t += line + "\r\n";
    return t;
}

std::string CodeHelp() {
    const std::pair<const char*, const char*> items[] = {
        {"51", "要求定義"}, {"52", "システム設計"}, {"53", "プログラム設計"}, {"54", "プログラム製造"},
        {"55", "単体試験"}, {"56", "組合試験"},     {"57", "総合試験"},       {"58", "現地調整"},
        {"59", "調整"},     {"60", "まとめ・その他"}};
    // A heading and a blank line come first, then one row per code: two full-width blanks, the
    // code, one blank, and the name padded to 7 characters.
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
    // An item with an empty key becomes an empty line, which splits the list into groups. Keys are
    // padded to 6 characters, so the colons fall in one column for keys of up to 6 characters.
    for (const auto& [key, meaning] : items)
        lines.push_back(*key ? "　　" + PadWide(key, 6) + "：" + meaning : std::string());
    return HelpLines(lines);
}

void PlaceBox(ui::TextBox& box, double left, double top, double width, int maxLength, ui::Color back, int align) {
    // Every box takes RowHeight as its height. A caller that needs another height sets it
    // afterwards, as Kijundat does with 375.
    box.Move(left, top, width, RowHeight);
    box.MaxLength(maxLength);
    box.BackColor(back);
    box.Alignment(align);
    box.FontName(Gothic);
    box.FontSize(14.25);
}

void PlaceLabel(ui::Label& label, double left, double top, double width, double height, std::string_view caption,
                double size = 9) {
    // Labels default to 9 point. The grid and header labels pass 14.25 to match the boxes.
    label.Move(left, top, width, height);
    label.Caption(caption);
    label.FontName(Gothic);
    label.FontSize(size);
}

}  // namespace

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

    // All three lists use the drop-down list style, so a value can only be picked, never typed.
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
    // One label carries both captions, "設定月" and "設定切り替え", and the 15 full-width blanks space them
    // apart across the width it spans.
    PlaceLabel(Text7, 3720, 120, 5760, 300, "設定月" + text::Repeat(15, "　") + "設定切り替え", 12);
    Text7.FontBold(true);
    Text7.BackStyle(ui::vbTransparent);
    cmdOffLine.Move(5880, 60, 1695, 375);
    cmdOffLine.Caption("ｵﾌﾗｲﾝ起動ｾｯﾄ作成");
    cmdOffLine.ToolTipText("オフラインで起動出来るセットを作成する。");
    // HYOUJI gets elements 0 and 1: element 0 is "非直課" at 9480 and element 1 is "直課" at 10320, and
    // both share one tip.
    for (int i = 0; i < 2; ++i) {
        ui::CommandButton& b = HYOUJI.Add(i);
        b.Move(i == 0 ? 9480 : 10320, 60, 735, 375);
        b.Caption(i == 0 ? "非直課" : "直課");
        b.Style(ui::vbButtonGraphical);
        b.ToolTipText("作業内容を切り替えます。");
    }

    Frame1.BorderStyle(0);
    Frame1.BackColor(WindowBack);
    // Form_Resize later resets this left edge to FrameMargin and the width to the window's inner
    // width minus two margins.
    Frame1.Move(120, 480, 11100, 6465);
    LayOutDayGrid();
    LayOutTotals();
    HScroll1.Move(4850, 6960, 6075, 260);
    // One click moves one day column and a page moves seven. Max stays 0 until Form_Resize works
    // it out from the day count.
    HScroll1.SmallChange(DayColumnWidth);
    HScroll1.LargeChange(7 * DayColumnWidth);
    HScroll1.Max(0);

    const struct {
        ui::Label& label;
        const char* caption;
    } counters[] = {{LFlex, "FLEXズレ回数　　"}, {LJigo, "休暇事後回数    "}, {LNasi, "残無し日残業    "},
                    {LWeek, "１Ｗ休み無し    "}, {LTai, "２２時後退社    "}};
    // The five counters stack 240 twips apart, at 6960, 7200, 7440, 7680 and 7920.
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
    // Every button is 1120 wide. ENDBTN alone is 855 tall, so it spans both button rows, from 7320
    // down to 8175.
    for (const auto& b : buttons) {
        b.button.Move(b.left, b.top, 1120, b.height);
        b.button.Caption(b.caption);
        b.button.ToolTipText(b.tip);
    }

    PlaceLabel(Label2, 5810, 7365, 1000, 780, "基準出社\r\n\r\n基準退社", 12);
    Label2.BackStyle(ui::vbTransparent);
    // Kijundat element 0 sits at 7320 and element 1 at 7800, each taking up to 4 characters. The
    // next line raises their height from RowHeight to 375 so they line up with the buttons beside
    // them.
    for (int k = 0; k < 2; ++k) PlaceBox(Kijundat.Add(k), 6840, k == 0 ? 7320 : 7800, 735, 4, ui::vbWhite, ui::vbLeftJustify);
    for (int k = 0; k < 2; ++k) Kijundat[k].Height(375);

    LayOutHelp();
}

void FZTIME::LayOutDayGrid() {
    PlaceLabel(HI, 4880, 0, 6255, 375, "", 14.25);
    HI.BackStyle(ui::vbTransparent);
    // The indices are not in order. The tops follow the list's order, so elements 6, 9, 8, 7 and
    // 10 land at 360, 720, 1080, 1440 and 1800, the rows of YKdat, YSdat, JKdat, JSdat and MUMO.
    const std::pair<int, const char*> captions[] = {{6, "予定出社"}, {9, "予定退社"}, {8, "実績出社"}, {7, "実績退社"}, {10, "メモ"}};
    double top = 360;
    for (const auto& [index, caption] : captions) {
        ui::Label& l = Label3.Add(index);
        PlaceLabel(l, 3120, top, 1575, RowHeight, caption, 14.25);
        l.BackColor(Yellow);
        top += 360;
    }
    // Each of the seven day columns gets five stacked boxes, starting at 360 and 360 twips apart.
    // The memo row takes 2 characters, the time rows 4.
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
        // The tops run 2160, 2520 … 5400 for row 9, whose bottom at 5745 stays above the totals
        // row at 5760.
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
        // The address test picks the row: TMAXALL goes to 5760 and ZMAXALL to 6120.
        PlaceLabel(*l, 3610, l == &TMAXALL ? 5760 : 6120, 1095, RowHeight, "", 14.25);
        l->BackColor(Yellow);
        l->Alignment(ui::vbRightJustify);
        l->BorderStyle(1);
    }
    for (int c = 0; c < 7; ++c) {
        // The seventh column's totals sit at a fixed 10125 twips instead of at the column step.
        const double left = c == 6 ? 10125 : DayColumnsLeft + DayColumnWidth * c;
        for (ui::Label* l : {&TTMAX.Add(c), &ZZMAX.Add(c)}) {
            // TTMAX, the first of the pair, takes the 5760 row, and ZZMAX takes the 6120 row.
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
    // Only the actual figures are right-justified, so their digits line up under "実 績".
    for (ui::Label* l : {&LTei2, &LZan2, &LGou2}) l->Alignment(ui::vbRightJustify);
    PlaceLabel(LCyo, 0, 1155, 3090, 240, "直課率(%)　     ");
    PlaceLabel(LCyoKou.Add(0), 0, 1395, 3090, 240, "直課工数  (H)　 ");
    PlaceLabel(LCyoKou.Add(1), 0, 1635, 3090, 240, "非直課工数(H)   ");
    PlaceLabel(LKYUUKA, 0, 1875, 3090, 240, "休暇日数　　    ");
    // All eleven summary labels are transparent, so they show over Frame1's background.
    for (ui::Label* l : {&Label1, &LTei, &LZan, &LGou, &LTei2, &LZan2, &LGou2, &LCyo, &LCyoKou[0], &LCyoKou[1], &LKYUUKA})
        l->BackStyle(ui::vbTransparent);
}

void FZTIME::LayOutHelp() {
    frmHelp.BorderStyle(0);
    frmHelp.BackColor(HelpBack);
    frmHelp.Move(3720, 2640, 7400, 4300);
    // The help frame starts hidden.
    frmHelp.Visible(false);
    const struct {
        double left, top, width, height;
        std::string text;
    } texts[] = {{120, 120, 2415, 3255, CodeHelp()},
                 {2640, 120, 4695, 3255, MemoHelp()},
                 {120, 3480, 7215, 615, HelpLines({"　残無し日残業：残業申請した場合は予定退社を修正すること（カウントしない）"})}};
    // Three boxes are made, one for each entry of `texts`. They are multi-line and locked, so the
    // help can be scrolled through but not edited.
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

// ================================ resizing ================================

void FZTIME::Form_Resize() {
    // Nothing is moved while the window is minimized.
    if (WindowState() == ui::vbMinimized) return;
    Frame1.Left(FrameMargin);
    Frame1.Width(ScaleWidth() - 2 * FrameMargin);
    // The scroll bar sits directly under the frame.
    HScroll1.Top(Frame1.Top() + Frame1.Height());
    HScroll1.Left(4845);
    // The bar's right end is 4845 + width − 4760 = width + 85, which is 35 twips short of the
    // frame's right edge at 120 + width.
    HScroll1.Width(Frame1.Width() - 4760);
    const int max = ScrollMaxOf(m_.DayCount, Frame1.Width());
    // A negative result hides the bar and keeps Max at 0. Zero or more shows the bar with that
    // maximum.
    HScroll1.Max(max < 0 ? 0 : max);
    HScroll1.Visible(max >= 0);
}

}  // namespace timesheet
