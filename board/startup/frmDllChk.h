#pragma once
// ＤＬＬチェック: the library files this PC lacks, from the library table, in a read-only text; its
// OK button closes it.
#include <functional>
#include <string_view>

#include "platform/ui/ui.h"

namespace board {

class frmDllChk : public ui::Form {
public:
    // present: whether a library file of the table is there (DllChk on this PC).
    explicit frmDllChk(std::function<bool(std::string_view fileName)> present);

    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton cmdOK{this, "cmdOK"};

private:
    void Form_Load();

    std::function<bool(std::string_view fileName)> present_;
};

}  // namespace board
