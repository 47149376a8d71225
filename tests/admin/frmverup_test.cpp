// The forced version-up: the order of its checks (question, presence, sizes, then stamping) and
// what each outcome leaves on the three images in SETUP.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "admin/AdminSession.h"
#include "admin/settings/VersionUp.h"
#include "admin/settings/frmVerUp.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/ui/testing.h"
#include "tests/support/faults.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"

namespace {

using admin::frmVerUp;

// The server folder DATA (the program folder) with SETUP beside it.
class VerUpTest : public ::testing::Test {
protected:
    // Pointing the store at DATA makes the form look for its images in SETUP beside it. Fixing the
    // clock means every successful stamp reads as NowText.
    VerUpTest() {
        session.store.folder = server.data.win();
        ui.clock().Set(text::DateSerial(2024, 5, 1) + text::TimeSerial(10, 20, 30));
    }

    // Index 0, 1 and 2 select an image name from VersionUpImages, in the order the table test
    // lists as updater, launcher and board.
    std::string image(int i) const { return server.setup.win(admin::VersionUpImages[i]); }
    // Back-dating each new image to Old makes a stamp visible as a change from OldText to NowText.
    // Passing an empty bytes string makes the zero-size image the checks refuse.
    void makeImage(int i, std::string_view bytes = "MZ") {
        server.setup.put(admin::VersionUpImages[i], bytes);
        os::SetFileDateTime(image(i), Old);
    }
    // Reads the write time back in the text form that OldText and NowText use, so comparisons are
    // at whole seconds.
    std::string stamp(int i) const { return text::FormatDateTime(os::FileDateTime(image(i))); }

    static constexpr double Old = 43831.5;   // 2020-01-01 12:00
    static constexpr std::string_view OldText = "2020/01/01 12:00:00";
    static constexpr std::string_view NowText = "2024/05/01 10:20:30";

    testsupport::ServerFolder server;
    ui::test::Session ui;
    admin::AdminSession session;
};

TEST_F(VerUpTest, TouchFileTimesStampsTheWriteTimeOfAnExistingWritableFile) {
    makeImage(0);
    ui.clock().Set(ui.clock().Now() + 0.4 / 86400.0);   // milliseconds are dropped
    EXPECT_TRUE(admin::TouchFileTimes(image(0)));
    EXPECT_EQ(stamp(0), NowText);

    EXPECT_FALSE(admin::TouchFileTimes(image(1)));   // missing: not created
    EXPECT_FALSE(os::FileExists(image(1)));

    // A read-only image makes TouchFileTimes return false and keeps its old time.
    makeImage(2);
    os::SetReadOnly(image(2), true);
    EXPECT_FALSE(admin::TouchFileTimes(image(2)));
    EXPECT_EQ(stamp(2), OldText);
}

TEST_F(VerUpTest, LoadShowsTheExplanation) {
    frmVerUp f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "強制バージョンアップ");
    EXPECT_EQ(f.lblTitle.Caption(),
              "強制的にクライアントがバージョンアップするように設定します\r\n"
              "クライアントでバージョンアップが失敗した場合に実行します\r\n"
              "実行するとバージョンアップと同じ動きをします\r\n"
              "たぶん使うことは無いと思います");
    EXPECT_FALSE(f.ShowInTaskbar());
}

