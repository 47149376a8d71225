/*
 * Runs the launcher's settings window, which edits Lumbrisk.ini through the item list, the default
 * item box, and the start and left-click switches. Load reads the file into the controls and marks
 * the launcher busy until the window unloads. Every change writes the whole file back through
 * SaveLauncherSettings, which also has the main window rebuild its tray menu and shows a failed
 * write in the status line. Moves and deletions pass a mode and an index to ArrangeLauncherItems
 * while saving, then reload the list from the file. Dropped files are resolved, checked for their
 * names and duplicates, and added; shortcut kinds are copied into the client folder first.
 */
#include "client/launcher/Form2.h"

#include <cstdio>

#include "client/launcher/Form1.h"
#include "client/launcher/LauncherIni.h"
#include "client/launcher/Shortcuts.h"
#include "platform/core/version.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/ui/windows.h"

namespace launcher {

namespace {
constexpr std::string_view SaveFailed = "保存失敗：Lumbrisk.iniを書き込めません。";
constexpr std::string_view Registered = "登録成功";
constexpr std::string_view RegisteredShortcut = "登録成功：ネットワークデータはショートカットから起動します。";
constexpr std::string_view AlreadyRegistered = "登録中止：既に登録されています。";
constexpr std::string_view NoSelectionToMove = "移動失敗：移動するデータを選択して下さい。";
constexpr std::string_view UnusableName = "登録失敗：ファイル名に使えない文字があります。";

std::vector<std::string> FilesOf(const ui::DataObject& data) { return data.Files; }

// A path from its first folder or file name that Lumbrisk.ini cannot hold on: the name to change.
std::string UnusableNameIn(std::string_view path) {
    // Walks the path one backslash-separated part at a time and returns the rest of the path from
    // the first part Cp932LineHolds refuses. For example, with C:\ok\bad\x.txt and bad refused,
    // the result is bad\x.txt. If every part passes, the whole path comes back.
    for (std::size_t start = 0;;) {
        const std::size_t cut = path.find('\\', start);
        if (!text::Cp932LineHolds(path.substr(start, cut == std::string_view::npos ? cut : cut - start)))
            return std::string(path.substr(start));
        if (cut == std::string_view::npos) return std::string(path);
        start = cut + 1;
    }
}
}  // namespace

Form2::Form2(LauncherSession& session, Form1& main) : ui::Form("Form2"), session_(session), main_(main) {
    BorderStyle(ui::vbSizable);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpScreen);
    Move(0, 0, 7200, 6600);
    List1.Move(0, 480, 7080, 4225);
    List1.ToolTipText("起動するタスクリストです。");
    List1.OLEDropMode(ui::vbOLEDropManual);
    Label1.Add(0).Caption("新規登録：ドラッグ＆ドロップで登録する。");
    Label1.Add(1).Caption("削除　　：リスト選択後、削除を選択する。");
    Label1[0].Move(120, 60, 4800, 180);
    Label1[1].Move(120, 270, 4800, 180);
    Label1[0].BackStyle(ui::vbTransparent);
    Label1[1].BackStyle(ui::vbTransparent);
    Check1.Caption("デフォルト起動");
    Check1.ToolTipText("チェック有りで、ランチャー起動時に右のタスクを一緒に起動します。");
    Check1.Move(120, 4760, 1800, 270);
    DEF.Move(2000, 4760, 4980, 270);
    DEF.BorderStyle(1);
    DEF.BackColor(ui::vbWindowBackground);
    DEF.ToolTipText("左ダブルクリックだけで起動するタスクです。");
    DEF.OLEDropMode(ui::vbOLEDropManual);
    chkHidari.Caption("左クリック時は、ダブルクリックで起動する");
    chkHidari.Move(120, 5060, 4800, 270);
    const double buttonsTop = 5400;
    cmdUp.Caption("↑");
    cmdUp.ToolTipText("リストを選択後、↑を押して下さい。");
    cmdUp.Move(120, buttonsTop, 600, 420);
    cmdDown.Caption("↓");
    cmdDown.ToolTipText("リストを選択後、↓を押して下さい。");
    cmdDown.Move(780, buttonsTop, 600, 420);
    Command3.Caption("起動");
    Command3.ToolTipText("リストを選択後、起動を押して下さい。");
    Command3.Move(1560, buttonsTop, 1000, 420);
    Command2.Caption("削除");
    Command2.ToolTipText("リストを選択後、削除を押して下さい。");
    Command2.Move(2620, buttonsTop, 1000, 420);
    Command4.Caption("バージョン");
    Command4.ToolTipText("バージョン情報を表示します。");
    Command4.Move(3680, buttonsTop, 1100, 420);
    Command5.Caption("ヘルプ");
    Command5.ToolTipText("ヘルプを表示します。");
    Command5.Move(4840, buttonsTop, 1000, 420);
    Command1.Caption("閉じる");
    Command1.ToolTipText("設定画面を閉じます。");
    Command1.Move(5900, buttonsTop, 1000, 420);
    STATES.ToolTipText("実行結果を表示します。");
    STATES.Move(0, buttonsTop + 590, 7080, 210);
    STATES.BorderStyle(1);

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int&) { Form_Unload(); };
    List1.Click = [this] { STATES.Caption(""); };
    Check1.Click = [this] { Check1_Click(); };
    chkHidari.Click = [this] { chkHidari_Click(); };
    cmdUp.Click = [this] { cmdUp_Click(); };
    cmdDown.Click = [this] { cmdDown_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    // Only file lists are taken (the runtime refuses anything else).
    List1.OLEDragDrop = [this](ui::DataObject& data, int&, int, int, double, double) { List1_OLEDragDrop(FilesOf(data)); };
    DEF.OLEDragDrop = [this](ui::DataObject& data, int&, int, int, double, double) { DEF_OLEDragDrop(FilesOf(data)); };
}

