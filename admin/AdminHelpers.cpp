#include "admin/AdminHelpers.h"

#include <cmath>
#include <string>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"

namespace admin {

void PlaceOverMain(ui::Form& window, const ui::Form& main) {
    window.Icon(main.Icon());
    window.Move(main.Left(), main.Top());
}

int DialogColor(ui::Form* owner, std::int32_t& colour) {
    ui::ColorRequest request;
    request.owner = owner;
    request.initial = static_cast<ui::Color>(colour);
    request.custom.fill(ui::vbWhite);
    std::optional<ui::Color> chosen = ui::ShowColorDialog(request);
    if (!chosen) return 0;
    colour = static_cast<std::int32_t>(*chosen);
    return -1;
}

void ShowReadFailure() { ui::MsgBox("読み込みに失敗しました", ui::vbOKOnly | ui::vbCritical, "エラー"); }

std::string CharDelCut(std::string_view text, std::string_view delimiter, std::string& result) {
    const std::int32_t position = helpers::CharChk(0, text, delimiter).position;
    result = position == 0 ? std::string(text) : text::Left(text, static_cast<std::size_t>(position - 1));
    return result;
}

}  // namespace admin
