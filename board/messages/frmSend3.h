#pragma once
// グループ選択: the roster groups to send the message to. OK takes the selection into the message
// window's group flags; Cancel leaves them as they were.
#include <vector>

#include "board/messages/SendMessages.h"
#include "platform/ui/ui.h"
#include "shared/records/alldata.h"

namespace board {

class frmSend3 : public ui::Form {
public:
    // flags: the message window's GroupSendFlags; (left, top): the message window's place, where
    // this window opens.
    frmSend3(const records::AlldataRecord& settings, GroupSendFlags& flags, double left, double top);

    ui::ListBox List1{this, "List1"};
    ui::Label Label1{this, "Label1"};
    ui::CommandButton cmdOk{this, "cmdOk"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

private:
    void Form_Load();
    void cmdOk_Click();
    void cmdCancel_Click();

    const records::AlldataRecord& settings_;
    GroupSendFlags& flags_;
    const double left_, top_;
    std::vector<GroupItem> items_;
};

}  // namespace board
