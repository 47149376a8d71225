// The board window, status entry: the status menu, the time-entry panel and its period calendar, presence questions and the shutdown.
#include "board/frmMain.h"

namespace board {}  // namespace board
