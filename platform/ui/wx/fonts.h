#pragma once
// Font faces: the forms name the faces of the Japanese desktop; where those are missing, the IPA
// faces of the same design stand in for them at the same point size.
#include <string>
#include <string_view>

namespace ui::wx {

// The stand-in for a face the system may lack ("ＭＳ ゴシック" -> "IPAGothic"), or empty when the
// face has none.
std::string_view StandInFace(std::string_view face);

// The face to show a font name with: the name itself when the system has that face, its stand-in
// when it has not and one exists, the name unchanged otherwise (the font system then picks).
std::string DisplayFace(std::string_view face);

}  // namespace ui::wx
