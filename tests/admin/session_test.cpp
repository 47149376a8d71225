// The session the administrator's windows share: the help call every ？ button makes, and the
// main window the other windows open over.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "admin/Form1.h"
#include "admin/seats/frm2.h"
#include "admin/seats/frmColor.h"
#include "admin/settings/frmHoan.h"
#include "admin/settings/frmKaigi.h"
#include "admin/settings/frmKihon.h"
#include "admin/settings/frmMemoChg.h"
#include "admin/settings/frmScChg.h"
#include "admin/settings/frmScGroup.h"
#include "admin/settings/frmServer.h"
#include "admin/settings/frmVerUp.h"
#include "admin/settings/frmWebMain.h"
#include "shared/records/create.h"
#include "platform/os/shell.h"
#include "shared/helpers/shellhelpers.h"
#include "tests/admin/layout_fixture.h"
#include "tests/os/fixture.h"

namespace admintest {
namespace {

class SessionTest : public AdminTest {
protected:
    // The arguments the desktop's opener got from `call`; nullopt when nothing was opened.
    std::optional<std::vector<std::string>> Opened(const std::function<void()>& call) {
        const int before = os::StartedProgramCount();
        call();
        if (os::StartedProgramCount() == before) return std::nullopt;
        auto run = recorder.lastRun();
        if (!run) return std::vector<std::string>{"<opener did not end>"};
        return run->args;
    }

    testsupport::ScopedConfig config{dir};
    ostest::ArgRecorder recorder{dir};
};

TEST_F(SessionTest, EveryHelpButtonOpensTheProgramFoldersHelpAtItsKeyword) {
    recorder.useAsOpener();
    testsupport::WriteNativeFile(dir.nativePath("行き先ヘルプ.html"), "<html></html>");
    auto main = openMain();
    admin::frm2 reg(session);
    reg.Show();
    admin::frmVerUp verUp(session);
    verUp.Show();
    struct Case { ui::CommandButton& button; std::string keyword; };
    for (const Case& c : {Case{main->cmdHelp, "共通サーバ設定　座席座標設定"}, Case{reg.cmdHelp, "共通サーバ設定　名前設定"},
                          Case{verUp.cmdHelp, "共通サーバ設定　強制ＵＰ"}}) {
        const auto expected = Opened([&] { helpers::HelpPage(0, dir.win("行き先ヘルプ.HLP"), c.keyword); });
        ASSERT_TRUE(expected) << c.keyword;
        EXPECT_EQ(Opened([&] { ui.click(c.button); }), expected) << c.keyword;
    }
}

TEST_F(SessionTest, EverySettingsDialogsHelpOpensItsTopic) {
    recorder.useAsOpener();
    testsupport::WriteNativeFile(dir.nativePath("行き先ヘルプ.html"), "<html></html>");
    writeSeat(1, records::BlankZasekiRecord(1));   // the group editor lists the persons
    admin::frmKihon kihon(session);
    admin::frmColor color(session);
    admin::frmHoan hoan(session);
    admin::frmServer server(session);
    admin::frmWebMain notice(session);
    admin::frmMemoChg memo(session);
    admin::frmScChg schedule(session);
    admin::frmKaigi rooms(session);
    admin::frmScGroup groups(session);
    struct Case {
        ui::Form& dialog;
        ui::CommandButton& button;
        std::string topic;
    };
    for (const Case& c : {Case{kihon, kihon.cmdHelp, "基本設定"}, Case{color, color.cmdHelp, "座席色設定"},
                          Case{hoan, hoan.cmdHelp, "Warvel設定"}, Case{server, server.cmdHelp, "サーバ切替設定"},
                          Case{notice, notice.cmdHelp, "連絡事項設定"}, Case{memo, memo.cmdHelp, "メモ機能設定"},
                          Case{schedule, schedule.cmdHelp, "スケジュール機能設定"},
                          Case{rooms, rooms.cmdHelp, "会議室予約機能設定"},
                          Case{groups, groups.cmdHelp, "スケジュールグループ作成"}}) {
        c.dialog.Show();
        const std::string keyword = "共通サーバ設定　" + c.topic;
        const auto expected = Opened([&] { helpers::HelpPage(0, dir.win("行き先ヘルプ.HLP"), keyword); });
        ASSERT_TRUE(expected) << c.topic;
        EXPECT_EQ(Opened([&] { ui.click(c.button); }), expected) << c.topic;
        EXPECT_EQ(c.button.ToolTipText(), "ヘルプ") << c.topic;
        ui::Unload(c.dialog);
    }
}

TEST_F(SessionTest, WindowsOpenOverTheMainWindowWithoutKnowingIt) {
    auto main = openMain();
    main->Move(1200, 900);
    main->Icon("DUNMERE");
    EXPECT_EQ(session.MainWindow, main.get());

    // Shown without an owner, the forced version-up still finds the main window.
    admin::frmVerUp verUp(session);
    verUp.Show();
    EXPECT_EQ(verUp.Left(), 1200);
    EXPECT_EQ(verUp.Top(), 900);
    EXPECT_EQ(verUp.Icon(), "DUNMERE");

    main.reset();
    EXPECT_EQ(session.MainWindow, nullptr);
}

}  // namespace
}  // namespace admintest
