// The second page of the gallery: the menu bar, multi-select, sorted and file lists, drawing in a
// picture box, a picture file, a web view, keys and the window styles.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "tests/wx/gallery.h"

namespace gallery {

namespace {

// Converts a length in pixels to twips by multiplying by ui::TwipsPerPixel; every position and
// size in this file is written in pixels and passed through T, so the layout follows the pixel
// grid.
constexpr double T(double px) { return px * ui::TwipsPerPixel; }

// Builds the modifier suffix for the keys label in the fixed order Shift, Ctrl, Alt; a mask of
// zero gives the empty string, and Shift with Alt gives "+Shift+Alt".
std::string ShiftText(int shift) {
    std::string s;
    if (shift & ui::vbShiftMask) s += "+Shift";
    if (shift & ui::vbCtrlMask) s += "+Ctrl";
    if (shift & ui::vbAltMask) s += "+Alt";
    return s;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, so the Shift-JIS pages and the bitmap reach the disk
    // with no newline translation.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// An image as a 24-bit Windows bitmap file: rows bottom up, each padded to four bytes.
std::string Bitmap24(const ui::Image& image) {
    const int w = image.width(), h = image.height();
    // Each row's byte count is rounded up to a multiple of four: a width of 64 gives 192, already
    // a multiple, while a width of 5 gives 15, rounded to 16.
    const int stride = (w * 3 + 3) / 4 * 4;
    // 54 bytes of headers (14 for the file, 40 for the information header) come before the pixels;
    // the buffer starts zero-filled, so every header field not set below and every padding byte
    // stays zero. For 64 x 48 the file is 54 + 192 * 48 = 9270 bytes.
    std::string b(static_cast<std::size_t>(54 + stride * h), '\0');
    // Stores v little-endian, lowest byte first, at byte offset at.
    auto put32 = [&](int at, int v) {
        for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    // The total file size goes at offset 2, after the two signature bytes.
    put32(2, static_cast<int>(b.size()));
    put32(10, 54);   // where the pixels start
    put32(14, 40);   // the size of the information header
    put32(18, w);
    // A positive height tells readers the rows are stored bottom up, which the loop below follows.
    put32(22, h);
    b[26] = 1;       // planes
    b[28] = 24;      // bits per pixel
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const ui::Color c = image.pixel(x, y);   // 0x00BBGGRR; the file keeps blue, green, red
            // Image row y goes to file row h - 1 - y, so with h = 48 the top row (y = 0) starts at
            // 54 + 47 * stride and the bottom row starts right after the headers.
            const std::size_t at = static_cast<std::size_t>(54 + (h - 1 - y) * stride + x * 3);
            b[at] = static_cast<char>((c >> 16) & 0xFF);
            b[at + 1] = static_cast<char>((c >> 8) & 0xFF);
            b[at + 2] = static_cast<char>(c & 0xFF);
        }
    return b;
}

// The gallery's picture: a sun over a field under the sky.
ui::Image Landscape() {
    // A 64 x 48 sky; the field fills rows 32 to 47 across every column, since 63 and 47 are the
    // last column and row.
    ui::Image image(64, 48, ui::RGB(120, 200, 255));
    image.fillRect(0, 32, 63, 47, ui::RGB(60, 170, 60), ui::vbCopyPen);
    // The sun is drawn after the field so it sits on top; its outline and fill share one orange.
    image.ellipse(44, 14, 8, 8, ui::RGB(255, 160, 0), 1, ui::vbSolid, ui::RGB(255, 160, 0), ui::vbCopyPen);
    return image;
}

}  // namespace

// ---- frmToolbox ----

frmToolbox::frmToolbox(int borderStyle, std::string caption) : ui::Form("frmToolbox") {
    // The caller's border style is set first; an empty caption then also takes away the control
    // box and the moving.
    BorderStyle(borderStyle);
    Caption(caption);
    if (caption.empty()) {
        // No caption and no control box: no title bar, and the window stays where it is put.
        ControlBox(false);
        Moveable(false);
    }
    // Manual start-up makes the Move below decide the place: 220 x 100 pixels at (820, 120).
    StartUpPosition(ui::vbStartUpManual);
    Move(T(820), T(120), T(220), T(100));
    lblText.Move(T(8), T(8), T(200), T(32));
    lblText.Caption(caption.empty() ? "題名のない窓です。" : caption + "です。");
    cmdClose.Move(T(120), T(44), T(80), T(22));
    cmdClose.Caption("閉じる");
    // As the cancel button, cmdClose is pressed by Escape, which unloads the window; the owner
    // keeps the object in its slot, and showWindow shows the same object again.
    cmdClose.Cancel(true);
    cmdClose.Click = [this] { ui::Unload(*this); };
}

// ---- frmGallery2 ----

frmGallery2::frmGallery2() : ui::Form("frmGallery2") {
    Caption("部品ギャラリー（続き）");
    BorderStyle(ui::vbFixedSingle);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpManual);
    // The client area is 640 x 360 below the menu bar.
    Move(T(140), T(120), T(640 + 6), T(360 + 25 + 20));
    // With KeyPreview the form's KeyDown and KeyUp below see keys before the focused control does.
    KeyPreview(true);

