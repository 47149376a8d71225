// Memo templates: the menus from MemoPtn*.ini, and saving, renaming and deleting a slot's template.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "board/memo/MemoTemplates.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "shared/client/ClientFiles.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using board::MemoTemplateAction;

class MemoTemplates : public ::testing::Test {
protected:
    void put(const std::string& name, const std::string& text) {
        testsupport::WriteNativeFile(tmp.nativePath(name), text::Cp932Encode(text));
    }
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(tmp.native()))
            out[e.path().filename().string()] = text::Cp932Decode(testsupport::ReadNativeFile(e.path().string()));
        return out;
    }
    board::MemoTemplateMenu menu() const { return board::MemoPtnMenuRefresh(tmp.win()); }
    // Saves the text into a slot as the menu shows it now.
    client::SaveResult save(int slot, const std::string& chosenName, const std::string& text) {
        return board::SaveMemoTemplate(tmp.win(), slot, menu().captions[slot - 1], chosenName, text);
    }
    testsupport::TempDir tmp;
};

TEST_F(MemoTemplates, MenusFromTheTemplateFiles) {
    board::MemoTemplateMenu empty = menu();
    EXPECT_EQ(empty.captions, (std::array<std::string, 5>{"パターン１", "パターン２", "パターン３", "パターン４", "パターン５"}));
    EXPECT_FALSE(empty.anyPresent());

    // Stray files whose 8th character is no slot digit are passed over; the files after them count.
    put("MemoPtn0a.ini", "x");
    put("MemoPtn1週報.ini", "週報の本文");
    put("MemoPtn3定例.ini", "定例の本文");
    put("MemoPtn9x.ini", "x");
    put("MemoPtnx.ini", "x");
    put("MemoPtn.ini", "x");
    put("Memo.ini", "[TOP   ]1");
    board::MemoTemplateMenu m = menu();
    EXPECT_EQ(m.captions, (std::array<std::string, 5>{"週報", "パターン２", "定例", "パターン４", "パターン５"}));
    EXPECT_EQ(m.present, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_TRUE(m.anyPresent());
    EXPECT_EQ(board::ReadMemoTemplate(tmp.win(), 3, m.captions[2]), "定例の本文");
    EXPECT_EQ(board::ReadMemoTemplate(tmp.win(), 2, m.captions[1]), std::nullopt);
}

TEST_F(MemoTemplates, AtMostFiveFilesByName) {
    for (const char* name : {"MemoPtn1a.ini", "MemoPtn2b.ini", "MemoPtn2c.ini", "MemoPtn3d.ini", "MemoPtn4e.ini",
                             "MemoPtn5f.ini"})
        put(name, name);
    // The second file of slot 2 overrides the first; the sixth file (slot 5) is not taken.
    board::MemoTemplateMenu m = menu();
    EXPECT_EQ(m.captions, (std::array<std::string, 5>{"a", "c", "d", "e", "パターン５"}));
    EXPECT_EQ(m.present, (std::array<bool, 5>{true, true, true, true, false}));
}

TEST_F(MemoTemplates, SaveRenameAndDelete) {
    ASSERT_TRUE(save(3, "定例", "2024/06/03(月) 09:07\r\n定例会議").ok());
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"MemoPtn3定例.ini", "2024/06/03(月) 09:07\r\n定例会議"}}));
    EXPECT_EQ(menu().captions[2], "定例");

    // Under another name: the new file, and the old one gone.
    ASSERT_TRUE(save(3, "週報", "週報です").ok());
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"MemoPtn3週報.ini", "週報です"}}));
    // Under its own name: overwritten.
    ASSERT_TRUE(save(3, "週報", "週報を直した").ok());
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"MemoPtn3週報.ini", "週報を直した"}}));
    // A name that differs in case only keeps the one file with the new text.
    ASSERT_TRUE(save(2, "abc", "1").ok());
    ASSERT_TRUE(save(2, "ABC", "2").ok());
    EXPECT_EQ(board::ReadMemoTemplate(tmp.win(), 2, menu().captions[1]), "2");
    EXPECT_EQ(files().size(), 2u);

    ASSERT_TRUE(save(3, "DEL_DEL_DEL", "ignored").ok());
    EXPECT_EQ(menu().captions[2], "パターン３");
    EXPECT_EQ(files().count("MemoPtn3週報.ini"), 0u);
}

TEST_F(MemoTemplates, CancelledAndFailedSavesKeepTheTemplate) {
    put("MemoPtn2定例.ini", "定例の本文");
    const auto before = files();

    // Cancelled: an empty name or a name of blanks only.
    for (const char* name : {"", "   "}) {
        EXPECT_EQ(board::MemoTemplateActionOf(name), MemoTemplateAction::Cancel);
        EXPECT_TRUE(save(2, name, "新しい本文").ok());
    }
    EXPECT_EQ(files(), before);

    // A write that fails leaves the old template.
    client::SaveResult failed = [&] {
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{0});
        return save(2, "週報", "新しい本文");
    }();
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(files(), before);

    // Names a template file cannot have in the program folder are refused before anything changes.
    for (const char* name : {"..\\..\\x", "a/b", "c:d", "週報.bak", "a*b", "a?b", "a|b"}) {
        EXPECT_TRUE(board::MemoTemplateNameRefused(name)) << name;
        client::SaveResult r = save(2, name, "新しい本文");
        ASSERT_FALSE(r.ok()) << name;
        EXPECT_EQ(r.error->number(), os::ErrBadFileName);
    }
    EXPECT_FALSE(board::MemoTemplateNameRefused("定例 会議_2"));
    EXPECT_EQ(files(), before);
}

}  // namespace
