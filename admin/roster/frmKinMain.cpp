/*
 * The roster settings menu holds the roster feature checkbox and the roster start day, and opens
 * the timesheet, calendar, duty pattern and yearly data dialogs modally. Its edits go into the
 * settings record in memory. StartDayTouched records whether the user clicked the start-day
 * options or box. 保存 without that stores only the feature flag. With it, 保存 asks for confirmation,
 * checks the day is 2 to 30, and opens the calendar dialog, since a new start day moves every
 * roster month.
 */
#include "admin/roster/frmKinMain.h"

#include "admin/AdminHelpers.h"
#include "admin/roster/frm3.h"
#include "admin/roster/frm4.h"
#include "admin/roster/frm6.h"
#include "admin/roster/frmKinmu.h"
#include "platform/text/numbers.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

namespace {

// Labels get indexes first, first + 1, and so on, each 255 twips below the last inside container.
void PlaceLines(ui::ControlArray<ui::Label>& labels, ui::Object* container, int first,
                std::initializer_list<const char*> lines, double left, double top, double width) {
    int i = first;
    for (const char* line : lines) {
        ui::Label& l = labels.Add(i, container);
        l.Caption(line);
        l.BackStyle(ui::vbTransparent);
        l.Move(left, top + 255.0 * (i - first), width, 255);
        ++i;
    }
}

}  // namespace