    mnuFile.Caption("ファイル(&F)");
    mnuAdd.Caption("履歴を増やす(&A)");
    mnull1.Caption("-");
    mnuRecent[0].Caption("履歴０");
    mnull2.Caption("-");
    mnuEnd.Caption("閉じる(&X)");
    mnuAdd.Click = [this] {
        // The first time, UBound is 0 (element 0 is made at its declaration), so item 1 is loaded
        // with the caption 履歴1 and "mnuAdd_Click(1)" is logged; each later click adds the next
        // index.
        int next = mnuRecent.UBound() + 1;
        mnuRecent.Load(next).Caption("履歴" + std::to_string(next));
        note("mnuAdd_Click(" + std::to_string(next) + ")");
    };
    mnuRecent.Click = [this](int index) { note("mnuRecent_Click(" + std::to_string(index) + ")"); };
    mnuEnd.Click = [this] { ui::Unload(*this); };
    mnuFile.Click = [this] { note("mnuFile_Click"); };

    mnuView.Caption("表示(&V)");
    mnuZoom.Caption("倍率");
    // The array's indices are the percentages themselves (50, 100, 200), not 0 to 2, so the
    // handler's index is the zoom level and mnuZoomLevel[100] means the 100% item.
    for (int level : {50, 100, 200}) mnuZoomLevel.Add(level).Caption(std::to_string(level) + "%");
    mnuZoomLevel[100].Checked(true);
    mnuZoomLevel.Click = [this](int level) {
        // Only the item whose index matches stays checked, making the three levels act like option
        // buttons.
        for (ui::Menu& m : mnuZoomLevel) m.Checked(m.Index() == level);
        note("mnuZoomLevel_Click(" + std::to_string(level) + ")");
    };
    mnuZoom.Click = [this] { note("mnuZoom_Click"); };
    mnuGrid.Caption("罫線");
    mnuGrid.Click = [this] {
        // The check is toggled before logging, so the entry records the new state: the first click
        // logs "mnuGrid_Click(1)".
        mnuGrid.Checked(!mnuGrid.Checked());
        note(std::string("mnuGrid_Click(") + (mnuGrid.Checked() ? "1" : "0") + ")");
    };
    mnuDisabled.Caption("使えない項目");
    mnuDisabled.Enabled(false);
    mnuHidden.Caption("隠れた項目");
    mnuHidden.Visible(false);
    mnuView.Click = [this] { note("mnuView_Click"); };

    mnuWindow.Caption("窓(&W)");
    mnuTool.Caption("ツールウィンドウ");
    mnuTool.Click = [this] { showWindow(tool, ui::vbFixedToolWindow, "ツールウィンドウ"); };
    mnuSizableTool.Caption("サイズを変えられるツールウィンドウ");
    mnuSizableTool.Click = [this] { showWindow(sizableTool, ui::vbSizableToolWindow, "サイズ可変ツールウィンドウ"); };
    mnuTip.Caption("題名のない窓");
    mnuTip.Click = [this] { showWindow(tip, ui::vbFixedSingle, ""); };
    mnuTopMost.Caption("常に手前に表示");
    mnuTopMost.Click = [this] {
        mnuTopMost.Checked(!mnuTopMost.Checked());
        // The menu check drives TopMost, but the log reads TopMost() back, so it records what the
        // window itself reports.
        TopMost(mnuTopMost.Checked());
        note(std::string("mnuTopMost_Click(") + (TopMost() ? "1" : "0") + ")");
    };
    mnuToBack.Caption("後ろへ回す");
    mnuToBack.Click = [this] {
        ZOrder(ui::vbSendToBack);
        note("mnuToBack_Click");
    };

    mnuRefresh.Caption("更新(&R)");
    mnuRefresh.Click = [this] {
        filPages.Refresh();
        // The file list is re-read so files added since Load appear; Refresh's result is ignored.
        static_cast<void>(webNotice.Refresh());   // a page gone keeps the view as it is
        note("mnuRefresh_Click");
    };

