#pragma once
// Messages that several programs show for record-file failures, and the report the store procedures
// (the settings chain, the creation of a data store) return: they never show anything themselves.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/msgbox.h"
#include "platform/os/errors.h"

namespace records {

// The failed-write message shared by every program: a write the user asked for failed and is
// dropped. Title "オープンエラー" for error 70, "書き込みロック中" for error 75, the error's own
// text otherwise; the prompt gives the error number and asks to try again later; critical icon.
// The procedure whose write failed shows it through the message-box service.
core::MessageBoxRequest WriteFailureRequest(int number, std::string_view description);
core::MessageBoxRequest WriteFailureRequest(const os::IoError& error);

// The read-error message of the client programs: "データの読み込みに失敗しました。", followed on the
// next line by the file that could not be read when one is named; title "読み込みエラー", critical
// icon.
core::MessageBoxRequest ReadErrorRequest(std::string_view file = {});

// Shows the read error through the message-box service, one box at a time: a read that fails while
// the box is still open (a timer tick during it) shows no second one.
class ReadErrorBox {
public:
    void Report();
    bool showing() const { return showing_; }

private:
    bool showing_ = false;
};

// What a store procedure has to tell the user; ShowStoreReport shows each with its message.
enum class StoreNotice {
    LoadFailed,    // "読み込みに失敗しました" (title "保存失敗", critical)
    SaveFailed,    // "保存に失敗しました" ("保存失敗", critical)
    ClearFailed,   // "クリアに失敗しました", a blank line, the file's path ("書き込みエラー", critical)
    WriteFailed,   // "ファイルの書き込みに失敗しました", the file's path on the next line ("書き込みエラー",
                   // exclamation)
    AllCleared,    // "全てクリアしました" ("完了", information)
};

// The outcome of a store procedure: whether it did what it was asked (each procedure says what
// counts), and the notices for the user in the order they arose. The caller shows them with
// ShowStoreReport once it has done what comes before the messages (the administrator's window
// reloads its layout after an initialise-all first).
struct [[nodiscard]] StoreReport {
    struct Entry {
        StoreNotice notice;
        std::string path;   // ClearFailed, WriteFailed: the file
    };
    bool ok = true;
    std::vector<Entry> entries;

    // A failure: the notice is added and the procedure did not do what it was asked.
    void fail(StoreNotice notice, std::string path = {}) {
        ok = false;
        entries.push_back({notice, std::move(path)});
    }
    // A notice that leaves the outcome as it is.
    void note(StoreNotice notice) { entries.push_back({notice, {}}); }
    // A procedure run as a part of this one: its notices follow, and its failure is this one's.
    void add(const StoreReport& part) {
        entries.insert(entries.end(), part.entries.begin(), part.entries.end());
        ok = ok && part.ok;
    }
};

// The message box of one notice, as ShowStoreReport shows it.
core::MessageBoxRequest StoreNoticeMessage(const StoreReport::Entry& entry);

// Shows the report's notices, one message box each, in order. Returns report.ok.
bool ShowStoreReport(const StoreReport& report);

}  // namespace records
