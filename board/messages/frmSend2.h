#pragma once
// 保存名称を入力して下さい: stores the message window's text as message n (雛型保存) under the name
// typed, in MSGNAM.ini and MSG00<n>.ini of the ClientFolder. The message window reads the names
// again after it closes.
#include <string>

#include "board/BoardSession.h"
#include "board/messages/SendTemplates.h"
#include "platform/ui/ui.h"

namespace board {

class frmSend2 : public ui::Form {
public:
    // captions: the names of the five messages as the menus show them; templateNumber: the message
    // n (1 to 5) to store; text: the message text as its box holds it.
    frmSend2(const BoardSession& session, const TemplateNames& captions, int templateNumber, std::string text);

    ui::TextBox txtName{this, "txtName"};
    ui::CommandButton cmdOk{this, "cmdOk"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

private:
    void Form_Load();
    void txtName_GotFocus();
    void cmdOk_Click();
    void cmdCancel_Click();

    const BoardSession& session_;
    const TemplateNames captions_;
    const int templateNumber_;
    const std::string text_;
};

}  // namespace board
