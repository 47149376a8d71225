#include "shared/helpers/memofiles.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <random>
#include <utility>

#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/keylines.h"
#include "shared/helpers/paths.h"

namespace helpers {

namespace {

constexpr std::size_t DateTimeChars = 11;
constexpr std::size_t HeadChars = 15;     // date-time, "｜", mark, "｜"
constexpr std::size_t TailChars = 15;     // seat, separator, seat, blank, sequence, extension
constexpr std::u32string_view BroadcastEnd = U"  .txt";

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The number of three digits at `at`; nullopt when they are not three digits.
std::optional<std::int16_t> Number3(std::u32string_view s, std::size_t at) {
    int n = 0;
    for (std::size_t i = at; i < at + 3; ++i) {
        if (!IsDigit(s[i])) return std::nullopt;
        n = n * 10 + static_cast<int>(s[i] - U'0');
    }
    return static_cast<std::int16_t>(n);
}

// "MM／DD HH：MM": digits where the digits stand and the three separators.
bool IsDateTime(std::u32string_view s) {
    static constexpr std::size_t digits[] = {0, 1, 3, 4, 6, 7, 9, 10};
    for (std::size_t i : digits)
        if (!IsDigit(s[i])) return false;
    return s[2] == U'／' && s[5] == U' ' && s[8] == U'：';
}

std::string Utf8(std::u32string_view s) { return text::ToUtf8(s); }

constexpr std::string_view MemoTempPattern = ".memo-*.tmp";

// A hidden file of the folder for a memo being written; the name is new for every call and,
// through the random part, for every program on every PC.
std::string TempMemoPath(std::string_view folder) {
    static const unsigned long long run = [] {
        std::random_device rd;
        return (static_cast<unsigned long long>(rd()) << 32) ^ rd();
    }();
    static std::atomic<unsigned> counter{0};
    char name[64];
    std::snprintf(name, sizeof name, ".memo-%016llx-%u.tmp", run, counter.fetch_add(1));
    std::string path(folder);
    path += '\\';
    path += name;
    return path;
}

// Writes the memo text as the whole content of the file, replacing what it held.
void WriteMemoContent(std::string_view path, std::string_view text, bool secret) {
    if (secret) {
        if (!WriteScrambledText(text, path)) throw os::IoError(os::ErrDeviceIO, std::string(path));
    } else {
        os::WriteAllBytesAtomic(path, text::Cp932Encode(text));
    }
}

// A memo's content in a hidden file of the memo folder, waiting to be given its name; removed when
// it never got one.
class PendingMemo {
public:
    explicit PendingMemo(std::string_view folder) : temp_(TempMemoPath(folder)) {
        os::RemoveStaleTempFiles(folder, MemoTempPattern);
    }
    ~PendingMemo() {
        if (!placed_) DeleteFileQuietly(temp_);
    }
    PendingMemo(const PendingMemo&) = delete;
    PendingMemo& operator=(const PendingMemo&) = delete;

