#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/msgbox.h"
#include "platform/core/version.h"
#include "tests/support/support.h"

using namespace core;

TEST(MsgBox, ScriptedAnswerIsReturnedAndRecorded) {
    testsupport::ScriptedBoxes boxes;
    boxes.answer("終了しますか", vbNo);
    EXPECT_EQ(MsgBox("終了しますか？", vbYesNo | vbQuestion | vbDefaultButton2, "終了確認"), vbNo);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const MessageBoxRequest& r = boxes.shown()[0];
    EXPECT_EQ(r.title, "終了確認");
    EXPECT_EQ(r.buttons(), vbYesNo);
    EXPECT_EQ(r.icon(), vbQuestion);
    EXPECT_EQ(r.defaultButton(), vbDefaultButton2);
}

TEST(MsgBox, UnexpectedBoxFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedBoxes boxes;
            MsgBox("書き込み失敗しました。", vbOKOnly, "オープンエラー");
        },
        "書き込み失敗しました。");
}

TEST(MsgBox, AnswerNeverUsedFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedBoxes boxes;
            boxes.answer("保存しますか", vbYes);
        },
        "保存しますか");
}

TEST(MsgBox, WrongBoxDoesNotConsumeTheAnswer) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedBoxes boxes;
            boxes.answer("保存しますか", vbYes);
            EXPECT_EQ(MsgBox("別の質問", vbYesNo | vbDefaultButton2), vbNo);  // default button
            EXPECT_EQ(MsgBox("保存しますか？", vbYesNo), vbYes);
        },
        "別の質問");
}

TEST(MsgBox, DefaultAnswerFollowsButtonsAndDefault) {
    struct Case { int style; MsgBoxResult expected; };
    for (const Case& c : std::initializer_list<Case>{
             {vbOKOnly, vbOK}, {vbOKCancel | vbDefaultButton2, vbCancel}, {vbYesNo, vbYes},
             {vbYesNoCancel | vbDefaultButton3, vbCancel}, {vbAbortRetryIgnore | vbDefaultButton2, vbRetry},
             {vbRetryCancel, vbRetry}})
        EXPECT_EQ(DefaultAnswer(c.style), c.expected) << c.style;
}

TEST(MsgBox, TitleDefaultsToTheProgramTitle) {
    testsupport::ScriptedBoxes boxes;
    SetDefaultMsgBoxTitle("Dunmere");
    boxes.answer("", vbOK);
    MsgBox("x");
    SetDefaultMsgBoxTitle("");
    EXPECT_EQ(boxes.shown().at(0).title, "Dunmere");
}

TEST(Version, StampIs12_20_0) { static_assert(VersionNumber == 12200); }
