#pragma once
// A window's box on the screen in whole twips, as the personal settings and the side windows'
// placement keep it.
#include <cstdint>

#include "platform/text/numbers.h"
#include "platform/ui/types.h"
#include "shared/client/PersonalSettings.h"

namespace board {

// The smallest box the memo list and the list view take from a stored box that does not fit.
inline constexpr std::int32_t MinSideWindowBox = 1500;

inline client::WindowBox FormBoxOf(const ui::Rect& r) {
    auto whole = [](double v) { return static_cast<std::int32_t>(text::RoundHalfEven(v)); };
    return client::WindowBox{whole(r.Top), whole(r.Left), whole(r.Height), whole(r.Width)};
}

}  // namespace board
