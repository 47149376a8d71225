#include "shared/records/messages.h"

#include <string>

#include "platform/core/msgbox.h"

namespace records {

core::MessageBoxRequest WriteFailureRequest(int number, std::string_view description) {
    core::MessageBoxRequest r;
    r.title = number == os::ErrPermissionDenied  ? std::string("オープンエラー")
              : number == os::ErrPathFileAccess ? std::string("書き込みロック中")
                                                : std::string(description);
    r.prompt = "書き込み失敗しました。（" + std::to_string(number) + "）\r\nしばらくしてから再実行して下さい。";
    r.style = core::vbOKOnly | core::vbCritical;
    return r;
}

void ShowWriteFailure(int number, std::string_view description) {
    const core::MessageBoxRequest r = WriteFailureRequest(number, description);
    core::MsgBox(r.prompt, r.style, r.title);
}

void ShowWriteFailure(const os::IoError& error) { ShowWriteFailure(error.number(), error.description()); }

}  // namespace records
