#pragma once
// The board day: the day a status belongs to. It begins at six in the morning, so that whatever
// happens in the small hours still counts for the day before (a status's StatusDay, the daily
// reset of the chart's colours, the duty rota's month, the board's first start of the day).

namespace presence {

// The moment six hours before `now`: its date is the board day's.
double BoardDayTime(double now);

// The day of the month of the board day.
int BoardDay(double now);

}  // namespace presence
