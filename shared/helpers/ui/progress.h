#pragma once
// A progress bar drawn in a picture box.
#include <cstdint>
#include <string_view>

#include "platform/ui/ui.h"

namespace helpers {

// Draws the bar of `percent` per cent with the text "<percent>%": navy on white.
void ShowPercent(ui::PictureBox& picture, std::int16_t percent);

// Draws a progress bar of `fraction` (set to 1 in the caller's variable when it is above 1) with
// `text` centred on it, in the picture's persistent image: the done part in `barColor` with the
// text in the background colour over it, the rest in `backColor` with the text in `barColor`.
void DrawProgressBar(ui::PictureBox& picture, float& fraction, std::string_view text, ui::Color backColor,
                     ui::Color barColor);

}  // namespace helpers
