// The board window, the seat chart: its surface and seat labels, layout, refresh and automatic refresh, selection and tips, duty lists, plan list and notices.
#include "board/frmMain.h"

namespace board {}  // namespace board