frmKinMain::frmKinMain(AdminSession& session) : ui::Form("frmKinMain"), session_(session) {
    helpers::SetUpFixedDialog(*this, "勤務表関連", ui::vbStartUpManual, 8400, 8280);

    lblHead.Caption("勤務表用のデータを設定します。");
    lblHead.Move(240, 180, 5400, 255);
    chkKinmu.Caption("勤務表機能を使う。");
    chkKinmu.Move(240, 540, 3600, 300);

    Frame1.Caption("1.勤務表開始日");
    Frame1.Move(240, 960, 7800, 3000);
    PlaceLines(lblKaisi, &Frame1, 0,
               {"運用開始前に勤務表を締める日を指定します", "＊本項目を運用途中に変更する場合の注意",
                "　1.勤務表の開始日がすれます。", "　2.カレンダーがずれます。",
                "　  勤務表の内容を破棄出来る日（月始めの日）に実施して下さい。", "　  必ず「3.カレンダー」を修正して下さい。"},
               240, 300, 7320);
    optKaisi.Add(0).Caption("普通に集計　勤務表を１～３１日で締めます");
    optKaisi[0].Move(240, 1920, 6000, 300);
    optKaisi.Add(1).Caption("指定日集計　２５日に勤務表を締める場合は２６日と指定します");
    optKaisi[1].Move(240, 2280, 6000, 300);
    txtKINSTART.Move(600, 2610, 480, 300);
    txtKINSTART.MaxLength(2);
    txtKINSTART.Alignment(ui::vbRightJustify);
    lblKINSTART.Caption("日から勤務表を使用する");
    lblKINSTART.BackStyle(ui::vbTransparent);
    lblKINSTART.Move(1140, 2640, 3000, 255);

    // The four roster dialogs, each in its frame with its two lines.
    struct Group { ui::Frame& frame; const char* caption; ui::CommandButton& button; const char* button_caption;
                   const char* line1; const char* line2; double top; };
    // Each frame uses two label indexes (0, 2, 4, 6), so lblGroup indexes never collide.
    int line = 0;
    for (const Group& g : {Group{Frame2, "2.タイムシート", FORM2BTN, "勤務２ ﾀｲﾑｼｰﾄ", "勤務表の全員の共通項目を指定します。",
                                 "勤務表を纏めるグループを指定します。", 4080},
                           Group{Frame3, "3.カレンダー", CALBTN, "勤務３ ｶﾚﾝﾀﾞｰ", "勤務表の休日などを設定します。",
                                 "１年分のデータを保存しています。", 4920},
                           Group{Frame4, "4.勤務形態", KINMUBTN, "勤務４ 勤務形態",
                                 "勤務表の計算に使用するタイムチャートを設定します。", "始業時間、終業時間、休憩などを細かく設定します。",
                                 5760},
                           Group{Frame5, "管理用", cmdNen, "管理用 年間データ", "勤務表をCSVファイルに変換します。",
                                 "特に用途はありません。使わないで良いです。", 6600}}) {
        g.frame.Caption(g.caption);
        g.frame.Move(240, g.top, 7800, 780);
        g.button.Caption(g.button_caption);
        g.button.Move(120, 270, 1800, 390);
        PlaceLines(lblGroup, &g.frame, line, {g.line1, g.line2}, 2040, 250, 5640);
        line += 2;
    }

    helpers::PlaceButtons(390, {
        {cmdOk, "保存", 3960, 7440, 1080},
        {cmdNg, "取消", 5100, 7440, 1080},
        {cmdEnd, "終了", 6240, 7440, 1080},
        {cmdHelp, "？", 7440, 7440, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    optKaisi.Click = [this](int index) { optKaisi_Click(index); };
    txtKINSTART.MouseDown = [this](int, int, double, double) { txtKINSTART_MouseDown(); };
    txtKINSTART.KeyPress = [this](int& key) { txtKINSTART_KeyPress(key); };
    FORM2BTN.Click = [this] {
        // Each dialog object lives only for this handler.
        frm3 dialog(session_);
        dialog.Show(ui::vbModal, this);
    };
    CALBTN.Click = [this] { OpenCalendar(); };
    KINMUBTN.Click = [this] {
        frmKinmu dialog(session_);
        dialog.Show(ui::vbModal, this);
    };
    cmdNen.Click = [this] {
        frm6 dialog(session_);
        dialog.Show(ui::vbModal, this);
    };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdNg.Click = [this] { LoadControls(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] {
        // The help is owned by the main window.
        ui::Form& owner = session_.MainWindow ? *session_.MainWindow : static_cast<ui::Form&>(*this);
        session_.ShowHelp(owner, "共通サーバ設定　勤務表関連");
    };
}

void frmKinMain::Form_Load() {
    if (session_.MainWindow) PlaceOverMain(*this, *session_.MainWindow);
    LoadControls();
}

void frmKinMain::LoadControls() {
    const records::AlldataRecord& r = session_.store.record;
    // 0 means the roster runs from day 1 to the month's end; any other value is the day the roster
    // month starts.
    if (r.RosterStartDay != 0) {
        optKaisi[1].Value(true);
        txtKINSTART.Text(std::to_string(r.RosterStartDay));
    } else {
        optKaisi[0].Value(true);   // the day box keeps its text
    }
    // A stored value other than 1 (-1 = never set) shows unchecked; 保存 stores the box's 0 or 1.
    chkKinmu.Value(r.OptionFlag[0] == 1 ? ui::vbChecked : ui::vbUnchecked);
    // Cleared after the options are set, so a Click raised while loading does not count as a user
    // change.
    StartDayTouched = false;
}

void frmKinMain::optKaisi_Click(int index) {
    StartDayTouched = true;
    if (index == 1) txtKINSTART.SetFocus();
}

// Only a mouse press in the box or a click on an option marks the start day as touched.
void frmKinMain::txtKINSTART_MouseDown() { StartDayTouched = true; }

void frmKinMain::txtKINSTART_KeyPress(int& keyAscii) {
    // Only digits and Backspace get through; setting the key to 0 drops any other key.
    if (keyAscii == ui::vbKeyBack || (keyAscii >= '0' && keyAscii <= '9')) return;
    keyAscii = 0;
}

void frmKinMain::cmdOk_Click() {
    records::AlldataRecord& r = session_.store.record;
    const std::int16_t feature = chkKinmu.Value() == ui::vbChecked ? 1 : 0;
    if (!StartDayTouched) {
        // The reload puts the start-day controls back to the stored value.
        r.OptionFlag[0] = feature;
        LoadControls();
        return;
    }
    if (ui::MsgBox("勤務表開始日を変更すると「勤務２ ｶﾚﾝﾀﾞｰ」を修正する必要があります\r\n設定を保存しますか？",
                   ui::vbYesNo | ui::vbQuestion, "勤務表開始日　設定") != ui::vbYes)
        return;
    // The flag is stored before the day is checked, so it stays stored even if the day is refused
    // below.
    r.OptionFlag[0] = feature;
    if (optKaisi[0].Value()) {
        r.RosterStartDay = 0;
    } else {
        // "26" gives 26, and half values round to even, so "25.5" and "26.5" both give 26. An
        // empty box gives 0, which is refused.
        const double n = text::RoundHalfEven(text::Val(txtKINSTART.Text()));
        if (n < 2 || n > 30) {
            ui::MsgBox("保存を中止します\r\n開始日は、２日～３０日の間にして下さい", ui::vbOKOnly | ui::vbExclamation,
                       "勤務表開始日　設定中止");
            return;
        }
        r.RosterStartDay = static_cast<std::int16_t>(n);
    }
    ui::MsgBox("ｶﾚﾝﾀﾞｰを設定して下さい", ui::vbOKOnly | ui::vbInformation, "勤務表開始日　設定完了");
    // After a start-day change the calendar is opened at once; the controls are reloaded when it
    // closes.
    OpenCalendar();
    LoadControls();
}

void frmKinMain::OpenCalendar() {
    // Shared by the カレンダー button and by 保存 after a start-day change.
    frm4 dialog(session_);
    dialog.Show(ui::vbModal, this);
}

}  // namespace admin
