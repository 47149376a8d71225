#include "shared/helpers/ui/progress.h"

#include <string>

#include "platform/text/numbers.h"

namespace helpers {

void ShowPercent(ui::PictureBox& picture, std::int16_t percent) {
    float fraction = static_cast<float>(percent) / 100.0f;
    DrawProgressBar(picture, fraction, std::to_string(percent) + "%", 0xFFFFFF, 0x800000);
}

void DrawProgressBar(ui::PictureBox& picture, float& fraction, std::string_view text, ui::Color backColor,
                     ui::Color barColor) {
    if (fraction > 1) fraction = 1;
    const double innerWidth = picture.ScaleWidth(), innerHeight = picture.ScaleHeight();
    const double w = text::RoundHalfEven(innerWidth), h = text::RoundHalfEven(innerHeight);
    const double b = text::RoundHalfEven(static_cast<double>(fraction) * innerWidth);

    // Drawn into the persistent image, so a repaint shows the bar.
    picture.AutoRedraw(true);
    picture.Cls();
    picture.DrawMode(ui::vbCopyPen);
    picture.Line(0, 0, w, h, backColor, ui::BF);

    // With not-xor, the bar turns the background into the bar colour and text in the bar colour
    // into the background colour: the text stays readable over both parts.
    picture.DrawMode(ui::vbNotXorPen);
    picture.ForeColor(barColor);
    picture.CurrentX((w - picture.TextWidth(text)) / 2);
    picture.CurrentY((h - picture.TextHeight(text)) / 2);
    picture.Print(text);
    if (b > 0) picture.Line(0, 0, b, h, barColor, ui::BF);
    picture.Line(b, 0, w, innerHeight, backColor, ui::BF);

    picture.Refresh();
    picture.AutoRedraw(false);
}

}  // namespace helpers
