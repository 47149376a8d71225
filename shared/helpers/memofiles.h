#pragma once
// Memo files: one file per memo in the MemoFolder, everything about the memo carried in its name,
// the memo text alone as its content (Shift-JIS bytes, for a secret memo scrambled). The board's
// memo composer and memo list, the memo reader and the tray launcher's memo polling all build and
// read the names through the procedures here, and the memo window of the board and of the memo
// reader share the writer, the rename of an edited memo and the window box in Memo.ini.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/errors.h"

namespace helpers {

// ---- the name of a memo file ----
//
// Addressed to one person:
//   MM／DD HH：MM｜mark｜addressee_sender<blanks>AAA_SSS NNN.ext
// the two names, the "_" between them and the filler blanks take 30 Shift-JIS bytes; AAA is the
// addressee's seat, SSS the sender's (999 = a sender without identity), "_" between them while the
// memo is unread and "A" once its addressee has kept it, NNN the sequence number 001 to 010 and
// .ext ".txt" (plain) or ".ini" (secret). The mark is "未読" (plain) or "秘密" (secret) while unread,
// "保存" or "保持" once kept. The last 15 characters always have this fixed form.
//
// To everybody (a broadcast, always plain):
//   MM／DD HH：MM｜★★｜subject_sender  .txt

inline constexpr std::string_view MemoMarkUnread = "未読";
inline constexpr std::string_view MemoMarkSecret = "秘密";
inline constexpr std::string_view MemoMarkKept = "保存";
inline constexpr std::string_view MemoMarkKeptSecret = "保持";
inline constexpr std::string_view MemoMarkBroadcast = "★★";
inline constexpr std::string_view MemoExtPlain = ".txt";
inline constexpr std::string_view MemoExtSecret = ".ini";

// The characters a subject must not contain (and so a typed sender name and a template name).
inline constexpr std::string_view SubjectBadChars = "\\/:;,.*?\"<>|";
// The Shift-JIS bytes of one name in a memo file name, and of the two names with "_" and filler.
inline constexpr std::size_t MemoNameFieldBytes = 10;
inline constexpr std::size_t MemoNamePartBytes = 30;
// The seat of a sender without identity.
inline constexpr std::int16_t MemoNoSeat = 999;

struct MemoName {
    std::string dateTime;          // "MM／DD HH：MM", the first 11 characters
    std::string mark;              // "未読", "秘密", "保存", "保持" or "★★"
    std::string addressee;         // the addressee's name; for a broadcast, its subject
    std::string sender;            // the sender's name
    std::int16_t addresseeSeat = 0;  // addressed memos only
    char separator = '_';          // '_' unread, 'A' kept by its addressee
    std::int16_t senderSeat = 0;
    std::int16_t sequence = 1;     // 1 to 10
    std::string extension = std::string(MemoExtPlain);

