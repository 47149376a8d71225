#pragma once
// What the memo reader makes of its memo file: the parties read from the file name, the file's
// place in the memo folder, the memo text, and the kept name an addressee's memo moves to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace memoreader {

// The parties of a memo as its file name gives them.
struct MemoParties {
    bool broadcast = false;
    std::int16_t AddresseeIndex = 999;   // 999 for a broadcast
    std::int16_t SenderIndex = 999;      // 999 for a broadcast and a sender without identity
    // The one a reply goes to: the sender's name (for a broadcast, the sender, "｜" and the subject)
    // and seat (-1: a sender without identity, 999: a broadcast; neither can be answered).
    std::string MemoPartnerName;
    std::int16_t MemoPartnerSeat = -1;
    std::string subject;                 // broadcasts only
    bool secret = false;
    bool kept = false;
    bool CanReply() const { return MemoPartnerSeat != -1 && MemoPartnerSeat != 999; }
};
// nullopt for a name that is no memo file name.
std::optional<MemoParties> PartiesOfMemoName(std::string_view fileName);

// The name an addressee's memo is kept under once read: "A" instead of "_" between the two seats,
// and the mark "保存" instead of "未読" or "保持" instead of "秘密"; every other byte of the name
// stays as it is, whatever the names in it hold.
// The same name for a memo already kept and for a name that is no addressed memo's.
std::string KeptMemoName(std::string_view fileName);

// Whether the memo path names a file right in the memo folder (both resolved, links followed): a
// path elsewhere, or one that leads out of the memo folder through a link, is not the reader's.
bool InMemoFolder(std::string_view memoPath, std::string_view memoFolder);

// The memo text: a secret memo unscrambled, a plain one as its Shift-JIS bytes; nullopt when it
// could not be read.
std::optional<std::string> ReadMemoText(std::string_view memoPath, bool secret);

// The text of a reply: the dated header, two empty lines, the marker line and the memo's lines,
// each after ">".
std::string ReplyText(std::string_view replyHeader, std::string memoText);

}  // namespace memoreader
