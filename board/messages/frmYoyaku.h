#pragma once
// 帰宅予約: the going-home reservation of the user's own seat. The user chooses a status of the
// board's legend (在席 is never offered) and its text; the next time the user sets the own seat to
// 帰宅, the board writes that status and text instead. The reservation lives in the personal
// settings held in memory ([YOYAK1] and [YOYAK2]); the board writes them with 個人情報.ini.
#include <cstdint>

#include "board/BoardSession.h"
#include "platform/ui/ui.h"

namespace board {

class frmYoyaku : public ui::Form {
public:
    explicit frmYoyaku(BoardSession& session);

    ui::Label lblTitle{this, "lblTitle"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1"};
    ui::ComboBox cboSyousai{this, "cboSyousai"};
    ui::TextBox txtMemo{this, "txtMemo"};   // over the field of cboSyousai: only its button shows
    ui::CommandButton cmdOk{this, "cmdOk"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};

    // Widens the text of txtMemo in the box and checks it for the status code as the board's status
    // entry checks a status text: at most 20 characters, and a time or period where the status
    // needs one. False (after the message) when it would be refused.
    [[nodiscard]] bool CheckReservationText(std::int16_t statusCode);

private:
    void Form_Load();
    void LoadDetailTexts();
    void cboSyousai_Click();
    void Option1_Click(int index);
    void txtMemo_GotFocus();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdEnd_Click();

    BoardSession& session_;
};

}  // namespace board
