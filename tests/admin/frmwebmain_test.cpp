// 連絡事項設定: the notice window beside the dialog, placed by the stored side and size, sized by
// example and stored by 保存; closing either window closes both; the main window writes the record
// when it is next activated after a 保存.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "admin/Form1.h"
#include "admin/settings/frmWeb.h"
#include "admin/settings/frmWebMain.h"
#include "platform/os/shell.h"
#include "tests/admin/settings_fixture.h"

namespace admintest {
namespace {

using admin::frmWeb;
using admin::frmWebMain;

TEST(NoticeBoxBeside, TheFourSides) {
    const ui::Rect dialog{6000, 3000, 6000, 4800};   // left, top, width, height
    struct Case {
        int side;
        std::optional<ui::Rect> box;
    };
    for (const Case& c : {Case{0, ui::Rect{12000, 3000, 3000, 4800}}, Case{1, ui::Rect{3000, 3000, 3000, 4800}},
                          Case{2, ui::Rect{6000, 1000, 6000, 2000}}, Case{3, ui::Rect{6000, 7800, 6000, 2000}},
                          Case{4, std::nullopt}, Case{-1, std::nullopt}}) {
        const std::optional<ui::Rect> box = admin::NoticeBoxBeside(dialog, c.side, 2000, 3000);
        ASSERT_EQ(box.has_value(), c.box.has_value()) << c.side;
        if (!box) continue;
        EXPECT_EQ(box->Left, c.box->Left) << c.side;
        EXPECT_EQ(box->Top, c.box->Top) << c.side;
        EXPECT_EQ(box->Width, c.box->Width) << c.side;
        EXPECT_EQ(box->Height, c.box->Height) << c.side;
    }
}

class WebMainTest : public SettingsTest {
protected:
    WebMainTest() {
        os::SetWebViewAvailable(true);
        dir.put("renraku.htm", "<html><body>\x82\xA8\x92\x6D\x82\xE7\x82\xB9</body></html>");
        main = std::make_unique<admin::Form1>(session);
        main->Icon("DUNMERE");
        main->Show();
    }
    ~WebMainTest() override { os::SetWebViewAvailable(false); }

    template <class T>
    static T* Find() {
        for (ui::Form* f : ui::Forms())
            if (auto* t = dynamic_cast<T*>(f)) return t;
        return nullptr;
    }
    // Opens the dialog from the main window and lets its timer show the preview.
    frmWebMain& open() {
        ui.click(main->cmdRen);
        frmWebMain* d = Find<frmWebMain>();
        EXPECT_NE(d, nullptr);
        ui.advance(100);
        return *d;
    }
    records::AlldataRecord stored() { return readAlldata(); }

    std::unique_ptr<admin::Form1> main;
};

TEST_F(WebMainTest, ThePreviewOpensBesideTheDialogWithTheNoticePage) {
    record().NoticeSide = 1;
    record().NoticeWidth = 3000;
    ui.click(main->cmdRen);
    frmWebMain* d = Find<frmWebMain>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->modal());
    EXPECT_EQ(d->Caption(), "連絡事項設定");
    EXPECT_EQ(d->Owner(), main.get());
    EXPECT_EQ(d->Icon(), "DUNMERE");
    // Centred on the main window.
    EXPECT_EQ(d->Left(), main->Left() + (main->Width() - d->Width()) / 2);
    EXPECT_EQ(d->Top(), main->Top() + (main->Height() - d->Height()) / 2);
    EXPECT_TRUE(d->optIti[1].Value());
    EXPECT_EQ(Find<frmWeb>(), nullptr);   // the timer opens it

    ui.advance(100);
    frmWeb* w = d->Preview();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Caption(), "連絡事項");
    EXPECT_EQ(w->Owner(), main.get());
    // Left of the dialog: its right edge touches the dialog's left edge.
    EXPECT_EQ(w->Left() + w->Width(), d->Left());
    EXPECT_EQ(w->Width(), 3000);
    EXPECT_EQ(w->Top(), d->Top());
    EXPECT_EQ(w->Height(), d->Height());
    // The page fills the window but for the menu bar and the edges.
    EXPECT_EQ(w->WebBrowser1.Width(), 3000 - 100);
    EXPECT_EQ(w->WebBrowser1.Height(), d->Height() - 700);
    ASSERT_FALSE(ui.webLoads().empty());
    EXPECT_EQ(ui.webLoads().back().page.address, dir.win("renraku.htm"));
    EXPECT_NE(ui.webLoads().back().page.html.find("お知らせ"), std::string::npos);
    EXPECT_EQ(w->mnuBack.Caption(), "戻る");
    EXPECT_EQ(w->mnuFoward.Caption(), "進む");
    EXPECT_EQ(w->mnuRefresh.Caption(), "更新");
}

