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

core::MessageBoxRequest WriteFailureRequest(const os::IoError& error) {
    return WriteFailureRequest(error.number(), error.description());
}

core::MessageBoxRequest ReadErrorRequest(std::string_view file) {
    core::MessageBoxRequest r;
    r.prompt = "データの読み込みに失敗しました。";
    if (!file.empty()) r.prompt += "\r\n" + std::string(file);
    r.style = core::vbOKOnly | core::vbCritical;
    r.title = "読み込みエラー";
    return r;
}

void ReadErrorBox::Report() {
    if (showing_) return;
    showing_ = true;
    try {
        core::MsgBox(ReadErrorRequest());
    } catch (...) {
        showing_ = false;
        throw;
    }
    showing_ = false;
}

core::MessageBoxRequest StoreNoticeMessage(const StoreReport::Entry& e) {
    constexpr int Critical = core::vbOKOnly | core::vbCritical;
    switch (e.notice) {
    case StoreNotice::LoadFailed: return {"読み込みに失敗しました", Critical, "保存失敗"};
    case StoreNotice::SaveFailed: return {"保存に失敗しました", Critical, "保存失敗"};
    case StoreNotice::ClearFailed: return {"クリアに失敗しました\r\n\r\n" + e.path, Critical, "書き込みエラー"};
    case StoreNotice::WriteFailed:
        return {"ファイルの書き込みに失敗しました\r\n" + e.path, core::vbOKOnly | core::vbExclamation, "書き込みエラー"};
    case StoreNotice::AllCleared: break;
    }
    return {"全てクリアしました", core::vbOKOnly | core::vbInformation, "完了"};
}

bool ShowStoreReport(const StoreReport& report) {
    for (const StoreReport::Entry& e : report.entries) core::MsgBox(StoreNoticeMessage(e));
    return report.ok;
}

}  // namespace records