    mnuStatus.Caption("状態");
    // Hidden from the bar, this menu shows only through PopupMenu, from the lstNames right button
    // or cmdPopup.
    mnuStatus.Visible(false);
    static const char* const states[] = {"在席", "外出", "帰宅"};
    // Elements 0 to 2 were made at their declaration (statusMade_) so that they stand above mnull3
    // and 詳細; only their captions are set here.
    for (int i = 0; i < 3; ++i) mnuStatusItem[i].Caption(states[i]);
    mnull3.Caption("-");
    mnuStatusMore.Caption("詳細");
    mnuStatusDetail.Add(0).Caption("会議");
    mnuStatusDetail.Add(1).Caption("来客");
    mnuStatusItem.Click = [this](int i) { note("mnuStatusItem_Click(" + std::to_string(i) + ")"); };
    mnuStatusDetail.Click = [this](int i) { note("mnuStatusDetail_Click(" + std::to_string(i) + ")"); };
    mnuStatusMore.Click = [this] { note("mnuStatusMore_Click"); };

    lstNames.MultiSelect(ui::vbMultiSelectExtended);
    // Shows about seven of its twelve names; the others are reached by scrolling.
    lstNames.Move(T(8), T(8), T(150), T(100));
    for (const char* n : {"山田　太郎", "佐藤　花子", "鈴木　一郎", "高橋　次郎", "田中　三郎", "伊藤　四郎", "渡辺　五郎",
                          "山本　六郎", "中村　七子", "小林　八郎", "加藤　九子", "吉田　十郎"})
        lstNames.AddItem(n);
    lstNames.TabIndex(0);
    lstNames.Click = [this] {
        // The label counts every selected name, while the log gives ListIndex, the item the click
        // was on.
        lblSel.Caption("選択：" + std::to_string(lstNames.SelCount()) + "件");
        note("lstNames_Click(" + std::to_string(lstNames.ListIndex()) + ")");
    };
    lstNames.MouseUp = [this](int button, int, double, double) {
        // Releasing the right button opens the status pop-up at the menu's default place, with no
        // default item.
        if (button == ui::vbRightButton) PopupMenu(mnuStatus);
    };
    lblSel.Move(T(8), T(136), T(150), T(16));
    lblSel.Caption("選択：0件");

