#pragma once
// A window's box in whole twips, as the programs keep it in their settings files.
#include <cstdint>

namespace helpers {

struct WindowBox {
    std::int32_t top = 0, left = 0, height = 0, width = 0;
    friend bool operator==(const WindowBox&, const WindowBox&) = default;
};

}  // namespace helpers