    bool broadcast() const { return mark == MemoMarkBroadcast; }
    bool secret() const { return extension == MemoExtSecret; }
    bool kept() const { return separator == 'A'; }
    friend bool operator==(const MemoName&, const MemoName&) = default;
};

// The date-time part of a memo file name for a date serial: "06／03 09：07".
std::string MemoDateTime(double serial);

// A seat or sequence number as a memo file name and the chooser write it: three digits ("005").
std::string MemoSeatText(std::int16_t number);

// A name as it stands in a memo file name: "\", "/", ":", "_", '"', "|", "*", "?", "<" and ">"
// become their full-width forms, ".." becomes "．．" and a tab or line break a full-width blank, so
// that no name leaves the memo folder, makes the file name one no PC can hold or adds a "_" to the
// name; then half-width blanks are trimmed and the name is cut to 10 Shift-JIS bytes on a character
// boundary, so that filler blanks always stand before the addressee's seat. Every program that
// looks for its own person's memos passes the person's name through here before comparing.
std::string MemoNameField(std::string_view name);

// The file name of a memo. The names go in as MemoNameField gives them; a broadcast's subject goes
// in trimmed.
std::string MemoFileName(const MemoName& memo);

// The parts of a memo file name (the name alone, without folder); nullopt for a name of another
// form. An addressed name is read from its fixed 15-character tail and a broadcast by its mark, so a
// "_" inside a subject or a name is never taken for a separator: the two names are split at the one
// "_" a name field leaves (at the first "_" of a name written otherwise), a broadcast's subject and
// sender at the last "_".
std::optional<MemoName> ParseMemoFileName(std::string_view fileName);

// ---- checks before sending ----

// The first character of SubjectBadChars found in the text; nullopt when there is none.
std::optional<char> FindSubjectBadChar(std::string_view text);

// Why a memo cannot be sent as typed; the window shows the message for it and puts the focus into
// the box it names.
enum class [[nodiscard]] MemoInputFault {
    None,
    EmptyText,          // the memo box is empty
    EmptySubject,       // a memo to everybody without subject
    SubjectBadChar,     // the subject holds a character of SubjectBadChars
    EmptySenderName,    // a user without identity typed no name
    SenderNameBadChar,  // the typed name holds a character of SubjectBadChars
};
struct MemoInput {
    std::string_view text;         // the memo box
    bool toEverybody = false;      // the addressee seat is -1
    std::string_view subject;      // the subject box
    bool noIdentity = false;       // OwnSeat is -1
    std::string_view typedName;    // the sender-name box
};
MemoInputFault CheckMemoInput(const MemoInput& input);

// The sender's seat in memo file names: 999 for a user without identity (OwnSeat -1), else OwnSeat.
std::int16_t MemoSenderIndex(std::int16_t ownSeat);

// ---- writing ----

// One memo file written exclusively: the content goes into a hidden file of the memo folder that is
// then renamed to the memo's name without replacing an existing file (os::RenameFile), so no other
// writer's memo is ever overwritten, on a network share too. No reader sees a memo half written,
// except on a file system with neither the no-replace rename nor hard links, where the memo is
// copied into its new file.
enum class [[nodiscard]] MemoCreate { Written, Taken, Failed };
struct [[nodiscard]] MemoCreateResult {
    MemoCreate outcome = MemoCreate::Failed;
    std::optional<os::IoError> error;   // Failed only
};
// A secret memo is written with WriteScrambledText, a plain one as its Shift-JIS bytes.
MemoCreateResult CreateMemoFile(std::string_view path, std::string_view text, bool secret);

struct MemoAddressee {
    std::string name;        // as the composer holds it; the file name takes its MemoNameField
    std::int16_t seat = 0;   // -1 = everybody
    friend bool operator==(const MemoAddressee&, const MemoAddressee&) = default;
};

struct MemoSend {
    std::string memoFolder;               // without a trailing backslash
    std::string text;                     // the memo box
    bool secret = false;                  // MemoSecretMode 1 (never for a memo to everybody)
    std::string subject;                  // memos to everybody
    std::string senderName;               // OwnName
    std::int16_t senderSeat = 0;          // MemoSenderIndex
    std::vector<MemoAddressee> addressees;
};

// What became of one addressee's memo.
struct MemoDelivery {
    MemoAddressee addressee;
    MemoCreate outcome = MemoCreate::Failed;  // Taken: all ten names of the minute were taken
    std::string path;                         // the memo written, or the name the failure was on
    std::optional<os::IoError> error;         // Failed only
};
struct [[nodiscard]] MemoSendResult {
    std::vector<MemoDelivery> deliveries;     // one per addressee, in their order
    bool anyWritten() const;
    bool allWritten() const;
    // The addressees who got no memo, in their order.
    std::vector<MemoAddressee> notSent() const;
    // The first failed write, when there was one.
    const MemoDelivery* firstFailure() const;
};

// Sends the memo to each addressee in turn: for sequence numbers 1 to 10 it builds the name from
// the clock at that moment and creates the first one not taken (a broadcast name has no sequence
// number, so its ten tries differ only when the minute moves on). A failed write ends that
// addressee's tries; the next addressees are still sent to.
MemoSendResult SendMemo(const MemoSend& send);

// Gives an edited memo its new name and writes it: the name of `path` with the current date-time
// in front (for an edited broadcast, with `broadcastSubject` set, a broadcast name of that subject
// and `senderName` instead). The new file is written first, the old one deleted only after that
// succeeded, so a failed write keeps the memo; a new name that another memo took meanwhile is not
// overwritten (58), and a subject holding a character of SubjectBadChars is refused (52). An old
// file that stays after its delete failed is reported with the written memo: the addressee then
// has both texts.
struct [[nodiscard]] MemoRenameResult {
    std::string path;                    // the new path
    std::optional<os::IoError> error;    // empty when written
    std::optional<os::IoError> oldLeft;  // written, but the old file could not be deleted
    bool ok() const { return !error.has_value(); }
};
MemoRenameResult MemoRename(std::string_view path, std::string_view text, bool secret,
                            const std::optional<std::string>& broadcastSubject, std::string_view senderName);

// ---- the memo window's other shared procedures ----

// "2024/06/03(月) 09:07", CR LF, 26 hyphens, CR LF: the header a new memo and a reply start with.
std::string MemoHeaderLine(double serial);

// The memo polling interval in minutes as the tray launcher uses it: the stored value, 60 when it
// is 0 (unset).
std::int16_t MemoPollingMinutes(std::int16_t stored);
// The memo window's interval label: "更新周期:", the interval in effect and "分".
std::string MemoPollingLabel(std::int16_t stored);

// Memo.ini in the program folder: the memo window's box in twips, shared by the board and the memo
// reader. Reading gives the values of the lines present ([TOP   ], [LEFT  ], [HEIGHT], [WIDTH ]);
// a missing or unreadable file gives none.
inline constexpr std::string_view MemoIniFile = "Memo.ini";
struct MemoWindowBox {
    std::optional<std::int32_t> top, left, height, width;
    friend bool operator==(const MemoWindowBox&, const MemoWindowBox&) = default;
};
MemoWindowBox MemoIniRead(std::string_view clientFolder);
// The four lines in the order TOP, LEFT, HEIGHT, WIDTH.
std::vector<std::string> MemoIniLines(std::int32_t top, std::int32_t left, std::int32_t height, std::int32_t width);
// Writes Memo.ini anew; false when it could not be written (the window says nothing).
[[nodiscard]] bool MemoIniWrite(std::string_view clientFolder, std::int32_t top, std::int32_t left, std::int32_t height,
                                std::int32_t width);

}  // namespace helpers