TEST_F(VerUpTest, ChecksEverythingBeforeStampingInTheirOrder) {
    enum State { Good, Missing, Empty, ReadOnly };
    struct Case {
        const char* what;
        std::array<State, 3> images;       // updater, launcher, board
        std::string_view message;          // the box after the question
        std::string_view title;
        std::array<bool, 3> stamped;
    };
    // The cases fix the order of the checks. Any missing image is reported before any empty one,
    // even when the empty one comes first. The first empty image in index order names the message,
    // and the read-only launcher is never reached. Stamping goes in index order and stops at the
    // first failure, so the updater is stamped while the board is not.
    for (const Case& c : std::initializer_list<Case>{
             {"launcher missing", {Good, Missing, Good}, "SETUPフォルダにファイルが存在しません\r\nヘルプを見て足りないファイルが無いか確認して下さい", "エラー", {false, false, false}},
             {"missing before empty", {Empty, Good, Missing}, "SETUPフォルダにファイルが存在しません", "エラー", {false, false, false}},
             {"board empty", {Good, Good, Empty}, "SETUP\\Velkor.exeのサイズが０です\r\nSETUPフォルダに再度登録して下さい", "エラー", {false, false, false}},
             {"updater empty first", {Empty, ReadOnly, Empty}, "SETUP\\行き先.exeのサイズが０です", "エラー", {false, false, false}},
             {"launcher read-only", {Good, ReadOnly, Good}, "日付けの更新に失敗しました\r\n読み取り専用になっていないか確認して下さい", "エラー", {true, false, false}},
             {"all good", {Good, Good, Good}, "設定が完了しました\r\n試してみて下さい", "正常終了", {true, true, true}},
         }) {
        // Removing every image first clears what the previous case left. The cases can therefore
        // mix missing, empty and read-only images freely.
        for (int i = 0; i < 3; ++i) {
            std::filesystem::remove(server.setup.nativePath(admin::VersionUpImages[i]));
            if (c.images[i] == Missing) continue;
            makeImage(i, c.images[i] == Empty ? "" : "MZ");
            if (c.images[i] == ReadOnly) os::SetReadOnly(image(i), true);
        }
        frmVerUp f(session);
        f.Show();
        // Yes lets the checks run. The OK is queued for whichever outcome message the case
        // expects.
        ui.answer("全てのクライアントのOmbrelをバージョンアップするように設定します\r\n実行しても宜しいですか？", ui::vbYes);
        ui.answer(c.message, ui::vbOK);
        ui.click(f.cmdUp);
        // The question is the second-to-last box and the outcome is the last, so any earlier box
        // from a previous case does not disturb the check.
        ASSERT_GE(ui.boxes().size(), 2u) << c.what;
        const auto& question = ui.boxes()[ui.boxes().size() - 2];
        EXPECT_EQ(question.title, "強制ﾊﾞｰｼﾞｮﾝｱｯﾌﾟ");
        EXPECT_EQ(question.style, ui::vbYesNo | ui::vbQuestion);
        const auto& box = ui.boxes().back();
        EXPECT_EQ(box.title, c.title) << c.what;
        // Every error outcome carries the critical icon and the success outcome carries the
        // information icon.
        EXPECT_EQ(box.icon(), c.title == "エラー" ? ui::vbCritical : ui::vbInformation) << c.what;
        for (int i = 0; i < 3; ++i) {
            // A missing image has no file whose time could be read, so it is skipped.
            if (c.images[i] == Missing) continue;
            EXPECT_EQ(stamp(i), c.stamped[i] ? NowText : OldText) << c.what << " image " << i;
        }
        // Clearing the read-only flags lets the next case remove and rewrite these files.
        for (int i = 0; i < 3; ++i)
            if (c.images[i] == ReadOnly) os::SetReadOnly(image(i), false);
        ui::Unload(f);
    }
}

// An image that cannot be looked at (a share that went stale) is not reported as missing from
// SETUP: the command ends without a message and stamps nothing.
TEST_F(VerUpTest, ImageThatCannotBeLookedAtEndsTheCommandWithoutAMessage) {
    for (int i = 0; i < 3; ++i) makeImage(i);
    frmVerUp f(session);
    f.Show();
    ui.answer("全てのクライアントのOmbrelをバージョンアップするように設定します", ui::vbYes);
    {
        // The fault hits only the first check call and ends with this block. Only the question box
        // appears, and no image is stamped.
        testsupport::IoFault stale(testsupport::Io::Check, testsupport::ForCalls{1}, ESTALE);
        ui.click(f.cmdUp);
    }
    EXPECT_EQ(ui.boxes().size(), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stamp(i), OldText);
}

// Answering No ends the command after the question: no second box and no stamp.
TEST_F(VerUpTest, NoAtTheQuestionStampsNothing) {
    for (int i = 0; i < 3; ++i) makeImage(i);
    frmVerUp f(session);
    f.Show();
    ui.answer("全てのクライアントのOmbrelをバージョンアップするように設定します", ui::vbNo);
    ui.click(f.cmdUp);
    EXPECT_EQ(ui.boxes().size(), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stamp(i), OldText);
}

}  // namespace
