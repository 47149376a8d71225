// The board window, the side windows: memos, the memo list, the list view, messages and the going-home reservation.
#include "board/frmMain.h"

namespace board {}  // namespace board
