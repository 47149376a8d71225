#include "client/memo/MemoReader.h"

#include <filesystem>
#include <system_error>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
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
    // Only the fields of the name's fixed form change, the mark (characters 13 and 14) and the
    // separator before the sender's seat ("AAA_SSS NNN.ext" ends every addressed name); the names
    // stay as written, whatever they hold.
    constexpr std::size_t MarkAt = 12, MarkChars = 2, SeparatorFromEnd = 12;
    const std::string_view mark = name->mark == helpers::MemoMarkUnread   ? helpers::MemoMarkKept
                                  : name->mark == helpers::MemoMarkSecret ? helpers::MemoMarkKeptSecret
                                                                          : std::string_view(name->mark);
    std::u32string kept = text::ToU32(fileName);
    kept.replace(MarkAt, MarkChars, text::ToU32(mark));
    kept[kept.size() - SeparatorFromEnd] = U'A';
    return text::ToUtf8(kept);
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