void Form2::Form_Load() {
    // The launcher stays busy, so the tray opens no pop-up, until Form_Unload clears it.
    session_.LauncherBusy = true;
    List1.Clear();
    LoadLauncherSettings();
    Command5.Visible(HelpFileThere());
    Caption(session_.LauncherTitle + "　ファイル・タスクランチャー");
    // On the first opening the file is written from the empty list before the user is asked to
    // drop items into it.
    if (!os::FileExists(session_.LauncherIniPath)) {
        static_cast<void>(SaveLauncherSettings(0, 0));   // a failure shows in STATES
        ui::MsgBox("初期設定を行って下さい\r\n\r\nＯＫを押すとランチャーに登録するリストを表示します\r\n"
                   "登録したいファイル・タスクを、リストにドラッグして下さい",
                   ui::vbOKOnly, "設定");
    }
    helpers::SetTopMost(*this, 0);
}

bool Form2::HelpFileThere() const { return os::FileExists(session_.ClientFile("Lumbrisk.hlp")); }

void Form2::LoadLauncherSettings() {
    const LauncherSettings s = ReadLauncherSettings(session_.LauncherIniPath);
    // With no file, the controls keep what they hold and the title stays as it is.
    if (!s.fileFound) return;
    session_.LauncherTitle = s.title;
    defaultOffered_ = s.defaultOffered;
    DEF.Enabled(s.defaultOffered);
    DEF.Visible(s.defaultOffered);
    // loaded_ is false while Check1's value is set, so Check1_Click does not save the file in the
    // middle of loading.
    loaded_ = false;
    Check1.Value(s.autoStart == 1 ? ui::vbChecked : ui::vbUnchecked);
    Check1.Enabled(s.defaultOffered);
    Check1.Visible(s.defaultOffered);
    loaded_ = true;
    chkHidari.Value(s.leftClickMode != 0 ? ui::vbChecked : ui::vbUnchecked);
    // The left-click rule goes into the session at once, so the tray follows it even before the
    // next save.
    session_.LeftClickMode = static_cast<std::int16_t>(s.leftClickMode);
    DEF.Caption(s.defaultItem);
    for (const std::string& item : s.items) List1.AddItem(item);
}

