#include "admin/DialogRules.h"

#include "admin/AdminHelpers.h"
#include "platform/text/numbers.h"

namespace admin {

void PlaceAtMainWindow(ui::Form& dialog, const AdminSession& session) {
    if (session.MainWindow) PlaceOverMain(dialog, *session.MainWindow);
}

std::string HelpKeyword(std::string_view topic) { return "共通サーバ設定　" + std::string(topic); }

void ShowTopicHelp(const AdminSession& session, ui::Form& dialog, std::string_view topic) {
    session.ShowHelp(session.MainWindow ? *session.MainWindow : dialog, HelpKeyword(topic));
}

void SelectAll(ui::TextBox& box) {
    box.SelStart(0);
    box.SelLength(box.length());
}

void SelectAllOnFocus(ui::TextBox& box) {
    box.GotFocus = [&box] { SelectAll(box); };
}

double BoxNumber(std::string_view typed) {
    // Only decimal numbers: the "&H" and "&O" forms read as no number.
    const std::string t = text::LTrim(typed);
    if (!t.empty() && t[0] == '&') return 0;
    return text::RoundHalfEven(text::Val(t));
}

std::optional<std::int64_t> BoxNumberIn(std::string_view typed, std::int64_t min, std::int64_t max) {
    const double n = BoxNumber(typed);
    // Also refuses what no integer holds ("9e999" reads as infinity).
    if (!(n >= static_cast<double>(min) && n <= static_cast<double>(max))) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

void RefuseNumber(ui::TextBox& box, std::string_view label, std::int64_t min, std::int64_t max) {
    ui::MsgBox(std::string(label) + "は" + std::to_string(min) + "～" + std::to_string(max) + "の範囲で設定して下さい",
               ui::vbOKOnly | ui::vbInformation, "設定エラー");
    box.SetFocus();
    SelectAll(box);
}

}  // namespace admin
