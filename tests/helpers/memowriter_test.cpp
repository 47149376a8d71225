// The memo writer: memo files created exclusively in the memo folder, one per addressee, the ten
// sequence numbers of a minute, secret memos, and the rename of an edited memo.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"
#include "shared/helpers/paths.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using helpers::MemoAddressee;
using helpers::MemoCreate;

const std::string At = "06／03 09：07";
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

class MemoWriter : public ::testing::Test {
protected:
    MemoWriter() : clock(text::DateSerial(2024, 6, 3) + text::TimeSerial(9, 7, 0)) {
        std::filesystem::create_directories(tmp.nativePath("Memo"));
    }

    std::string memoFolder() const { return tmp.win("Memo"); }
    std::string memoNative(const std::string& name) const { return tmp.nativePath("Memo/" + name); }
    // A memo from 乙 at seat 5.
    helpers::MemoSend memo(std::vector<MemoAddressee> to, std::string text = "明日の会議は１０時から\r\n山田") const {
        helpers::MemoSend s;
        s.memoFolder = memoFolder();
        s.text = std::move(text);
        s.senderName = "乙";
        s.senderSeat = 5;
        s.addressees = std::move(to);
        return s;
    }
    // The memo folder's entries with their bytes, hidden ones included.
    std::map<std::string, std::string> folder() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(tmp.nativePath("Memo")))
            files[e.path().filename().string()] = testsupport::ReadNativeFile(e.path().string());
        return files;
    }
    void put(const std::string& name, const std::string& bytes) { testsupport::WriteNativeFile(memoNative(name), bytes); }

    testsupport::TempDir tmp;
    testsupport::TestClock clock;
};

TEST_F(MemoWriter, TenSequenceNumbersInAMinute) {
    const std::string text = "明日の会議は１０時から\r\n山田";
    for (int n = 1; n <= 10; ++n) {
        helpers::MemoSendResult r = helpers::SendMemo(memo({{"甲", 12}}));
        ASSERT_EQ(r.deliveries.size(), 1u);
        EXPECT_EQ(r.deliveries[0].outcome, MemoCreate::Written);
        char tail[32];
        std::snprintf(tail, sizeof tail, "012_005 %03d.txt", n);
        EXPECT_EQ(r.deliveries[0].path, memoFolder() + "\\" + At + "｜未読｜甲_乙" + Blanks(25) + tail);
    }
    // The eleventh in the same minute finds every name taken and writes nothing.
    helpers::MemoSendResult eleventh = helpers::SendMemo(memo({{"甲", 12}}));
    EXPECT_EQ(eleventh.deliveries[0].outcome, MemoCreate::Taken);
    EXPECT_FALSE(eleventh.anyWritten());
    EXPECT_EQ(eleventh.firstFailure(), nullptr);

    auto files = folder();
    ASSERT_EQ(files.size(), 10u);   // no hidden file left behind
    for (const auto& [name, bytes] : files) EXPECT_EQ(bytes, text::Cp932Encode(text)) << name;

    // The next minute starts at 001 again.
    clock.Advance(60 * 1000);
    helpers::MemoSendResult next = helpers::SendMemo(memo({{"甲", 12}}));
    EXPECT_EQ(next.deliveries[0].path, memoFolder() + "\\06／03 09：08｜未読｜甲_乙" + Blanks(25) + "012_005 001.txt");
}

TEST_F(MemoWriter, SeveralAddresseesOneWithAllTenNamesTaken) {
    for (int n = 0; n < 10; ++n) ASSERT_TRUE(helpers::SendMemo(memo({{"丙", 20}}, "先の" + std::to_string(n))).allWritten());
    const auto before = folder();

    helpers::MemoSendResult r = helpers::SendMemo(memo({{"甲", 12}, {"丙", 20}, {"丁 太郎", 30}}));
    ASSERT_EQ(r.deliveries.size(), 3u);
    EXPECT_EQ(r.deliveries[0].outcome, MemoCreate::Written);
    EXPECT_EQ(r.deliveries[1].outcome, MemoCreate::Taken);
    EXPECT_EQ(r.deliveries[2].outcome, MemoCreate::Written);
    EXPECT_TRUE(r.anyWritten());
    EXPECT_FALSE(r.allWritten());
    EXPECT_EQ(r.notSent(), (std::vector<MemoAddressee>{{"丙", 20}}));
    EXPECT_EQ(r.firstFailure(), nullptr);
    EXPECT_EQ(r.deliveries[2].path, memoFolder() + "\\" + At + "｜未読｜丁 太郎_乙" + Blanks(20) + "030_005 001.txt");

    auto after = folder();
    EXPECT_EQ(after.size(), before.size() + 2);
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes);   // the taken memos untouched
}

