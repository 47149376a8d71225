#pragma once
// 勤務データコピー: chooses the duty pattern whose data are copied over the pattern being edited.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace admin {

class frmKinmuCopy : public ui::Form {
public:
    // `entries`: the chooser's entries of the 40 patterns, in pattern order.
    explicit frmKinmuCopy(const std::vector<std::string>& entries);

    ui::Frame Frame1{this, "Frame1"};
    ui::ListBox List1{&Frame1, "List1"};
    ui::CommandButton cmdCopy{this, "cmdCopy"};       // コピー
    ui::CommandButton cmdCancel{this, "cmdCancel"};   // 取消

    // The pattern chosen by コピー; nothing after 取消 or the close box.
    std::optional<int> Chosen;
};

}  // namespace admin
