// The message window's stored messages: MSGNAM.ini and MSG00<n>.ini in the ClientFolder.
#include <gtest/gtest.h>

#include "board/messages/SendTemplates.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::TemplateNames;

// Each test gets a BoardSession from the fixture's session(), so the template files are read and
// written in that fixture's ClientFolder.
class SendTemplates : public BoardTest {
protected:
    board::BoardSession s = session();
};

// Walks a full round trip: defaults before any file exists, a save to slot 2, a reload into fresh
// defaults, then a save to slot 5 with an empty name and an empty text.
TEST_F(SendTemplates, SavedAndReadBack) {
    TemplateNames captions = board::DefaultTemplateNames();
    EXPECT_EQ(captions[4], "パターン５");
    EXPECT_TRUE(board::LoadTemplateNames(s, captions));   // no MSGNAM.ini yet: the defaults stay
    EXPECT_EQ(captions, board::DefaultTemplateNames());
    // A slot whose MSG00n.ini was never written reads back as false, and the window answers that
    // with the box from TemplateMissingRequest.
    EXPECT_FALSE(board::ReadTemplateText(s, 2));
    EXPECT_EQ(board::TemplateMissingRequest().prompt, "雛型保存で保存しないと読み込めません");
    EXPECT_EQ(board::TemplateMissingRequest().title, "読込エラー");

    // Slots are counted from 1: slot 2 puts its caption at index 1 of the five names and its text
    // in MSG002.ini.
    const board::TemplateSave save = board::SaveTemplate(s, captions, 2, "定例会議", "  明日の定例は\r\n中止です  ");
    EXPECT_TRUE(save.names.ok());
    EXPECT_TRUE(save.text.ok());
    // MSGNAM.ini holds one caption per line in slot order, and all five are written even though
    // only the second changed.
    EXPECT_EQ(clientLines("MSGNAM.ini"),
              (std::vector<std::string>{"パターン１", "定例会議", "パターン３", "パターン４", "パターン５"}));
    // The text as the box holds it, untrimmed, and nothing else.
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("MSG002.ini")), text::Cp932Encode("  明日の定例は\r\n中止です  "));
    EXPECT_EQ(board::ReadTemplateText(s, 2), "  明日の定例は\r\n中止です  ");

    // Loading into a new default list shows that the caption comes from the file and not from the
    // captions held in memory.
    TemplateNames fresh = board::DefaultTemplateNames();
    EXPECT_TRUE(board::LoadTemplateNames(s, fresh));
    EXPECT_EQ(fresh[1], "定例会議");

    // An empty name keeps the stored names; an empty text gives an empty file and an empty box.
    ASSERT_TRUE(board::SaveTemplate(s, fresh, 5, "", "").text.ok());
    // Slot 5 keeps its default caption because an empty name does not replace it.
    EXPECT_EQ(clientLines("MSGNAM.ini")[4], "パターン５");
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("MSG005.ini")), "");
    EXPECT_EQ(board::ReadTemplateText(s, 5), "");
}

// The file has three lines for five slots. The first three captions come from the file and the
// last two keep their defaults, yet the load still returns false so the window can show its
// read-error box.
TEST_F(SendTemplates, ShortNamesFileSetsTheNamesItHolds) {
    writeClient("MSGNAM.ini", {"朝礼", "来客", "外出"});
    TemplateNames captions = board::DefaultTemplateNames();
    EXPECT_FALSE(board::LoadTemplateNames(s, captions));
    EXPECT_EQ(captions, (TemplateNames{"朝礼", "来客", "外出", "パターン４", "パターン５"}));
    EXPECT_EQ(board::TemplateNamesReadErrorRequest().prompt, "読み込みに失敗しました");
    EXPECT_EQ(board::TemplateNamesReadErrorRequest().title, "読込エラー");
    EXPECT_EQ(board::TemplateNamesReadErrorRequest().style, core::vbOKOnly | core::vbExclamation);
}

// SaveTemplate reports the names and the text separately. Both must fail here, and the snapshot
// must match, so neither file is left partly written.
TEST_F(SendTemplates, FailedSaveLeavesTheFilesWhole) {
    TemplateNames captions = board::DefaultTemplateNames();
    ASSERT_TRUE(board::SaveTemplate(s, captions, 1, "朝礼", "おはようございます").text.ok());
    // The snapshot is taken after a successful save, so the comparison also proves that existing
    // content is kept, not only that no new file appears.
    const auto before = snapshot();
    {
        FailingWrites full(0);
        const board::TemplateSave save = board::SaveTemplate(s, captions, 1, "来客", "お客様が見えました");
        EXPECT_FALSE(save.names.ok());
        EXPECT_FALSE(save.text.ok());   // still attempted after the names failed
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(board::TemplateSaveErrorRequest().prompt, "保存に失敗しました");
    EXPECT_EQ(board::TemplateSaveErrorRequest().title, "保存エラー");
}

}  // namespace
}  // namespace boardtest