TEST_F(MemoWriter, AFailedWriteNamesItsAddresseeAndTheOthersAreStillSent) {
    const std::string text = "本文";
    {
        // The first memo's bytes can be written, nothing after them.
        helpers::MemoSendResult r = [&] {
            testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{static_cast<std::int64_t>(text::Cp932Encode(text).size())});
            return helpers::SendMemo(memo({{"甲", 12}, {"丙", 20}}, text));
        }();
        EXPECT_EQ(r.deliveries[0].outcome, MemoCreate::Written);
        EXPECT_EQ(r.deliveries[1].outcome, MemoCreate::Failed);
        ASSERT_NE(r.firstFailure(), nullptr);
        EXPECT_EQ(r.firstFailure()->addressee, (MemoAddressee{"丙", 20}));
        EXPECT_EQ(r.firstFailure()->error->number(), os::ErrDiskFull);
        EXPECT_EQ(r.firstFailure()->path, memoFolder() + "\\" + At + "｜未読｜丙_乙" + Blanks(25) + "020_005 001.txt");
        EXPECT_EQ(folder().size(), 1u);   // the memo to 甲 only, no partial file
    }
    {
        // An unreachable memo folder fails every addressee with its path.
        std::filesystem::remove_all(tmp.nativePath("Memo"));
        helpers::MemoSendResult r = helpers::SendMemo(memo({{"甲", 12}, {"丙", 20}}, text));
        EXPECT_EQ(r.notSent().size(), 2u);
        ASSERT_NE(r.firstFailure(), nullptr);
        EXPECT_EQ(r.firstFailure()->error->number(), os::ErrPathNotFound);
        EXPECT_EQ(r.firstFailure()->path, memoFolder() + "\\" + At + "｜未読｜甲_乙" + Blanks(25) + "012_005 001.txt");
    }
}

TEST_F(MemoWriter, AnExistingMemoIsNeverOverwritten) {
    const std::string first = At + "｜未読｜甲_乙" + Blanks(25) + "012_005 001.txt";
    put(first, "他の端末のメモ");
    helpers::MemoSendResult r = helpers::SendMemo(memo({{"甲", 12}}, "新しいメモ"));
    EXPECT_EQ(r.deliveries[0].path, memoFolder() + "\\" + At + "｜未読｜甲_乙" + Blanks(25) + "012_005 002.txt");
    EXPECT_EQ(folder()[first], "他の端末のメモ");

    // The single-file form counts an existing name as taken too.
    EXPECT_EQ(helpers::CreateMemoFile(memoFolder() + "\\" + first, "x", false).outcome, MemoCreate::Taken);
    EXPECT_EQ(folder()[first], "他の端末のメモ");
}

// On a share without the no-replace rename (and without hard links), another PC's memo that takes
// the name while this one is being placed stays as it is; this memo takes the next number.
TEST_F(MemoWriter, AMemoAnotherPcPlacesMeanwhileIsKeptOnAShare) {
    using testsupport::AfterCalls;
    using testsupport::Io;
    const std::string first = At + "｜未読｜甲_乙" + Blanks(25) + "012_005 001.txt";
    const std::string second = At + "｜未読｜甲_乙" + Blanks(25) + "012_005 002.txt";
    for (int link : {0, EPERM}) {
        SCOPED_TRACE(link ? "without hard links" : "with hard links");
        std::filesystem::remove_all(tmp.nativePath("Memo"));
        std::filesystem::create_directories(tmp.nativePath("Memo"));
        testsupport::IoFault noReplace(Io::RenameNoReplace, AfterCalls{0}, EINVAL);
        std::optional<testsupport::IoFault> noLinks;
        if (link) noLinks.emplace(Io::Link, AfterCalls{0}, link);
        testsupport::BeforeIo other(Io::RenameNoReplace, [&] { put(first, "他の端末のメモ"); });

        helpers::MemoSendResult r = helpers::SendMemo(memo({{"甲", 12}}, "新しいメモ"));
        EXPECT_TRUE(r.allWritten());
        EXPECT_EQ(r.deliveries[0].path, memoFolder() + "\\" + second);
        EXPECT_EQ(folder(), (std::map<std::string, std::string>{{first, "他の端末のメモ"},
                                                               {second, text::Cp932Encode("新しいメモ")}}));
    }
}

