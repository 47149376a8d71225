#include "client/memo/MemoReader.h"

#include <filesystem>
#include <system_error>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"

namespace memoreader {

std::optional<MemoParties> PartiesOfMemoName(std::string_view fileName) {
    const std::optional<helpers::MemoName> name = helpers::ParseMemoFileName(fileName);
    if (!name) return std::nullopt;
    MemoParties p;
    p.secret = name->secret();
    p.kept = name->kept() || name->mark == helpers::MemoMarkKept || name->mark == helpers::MemoMarkKeptSecret;
    if (name->broadcast()) {
        p.broadcast = true;
        p.MemoPartnerSeat = 999;
        p.subject = name->addressee;
        p.MemoPartnerName = name->sender + "｜" + name->addressee;
        return p;
    }
    p.AddresseeIndex = name->addresseeSeat;
    p.SenderIndex = name->senderSeat;
    p.MemoPartnerName = name->sender;
    p.MemoPartnerSeat = name->senderSeat == helpers::MemoNoSeat ? -1 : name->senderSeat;
    return p;
}

std::string KeptMemoName(std::string_view fileName) {
    const std::optional<helpers::MemoName> name = helpers::ParseMemoFileName(fileName);
    if (!name || name->broadcast()) return std::string(fileName);
    // Only the bytes of the name's fixed fields change: the mark (bytes 19 to 24, after the date
    // and the "｜" the parse has read as UTF-8) and the separator before the sender's seat (the name
    // ends in "AAA_SSS NNN.ext", one byte a character). Every other byte stays as written, so names
    // whose bytes are no UTF-8 text (a folder filled by hand) are kept whole.
    constexpr std::size_t MarkAt = 18, MarkBytes = 6, SeparatorFromEnd = 12;
    const std::string_view mark = fileName.substr(MarkAt, MarkBytes);
    std::string kept(fileName);
    if (mark == helpers::MemoMarkUnread) kept.replace(MarkAt, MarkBytes, helpers::MemoMarkKept);
    else if (mark == helpers::MemoMarkSecret) kept.replace(MarkAt, MarkBytes, helpers::MemoMarkKeptSecret);
    kept[kept.size() - SeparatorFromEnd] = 'A';
    return kept;
}

bool InMemoFolder(std::string_view memoPath, std::string_view memoFolder) {
    const std::optional<std::string> file = os::ResolveNative(memoPath);
    const std::optional<std::string> folder = os::ResolveNative(memoFolder);
    if (!file || !folder) return false;
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(*file, ec);
    if (ec) return false;
    const std::filesystem::path realFolder = std::filesystem::canonical(*folder, ec);
    if (ec) return false;
    return real.parent_path() == realFolder;
}

std::optional<std::string> ReadMemoText(std::string_view memoPath, bool secret) {
    if (secret) return helpers::ReadScrambledText(memoPath);
    try {
        return text::Cp932Decode(os::ReadAllBytes(memoPath));
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

std::string ReplyText(std::string_view replyHeader, std::string memoText) {
    helpers::ReplaceAllText(true, memoText, "\r\n", "\r\n>", false);
    return std::string(replyHeader) + "\r\n\r\n>-----Original Message-----\r\n>" + memoText;
}

}  // namespace memoreader
