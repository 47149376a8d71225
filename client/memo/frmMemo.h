#pragma once
// The memo reader's window "メモ機能": one memo file of the memo folder, shown read-only; a secret
// memo sealed under 開封; 返信 answers the sender, 編集 and 保存 rewrite the memo under a new name,
// 削除 deletes it. A memo addressed to the reader's user leaves the unread set as soon as its text
// is read: it is deleted, or with [NODEL ] 1 moved to its kept name.
#include <cstdint>
#include <string>

#include "client/memo/MemoReader.h"
#include "shared/client/AKidouPack.h"
#include "shared/memo/frmMemoBase.h"

namespace memoreader {

class frmMemo : public memo::frmMemoBase {
public:
    // clientFolder: the program folder without a trailing backslash; commandLine: the arguments
    // ("/WAKE=1 /MEMOFILE=<path>", optionally " /PATH=<path file>").
    frmMemo(std::string clientFolder, std::string commandLine);

    client::AKidouPack pack;
    std::string MemoPath;     // the memo file; its new path once the reader moved it
    std::string MemoFolder;
    std::string UserName;
    std::int16_t OwnSeat = 0;
    MemoParties parties;

    std::int16_t MemoSecretMode() const override { return MemoSecret; }

private:
    void Form_Load();
    void cmdSend_Click();
    void cmdSave_Click();
    void cmdDel_Click();
    void mnuHensin_Click();
    void mnuEdit_Click();
    void SetMemoSecretMode(std::int16_t mode) override { MemoSecret = mode; }
    // The name and seat of 個人名称.ini; a file that cannot be read gives no name and seat 0.
    void ReadIdentity();
    // Removes the addressee's memo from the unread set: deleted, or moved to its kept name.
    void RemoveFromUnread();

    std::int16_t MemoSecret = 0;
};

}  // namespace memoreader