// Two PCs writing to the same addressee in the same minute: every name goes to one writer only and
// holds exactly that writer's text.
TEST_F(MemoWriter, RacingWritersNeverShareAName) {
    constexpr int Writers = 2, Sends = 8;
    std::vector<std::vector<helpers::MemoDelivery>> got(Writers);
    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w)
        threads.emplace_back([&, w] {
            for (int i = 0; i < Sends; ++i) {
                helpers::MemoSendResult r =
                    helpers::SendMemo(memo({{"甲", 12}}, "writer" + std::to_string(w) + "-" + std::to_string(i)));
                got[w].push_back(r.deliveries.at(0));
            }
        });
    for (std::thread& t : threads) t.join();

    std::set<std::string> paths;
    int written = 0, taken = 0;
    auto files = folder();
    for (int w = 0; w < Writers; ++w)
        for (int i = 0; i < Sends; ++i) {
            const helpers::MemoDelivery& d = got[w][i];
            if (d.outcome == MemoCreate::Taken) {
                ++taken;
                continue;
            }
            ASSERT_EQ(d.outcome, MemoCreate::Written);
            ++written;
            EXPECT_TRUE(paths.insert(d.path).second) << d.path;
            EXPECT_EQ(files[helpers::FileNameGet(d.path)], "writer" + std::to_string(w) + "-" + std::to_string(i));
        }
    EXPECT_EQ(written, 10);
    EXPECT_EQ(taken, Writers * Sends - 10);
    EXPECT_EQ(files.size(), 10u);
}

TEST_F(MemoWriter, SecretMemoIsScrambledWithTheFixedByte) {
    helpers::MemoSend s = memo({{"甲", 12}}, "甲\r\nA");
    s.secret = true;
    s.senderSeat = 999;
    helpers::MemoSendResult r = helpers::SendMemo(s);
    const std::string name = At + "｜秘密｜甲_乙" + Blanks(25) + "012_999 001.ini";
    EXPECT_EQ(r.deliveries[0].path, memoFolder() + "\\" + name);
    // 甲 CR LF A in Shift-JIS is 8D 62 0D 0A 41, each combined with A5.
    EXPECT_EQ(folder()[name], std::string("\x28\xC7\xA8\xAF\xE4"));
    EXPECT_EQ(helpers::ReadScrambledText(r.deliveries[0].path), "甲\r\nA");
}

TEST_F(MemoWriter, MemoToEverybodyIsPlainAndHasNoSequence) {
    helpers::MemoSend s = memo({{"全員へ連絡", -1}}, "本日は定時退社日です");
    s.subject = " 定時_退社 ";
    s.secret = true;   // never for a memo to everybody
    helpers::MemoSendResult r = helpers::SendMemo(s);
    const std::string name = At + "｜★★｜定時_退社_乙  .txt";
    EXPECT_EQ(r.deliveries[0].path, memoFolder() + "\\" + name);
    EXPECT_EQ(folder()[name], text::Cp932Encode("本日は定時退社日です"));
    auto parsed = helpers::ParseMemoFileName(name);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->addressee, "定時_退社");

    // The same subject again in the same minute finds its one name taken ten times.
    EXPECT_EQ(helpers::SendMemo(s).deliveries[0].outcome, MemoCreate::Taken);
    clock.Advance(60 * 1000);
    EXPECT_EQ(helpers::SendMemo(s).deliveries[0].outcome, MemoCreate::Written);
}

TEST_F(MemoWriter, NamesStayInTheMemoFolderAndFitTheirFields) {
    helpers::MemoSend s = memo({{"..\\..\\ABCDEFGHIJKLMNOP", 12}});
    s.senderName = "山田太郎花子次郎";   // 16 bytes
    helpers::MemoSendResult r = helpers::SendMemo(s);
    ASSERT_EQ(r.deliveries[0].outcome, MemoCreate::Written);
    const std::string name = At + "｜未読｜．．＼．．_山田太郎花" + Blanks(9) + "012_005 001.txt";
    EXPECT_EQ(r.deliveries[0].path, memoFolder() + "\\" + name);
    EXPECT_EQ(folder().count(name), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.native()), std::filesystem::directory_iterator()), 1);
}

// A person whose name holds characters no file name can hold still receives memos.
TEST_F(MemoWriter, EveryNameCanReceiveAMemo) {
    helpers::MemoSend s = memo({{"\"A|B\"", 12}});
    s.senderName = "C?\tD";
    helpers::MemoSendResult r = helpers::SendMemo(s);
    ASSERT_EQ(r.deliveries[0].outcome, MemoCreate::Written);
    const std::string name = At + "｜未読｜＂A｜B＂_C？　D" + Blanks(15) + "012_005 001.txt";
    EXPECT_EQ(folder().count(name), 1u);
}

