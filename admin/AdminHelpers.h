#pragma once
// Small procedures of the administrator program that its windows share: placing a window over the
// main window, the colour chooser, cutting a text at a delimiter and the message of a failed read.
// (The progress bar and the topmost switch are shared: shared/helpers/ui.)
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

namespace admin {

// A settings window opens over the main window: it takes the main window's icon and top left corner.
void PlaceOverMain(ui::Form& window, const ui::Form& main);

// The colour chooser, starting at `colour`, its custom colours all white: -1 when the user chose
// a colour (`colour` then holds it), 0 when the user cancelled (`colour` unchanged).
[[nodiscard]] int DialogColor(ui::Form* owner, std::int32_t& colour);

// The message of a seat file that could not be read: "読み込みに失敗しました" ("エラー", critical).
void ShowReadFailure();

// The part of `text` before the first occurrence of `delimiter` (exact comparison, with case), or
// the whole text when it holds none; also stored in `result`.
std::string CharDelCut(std::string_view text, std::string_view delimiter, std::string& result);

}  // namespace admin
