#pragma once
// The default 56-colour palette of Excel 97 workbooks: interior colour indexes 1 to 56 and the
// RGB colours they stand for.
#include <cstdint>

namespace office {

inline constexpr int PaletteSize = 56;

// The colour of index 1..56 as 0xRRGGBB; -1 for any other index.
std::int32_t PaletteColor(int colorIndex);

// The index whose colour is nearest to the given 0xRRGGBB colour (an exact match gives the
// lowest index of that colour).
int NearestColorIndex(std::int32_t rgb);

}  // namespace office
