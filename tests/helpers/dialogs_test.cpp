// The open-file helper on the runtime's dialog service.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/testing.h"
#include "shared/helpers/ui/dialogs.h"
#include "tests/support/support.h"

namespace {
// Restores the current folder after the test.
struct KeepCurrentFolder {
    std::filesystem::path saved = std::filesystem::current_path();
    ~KeepCurrentFolder() { std::filesystem::current_path(saved); }
};
const std::string kFilter("座席データ定義(Path*.ini)\0Path*.ini\0", sizeof("座席データ定義(Path*.ini)\0Path*.ini\0") - 1);
}  // namespace

TEST(DialogRead, ChosenFileAndTheCurrentFolderKept) {
    KeepCurrentFolder keep;
    ui::test::Session ui;
    testsupport::TempDir program, other;
    other.put("sub/Path2.ini", "x");
    std::filesystem::current_path(program.native());

    ui.answerOpenFile(other.win("sub\\Path2.ini"), other.win("sub"));
    EXPECT_EQ(helpers::DialogRead(nullptr, program.win(), kFilter), other.win("sub\\Path2.ini"));
    EXPECT_EQ(std::filesystem::current_path(), program.native());

    ASSERT_EQ(ui.openFileRequests().size(), 1u);
    const ui::OpenFileRequest& r = ui.openFileRequests()[0];
    EXPECT_EQ(r.title, "開くﾌｧｲﾙを指定してください。");
    EXPECT_EQ(r.filterIndex, 1);
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].second, "Path*.ini");
    EXPECT_EQ(r.maxLength, 259);
    EXPECT_TRUE(r.hideReadOnly);
    EXPECT_TRUE(r.defaultExt.empty());
}

TEST(DialogRead, CancelGivesAnEmptyTextEvenAfterBrowsing) {
    KeepCurrentFolder keep;
    ui::test::Session ui;
    testsupport::TempDir program, other;
    std::filesystem::current_path(program.native());
    ui.answerOpenFile(std::nullopt, other.win());
    EXPECT_EQ(helpers::DialogRead(nullptr, program.win(), kFilter), "");
    EXPECT_EQ(std::filesystem::current_path(), program.native());
}
