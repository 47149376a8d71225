/*
 * Subtracting 0.25 of a day moves a moment back six hours.
 */
#include "shared/presence/BoardDay.h"

#include "platform/text/dates.h"

namespace presence {

double BoardDayTime(double now) { return now - 0.25; }

int BoardDay(double now) { return text::Day(BoardDayTime(now)); }

}  // namespace presence
