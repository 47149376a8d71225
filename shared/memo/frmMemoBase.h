#pragma once
// The memo window "メモ機能" as both the board's memo composer and the memo reader show it: the
// controls with their design, the layout on resize, the secret-mode box, the seal 開封 over a secret
// memo, the subject box's selection, 終了 and the window box kept in Memo.ini of the program folder.
// Each program derives its window from it and gives its load, its 送る and its own menus.
#include <cstdint>
#include <string>

#include "platform/ui/ui.h"
#include "shared/helpers/memofiles.h"

namespace memo {

// The design of the memo windows: a form and every control on it in one font, and a form's outer
// size from the size of its client area.
void SetWindowFont(ui::Form& form, const ui::Font& font);
void SetClientSize(ui::Form& form, double width, double height);

class frmMemoBase : public ui::Form {
public:
    // The background of a memo shown read-only, of one written in secret mode, and of the boxes of
    // a memo to everybody.
    static constexpr ui::Color ReadOnlyGrey = 0x00E0E0E0;
    static constexpr ui::Color SecretPink = 0x00FFA0FF;
    static constexpr ui::Color EverybodyYellow = 0x0080FFFF;
    // Appended to the caption of a memo to everybody.
    static constexpr std::string_view EverybodyCaption = "　★★★全員へ連絡★★★";

    ui::Label lblAite{this, "lblAite"};
    ui::TextBox txtAll{this, "txtAll"};
    ui::Label lblTime{this, "lblTime"};
    ui::TextBox txtMemo{this, "txtMemo"};
    ui::Frame fraSeac{this, "fraSeac"};            // covers the text of a sealed secret memo
    ui::CommandButton cmdOpen{&fraSeac, "cmdOpen"};
    ui::CheckBox chkSeac{this, "chkSeac"};
    ui::Label lblName{this, "lblName"};
    ui::TextBox txtName{this, "txtName"};
    ui::CommandButton cmdSend{this, "cmdSend"};
    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdDel{this, "cmdDel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    // The addressees chosen with 複数宛て送信: names (0) and three-digit seat numbers (1).
    ui::ControlArray<ui::ListBox> lstName{this, "lstName"};

    ui::Menu mnuHensin{this, "mnuHensin"};
    ui::Menu mnuEdit{this, "mnuEdit"};
    ui::Menu mnuSaveMain{this, "mnuSaveMain"};
    ui::ControlArray<ui::Menu> mnuSave{&mnuSaveMain, "mnuSave"};   // 1 to 5
    ui::Menu mnuReadMain{this, "mnuReadMain"};
    ui::ControlArray<ui::Menu> mnuRead{&mnuReadMain, "mnuRead"};   // 1 to 5
    ui::Menu mnuFuku{this, "mnuFuku"};

    // The secret mode (0 or 1) the window writes in.
    virtual std::int16_t MemoSecretMode() const = 0;

protected:
    // clientFolder: the program folder holding Memo.ini.
    explicit frmMemoBase(std::string clientFolder);

    virtual void SetMemoSecretMode(std::int16_t mode) = 0;

    // Places the window at the box Memo.ini holds, as far as it holds one; true when it gave a
    // place (its top or left).
    bool MemoIniRead();
    // Stores the window's box in Memo.ini when the window is neither minimised nor maximised.
    void MemoIniWrite();
    // Shows the message for a memo that cannot be sent (or saved) as typed and puts the focus into
    // its box; false when it can be sent.
    [[nodiscard]] bool RefuseInput(bool toEverybody, bool noIdentity);
    // The messages of a send that failed for every addressee (書き込みエラー, メモが多すぎます).
    void ReportSendFailure(const helpers::MemoSendResult& result);

private:
    void Form_Resize();
    void chkSeac_Click();
    void cmdOpen_Click();
    void txtAll_GotFocus();

    const std::string clientFolder_;
};

}  // namespace memo
