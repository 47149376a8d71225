/*
 * Table tests for the text and path helpers. Each table feeds one helper and compares its result,
 * and the failure message carries the inputs so a failing row can be found. The cases pin down
 * behaviour on empty input, letter case, backslash paths and multi-byte Japanese text. PathChg is
 * also checked against the application path set through the OS layer, which is process-wide state
 * that later tests in the same program will see.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/os/paths.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/commandline.h"
#include "shared/helpers/paths.h"

namespace {

using namespace helpers;

// The cases expect the key to match case-sensitively and the value to run from just after the key
// up to the next switch, keeping the blank before it: in "/WAKE=1 /NO=2 ..." the key "/WAKE="
// gives "1 ". A key that is absent, or that ends the line with nothing after it, gives "".
TEST(CommandGet, SwitchValues) {
    struct Case {
        std::string_view line, key, value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"MAIN /Path=C:\\a b\\SERVER0003.ini", "/Path=", "C:\\a b\\SERVER0003.ini"},
             {"MAIN /Path=C:\\a b\\SERVER0003.ini", "/PATH=", ""},
             {"MAIN /PATH=C:\\x.ini", "/Path=", ""},
             {"/WAKE=1 /NO=2 /PATH=C:\\x\\p.ini", "/WAKE=", "1 "},
             {"/WAKE=1 /NO=2 /PATH=C:\\x\\p.ini", "/NO=", "2 "},
             {"/WAKE=1 /NO=2 /PATH=C:\\x\\p.ini", "/PATH=", "C:\\x\\p.ini"},
             {"/WAKE=1 /PATH=", "/PATH=", ""},
             {"/IDXNAME=会議室 /IDX=901", "/IDX=", "901"},
             {"/IDX=901 /IDXNAME=会議室 /KIND=会議室予約", "/IDXNAME=", "会議室 "},
             {"", "/WAKE=", ""},
         })
        EXPECT_EQ(CommandGet(c.line, c.key), c.value) << c.line << " " << c.key;
}

// Relative paths are resolved against the folder and ".." steps are collapsed. A relative path
// stops climbing at the drive root ("..\\..\\..\\..\\x.ini" from "C:\\Apps\\Client" gives
// "C:\\x.ini"). An absolute path keeps a surplus ".." ("C:\\a\\..\\..\\b" gives "C:\\..\\b"). UNC
// paths and other drives keep their start, and empty stays empty.
TEST(PathChg, AgainstTheProgramFolder) {
    struct Case {
        std::string_view folder, path, result;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"C:\\Apps\\Client", "..\\DATA\\Zaseki.tmp", "C:\\Apps\\DATA\\Zaseki.tmp"},
             {"C:\\Apps\\Client", "..\\..\\x.ini", "C:\\x.ini"},
             {"C:\\Apps\\Client", "..\\..\\..\\..\\x.ini", "C:\\x.ini"},
             {"C:\\Apps", "C:\\a\\b\\..\\c", "C:\\a\\c"},
             {"C:\\Apps", "C:\\a\\b\\..\\..\\c", "C:\\c"},
             {"C:\\Apps", "C:\\a\\..\\..\\b", "C:\\..\\b"},
             {"C:\\Apps", "\\\\srv\\営業\\部\\..\\DATA\\", "\\\\srv\\営業\\DATA\\"},
             {"C:\\Apps", "Y:\\DATA\\Zaseki.tmp", "Y:\\DATA\\Zaseki.tmp"},
             {"C:\\Apps", "", ""},
         })
        EXPECT_EQ(PathChg(c.path, c.folder), c.result) << c.folder << " " << c.path;
}

TEST(PathChg, UsesAppPath) {
    // SetAppPath changes state for the whole process. Without a folder argument PathChg resolves
    // against it, so "..\\DATA" from "Z:\\opt\\ombrel\\Client" lands in "Z:\\opt\\ombrel\\DATA".
    os::SetAppPath("Z:\\opt\\ombrel\\Client");
    EXPECT_EQ(PathChg("..\\DATA\\Path.ini"), "Z:\\opt\\ombrel\\DATA\\Path.ini");
}

TEST(CharNullCut, CutsAtTheFirstNul) {
    EXPECT_EQ(CharNullCut(std::string(10, '\0')), "");
    // The length argument keeps the embedded NULs in the string, so the helper really sees bytes
    // past the first NUL and must cut there.
    EXPECT_EQ(CharNullCut(std::string("山田\0\0 x", 10)), "山田");
    EXPECT_EQ(CharNullCut("営業 一課"), "営業 一課");
}

// Positions are 1-based characters: the second blank of "山田 太郎 様" is at 6. Modes 1 and -1 report
// the last match with the full count, while mode 0 reports the first match with a count of 1.
// Matches may overlap ("aa" is found twice in "aaa"), and matching is case-sensitive ("b" is not
// found in "ABC"). No match, or empty text, gives 0 and 0.
TEST(CharChk, FirstOrLastAndCount) {
    struct Case {
        int countAll;
        std::string_view text, sought;
        int position, count;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1, "C:\\a\\b", "\\", 5, 2},
             {0, "C:\\a\\b", "\\", 3, 1},
             {-1, "aaa", "aa", 2, 2},
             {0, "aaa", "b", 0, 0},
             {-1, "aaa", "b", 0, 0},
             {0, "", "a", 0, 0},
             {-1, "", "a", 0, 0},
             {-1, "山田 太郎 様", " ", 6, 2},
             {0, "ABC", "b", 0, 0},
         }) {
        CharChkResult r = CharChk(c.countAll, c.text, c.sought);
        EXPECT_EQ(r.position, c.position) << c.text << " " << c.sought;
        EXPECT_EQ(r.count, c.count) << c.text << " " << c.sought;
    }
}

// The expected lengths count Shift-JIS bytes of the UTF-8 input. Full-width characters take two
// bytes ("ＡB" is 2+1) and half-width katakana take one each ("ｶﾀｶﾅ" is 4).
TEST(MojiByteLen, ShiftJisBytes) {
    EXPECT_EQ(MojiByteLen("ＡB"), 3);
    EXPECT_EQ(MojiByteLen("ｶﾀｶﾅ"), 4);
    EXPECT_EQ(MojiByteLen("行き先"), 6);
    EXPECT_EQ(MojiByteLen(""), 0);
}

TEST(FirstWordGet, FirstBlankSeparatedWord) {
    struct Case {
        std::string_view text, word;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"営業 一課", "営業"},
             {"営業　一課", "営業　一課"},
             {"  総務  ", "総務"},
             {"", ""},
             {"   ", ""},
         })
        EXPECT_EQ(FirstWordGet(c.text), c.word) << c.text;
}

// Both helpers split at the last backslash. A bare name without one gives "" for both, and a
// trailing backslash gives an empty name and the folder without that backslash.
TEST(FileNameGet, FolderAndFileName) {
    struct Case {
        std::string_view path, name, folder;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"C:\\a\\b.txt", "b.txt", "C:\\a"},
             {"b.txt", "", ""},
             {"C:\\a\\", "", "C:\\a"},
             {"\\\\srv\\共有\\メモ.txt", "メモ.txt", "\\\\srv\\共有"},
             {"", "", ""},
         }) {
        EXPECT_EQ(FileNameGet(c.path), c.name) << c.path;
        EXPECT_EQ(FilePathGet(c.path), c.folder) << c.path;
    }
}

}  // namespace

namespace {

// ReplaceAllText edits the text in place and returns the count, so each case works on its own
// copy. Inserted text is not searched again ("a" to "aa" in "aaa" makes exactly 3 replacements).
// With escapes on, "\\n" matches and writes CR LF and "\\t" matches a tab. Without escapes, the
// two characters backslash and n are matched literally. An empty search text changes nothing and
// returns 0. Case-insensitive matching also works on full-width text.
TEST(ReplaceAllText, Table) {
    struct Case {
        bool caseSensitive;
        std::string text;
        std::string_view find, replacement;
        bool escapes;
        std::string result;
        std::int32_t count;
    };
    for (const Case& c : std::initializer_list<Case>{
             {false, "xABxab", "ab", "c", false, "xcxc", 2},
             {true, "xABxab", "ab", "c", false, "xABxc", 1},
             {true, "aaa", "a", "aa", false, "aaaaaa", 3},
             {true, "一行\r\n二行", "\\n", "|", true, "一行|二行", 1},
             {true, "a\tb", "\\t", "\\n", true, "a\r\nb", 1},
             {true, "a\\nb", "\\n", "x", false, "axb", 1},
             {true, "abc", "", "x", false, "abc", 0},
             {false, "０６／０３ 未読", "未読", "保存", false, "０６／０３ 保存", 1},
             {true, "2024／05／13", "／", "/", false, "2024/05/13", 2},
         }) {
        std::string text = c.text;
        EXPECT_EQ(helpers::ReplaceAllText(c.caseSensitive, text, c.find, c.replacement, c.escapes), c.count) << c.text;
        EXPECT_EQ(text, c.result) << c.text;
    }
}

}  // namespace
