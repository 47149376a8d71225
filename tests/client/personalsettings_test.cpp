// 個人情報.ini: its key lines as every client program reads them, and the personal settings read
// from and written to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/client/ClientFiles.h"
#include "shared/client/KojinFile.h"
#include "shared/client/PersonalSettings.h"
#include "tests/support/client_folder.h"
#include "tests/support/faults.h"

namespace {

TEST(KojinFile, KeyLinesInFileOrder) {
    testsupport::ClientFolder pc;
    // Lines are stored as key and value. Keys are 8 characters, such as "[LEFT  ]", and the rest
    // of the line is the value. "[NODE" and the empty line show how shorter lines are still kept.
    pc.writeLines(client::KojinFile, {"[LEFT  ] 1200 ", "[left  ]5", "[TOP   ]", "[LEFT  ]x", "[NODE", "", "[LEFT  ]1300"});
    const std::optional<client::KojinKeyLines> kojin = client::ReadKojinFile(pc.programFolder());
    ASSERT_TRUE(kojin.has_value());
    // The last line with the key wins; the value as it stands, untrimmed; keys with their case.
    EXPECT_EQ(kojin->Value("[LEFT  ]"), "1300");
    // Values keeps every matching line in file order, and each value keeps its blanks, as " 1200 "
    // shows.
    EXPECT_EQ(kojin->Values("[LEFT  ]"), (std::vector<std::string>{" 1200 ", "x", "1300"}));
    EXPECT_EQ(kojin->Value("[left  ]"), "5");
    // A key present with nothing after it gives an empty string, while a key that never appears
    // gives nullopt.
    EXPECT_EQ(kojin->Value("[TOP   ]"), "");
    EXPECT_EQ(kojin->Value("[NODEL ]"), std::nullopt);
    EXPECT_TRUE(kojin->Values("[NODEL ]").empty());
    ASSERT_EQ(kojin->Lines().size(), 7u);
    // A line shorter than a key becomes a key of the whole line with an empty value, and it still
    // counts among the 7 lines.
    EXPECT_EQ(kojin->Lines()[4].key, "[NODE");
    EXPECT_EQ(kojin->Lines()[4].value, "");
}

// A missing file is told apart from an empty one; a file that cannot be read gives no lines.
TEST(KojinFile, MissingEmptyAndUnreadableFiles) {
    testsupport::ClientFolder pc;
    // The fixture's 個人情報.ini starts out empty, which reads as a file that is present but has no
    // lines.
    ASSERT_TRUE(client::ReadKojinFile(pc.programFolder()).has_value());
    EXPECT_TRUE(client::ReadKojinFile(pc.programFolder())->Lines().empty());

    pc.writeLines(client::KojinFile, {"[STIMER]5"});
    {
        // The read fails from its first byte. The result is still a value, with no lines, so an
        // unreadable file looks like an empty one and not like a missing one.
        testsupport::IoFault unreadable(testsupport::Io::Read, testsupport::AfterBytes{0});
        const std::optional<client::KojinKeyLines> kojin = client::ReadKojinFile(pc.programFolder());
        ASSERT_TRUE(kojin.has_value());
        EXPECT_TRUE(kojin->Lines().empty());
    }

    std::filesystem::remove(pc.client.nativePath(client::KojinFile));
    // Only a file that is really absent gives nullopt.
    EXPECT_EQ(client::ReadKojinFile(pc.programFolder()).has_value(), false);
}

// The personal settings read from the program folder's 個人情報.ini over the defaults.
client::PersonalSettings ReadPersonal(const testsupport::ClientFolder& pc) {
    client::PersonalSettings p;
    // The defaults must be set first, because reading the file changes only the fields whose keys
    // it finds. Every other field keeps its default, such as FONT 10 or BAIRIT 100 in the cases
    // below.
    client::SetPersonalDefaults(p);
    client::ReadPersonalSettingsFile(p, pc.programFolder());
    return p;
}

TEST(PersonalSettingsFile, ReadingRules) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<void(const client::PersonalSettings&)> check;
    };
    // Each case writes its own lines and then reads, and each check names only the fields that
    // case is about.
    const std::vector<Case> cases = {
        {"empty value reads as 0", {"[FONT  ]"}, [](const client::PersonalSettings& p) { EXPECT_EQ(p.FONT, 0); }},
        {"keys match with their case",
         {"[font  ]12"},
         [](const client::PersonalSettings& p) { EXPECT_EQ(p.FONT, 10); }},
        {"a later line counts",
         {"[MUKI  ]1", "[MUKI  ]3"},
         [](const client::PersonalSettings& p) { EXPECT_EQ(p.MUKI, 3); }},
        {"Integer overflow keeps the field",
         {"[BAIRIT]70000"},
         [](const client::PersonalSettings& p) { EXPECT_EQ(p.BAIRIT, 100); }},
        {"leading number, halves to even",
         {"[FONT  ] \t9.5pt", "[TIME  ]2.5", "[MUKI  ]&H3"},
         [](const client::PersonalSettings& p) {
             // Leading blanks and tabs are skipped and the leading number is taken, so " \t9.5pt"
             // gives 9.5. Halves round to the even neighbour, so 9.5 gives 10 and 2.5 gives 2.
             // "&H3" is read as hexadecimal 3.
             EXPECT_EQ(p.FONT, 10);
             EXPECT_EQ(p.TIME, 2);
             EXPECT_EQ(p.MUKI, 3);
         }},
        {"no date keeps the zero date",
         {"[DATE  ]yesterday"},
         [](const client::PersonalSettings& p) { EXPECT_EQ(p.DATE, 0.0); }},
        {"texts trimmed",
         {"[IPMSG ]  C:\\ipmsg.exe ", "[YOYAK2] 出張 ", "[LIST  ]  外出  "},
         [](const client::PersonalSettings& p) {
             EXPECT_EQ(p.IPMSG, "C:\\ipmsg.exe");
             EXPECT_EQ(p.YOYAK2, "出張");
             // LIST gets one entry per value, trimmed like the other texts, so "  外出  " gives
             // {"外出"}.
             EXPECT_EQ(p.LIST, std::vector<std::string>{"外出"});
         }},
    };
    // One folder serves all cases, and each case rewrites 個人情報.ini before reading it.
    testsupport::ClientFolder pc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pc.writeLines(client::KojinFile, c.lines);
        c.check(ReadPersonal(pc));
    }
}

TEST(PersonalSettingsFile, OldWebKeySetsBothSwitchesAndIsNotWrittenAgain) {
    testsupport::ClientFolder pc;
    pc.writeLines(client::KojinFile, {"[WEB   ]1"});
    const client::PersonalSettings p = ReadPersonal(pc);
    // The old single key "[WEB   ]1" turns on both WAKEWB and STOPWB.
    EXPECT_EQ(p.WAKEWB, 1);
    EXPECT_EQ(p.STOPWB, 1);
    ASSERT_TRUE(client::WritePersonalSettingsFile(pc.programFolder(), p, {}).ok());
    std::vector<std::string> lines = pc.lines(client::KojinFile);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[WAKEWB]1"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[STOPWB]1"), 1);
    // Writing puts each new key once and drops the old key, so the next read no longer sees "[WEB
    // ]".
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("[WEB   ]"); }), 0);
}

}  // namespace
