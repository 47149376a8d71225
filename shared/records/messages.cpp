#include "shared/records/messages.h"

#include <string>

#include "platform/core/msgbox.h"

namespace records {

void ShowWriteFailure(int number, std::string_view description) {
    std::string title = number == os::ErrPermissionDenied  ? std::string("オープンエラー")
                        : number == os::ErrPathFileAccess ? std::string("書き込みロック中")
                                                          : std::string(description);
    core::MsgBox("書き込み失敗しました。（" + std::to_string(number) + "）\r\nしばらくしてから再実行して下さい。",
                 core::vbOKOnly | core::vbCritical, title);
}

void ShowWriteFailure(const os::IoError& error) { ShowWriteFailure(error.number(), error.description()); }

}  // namespace records
