#pragma once
// The about box バージョン情報: the program's version, the administrator's section, name and mail
// address from the settings record, and the maker's notice with its web address. Only its OK
// button closes it.
#include <string_view>

#include "board/BoardSession.h"
#include "platform/ui/ui.h"

namespace board {

// The maker's texts shown in the about box.
inline constexpr std::string_view MakerMail = "support@ombrel.example.org";
inline constexpr std::string_view MakerNotice = "Copyright (C) 2024-2026 The Ombrel developers";
inline constexpr std::string_view MakerWebAddress = "https://ombrel.example.org/";

class frmVersion : public ui::Form {
public:
    explicit frmVersion(BoardSession& session);

    ui::Shape shpIcon{this, "shpIcon"};
    ui::ControlArray<ui::Label> lblTitle{this, "lblTitle"};          // lblTitle(1) "Ombrel"
    ui::Label lblVersion{this, "lblVersion"};
    ui::Frame fraAdmin{this, "fraAdmin"};                            // 管理者
    ui::ControlArray<ui::Label> lblDescription{&fraAdmin, "lblDescription"};
    ui::TextBox Text2{&fraAdmin, "Text2"};                           // E-Mail
    ui::Frame fraMaker{this, "fraMaker"};                            // 著作権
    ui::TextBox txtMakerMail{&fraMaker, "txtMakerMail"};
    ui::Label lblNotice{&fraMaker, "lblNotice"};
    ui::Label lblWeb{&fraMaker, "lblWeb"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};                        // OK

private:
    void Form_Load();
    void lblWeb_Click();
    void WebAddressPointedAt(bool pointed);

    BoardSession& session_;
};

}  // namespace board
