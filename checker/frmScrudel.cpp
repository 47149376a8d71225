/*
 * Builds the checker window and wires its buttons. On load it reads the settings record's version
 * stamp into allData_; in maintenance use it also shows the table box, the file list and the write
 * button. The check button refuses when that stamp differs from the program's version; otherwise
 * it asks, empties the report and hands the folder and the table box's text to RunCheck.
 * RunCheck's messages become message boxes and its growing report goes to txtKekka. The write
 * button builds the table from the listed names, and the end button removes the table file outside
 * maintenance before unloading.
 */
#include "checker/frmScrudel.h"

#include <utility>
#include <vector>

#include "platform/core/version.h"
#include "platform/os/errors.h"
#include "platform/ui/object.h"
#include "shared/helpers/filehelpers.h"
#include "shared/records/recordfiles.h"

namespace checker {

namespace {

// The usage hint the report shows before the first check.
constexpr const char* UsageHint =
    "\r\n　本ツールは、以下の順で試して下さい。\r\n　*.異常が発生したときに試して下さい。\r\n\r\n"
    "　1.サーバ上で実行する。\r\n　　→サーバ上での設定を確認するため。\r\n\r\n"
    "　2.クライアント上で実行する。\r\n　　→クライアントからのアクセス権を確認するため。";

constexpr const char* TitleText =
    "\r\n　サーバ上のデータの確認を行います｡\r\n　サーバのDunmere.exeのフォルダに登録して実行して下さい｡\r\n"
    "　＜確認内容＞\r\n　1.共通フォルダへの書き込み権の確認\r\n　2.共通ファイルの有無・サイズ確認\r\n"
    "　3.共通ファイルの属性（読み取り専用など）の確認\r\n　4.共通データの試し書きの確認";

}  // namespace

frmScrudel::frmScrudel(CheckerSession session) : ui::Form("frmScrudel"), session_(std::move(session)) {
    Caption("行き先　サーバScrudel");
    BorderStyle(ui::vbFixedSingle);
    MinButton(false);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpScreen);
    Move(0, 0, 9270, 6015);
    FontName("ＭＳ ゴシック");
    FontSize(9);

    lblTitle.Font({"ＭＳ ゴシック", 9, true});
    lblTitle.Move(120, 0, 5520, 2160);
    txtData.MultiLine(true);
    txtData.ScrollBars(ui::vbVertical);
    // The table box starts with the built-in table of expected sizes. Its text, not the built-in
    // table, is what the check writes and uses, so in maintenance use an edited table is what gets
    // checked.
    txtData.Text(ExpectedSizesText());
    txtData.Visible(false);
    txtData.Move(5760, 120, 1920, 2040);
    File1.Visible(false);
    File1.Move(7800, 120, 1260, 2040);
    txtKekka.MultiLine(true);
    txtKekka.ScrollBars(ui::vbBoth);
    txtKekka.Text(UsageHint);
    txtKekka.Move(120, 2280, 8940, 2520);
    cmdCheck.Caption("Ombrel　データチェック開始");
    cmdCheck.Move(120, 4920, 3240, 495);
    cmdWrite.Caption("iniファイル書き込み");
    cmdWrite.Visible(false);
    cmdWrite.Move(3600, 4920, 2400, 495);
    cmdEnd.Caption("終　了");
    cmdEnd.Move(7500, 4920, 1560, 495);
    // Every control except the title gets the form's font by name, so the title keeps the bold
    // font set above.
    for (ui::Control* c : controls())
        if (c != &lblTitle) c->FontName("ＭＳ ゴシック");

    Load = [this] { Form_Load(); };
    cmdCheck.Click = [this] { cmdCheck_Click(); };
    cmdWrite.Click = [this] { cmdWrite_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
}

void frmScrudel::Form_Load() {
    if (session_.Maintenance()) {
        cmdWrite.Visible(true);
        File1.Visible(true);
        txtData.Visible(true);
        try {
            File1.Path(session_.ProgramFolder);
        } catch (const ui::InvalidPropertyValue&) {
            // The program folder is gone (76): the file list stays as it was.
        } catch (const os::IoError&) {
            // The program folder cannot be listed: the file list stays as it was.
        }
    }
    lblTitle.Caption(TitleText);
    allData_ = ReadDataVersion(session_.ProgramFolder);
}

void frmScrudel::cmdCheck_Click() {
    // Only data stamped with this very version is checked. A missing or short Alldata.tmp reads as
    // 0.0.0, so it is refused too unless the program's own version is 0.0.0.
    if (allData_ != DataVersion{core::VersionMajor, core::VersionMinor, core::VersionRevision}) {
        ui::MsgBox(VersionRefusal());
        return;
    }
    if (ui::MsgBox(StartQuestion()) != ui::vbYes) return;
    txtKekka.Text("");
    // keepTable is the maintenance switch, so in maintenance use the table file stays in the
    // folder after the check; otherwise RunCheck removes it.
    RunCheck(
        session_.ProgramFolder, txtData.Text(), session_.Maintenance(),
        [](const core::MessageBoxRequest& m) { ui::MsgBox(m); },
        [this](const std::string& report) { txtKekka.Text(report); });
    // The write test read the settings record again.
    allData_ = ReadDataVersion(session_.ProgramFolder);
}

void frmScrudel::cmdWrite_Click() {
    if (ui::MsgBox(WriteTableQuestion()) != ui::vbYes) return;
    std::vector<std::string> names;
    for (int i = 0; i < File1.ListCount(); ++i) names.push_back(File1.List(i));
    if (!WriteTableFromFiles(session_.ProgramFolder, names)) ui::MsgBox(WriteTableFailed());
}

void frmScrudel::cmdEnd_Click() {
    // Outside maintenance no table file is left behind when the window closes; in maintenance use
    // it stays, matching RunCheck's keepTable.
    if (!session_.Maintenance()) helpers::KillQuietly(records::FileIn(session_.ProgramFolder, TableFile));
    ui::Unload(*this);
}

}  // namespace checker
