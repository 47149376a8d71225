// The memo composer and the memo list as real windows under an X server, with a picture of each
// saved for a person to look at (build/tests/screenshots). Without an X server the tests skip.
#include <gtest/gtest.h>


#include "board/memo/frmMemo.h"
#include "board/memo/frmMemoList.h"
#include "platform/ui/wx/screenshot.h"
#include "platform/ui/wx/testing.h"
#include "tests/board/memo_fixture.h"

namespace boardtest {
namespace {

namespace wxt = ui::wx::testing;

using testsupport::ShotPath;

class MemoWindowsOnScreen : public MemoBoardTest {
protected:
    // Shows the form and waits until the X server shows it.
    static void ShowAndWait(ui::Form& f) {
        f.Show();
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(f) && wxt::ScreenBox(f).width > 0; }, 3000));
        wxt::RunEventsFor(200);
    }
    // The whole window, its menu bar included.
    void shoot(const ui::Form& f, const std::string& name) {
        static_cast<void>(wxt::SaveScreenshot(f, ShotPath(name)));   // draws what is pending; the next shot is checked
        const std::string png = ShotPath(name);
        std::string why;
        ASSERT_TRUE(ui::wx::SaveWindowByTitle(f.Caption(), png, &why)) << why;
        const auto summary = wxt::SummarisePng(png);
        ASSERT_TRUE(summary);
        EXPECT_GT(summary->colours, 4) << png;
    }

    wxt::Session gui{30000};
};

TEST_F(MemoWindowsOnScreen, Composer) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    board().personal.MSEAC = 1;
    board::frmMemo f(board(), 12);
    ShowAndWait(f);
    f.txtMemo.SelText("佐藤様より電話がありました。\r\n折り返しお願いします。");
    wxt::RunEventsFor(100);
    EXPECT_EQ(wxt::WindowTitle(f), "メモ機能");
    EXPECT_EQ(f.lblAite.Caption(), "宛先：甲");
    EXPECT_EQ(wxt::NativeText(f.cmdSend), "送信");
    EXPECT_TRUE(wxt::NativeShown(f.chkSeac));
    EXPECT_FALSE(wxt::NativeShown(f.txtAll));
    shoot(f, "frmMemo.png");
    ui::Unload(f);
}

TEST_F(MemoWindowsOnScreen, MemoList) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    putMemo(MemoFile("09：00", "避難訓練", "佐藤"));
    putMemo(MemoFile("09：10", "山田", "鈴木", 5, 4));
    putMemo(MemoFile("09：20", "山田", "高橋", 5, 7, true));
    board().personal.MTOP = 1500;
    board().personal.MLEFT = 1500;
    board::frmMemoList list(board());
    list.MemoWindowOpen = [] { return false; };
    ShowAndWait(list);
    list.subMemoListRefresh();
    wxt::RunEventsFor(100);
    EXPECT_EQ(wxt::WindowTitle(list), "メモ一覧");
    EXPECT_EQ(list.lstName2.ListCount(), 3);
    shoot(list, "frmMemoList.png");
    ui::Unload(list);
}

}  // namespace
}  // namespace boardtest
