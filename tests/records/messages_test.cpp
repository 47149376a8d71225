// The messages several programs share for record-file failures: the read error shown once.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/services.h"
#include "shared/records/messages.h"

namespace {

// Message boxes whose box lets a timer tick report the read error again while it is open.
class ReenteringBoxes {
public:
    explicit ReenteringBoxes(records::ReadErrorBox& box)
        : box_(box), services_({.messageBox = [this](const core::MessageBoxRequest& request) {
              shown.push_back(request);
              box_.Report();  // the automatic refresh fails again meanwhile
              return core::vbOK;
          }}) {}
    std::vector<core::MessageBoxRequest> shown;

private:
    records::ReadErrorBox& box_;
    core::ScopedInterfaceServices services_;
};

TEST(ReadErrorBox, NeverTwoAtOnce) {
    records::ReadErrorBox box;
    ReenteringBoxes boxes(box);
    box.Report();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "データの読み込みに失敗しました。");
    EXPECT_EQ(boxes.shown[0].title, "読み込みエラー");
    EXPECT_EQ(boxes.shown[0].icon(), core::vbCritical);
    EXPECT_FALSE(box.showing());
    box.Report();  // a later failure shows its box again
    EXPECT_EQ(boxes.shown.size(), 2u);
}

}  // namespace