bool Form2::SaveLauncherSettings(int mode, int index) {
    std::vector<std::string> items;
    for (int i = 0; i < List1.ListCount(); ++i) items.push_back(List1.List(i));
    // The list as shown, rearranged by mode and index, replaces the file whole; the default box
    // and both switches are written as they stand.
    const bool written = WriteLauncherIni(
        session_.LauncherIniPath,
        LauncherIniLines(session_.LauncherTitle, defaultOffered_, Check1.Value() == ui::vbChecked, session_.LeftClickMode,
                         DEF.Caption(), ArrangeLauncherItems(items, mode, index)));
    // The tray menu is rebuilt from the file after every save, a failed one too, so it always
    // shows what the file holds.
    main_.BuildLauncherMenu();
    if (!written) STATES.Caption(SaveFailed);
    return written;
}

void Form2::Reload(int select) {
    List1.Clear();
    LoadLauncherSettings();
    // An index out of range, such as -1, leaves no selection.
    if (select >= 0 && select < List1.ListCount()) List1.ListIndex(select);
}

void Form2::ShowSaved(bool written, std::string_view done) { STATES.Caption(written ? done : SaveFailed); }

void Form2::Check1_Click() {
    if (loaded_) static_cast<void>(SaveLauncherSettings(0, -1));   // a failure shows in STATES
}

// The switch changes only the session; it reaches the file with the next save, at the latest when
// the window closes.
void Form2::chkHidari_Click() { session_.LeftClickMode = static_cast<std::int16_t>(chkHidari.Value()); }

void Form2::cmdUp_Click() {
    const int k = List1.ListIndex();
    if (k < 0) {
        STATES.Caption(NoSelectionToMove);
        return;
    }
    bool written = true;
    // The first item cannot move up: nothing is written, and the move counts as done.
    if (k > 0) {
        // Saved with mode 2 at k, then reloaded with the item selected at its new place, k - 1.
        written = SaveLauncherSettings(2, k);
        Reload(k - 1);
    }
    ShowSaved(written);
}

void Form2::cmdDown_Click() {
    const int k = List1.ListIndex();
    if (k < 0) {
        STATES.Caption(NoSelectionToMove);
        return;
    }
    bool written = true;
    // The last item cannot move down: nothing is written, and the move counts as done.
    if (k < List1.ListCount() - 1) {
        written = SaveLauncherSettings(1, k);
        Reload(k + 1);
    }
    ShowSaved(written);
}

void Form2::Command2_Click() {
    const int k = List1.ListIndex();
    if (k < 0) {
        STATES.Caption("削除失敗：削除するデータを選択して下さい。");
        return;
    }
    const std::string item = List1.List(k);
    // The item leaves the file first: while it is still listed, its copy stays for it.
    const bool written = SaveLauncherSettings(0, k);
    // The launcher's own copy of a shortcut lies directly in the program folder.
    if (written && text::EqualsNoCase(helpers::FilePathGet(item), session_.ClientFolder) &&
        item.find(".lnk") != std::string::npos && os::FileExists(item)) {
        try {
            os::DeleteFile(item);
        } catch (const os::IoError&) {
            // The item has left the list all the same; its copy stays in the program folder.
        }
    }
    Reload(-1);
    ShowSaved(written, "削除成功");
}

void Form2::Command3_Click() {
    const int k = List1.ListIndex();
    if (k < 0) {
        STATES.Caption("起動失敗：起動するデータを選択して下さい。");
        return;
    }
    // Without a StartItem handler the start counts as failed.
    const std::int16_t status = session_.desktop.StartItem ? session_.desktop.StartItem(List1.List(k)) : std::int16_t{2};
    STATES.Caption(status == 2 ? "起動失敗：起動するタスクが無いみたい？" : "起動成功");
}

void Form2::Command4_Click() {
    helpers::SetTopMost(*this, 1);
    char version[32];
    // The minor version always has two digits, so major 1 and minor 5 show as 1.05.
    std::snprintf(version, sizeof version, "%d.%02d", core::VersionMajor, core::VersionMinor);
    ui::MsgBox("　　" + Caption() + "　バージョン　" + version + "\r\n\r\n登録したファイルやタスクをタスクトレイから起動します。",
               ui::vbOKOnly, Caption() + "　バージョン情報");
    helpers::SetTopMost(*this, 0);
}

