#pragma once
// The loan window frmKanri in user mode, the loan-item register's only window: users borrow an item
// of Kanri.tmp in the server folder until a planned return and give it back. The borrower box is
// preset with the name of 個人名称.ini; the register's name, the item names and the administrator's
// 保存 are not offered. A Kanri.tmp that is missing or cannot be read ends the program after its
// message; nothing is ever created here.
#include <string>

#include "shared/client/AKidouPack.h"
#include "shared/loans/frmKanri.h"

namespace loans {

class frmKanriUser : public frmKanri {
public:
    explicit frmKanriUser(client::AKidouPack& pack);

    // The user's registered name: the last [NAME  ] line of 個人名称.ini, as it stands.
    std::string UserName;

protected:
    void Form_Load() override;
    void KanriListShow() override;
    void lstKanri_Click() override;

private:
    // KojinIniRead of the loan register: the pack's, then KanriPath and UserName.
    void KojinIniRead();
    // The message of a file that cannot be used, then the window leaves the screen and closes.
    void EndWith(const core::MessageBoxRequest& message);

    client::AKidouPack& pack_;
};

// 共通データ無し: Kanri.tmp is missing from the server folder.
core::MessageBoxRequest MissingKanriRequest();

}  // namespace loans
