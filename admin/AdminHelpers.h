#pragma once
// Small procedures of the administrator program that its windows share: a progress bar drawn in a
// picture box, placing a window over the main window, keeping a window topmost, the colour chooser,
// cutting a text at a delimiter and the message of a failed read.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

namespace admin {

// Draws the bar of `percent` per cent with the text "<percent>%": navy on white.
void ShowPercent(ui::PictureBox& picture, std::int16_t percent);

// Draws a progress bar of `fraction` (set to 1 in the caller's variable when it is above 1) with
// `text` centred on it, in the picture's persistent image: the done part in `barColor` with the
// text in the background colour over it, the rest in `backColor` with the text in `barColor`.
void DrawProgressBar(ui::PictureBox& picture, float& fraction, std::string_view text, ui::Color backColor,
                     ui::Color barColor);

// A settings window opens over the main window: it takes the main window's icon and top left corner.
void PlaceOverMain(ui::Form& window, const ui::Form& main);

// flag 0: keeps the window above the windows of other programs; any other value: among the
// normal windows again. Its position and size stay.
void SetTopMost(ui::Form& window, std::int16_t flag);

// The colour chooser, starting at `colour`, its custom colours all white: -1 when the user chose
// a colour (`colour` then holds it), 0 when the user cancelled (`colour` unchanged).
int DialogColor(ui::Form* owner, std::int32_t& colour);

// The message of a seat file that could not be read: "読み込みに失敗しました" ("エラー", critical).
void ShowReadFailure();

// The part of `text` before the first occurrence of `delimiter` (exact comparison, with case), or
// the whole text when it holds none; also stored in `result`.
std::string CharDelCut(std::string_view text, std::string_view delimiter, std::string& result);

}  // namespace admin