    // Simple multi-select toggles each clicked day, and the log records how many are selected
    // after the click.
    lstDays.MultiSelect(ui::vbMultiSelectSimple);
    lstDays.Move(T(166), T(8), T(120), T(124));
    for (const char* d : {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"}) lstDays.AddItem(d);
    lstDays.TabIndex(1);
    lstDays.Click = [this] { note("lstDays_Click(" + std::to_string(lstDays.SelCount()) + ")"); };

    chkHold.Move(T(166), T(136), T(120), T(16));
    chkHold.Caption("保留（灰色）");
    // The box starts grayed; the click log reports Value after the click has changed it.
    chkHold.Value(ui::vbGrayed);
    chkHold.TabIndex(2);
    chkHold.Click = [this] { note("chkHold_Click(" + std::to_string(chkHold.Value()) + ")"); };

    filPages.Move(T(8), T(160), T(150), T(100));
    filPages.TabIndex(3);
    filPages.DblClick = [this] {
        // A refused page leaves the view as it is.
        if (filPages.ListIndex() >= 0)
            static_cast<void>(webNotice.Navigate(filPages.Path() + "\\" + filPages.FileName()));
    };

    cmdPopup.Move(T(166), T(160), T(120), T(22));
    cmdPopup.Caption("状態メニュー");
    cmdPopup.TabIndex(4);
    cmdPopup.Click = [this] {
        // Centred under the button, 帰宅 in bold as the default.
        PopupMenu(mnuStatus, ui::vbPopupMenuCenterAlign, cmdPopup.Left() + cmdPopup.Width() / 2,
                  cmdPopup.Top() + cmdPopup.Height(), &mnuStatusItem[2]);
        // Logged once the PopupMenu call has returned, so the log shows this entry's place
        // relative to any item click.
        note("PopupMenu returned");
    };

    picDraw.Move(T(296), T(8), T(160), T(124));
    picDraw.BackColor(ui::vbWhite);
    // AutoRedraw keeps what drawPicture draws, and cmdInPic sits inside picDraw, placed in the
    // picture box's own coordinates.
    picDraw.AutoRedraw(true);
    cmdInPic.Move(T(96), T(92), T(56), T(22));
    cmdInPic.Caption("中の釦");
    cmdInPic.Click = [this] { note("cmdInPic_Click"); };

    // Sorting is switched on before any item is added, so each AddItem below goes straight to its
    // sorted place among kana, kanji, Latin letters and digits.
    lstSorted.Sorted(true);
    lstSorted.Move(T(464), T(8), T(80), T(98));
    for (const char* n : {"鈴木", "さとう", "Tanaka", "サイトウ", "abe", "田中", "ｲﾄｳ", "2階", "10階", "＃会議"})
        lstSorted.AddItem(n);
    lstSorted.TabIndex(5);
    cboSorted.Sorted(true);
    cboSorted.Move(T(464), T(110), T(80), T(20));
    for (const char* n : {"本社", "自宅", "支店", "ｶﾞｲｼｭﾂ", "B棟", "a棟"}) cboSorted.AddItem(n);
    cboSorted.TabIndex(6);
    cmdAddSorted.Move(T(552), T(110), T(80), T(22));
    cmdAddSorted.Caption("並べて追加");
    cmdAddSorted.TabIndex(7);
    cmdAddSorted.Click = [this] { cmdAddSorted_Click(); };

    picLogo.Move(T(552), T(8), T(80), T(80));
    picLogo.BackColor(ui::vbWhite);
    lblLogo.Move(T(552), T(90), T(80), T(16));
    lblLogo.Caption("画像ファイル");

    webNotice.Move(T(296), T(140), T(336), T(150));
    // Each finished document logs the address now shown, so a test can follow links and
    // back/forward steps.
    webNotice.DocumentComplete = [this] { note("webNotice_DocumentComplete(" + webNotice.LocationURL() + ")"); };
    webNotice.NavigationRefused = [this](const std::string& address) {
        note("webNotice_NavigationRefused(" + address + ")");
    };
    cmdBack.Move(T(296), T(296), T(60), T(22));
    cmdBack.Caption("戻る");
    cmdBack.Click = [this] { static_cast<void>(webNotice.GoBack()); };   // no page before: nothing
    cmdForward.Move(T(360), T(296), T(60), T(22));
    cmdForward.Caption("進む");
    cmdForward.Click = [this] { static_cast<void>(webNotice.GoForward()); };   // no page after: nothing
    txtAddress.Move(T(424), T(297), T(150), T(20));
    cmdGo.Move(T(578), T(296), T(54), T(22));
    cmdGo.Caption("移動");
    cmdGo.Click = [this] {
        // Navigate returns false when it refuses the address; only then is "cmdGo_Click refused"
        // logged.
        if (!webNotice.Navigate(txtAddress.Text())) note("cmdGo_Click refused");
    };

    lblKeys.Move(T(8), T(270), T(280), T(18));
    lblKeys.BorderStyle(1);
    lblKeys.Caption("キー：");
    lblStatus.Move(T(8), T(334), T(624), T(18));
    lblStatus.BorderStyle(1);
    lblStatus.BackColor(ui::vbWhite);

    KeyDown = [this](int& key, int shift) {
        // Key code 65 with Ctrl held shows "キー：65+Ctrl"; KeyUp below only logs.
        lblKeys.Caption("キー：" + std::to_string(key) + ShiftText(shift));
        note("Form_KeyDown(" + std::to_string(key) + "," + std::to_string(shift) + ")");
    };
    KeyUp = [this](int& key, int shift) { note("Form_KeyUp(" + std::to_string(key) + "," + std::to_string(shift) + ")"); };

    Load = [this] {
        // writeFiles must run first: it sets folder, which the file list path, the logo file and
        // the notice page all use.
        writeFiles();
        filPages.Path(os::NativeToWindows(folder));
        // Two patterns joined by a semicolon; other.dat matches neither.
        filPages.Pattern("*.htm;*.TXT");
        drawPicture();
        picLogo.Picture(ui::LoadPicture(logoFile()));
        static_cast<void>(webNotice.Navigate(noticePage()));   // the test looks at the page shown
        note("Form_Load");
    };
    // Logs the unload mode and never sets the cancel flag, so closing always goes ahead.
    QueryUnload = [this](int&, int mode) { note("Form_QueryUnload(" + std::to_string(mode) + ")"); };
}

frmGallery2::~frmGallery2() {
    // The tool windows are released first, then the folder is removed; the error_code overload
    // keeps a failed removal from throwing, and an empty folder (Load never ran) removes nothing.
    tool.reset();
    sizableTool.reset();
    tip.reset();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

bool frmGallery2::logged(const std::string& what) const {
    // A linear search for an entry equal to the whole string; a partial match does not count.
    return std::find(log.begin(), log.end(), what) != log.end();
}

// Both paths are built on the native folder and converted to Windows form, the form the file list
// and LoadPicture also use.
std::string frmGallery2::noticePage() const { return os::NativeToWindows(folder + "/notice.htm"); }
std::string frmGallery2::logoFile() const { return os::NativeToWindows(folder + "/logo.bmp"); }

void frmGallery2::note(std::string what) {
    // The status label always shows the latest entry while the log keeps them all.
    lblStatus.Caption(what);
    log.push_back(std::move(what));
}

void frmGallery2::writeFiles() {
    // Writes only once: a second Load reuses the folder, named by the process id so that runs at
    // the same time do not share one.
    if (!folder.empty()) return;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ombrel-gallery-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    folder = dir.string();
    // The notice page in Shift-JIS without a charset of its own: the view shows it as Shift-JIS.
    WriteFile(dir / "notice.htm",
              text::Cp932Encode("<html><head><title>お知らせ</title></head><body>"
                                "<h3 id=\"title\">本日のお知らせ</h3><p id=\"text\">会議は十五時から第二会議室です。</p>"
                                "<p><a id=\"next\" href=\"second.htm\">次のページ</a> "
                                "<a id=\"script\" href=\"javascript:document.title='script'\">スクリプト</a> "
                                "<a id=\"mail\" href=\"mailto:soumu@example.com\">メール</a></p></body></html>"));
    // The second page declares utf-8 and is written with no encoding, unlike notice.htm.
    WriteFile(dir / "second.htm",
              "<html><head><meta charset=\"utf-8\"><title>二ページ目</title></head><body>"
              "<p id=\"text\">二ページ目です。</p><a id=\"back\" href=\"notice.htm\">お知らせへ</a></body></html>");
    // memo.txt and other.dat give the file list one file for its patterns to match and one they do
    // not.
    WriteFile(dir / "memo.txt", text::Cp932Encode("メモ"));
    WriteFile(dir / "other.dat", "x");
    WriteFile(dir / "logo.bmp", Bitmap24(Landscape()));
}

void frmGallery2::cmdAddSorted_Click() {
    // The text of the combo box goes into both sorted lists; the list box selects where it went.
    std::string item = cboSorted.Text();
    // Empty text adds nothing and logs nothing.
    if (item.empty()) return;
    lstSorted.AddItem(item);
    // NewIndex is where the sorted list placed the item, so the selection follows it wherever it
    // landed.
    lstSorted.ListIndex(lstSorted.NewIndex());
    cboSorted.AddItem(item);
    // The logged index is the list box's, not the combo box's.
    note("cmdAddSorted_Click(" + item + "," + std::to_string(lstSorted.NewIndex()) + ")");
}

void frmGallery2::drawPicture() {
    // Drawing settings last across calls: the first circle is red and unfilled, the second black
    // with a yellow fill, the third blue and three pixels wide; width and style are put back so
    // later shapes do not inherit them.
    picDraw.Cls();
    picDraw.ForeColor(ui::vbRed);
    picDraw.Circle(T(30), T(30), T(22));
    picDraw.FillStyle(ui::vbFSSolid);
    picDraw.FillColor(ui::vbYellow);
    picDraw.ForeColor(ui::vbBlack);
    picDraw.Circle(T(80), T(30), T(22));
    picDraw.FillStyle(ui::vbFSTransparent);
    picDraw.DrawWidth(3);
    picDraw.ForeColor(ui::vbBlue);
    picDraw.Circle(T(130), T(30), T(20));
    picDraw.DrawWidth(1);
    picDraw.DrawStyle(ui::vbDot);
    picDraw.Line(T(8), T(70), T(150), T(70), ui::vbBlack);
    picDraw.DrawStyle(ui::vbSolid);
    // With ui::B the green line is drawn as a box from (8,80) to (80,112); the text below starts
    // inside it at (12,86).
    picDraw.Line(T(8), T(80), T(80), T(112), ui::RGB(0, 128, 0), ui::B);
    picDraw.CurrentX(T(12));
    picDraw.CurrentY(T(86));
    picDraw.Print("円と線");
}

void frmGallery2::showWindow(std::unique_ptr<frmToolbox>& slot, int borderStyle, const std::string& caption) {
    // Each slot's window is made on first use only; later calls show the same object again with
    // the icon taken from this form.
    if (!slot) {
        slot = std::make_unique<frmToolbox>(borderStyle, caption);
        slot->Icon(Icon());   // the gallery's icon
    }
    // Modeless with this form as owner, so the gallery stays usable while the small window is
    // open.
    slot->Show(ui::vbModeless, this);
    note("showWindow(" + std::to_string(borderStyle) + ")");
}

}  // namespace gallery
