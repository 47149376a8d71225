#pragma once
// The memo window "メモ機能" as the board's memo composer: a memo to the person of one seat, to
// several persons chosen from the seat chart, or to everybody, written into the memo folder by the
// memo writer; the memo templates of the program folder; the window's box kept in Memo.ini.
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardSession.h"
#include "board/MemoComposer.h"
#include "platform/ui/ui.h"

namespace board {

// The design of the memo windows: a form and every control on it in one font, and a form's outer
// size from the size of its client area.
void SetWindowFont(ui::Form& form, const ui::Font& font);
void SetClientSize(ui::Form& form, double width, double height);

class frmMemo : public ui::Form {
public:
    // The composer for `targetSeat` (the board's TargetSeat; -1 = a memo to everybody), centred
    // over the board window `board` when one is given, unless Memo.ini holds the window's box.
    frmMemo(BoardSession& session, std::int16_t targetSeat, const ui::Form* board = nullptr);

    // The background of a memo shown read-only, of one written in secret mode, and of the boxes of
    // a memo to everybody.
    static constexpr ui::Color ReadOnlyGrey = 0x00E0E0E0;
    static constexpr ui::Color SecretPink = 0x00FFA0FF;
    static constexpr ui::Color EverybodyYellow = 0x0080FFFF;

    ui::Label lblAite{this, "lblAite"};
    ui::TextBox txtAll{this, "txtAll"};
    ui::Label lblTime{this, "lblTime"};
    ui::TextBox txtMemo{this, "txtMemo"};
    ui::Frame fraSeac{this, "fraSeac"};            // covers the text of a secret memo in the reader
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

    // The addressee of the load: its seat (-1 = everybody) and its name in the memo file name.
    std::int16_t AddresseeSeat = -1;
    std::string AddresseeName;

    // The board's secret mode (0 or 1), kept in the personal settings ([MSEAC ]).
    std::int16_t MemoSecretMode() const;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void chkSeac_Click();
    void cmdOpen_Click();
    void txtAll_GotFocus();
    void cmdSend_Click();
    void mnuFuku_Click();
    void mnuRead_Click(int index);
    void mnuSave_Click(int index);

    void SetMemoSecretMode(std::int16_t mode);
    // Places the window at the box Memo.ini holds, as far as it holds one.
    void MemoIniRead();
    // Stores the window's box in Memo.ini when the window is neither minimised nor maximised.
    void MemoIniWrite();
    // The captions and states of the template menus from the template files.
    void MemoPtnMenuRefresh();
    // Shows the message for a memo that cannot be sent as typed and puts the focus into its box;
    // false when it can be sent.
    bool RefuseInput();
    std::vector<std::string> ChosenNames() const;
    std::vector<std::string> ChosenSeats() const;
    void SetChoice(const std::vector<MemoChoice>& chosen);

    BoardSession& session_;
    const std::int16_t targetSeat_;
    const ui::Form* board_;
    MemoComposerAddressee own_;   // the addressee of the load
};

}  // namespace board