TEST_F(WebMainTest, WithoutAWebViewTheMessageAndNoPreview) {
    os::SetWebViewAvailable(false);
    ui.click(main->cmdRen);
    ui.answer("ＩＥ５．０以上を登録してないと表示できません", ui::vbOK);
    ui.advance(100);
    EXPECT_EQ(ui.boxes().back().title, "ＤＬＬないよ～");
    EXPECT_EQ(ui.boxes().back().icon(), ui::vbExclamation);
    frmWebMain* d = Find<frmWebMain>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Preview(), nullptr);

    // 保存 still stores the side and the size the preview would have: the bottom, as wide as the
    // dialog.
    ui.click(d->optIti[3]);
    ui.answer("ＩＥ５．０以上を登録してないと表示できません", ui::vbOK);
    ui.click(d->cmdSave);
    ui.advance(100);
    EXPECT_EQ(record().NoticeSide, 3);
    EXPECT_EQ(record().NoticeHeight, fresh.NoticeHeight);
    EXPECT_EQ(record().NoticeWidth, static_cast<std::int32_t>(d->Width()));
}

TEST_F(WebMainTest, SaveStoresThePreviewsSizeAndReopensItByTheStoredValues) {
    frmWebMain& d = open();
    frmWeb* w = d.Preview();
    ASSERT_NE(w, nullptr);
    // The administrator drags the preview larger; changing the option alone moves nothing.
    w->Move(w->Left(), w->Top(), 4200.4, 5100.6);
    EXPECT_EQ(w->WebBrowser1.Width(), 4200.4 - 100);
    ui.click(d.optIti[2]);
    EXPECT_EQ(w->Left(), d.Left() + d.Width());

    ui.click(d.cmdSave);
    EXPECT_EQ(record().NoticeSide, 2);
    EXPECT_EQ(record().NoticeHeight, 5101);
    EXPECT_EQ(record().NoticeWidth, 4200);
    EXPECT_TRUE(session.NoticeChanged);
    EXPECT_EQ(d.Preview(), nullptr);   // closed, and opened again by the timer
    EXPECT_TRUE(d.Visible());
    ui.advance(100);
    w = d.Preview();
    ASSERT_NE(w, nullptr);
    // Above the dialog, as wide as it, as high as stored.
    EXPECT_EQ(w->Top(), d.Top() - 5101);
    EXPECT_EQ(w->Width(), d.Width());
    EXPECT_EQ(w->Height(), 5101);

    // Nothing is written until the main window is activated again.
    EXPECT_EQ(stored().NoticeSide, fresh.NoticeSide);
    ui.activate(*main);
    EXPECT_EQ(stored().NoticeSide, 2);
    EXPECT_EQ(stored().NoticeHeight, 5101);
    EXPECT_FALSE(session.NoticeChanged);
}

TEST_F(WebMainTest, SaveWithTheSideRightStoresTheDialogsHeight) {
    frmWebMain& d = open();
    ui.click(d.cmdSave);
    EXPECT_EQ(record().NoticeSide, 0);
    EXPECT_EQ(record().NoticeHeight, static_cast<std::int32_t>(d.Height()));
    EXPECT_EQ(record().NoticeWidth, fresh.NoticeWidth);
}

TEST_F(WebMainTest, CancelAfterDraggingShowsThePreviewAtTheStoredSize) {
    frmWebMain& d = open();
    d.Preview()->Move(100, 100, 7000, 7000);
    ui.click(d.optIti[3]);
    ui.click(d.cmdCancel);
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(d.optIti[0].Value());
    ui.advance(100);
    frmWeb* w = d.Preview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Width(), fresh.NoticeWidth);
    EXPECT_EQ(w->Left(), d.Left() + d.Width());
    EXPECT_EQ(record(), fresh);
    EXPECT_FALSE(session.NoticeChanged);
}

TEST_F(WebMainTest, ClosingEitherWindowClosesBoth) {
    // The preview's close box closes the dialog; the main window, activated, writes nothing.
    {
        frmWebMain& d = open();
        ASSERT_NE(d.Preview(), nullptr);
        ui.closeBox(*d.Preview());
        EXPECT_EQ(Find<frmWebMain>(), nullptr);
        EXPECT_EQ(Find<frmWeb>(), nullptr);
        EXPECT_EQ(ui.activeForm(), main.get());
        EXPECT_EQ(stored(), fresh);
    }
    // After a 保存, the dialog's 終了 closes the preview, and the main window writes the record.
    {
        frmWebMain& d = open();
        ui.click(d.optIti[1]);
        ui.click(d.cmdSave);
        ui.advance(100);
        ASSERT_NE(d.Preview(), nullptr);
        ui.click(d.cmdEnd);
        EXPECT_EQ(Find<frmWebMain>(), nullptr);
        EXPECT_EQ(Find<frmWeb>(), nullptr);
        EXPECT_EQ(ui.activeForm(), main.get());
        EXPECT_EQ(stored().NoticeSide, 1);
    }
    // Opened once more, the dialog works as the first time.
    frmWebMain& d = open();
    EXPECT_TRUE(d.optIti[1].Value());
    ASSERT_NE(d.Preview(), nullptr);
    ui.closeBox(d);
    EXPECT_EQ(Find<frmWeb>(), nullptr);
}

}  // namespace
}  // namespace admintest
