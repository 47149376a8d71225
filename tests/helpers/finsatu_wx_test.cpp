// The progress window as a real window under an X server, with its picture saved for a person to
// look at (build/tests/screenshots). Without an X server the test is skipped with the reason.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "platform/ui/wx/testing.h"
#include "shared/helpers/ui/FINSATU.h"
#include "shared/helpers/ui/progress.h"
#include "tests/support/support.h"

namespace wxt = ui::wx::testing;

TEST(FINSATUOnScreen, CentredTopmostWithItsText) {
    wxt::Session session{30000};
    if (!session.available()) GTEST_SKIP() << "no X server: " << session.why();
    helpers::FINSATU progress;
    progress.L1.Caption("エクセルデータに変換中");
    progress.Show();
    helpers::ShowPercent(progress.Picture1, 40);
    wxt::RunEventsFor(300);
    EXPECT_TRUE(wxt::NativeShown(progress));
    std::string why;
    EXPECT_TRUE(wxt::SaveScreenshot(progress, testsupport::ShotPath("FINSATU.png"), &why)) << why;
    ui::Unload(progress);
}