void Form2::Command5_Click() {
    STATES.Caption("");
    if (session_.desktop.OpenDocument) session_.desktop.OpenDocument(session_.ClientFile("Lumbrisk.hlp"));
}

void Form2::Command1_Click() { ui::Unload(*this); }

void Form2::Form_Unload() {
    static_cast<void>(SaveLauncherSettings(0, -1));   // the close goes through; a failed write keeps the old file
    // Clearing busy lets the tray open its pop-up again.
    session_.LauncherBusy = false;
}

void Form2::Form_Resize() {
    // The list keeps 120 units less than the form's width; for example, a width of 7200 gives
    // 7080, as at construction.
    if (Width() > 120) {
        List1.Width(Width() - 120);
        STATES.Width(List1.Width());
    }
    // At the constructed height of 6600, the list gets 6600 - 2135 - 240 = 4225 and the buttons
    // sit at 6600 - 1200 = 5400, the same layout the constructor sets.
    if (Height() > 2135) {
        List1.Height(Height() - 2135 - 240);
        const double top = Height() - 1200;
        for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &cmdUp, &cmdDown}) b->Top(top);
        STATES.Top(Command1.Top() + 590);
    }
    STATES.Caption("");
}

std::string Form2::CopyShortcut(const std::string& shortcut) {
    // The copy keeps the shortcut's file name in the client folder, and a shortcut already there
    // is not copied onto itself. An empty result means the copy failed, and the caller drops the
    // item.
    const std::string copy = session_.ClientFile(helpers::FileNameGet(shortcut));
    try {
        if (!text::EqualsNoCase(copy, shortcut)) os::CopyFile(shortcut, copy);
    } catch (const os::IoError&) {
        return {};
    }
    return copy;
}

bool Form2::Registrable(const std::string& path) {
    // The full path is tried first; the failing part is searched for only to name it in the
    // message.
    if (text::Cp932LineHolds(path)) return true;
    STATES.Caption(std::string(UnusableName) + UnusableNameIn(path));
    return false;
}

void Form2::List1_OLEDragDrop(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        // Once the list is full, each further dropped file only repeats the message.
        if (List1.ListCount() >= session_.LauncherItemMax) {
            STATES.Caption("登録失敗：登録ＭＡＸは３０にしてま～す！");
            continue;
        }
        const DroppedItem item = ResolveDroppedShortcut(file);
        // A positive kind is registered at its resolved path; a negative kind, a shortcut to copy,
        // is registered at its copy's path in the client folder.
        if (item.kind == KindNothing) continue;
        const std::string path = item.kind > 0 ? item.path : session_.ClientFile(helpers::FileNameGet(file));
        if (!Registrable(path)) continue;
        bool known = false;
        // Duplicates are found ignoring case.
        for (int i = 0; i < List1.ListCount(); ++i) known = known || text::EqualsNoCase(List1.List(i), path);
        if (known) {
            STATES.Caption(AlreadyRegistered);
            continue;
        }
        // The copy is made only after the name and duplicate checks pass, so a refused drop leaves
        // no copy behind.
        if (item.kind < 0 && CopyShortcut(file).empty()) continue;
        List1.AddItem(path);
        // Each added file is saved at once, so the status line shows the last file's result.
        if (SaveLauncherSettings(0, -1)) STATES.Caption(item.kind > 0 ? Registered : RegisteredShortcut);
    }
}

void Form2::DEF_OLEDragDrop(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const DroppedItem item = ResolveDroppedShortcut(file);
        if (item.kind == KindNothing) continue;
        std::string path = item.path;
        if (item.kind < 0) {
            // For the default box, a shortcut's copy name is checked before copying. There is no
            // duplicate check, and each valid dropped file replaces the last, so the last one
            // stays.
            if (!Registrable(session_.ClientFile(helpers::FileNameGet(file)))) continue;
            path = CopyShortcut(file);
            if (path.empty()) continue;
        } else if (!Registrable(path)) {
            continue;
        }
        DEF.Caption(path);
        if (SaveLauncherSettings(0, -1)) STATES.Caption(item.kind > 0 ? Registered : RegisteredShortcut);
    }
}

}  // namespace launcher
