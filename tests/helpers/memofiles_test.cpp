// Memo file names as the composer, the memo list, the memo reader and the launcher build and read
// them, the checks before sending, the header line, the polling label and Memo.ini.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/helpers/memofiles.h"
#include "tests/support/support.h"

namespace {

using helpers::MemoName;

const std::string At = "06／03 09：07";

MemoName Addressed(std::string addressee, std::string sender, std::int16_t to = 12, std::int16_t from = 5,
                   bool secret = false, std::int16_t sequence = 1) {
    MemoName m;
    m.dateTime = At;
    m.mark = secret ? "秘密" : "未読";
    m.addressee = std::move(addressee);
    m.sender = std::move(sender);
    m.addresseeSeat = to;
    m.senderSeat = from;
    m.sequence = sequence;
    m.extension = secret ? ".ini" : ".txt";
    return m;
}

MemoName Broadcast(std::string subject, std::string sender) {
    MemoName m;
    m.dateTime = At;
    m.mark = "★★";
    m.addressee = std::move(subject);
    m.sender = std::move(sender);
    m.sequence = 0;
    return m;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

TEST(MemoFileName, BuiltAndParsedBack) {
    struct Case {
        const char* what;
        MemoName memo;
        std::string name;
        std::string addressee, sender;   // as parsed back
    };
    const Case cases[] = {
        {"plain", Addressed("甲", "乙"), At + "｜未読｜甲_乙" + Blanks(25) + "012_005 001.txt", "甲", "乙"},
        {"secret, sender without identity", Addressed("甲", "乙", 12, 999, true, 10),
         At + "｜秘密｜甲_乙" + Blanks(25) + "012_999 010.ini", "甲", "乙"},
        {"both names at the field edge", Addressed("ABCDEFGHIJ", "山田太郎花"),
         At + "｜未読｜ABCDEFGHIJ_山田太郎花" + Blanks(9) + "012_005 001.txt", "ABCDEFGHIJ", "山田太郎花"},
        {"longer names cut on a character boundary", Addressed("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHI山田"),
         At + "｜未読｜ABCDEFGHIJ_ABCDEFGHI" + Blanks(10) + "012_005 001.txt", "ABCDEFGHIJ", "ABCDEFGHI"},
        {"\"_\" inside both names", Addressed("a_b", "c_d"), At + "｜未読｜a＿b_c＿d" + Blanks(21) + "012_005 001.txt",
         "a＿b", "c＿d"},
        {"path characters", Addressed("..\\x/y:z", "..\\..\\"),
         At + "｜未読｜．．＼x／y_．．＼．．" + Blanks(9) + "012_005 001.txt", "．．＼x／y", "．．＼．．"},
        {"characters no file name can hold", Addressed("a\"|*\r\nb", "?<>\tc"),
         At + "｜未読｜a＂｜＊　b_？＜＞　c" + Blanks(10) + "012_005 001.txt", "a＂｜＊　b", "？＜＞　c"},
        {"names trimmed", Addressed(" 甲 ", "乙   "), At + "｜未読｜甲_乙" + Blanks(25) + "012_005 001.txt", "甲", "乙"},
        {"broadcast with \"_\" and A in the subject", Broadcast("会議_A案  変更 ", "乙_A"),
         At + "｜★★｜会議_A案  変更_乙＿A  .txt", "会議_A案  変更", "乙＿A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(helpers::MemoFileName(c.memo), c.name);
        auto parsed = helpers::ParseMemoFileName(c.name);
        ASSERT_TRUE(parsed.has_value());
        MemoName expected = c.memo;
        expected.addressee = c.addressee;
        expected.sender = c.sender;
        EXPECT_EQ(*parsed, expected);
        // Whatever the names, an addressed memo has blanks before its addressee seat, so the
        // launcher's and the memo list's patterns find it, and its name part is 30 bytes.
        if (!c.memo.broadcast()) {
            EXPECT_TRUE(os::MatchesPattern(c.name, "* 012_*" + c.memo.extension));
            EXPECT_EQ(text::Cp932ByteLen(text::Mid(c.name, 16, text::Len(c.name) - 30)), 30u);
        }
    }
}

TEST(MemoFileName, KeptAndForeignNames) {
    // A memo its addressee kept: "保存" and "A" between the seats.
    auto kept = helpers::ParseMemoFileName(At + "｜保存｜甲_乙" + Blanks(25) + "012A005 001.txt");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->kept());
    EXPECT_FALSE(kept->secret());
    EXPECT_EQ(kept->mark, "保存");
    EXPECT_EQ(kept->addresseeSeat, 12);
    EXPECT_EQ(kept->senderSeat, 5);

    // Names written by a writer without name fields: the names filling all 30 bytes (no filler),
    // several "_" (split at the first, as the memo reader does).
    auto full = helpers::ParseMemoFileName(At + "｜秘密｜ABCDEFGHIJKLMN_OPQRSTUVWXYZ123012_005 003.ini");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->addressee, "ABCDEFGHIJKLMN");
    EXPECT_EQ(full->sender, "OPQRSTUVWXYZ123");
    EXPECT_EQ(full->sequence, 3);
    EXPECT_TRUE(full->secret());
    auto several = helpers::ParseMemoFileName(At + "｜未読｜a_b_c" + Blanks(25) + "012_005 001.txt");
    ASSERT_TRUE(several);
    EXPECT_EQ(several->addressee, "a");
    EXPECT_EQ(several->sender, "b_c");

    for (const std::string& name : std::initializer_list<std::string>{
             "",
             "readme.txt",
             At + "｜未読｜",
             "06/03 09：07｜未読｜甲_乙" + Blanks(25) + "012_005 001.txt",   // half-width solidus
             At + "｜未読｜甲_乙" + Blanks(25) + "012-005 001.txt",         // separator
             At + "｜未読｜甲_乙" + Blanks(25) + "0x2_005 001.txt",         // seat
             At + "｜未読｜甲_乙" + Blanks(25) + "012_005 001.doc",         // extension
             At + "｜未読｜甲乙" + Blanks(26) + "012_005 001.txt",          // no "_" between the names
             At + "｜★★｜件名_乙.txt",                                    // broadcast without its two blanks
             At + "｜★★｜件名  .txt",                                     // broadcast without sender
         })
        EXPECT_FALSE(helpers::ParseMemoFileName(name).has_value()) << name;
}

TEST(MemoFileName, DateTimePart) {
    EXPECT_EQ(helpers::MemoDateTime(text::DateSerial(2024, 6, 3) + text::TimeSerial(9, 7, 59)), "06／03 09：07");
    EXPECT_EQ(helpers::MemoDateTime(text::DateSerial(2024, 12, 31) + text::TimeSerial(23, 59, 0)), "12／31 23：59");
    EXPECT_EQ(helpers::MemoDateTime(text::DateSerial(2025, 1, 5) + text::TimeSerial(0, 3, 0)), "01／05 00：03");
}

TEST(MemoInput, RefusalsInTheirOrder) {
    using helpers::MemoInputFault;
    struct Case {
        helpers::MemoInput input;
        MemoInputFault fault;
    };
    const Case cases[] = {
        {{"", true, "", true, ""}, MemoInputFault::EmptyText},
        {{"本文", false, "", false, ""}, MemoInputFault::None},
        {{"本文", true, "", false, ""}, MemoInputFault::EmptySubject},
        {{"本文", true, "   ", false, ""}, MemoInputFault::None},           // blanks pass
        {{"本文", true, "会議_変更 A案", false, ""}, MemoInputFault::None},
        {{"本文", true, "会議.変更", false, ""}, MemoInputFault::SubjectBadChar},
        {{"本文", true, "会議;変更", false, ""}, MemoInputFault::SubjectBadChar},
        {{"本文", true, "..\\..\\x", false, ""}, MemoInputFault::SubjectBadChar},
        {{"本文", false, "", true, "  "}, MemoInputFault::EmptySenderName},
        {{"本文", false, "", true, " 山田 "}, MemoInputFault::None},
        {{"本文", false, "", true, "..\\x"}, MemoInputFault::SenderNameBadChar},
        {{"本文", false, "", true, "a/b"}, MemoInputFault::SenderNameBadChar},
        {{"本文", true, "件名", true, "a|b"}, MemoInputFault::SenderNameBadChar},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpers::CheckMemoInput(c.input), c.fault) << c.input.subject << " / " << c.input.typedName;
    for (char bad : helpers::SubjectBadChars)
        EXPECT_EQ(helpers::FindSubjectBadChar(std::string("件名") + bad), bad);
}

TEST(MemoWindowShared, SenderIndexHeaderAndPollingLabel) {
    EXPECT_EQ(helpers::MemoSenderIndex(-1), 999);
    EXPECT_EQ(helpers::MemoSenderIndex(5), 5);

    EXPECT_EQ(helpers::MemoHeaderLine(text::DateSerial(2024, 6, 3) + text::TimeSerial(9, 7, 30)),
              "2024/06/03(月) 09:07\r\n--------------------------\r\n");
    EXPECT_EQ(helpers::MemoHeaderLine(text::DateSerial(2024, 6, 9) + text::TimeSerial(23, 0, 0)),
              "2024/06/09(日) 23:00\r\n--------------------------\r\n");

    // The interval in effect, as the launcher polls: 60 when nothing is set.
    EXPECT_EQ(helpers::MemoPollingLabel(0), "更新周期:60分");
    EXPECT_EQ(helpers::MemoPollingLabel(15), "更新周期:15分");
    EXPECT_EQ(helpers::MemoPollingMinutes(0), 60);
    EXPECT_EQ(helpers::MemoPollingMinutes(1), 1);
}

class MemoIni : public ::testing::Test {
protected:
    void write(const std::string& bytes) { testsupport::WriteNativeFile(tmp.nativePath("Memo.ini"), bytes); }
    testsupport::TempDir tmp;
};

TEST_F(MemoIni, ReadsTheLinesPresent) {
    EXPECT_EQ(helpers::MemoIniRead(tmp.win()), helpers::MemoWindowBox{});   // no file

    write("[WIDTH ]6000\r\n");
    EXPECT_EQ(helpers::MemoIniRead(tmp.win()), (helpers::MemoWindowBox{std::nullopt, std::nullopt, std::nullopt, 6000}));

    // Keys match with their case; a later line overrides; a value that is no number reads as 0.
    write("[top   ]10\r\n[TOP   ]20\r\n[TOP   ]30\r\n[LEFT  ]abc\r\n[HEIGHT] 4000twips\r\n");
    EXPECT_EQ(helpers::MemoIniRead(tmp.win()), (helpers::MemoWindowBox{30, 0, 4000, std::nullopt}));
}

TEST_F(MemoIni, WrittenWholeInItsOrder) {
    write("[TOP   ]1\r\n[LEFT  ]2\r\n[HEIGHT]3\r\n[WIDTH ]4\r\n[EXTRA ]5\r\n");
    ASSERT_TRUE(helpers::MemoIniWrite(tmp.win(), 1200, -300, 5310, 9885));
    EXPECT_EQ(testsupport::ReadNativeFile(tmp.nativePath("Memo.ini")),
              "[TOP   ]1200\r\n[LEFT  ]-300\r\n[HEIGHT]5310\r\n[WIDTH ]9885\r\n");
    EXPECT_EQ(helpers::MemoIniRead(tmp.win()), (helpers::MemoWindowBox{1200, -300, 5310, 9885}));
    EXPECT_FALSE(helpers::MemoIniWrite(tmp.win("missing"), 1, 2, 3, 4));
}

}  // namespace
