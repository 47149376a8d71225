// What the settings dialogs share: the main window's write after each of them and where they open
// (the help topic of each ？: session_test.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "admin/Form1.h"
#include "admin/seats/frmColor.h"
#include "admin/settings/frmHoan.h"
#include "admin/settings/frmKaigi.h"
#include "admin/settings/frmKihon.h"
#include "admin/settings/frmMemoChg.h"
#include "admin/settings/frmScChg.h"
#include "admin/settings/frmScGroup.h"
#include "admin/settings/frmServer.h"
#include "tests/admin/settings_fixture.h"

namespace admintest {
namespace {

class SettingsDialogsTest : public SettingsTest {
protected:
    SettingsDialogsTest() {
        main = std::make_unique<admin::Form1>(session);
        main->Icon("DUNMERE");
        main->Show();
        main->Move(1200, 900);
    }
    // A change of the record in memory that no dialog makes: on disk only when the record is written.
    void markMemory() { record().CalenLastYear = 2001; }
    bool written() { return readAlldata().CalenLastYear == 2001; }

    // Each modal dialog with a changed flag: its button, and what its handler clicks before 終了.
    template <class Dialog>
    void expectWrittenOnlyAfterSave(ui::CommandButton& button, std::function<void(Dialog&)> save) {
        markMemory();
        ui.onModal<Dialog>([&](Dialog& d) { ui.click(d.cmdEnd); });
        ui.click(button);
        EXPECT_FALSE(written()) << button.Name();
        ui.onModal<Dialog>([&](Dialog& d) {
            save(d);
            ui.click(d.cmdEnd);
        });
        ui.click(button);
        EXPECT_TRUE(written()) << button.Name();
        record().CalenLastYear = fresh.CalenLastYear;
        ui.click(main->cmdSave);   // the record as it was, on disk again
    }

    std::unique_ptr<admin::Form1> main;
};

TEST_F(SettingsDialogsTest, TheMainWindowWritesAfterEachDialogByItsRule) {
    expectWrittenOnlyAfterSave<admin::frmColor>(main->cmdColor, [&](admin::frmColor& d) { ui.click(d.cmdSave); });
    expectWrittenOnlyAfterSave<admin::frmHoan>(main->cmdHoan, [&](admin::frmHoan& d) { ui.click(d.cmdOk); });
    expectWrittenOnlyAfterSave<admin::frmServer>(main->cmdServer, [&](admin::frmServer& d) { ui.click(d.cmdSave); });
    expectWrittenOnlyAfterSave<admin::frmScChg>(main->cmdSc, [&](admin::frmScChg& d) { ui.click(d.cmdSave); });
    expectWrittenOnlyAfterSave<admin::frmKaigi>(main->cmdKaigi, [&](admin::frmKaigi& d) { ui.click(d.cmdSave); });
    // The memo dialog's flag is set before its check: a refused interval still has the unchanged
    // record written.
    expectWrittenOnlyAfterSave<admin::frmMemoChg>(main->cmdMemo, [&](admin::frmMemoChg& d) {
        d.txtIMEMOTIMER.Text("0");
        ui.answer("１～９９分を設定して下さい", ui::vbOK);
        ui.click(d.cmdSave);
    });
    EXPECT_EQ(readAlldata().FeatureFlag[11], 60);
}

TEST_F(SettingsDialogsTest, GeneralSettingsAreWrittenWheneverTheyClose) {
    record().FeatureFlag[5] = -1;
    markMemory();
    ui.onModal<admin::frmKihon>([&](admin::frmKihon& d) { ui.click(d.cmdEnd); });
    ui.click(main->cmdOption);
    EXPECT_TRUE(written());
    // The meeting-room menu switch of -1 became 0 as the dialog opened, although it was not saved.
    EXPECT_EQ(readAlldata().FeatureFlag[5], 0);
    EXPECT_EQ(ui.modalsShown(), std::vector<std::string>{"frmKihon"});
}

TEST_F(SettingsDialogsTest, DialogsOpenOverTheMainWindow) {
    struct Case {
        ui::CommandButton& button;
        bool atCorner;   // at the main window's top-left with its icon; otherwise centred on it
    };
    ui::Rect box;
    std::string icon;
    const auto note = [&](ui::Form& d) {
        box = d.rect();
        icon = d.Icon();
        ui::Unload(d);
    };
    ui.onModal<admin::frmKihon>(note);
    ui.onModal<admin::frmColor>(note);
    ui.onModal<admin::frmHoan>(note);
    ui.onModal<admin::frmServer>(note);
    ui.onModal<admin::frmMemoChg>(note);
    ui.onModal<admin::frmScChg>(note);
    ui.onModal<admin::frmKaigi>(note);
    for (const Case& c : {Case{main->cmdOption, true}, Case{main->cmdColor, true}, Case{main->cmdHoan, true},
                          Case{main->cmdServer, true}, Case{main->cmdMemo, true}, Case{main->cmdSc, true},
                          Case{main->cmdKaigi, false}}) {
        ui.click(c.button);
        if (c.atCorner) {
            EXPECT_EQ(box.Left, 1200) << c.button.Name();
            EXPECT_EQ(box.Top, 900) << c.button.Name();
            EXPECT_EQ(icon, "DUNMERE") << c.button.Name();
        } else {
            EXPECT_EQ(box.Left, 1200 + (main->Width() - box.Width) / 2) << c.button.Name();
            EXPECT_EQ(box.Top, 900 + (main->Height() - box.Height) / 2) << c.button.Name();
            EXPECT_EQ(icon, "") << c.button.Name();
        }
    }
    // The group editor opens at the main window's corner, keeping its own icon.
    admin::frmScGroup editor(session);
    editor.Show();
    EXPECT_EQ(editor.Left(), 1200);
    EXPECT_EQ(editor.Top(), 900);
    EXPECT_EQ(editor.Icon(), "");
}

}  // namespace
}  // namespace admintest