    std::optional<os::IoError> write(std::string_view text, bool secret) {
        try {
            WriteMemoContent(temp_, text, secret);
            return std::nullopt;
        } catch (const os::IoError& e) {
            return e;
        }
    }
    // Renames the file to the memo's path unless a file of that name exists: Taken then.
    MemoCreateResult placeAt(std::string_view path) {
        try {
            os::RenameFile(temp_, path);
            placed_ = true;
            return {MemoCreate::Written, std::nullopt};
        } catch (const os::IoError& e) {
            if (e.number() == os::ErrFileAlreadyExists) return {MemoCreate::Taken, std::nullopt};
            return {MemoCreate::Failed, os::IoError(e.number(), std::string(path))};
        }
    }

private:
    std::string temp_;
    bool placed_ = false;
};

}  // namespace

std::string MemoDateTime(double serial) {
    const text::DateParts d = text::SplitDate(serial);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d／%02d %02d：%02d", d.month, d.day, d.hour, d.minute);
    return buf;
}

std::string MemoSeatText(std::int16_t number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", number);
    return buf;
}

std::string MemoNameField(std::string_view name) {
    std::string s(name);
    s = text::Replace(s, "\\", "＼");
    s = text::Replace(s, "/", "／");
    s = text::Replace(s, ":", "：");
    s = text::Replace(s, "_", "＿");
    s = text::Replace(s, "..", "．．");
    // Characters no file name can hold take their full-width forms, a tab or line break a
    // full-width blank, so every person's name can stand in a memo file name.
    for (auto [from, to] : {std::pair<const char*, const char*>{"\"", "＂"}, {"|", "｜"}, {"*", "＊"}, {"?", "？"},
                            {"<", "＜"}, {">", "＞"}, {"\r\n", "　"}, {"\r", "　"}, {"\n", "　"}, {"\t", "　"}})
        s = text::Replace(s, from, to);
    return text::RTrim(text::CutToBytes(text::Trim(s), MemoNameFieldBytes));
}

std::string MemoFileName(const MemoName& memo) {
    std::string name = memo.dateTime + "｜" + memo.mark + "｜";
    if (memo.broadcast()) {
        name += text::Trim(memo.addressee) + "_" + MemoNameField(memo.sender) + "  " + std::string(MemoExtPlain);
        return name;
    }
    const std::string names = MemoNameField(memo.addressee) + "_" + MemoNameField(memo.sender);
    name += names;
    name += text::Space(MemoNamePartBytes - static_cast<std::size_t>(MojiByteLen(names)));
    name += MemoSeatText(memo.addresseeSeat);
    name += memo.separator;
    name += MemoSeatText(memo.senderSeat);
    name += ' ';
    name += MemoSeatText(memo.sequence);
    name += memo.extension;
    return name;
}

std::optional<MemoName> ParseMemoFileName(std::string_view fileName) {
    const std::u32string u = text::ToU32(fileName);
    if (u.size() < HeadChars || !IsDateTime(u) || u[11] != U'｜' || u[14] != U'｜') return std::nullopt;
    MemoName m;
    m.dateTime = Utf8(std::u32string_view(u).substr(0, DateTimeChars));
    m.mark = Utf8(std::u32string_view(u).substr(12, 2));
    const std::u32string_view rest = std::u32string_view(u).substr(HeadChars);

    if (m.broadcast()) {
        if (rest.size() < BroadcastEnd.size() || rest.substr(rest.size() - BroadcastEnd.size()) != BroadcastEnd)
            return std::nullopt;
        const std::u32string_view body = rest.substr(0, rest.size() - BroadcastEnd.size());
        const std::size_t cut = body.rfind(U'_');
        if (cut == std::u32string_view::npos) return std::nullopt;
        m.addressee = Utf8(body.substr(0, cut));
        m.sender = Utf8(body.substr(cut + 1));
        m.addresseeSeat = 0;
        m.senderSeat = 0;
        m.sequence = 0;
        m.extension = std::string(MemoExtPlain);
        return m;
    }

    if (rest.size() < TailChars) return std::nullopt;
    const std::u32string_view tail = rest.substr(rest.size() - TailChars);
    const auto addresseeSeat = Number3(tail, 0);
    const auto senderSeat = Number3(tail, 4);
    const auto sequence = Number3(tail, 8);
    const std::string extension = Utf8(tail.substr(11));
    if (!addresseeSeat || !senderSeat || !sequence || (tail[3] != U'_' && tail[3] != U'A') || tail[7] != U' ' ||
        (extension != MemoExtPlain && extension != MemoExtSecret))
        return std::nullopt;
    const std::string names = text::RTrim(Utf8(rest.substr(0, rest.size() - TailChars)));
    const std::size_t cut = names.find('_');
    if (cut == std::string::npos) return std::nullopt;
    m.addressee = names.substr(0, cut);
    m.sender = names.substr(cut + 1);
    m.addresseeSeat = *addresseeSeat;
    m.separator = static_cast<char>(tail[3]);
    m.senderSeat = *senderSeat;
    m.sequence = *sequence;
    m.extension = extension;
    return m;
}

std::optional<char> FindSubjectBadChar(std::string_view text) {
    for (char c : SubjectBadChars)
        if (text.find(c) != std::string_view::npos) return c;
    return std::nullopt;
}

MemoInputFault CheckMemoInput(const MemoInput& input) {
    if (input.text.empty()) return MemoInputFault::EmptyText;
    if (input.toEverybody) {
        if (input.subject.empty()) return MemoInputFault::EmptySubject;
        if (FindSubjectBadChar(input.subject)) return MemoInputFault::SubjectBadChar;
    }
    if (input.noIdentity) {
        if (text::Trim(input.typedName).empty()) return MemoInputFault::EmptySenderName;
        if (FindSubjectBadChar(input.typedName)) return MemoInputFault::SenderNameBadChar;
    }
    return MemoInputFault::None;
}

std::int16_t MemoSenderIndex(std::int16_t ownSeat) { return ownSeat == -1 ? MemoNoSeat : ownSeat; }

MemoCreateResult CreateMemoFile(std::string_view path, std::string_view text, bool secret) {
    PendingMemo pending(FilePathGet(path));
    if (auto error = pending.write(text, secret)) return {MemoCreate::Failed, os::IoError(error->number(), std::string(path))};
    return pending.placeAt(path);
}

bool MemoSendResult::anyWritten() const {
    return std::any_of(deliveries.begin(), deliveries.end(),
                       [](const MemoDelivery& d) { return d.outcome == MemoCreate::Written; });
}

bool MemoSendResult::allWritten() const {
    return std::all_of(deliveries.begin(), deliveries.end(),
                       [](const MemoDelivery& d) { return d.outcome == MemoCreate::Written; });
}

std::vector<MemoAddressee> MemoSendResult::notSent() const {
    std::vector<MemoAddressee> out;
    for (const MemoDelivery& d : deliveries)
        if (d.outcome != MemoCreate::Written) out.push_back(d.addressee);
    return out;
}

const MemoDelivery* MemoSendResult::firstFailure() const {
    for (const MemoDelivery& d : deliveries)
        if (d.outcome == MemoCreate::Failed) return &d;
    return nullptr;
}

MemoSendResult SendMemo(const MemoSend& send) {
    constexpr std::int16_t Tries = 10;
    MemoSendResult result;
    for (const MemoAddressee& to : send.addressees) {
        const bool broadcast = to.seat == -1;
        const bool secret = send.secret && !broadcast;   // a memo to everybody is always plain
        auto pathOf = [&](std::int16_t n) {
            MemoName m;
            m.dateTime = MemoDateTime(core::Now());
            m.sender = send.senderName;
            if (broadcast) {
                m.mark = std::string(MemoMarkBroadcast);
                m.addressee = send.subject;
            } else {
                m.mark = std::string(secret ? MemoMarkSecret : MemoMarkUnread);
                m.addressee = to.name;
                m.addresseeSeat = to.seat;
                m.senderSeat = send.senderSeat;
                m.sequence = n;
                m.extension = std::string(secret ? MemoExtSecret : MemoExtPlain);
            }
            return send.memoFolder + "\\" + MemoFileName(m);
        };
        MemoDelivery delivery;
        delivery.addressee = to;
        // The text is written once per addressee and then tried under each name in turn.
        PendingMemo pending(send.memoFolder);
        if (auto error = pending.write(send.text, secret)) {
            delivery.path = pathOf(1);
            delivery.error = os::IoError(error->number(), delivery.path);
        } else {
            for (std::int16_t n = 1; n <= Tries; ++n) {
                delivery.path = pathOf(n);
                MemoCreateResult r = pending.placeAt(delivery.path);
                delivery.outcome = r.outcome;
                delivery.error = std::move(r.error);
                if (r.outcome != MemoCreate::Taken) break;
            }
        }
        result.deliveries.push_back(std::move(delivery));
    }
    return result;
}

MemoRenameResult MemoRename(std::string_view path, std::string_view text, bool secret,
                            const std::optional<std::string>& broadcastSubject, std::string_view senderName) {
    const std::string dateTime = MemoDateTime(core::Now());
    const std::string folder = FilePathGet(path);
    MemoRenameResult result;
    std::string name;
    if (broadcastSubject) {
        MemoName m;
        m.dateTime = dateTime;
        m.mark = std::string(MemoMarkBroadcast);
        m.addressee = *broadcastSubject;
        m.sender = std::string(senderName);
        name = MemoFileName(m);
    } else {
        name = dateTime + text::Mid(FileNameGet(path), DateTimeChars + 1);
    }
    result.path = folder + "\\" + name;
    if (broadcastSubject && FindSubjectBadChar(*broadcastSubject)) {
        result.error = os::IoError(os::ErrBadFileName, result.path);
        return result;
    }
    if (result.path == path) {
        // Saved in the minute it was last saved: the file takes the new text in place.
        try {
            WriteMemoContent(result.path, text, secret);
        } catch (const os::IoError& e) {
            result.error = os::IoError(e.number(), result.path);
        }
        return result;
    }
    const MemoCreateResult created = CreateMemoFile(result.path, text, secret);
    if (created.outcome == MemoCreate::Taken) {
        result.error = os::IoError(os::ErrFileAlreadyExists, result.path);
        return result;
    }
    if (created.outcome == MemoCreate::Failed) {
        result.error = created.error;
        return result;
    }
    try {
        os::DeleteFile(path);
    } catch (const os::IoError& e) {
        // An old file somebody else removed meanwhile is gone all the same.
        if (os::CheckPath(path).state != os::PathState::Missing) result.oldLeft = e;
    }
    return result;
}

std::string MemoHeaderLine(double serial) {
    const text::DateParts d = text::SplitDate(serial);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d(%s) %02d:%02d\r\n", d.year, d.month, d.day,
                  text::WeekdayKanji(serial).c_str(), d.hour, d.minute);
    return std::string(buf) + std::string(26, '-') + "\r\n";
}

