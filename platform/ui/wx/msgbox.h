#pragma once
// Message boxes as modal dialogs of the real windows: Japanese button labels, the box's icon, its
// default button answering Enter and, where the box has one, its cancelling button answering Esc
// and the close box.
#include <string>
#include <vector>

#include "platform/core/msgbox.h"

namespace ui::wx {

// The buttons of a box, left to right, as (label, answer) pairs: "はい", "いいえ", "キャンセル"...
struct MsgBoxButton {
    std::string label;
    core::MsgBoxResult result;
};
std::vector<MsgBoxButton> MsgBoxButtons(int style);

// The answer of Esc and of the close box: OK for a box with only OK, Cancel where the box has it,
// none (0) for Yes/No and Abort/Retry/Ignore boxes, which must be answered by a button.
int MsgBoxEscapeAnswer(int style);

}  // namespace ui::wx
