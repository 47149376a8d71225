#pragma once
// The loan window frmKanri in administrator mode: the administrator names the register and the
// items of its 100 places and notes them; a missing Kanri.tmp is created. The main window's
// 借用品管理 shows it modal on Kanri.tmp of the program folder; its 保存 takes the register's name
// into the settings record in memory and sets the dialog's changed flag, so the main window writes
// the record when it closes.
#include "admin/AdminSession.h"
#include "shared/loans/frmKanri.h"

namespace admin {

class frmKanriAdmin : public loans::frmKanri {
public:
    explicit frmKanriAdmin(AdminSession& session);

protected:
    void Form_Load() override;
    void KanriListShow() override;
    void lstKanri_Click() override;
    void cmdHelp_Click() override;
    void cmdSetubi_Click() override;

private:
    AdminSession& session_;
};

}  // namespace admin