std::int16_t MemoPollingMinutes(std::int16_t stored) { return stored == 0 ? 60 : stored; }

std::string MemoPollingLabel(std::int16_t stored) {
    return "更新周期:" + std::to_string(MemoPollingMinutes(stored)) + "分";
}

namespace {

constexpr std::string_view TopKey = "[TOP   ]";
constexpr std::string_view LeftKey = "[LEFT  ]";
constexpr std::string_view HeightKey = "[HEIGHT]";
constexpr std::string_view WidthKey = "[WIDTH ]";

std::string MemoIniPath(std::string_view clientFolder) {
    std::string path(clientFolder);
    path += '\\';
    path += MemoIniFile;
    return path;
}

}  // namespace

MemoWindowBox MemoIniRead(std::string_view clientFolder) {
    MemoWindowBox box;
    for (const std::string& line : ReadLinesQuietly(MemoIniPath(clientFolder))) {
        const std::string key = KeyOfLine(line);
        std::optional<std::int32_t>* field = key == TopKey      ? &box.top
                                             : key == LeftKey   ? &box.left
                                             : key == HeightKey ? &box.height
                                             : key == WidthKey  ? &box.width
                                                                : nullptr;
        if (!field) continue;
        if (auto v = KeyValueLong(ValueOfLine(line))) *field = *v;
    }
    return box;
}

std::vector<std::string> MemoIniLines(std::int32_t top, std::int32_t left, std::int32_t height, std::int32_t width) {
    return {KeyLine(TopKey, std::to_string(top)), KeyLine(LeftKey, std::to_string(left)),
            KeyLine(HeightKey, std::to_string(height)), KeyLine(WidthKey, std::to_string(width))};
}

bool MemoIniWrite(std::string_view clientFolder, std::int32_t top, std::int32_t left, std::int32_t height,
                  std::int32_t width) {
    try {
        os::WriteTextLines(MemoIniPath(clientFolder), MemoIniLines(top, left, height, width));
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

}  // namespace helpers
