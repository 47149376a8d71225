// The board window, the start-up sequence, starting the other programs, server switching, notice editing and the environment check.
#include "board/frmMain.h"

namespace board {}  // namespace board