// A memo's hidden file that a crash left behind more than a day ago goes at the next send.
TEST_F(MemoWriter, StaleHiddenMemoFilesAreRemovedAtTheNextSend) {
    const std::string stale = memoNative(".memo-00000000deadbeef-3.tmp");
    const std::string fresh = memoNative(".memo-00000000deadbeef-4.tmp");
    for (const auto& [path, hours] : {std::pair{stale, 30}, std::pair{fresh, 1}}) {
        testsupport::WriteNativeFile(path, "part of a memo");
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
    }
    ASSERT_EQ(helpers::SendMemo(memo({{"甲", 12}})).deliveries[0].outcome, MemoCreate::Written);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));
}

class MemoRenameTest : public MemoWriter {
protected:
    MemoRenameTest() { clock.Set(text::DateSerial(2024, 6, 4) + text::TimeSerial(14, 30, 0)); }
    const std::string kept = "06／03 09：07｜保存｜甲_乙" + Blanks(25) + "012A005 001.txt";
    const std::string renamed = "06／04 14：30｜保存｜甲_乙" + Blanks(25) + "012A005 001.txt";
};

TEST_F(MemoRenameTest, NewDateTimeInFrontOfTheSameName) {
    put(kept, "古い本文");
    helpers::MemoRenameResult r = helpers::MemoRename(memoFolder() + "\\" + kept, "直した本文", false, std::nullopt, "丙");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.path, memoFolder() + "\\" + renamed);
    EXPECT_EQ(folder(), (std::map<std::string, std::string>{{renamed, text::Cp932Encode("直した本文")}}));

    // Saved again within the minute: the same name takes the new text.
    r = helpers::MemoRename(r.path, "もう一度", false, std::nullopt, "丙");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(folder(), (std::map<std::string, std::string>{{renamed, text::Cp932Encode("もう一度")}}));

    // A secret memo is written scrambled.
    const std::string secret = "06／03 09：07｜秘密｜甲_乙" + Blanks(25) + "012_005 001.ini";
    ASSERT_TRUE(helpers::WriteScrambledText("秘密の本文", memoFolder() + "\\" + secret));
    r = helpers::MemoRename(memoFolder() + "\\" + secret, "直した秘密", true, std::nullopt, "丙");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(helpers::ReadScrambledText(r.path), "直した秘密");
    EXPECT_EQ(folder().count(secret), 0u);
}

TEST_F(MemoRenameTest, AFailedWriteKeepsTheMemo) {
    put(kept, "古い本文");
    const auto before = folder();
    helpers::MemoRenameResult r = [&] {
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{0});
        return helpers::MemoRename(memoFolder() + "\\" + kept, "直した本文", false, std::nullopt, "丙");
    }();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.path, memoFolder() + "\\" + renamed);
    EXPECT_EQ(r.error->number(), os::ErrDiskFull);
    EXPECT_EQ(folder(), before);

    // A memo that took the new name meanwhile is not overwritten, and the edited one stays.
    put(renamed, "別のメモ");
    r = helpers::MemoRename(memoFolder() + "\\" + kept, "直した本文", false, std::nullopt, "丙");
    EXPECT_EQ(r.error->number(), os::ErrFileAlreadyExists);
    EXPECT_EQ(folder()[kept], "古い本文");
    EXPECT_EQ(folder()[renamed], "別のメモ");
}

TEST_F(MemoRenameTest, EditedMemoToEverybodyTakesTheNewSubjectAndSender) {
    const std::string old = "06／03 09：07｜★★｜旧件名_乙  .txt";
    put(old, "古い本文");
    helpers::MemoRenameResult r =
        helpers::MemoRename(memoFolder() + "\\" + old, "直した本文", false, std::string(" 新しい_件名 "), "丙");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.path, memoFolder() + "\\06／04 14：30｜★★｜新しい_件名_丙  .txt");
    EXPECT_EQ(folder().size(), 1u);

    // A subject that would name another folder is refused before anything is written or deleted.
    const auto before = folder();
    r = helpers::MemoRename(r.path, "x", false, std::string("..\\..\\件名"), "丙");
    EXPECT_EQ(r.error->number(), os::ErrBadFileName);
    EXPECT_EQ(folder(), before);
}

}  // namespace
