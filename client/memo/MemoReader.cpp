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
    std::string kept(fileName);
    // The separator before the sender's seat: " AAA_SSS NNN.ext" ends every addressed name.
    if (kept.size() >= 12) kept[kept.size() - 12] = 'A';
    helpers::ReplaceAllText(true, kept, helpers::MemoMarkUnread, helpers::MemoMarkKept, false);
    helpers::ReplaceAllText(true, kept, helpers::MemoMarkSecret, helpers::MemoMarkKeptSecret, false);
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
