// The duty-roster hub, the work items and groups, and the roster users: what each stores into the
// settings record in memory, and when the record reaches Alldata.tmp.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "admin/Form1.h"
#include "admin/roster/frm3.h"
#include "admin/roster/frm4.h"
#include "admin/roster/frmKinMain.h"
#include "admin/roster/frmSiyou.h"
#include "platform/text/cp932.h"
#include "shared/records/store.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using admin::frmKinMain;

class HubTest : public admintest::AdminTest {
protected:
    // The feature flag and start day are put into the record before the window is built, because
    // loading the window reads them into the controls.
    frmKinMain& openHub(std::int16_t feature, std::int16_t startDay) {
        session.store.record.OptionFlag[0] = feature;
        session.store.record.RosterStartDay = startDay;
        hub = std::make_unique<frmKinMain>(session);
        hub->Show();
        return *hub;
    }
    const records::AlldataRecord& rec() const { return session.store.record; }
    std::unique_ptr<frmKinMain> hub;
};

TEST_F(HubTest, LoadShowsTheFeatureAndTheStartDay) {
    frmKinMain& h = openHub(1, 26);
    // Feature 1 shows as checked, and a start day of 26 selects the second option with 26 in the
    // box.
    EXPECT_EQ(h.chkKinmu.Value(), ui::vbChecked);
    EXPECT_TRUE(h.optKaisi[1].Value());
    EXPECT_EQ(h.txtKINSTART.Text(), "26");
    EXPECT_FALSE(h.StartDayTouched);
    // The day box takes digits and backspace only.
    ui.setText(h.txtKINSTART, "2a5");
    EXPECT_EQ(h.txtKINSTART.Text(), "25");
}

TEST_F(HubTest, SavingOnlyTheCheckBoxStoresTheFeatureWithoutAQuestion) {
    // -1 is shown unchecked. After one click, OK stores 1 without a question because the start-day
    // controls were not touched, so RosterStartDay stays 0.
    frmKinMain& h = openHub(-1, 0);
    EXPECT_EQ(h.chkKinmu.Value(), ui::vbUnchecked);
    ui.click(h.chkKinmu);
    ui.click(h.cmdOk);
    EXPECT_EQ(rec().OptionFlag[0], 1);
    EXPECT_EQ(rec().RosterStartDay, 0);
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(HubTest, AStartDayOutsideTwoToThirtyIsRefusedButTheFeatureIsStored) {
    frmKinMain& h = openHub(0, 0);
    ui.click(h.chkKinmu);
    ui.click(h.optKaisi[1]);
    // Each refused day leaves the stored start day at 0, while the feature from the check box is
    // stored anyway. 1 and 31 lie just outside 2 to 30, and the empty box holds no number.
    for (const char* day : {"1", "31", ""}) {
        ui.setText(h.txtKINSTART, day);
        ui.answer("設定を保存しますか？", ui::vbYes);
        ui.answer("開始日は、２日～３０日の間にして下さい", ui::vbOK);
        ui.click(h.cmdOk);
        EXPECT_EQ(rec().RosterStartDay, 0) << day;
        EXPECT_EQ(rec().OptionFlag[0], 1) << day;
        EXPECT_EQ(h.txtKINSTART.Text(), day);   // the controls stay as edited
    }
    // The second box shown, the refusal after the first question, carries this title.
    EXPECT_EQ(ui.boxes()[1].title, "勤務表開始日　設定中止");
}

TEST_F(HubTest, CalendarMonthsStoreZeroAndLeaveTheNumberInTheBox) {
    frmKinMain& h = openHub(1, 26);
    // Choosing calendar months stores 0 as the start day but leaves 26 in the box. The calendar
    // prompt follows, and the calendar window is closed through ENDBTN.
    ui.click(h.optKaisi[0]);
    ui.answer("設定を保存しますか？", ui::vbYes);
    ui.answer("ｶﾚﾝﾀﾞｰを設定して下さい", ui::vbOK);
    ui.onModal<admin::frm4>([&](admin::frm4& c) { ui.click(c.ENDBTN); });
    ui.click(h.cmdOk);
    EXPECT_EQ(rec().RosterStartDay, 0);
    EXPECT_TRUE(h.optKaisi[0].Value());
    EXPECT_EQ(h.txtKINSTART.Text(), "26");
}

TEST_F(HubTest, AStartDayIsStoredThenTheCalendarOpens) {
    frmKinMain& h = openHub(1, 0);
    ui.click(h.optKaisi[1]);
    ui.setText(h.txtKINSTART, "26");
    // A changed start day brings the longer question, which names the calendar that must be
    // corrected.
    ui.answer("勤務表開始日を変更すると「勤務２ ｶﾚﾝﾀﾞｰ」を修正する必要があります\r\n設定を保存しますか？", ui::vbYes);
    ui.answer("ｶﾚﾝﾀﾞｰを設定して下さい", ui::vbOK);
    int calendars = 0;
    ui.onModal<admin::frm4>([&](admin::frm4& c) {
        ++calendars;
        EXPECT_EQ(c.Days(), 31);   // April with day 26: 26 March to 25 April
        ui.click(c.ENDBTN);
    });
    ui.click(h.cmdOk);
    EXPECT_EQ(rec().RosterStartDay, 26);
    // The calendar window opens exactly once, after the day has been stored.
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(ui.boxes()[1].title, "勤務表開始日　設定完了");
    EXPECT_FALSE(h.StartDayTouched);   // the controls were loaded again
}

TEST_F(HubTest, NoToTheQuestionStoresNothing) {
    frmKinMain& h = openHub(0, 0);
    ui.click(h.chkKinmu);
    ui.click(h.optKaisi[1]);
    ui.setText(h.txtKINSTART, "20");
    // Answering No stores neither the day nor the feature, and the controls keep the edits until
    // 取消 reloads them from the record.
    ui.answer("設定を保存しますか？", ui::vbNo);
    ui.click(h.cmdOk);
    EXPECT_EQ(rec().RosterStartDay, 0);
    EXPECT_EQ(rec().OptionFlag[0], 0);
    EXPECT_TRUE(h.optKaisi[1].Value());
    // 取消 shows the record again.
    ui.click(h.cmdNg);
    EXPECT_TRUE(h.optKaisi[0].Value());
    EXPECT_EQ(h.chkKinmu.Value(), ui::vbUnchecked);
}

TEST_F(HubTest, TheMainWindowWritesTheRecordWheneverTheHubCloses) {
    auto f = openMain();
    ASSERT_TRUE(f->cmdKinmu.Enabled());
    // Alldata.tmp is emptied first, so reading back a full record proves it was written when the
    // hub closed, even though nothing was changed.
    testsupport::WriteNativeFile(dir.nativePath("Alldata.tmp"), "");
    ui.onModal<frmKinMain>([&](frmKinMain& h) { ui.click(h.cmdEnd); });
    ui.click(f->cmdKinmu);
    EXPECT_EQ(readAlldata(), LayoutRecord());
    EXPECT_EQ(ui.modalsShown(), std::vector<std::string>{"frmKinMain"});
}

// ---- work items and groups ----

class TimesheetSettingsTest : public admintest::AdminTest {
protected:
    admin::frm3& open() {
        dlg = std::make_unique<admin::frm3>(session);
        dlg->Show();
        return *dlg;
    }
    std::unique_ptr<admin::frm3> dlg;
};

TEST_F(TimesheetSettingsTest, ItemsShowTheirFirstWordAndGroupsAreCutToFourCharacters) {
    records::AlldataRecord& r = session.store.record;
    r.WorkItemName[0].set("設計 レビュー");
    r.WorkItemCode[0].set("A1");
    r.WorkItemName[19].set("試験");
    r.GroupName[0].set("営業");
    r.GroupName[1].set("営業一課");   // stored before: longer than a seat's group field
    r.GroupName[47].set("HOKA");
    admin::frm3& d = open();
    // Only the text before the first space of an item name is shown.
    EXPECT_EQ(d.TIM[0].Text(), "設計");
    EXPECT_EQ(d.COD[0].Text(), "A1");
    EXPECT_EQ(d.TIM[19].Text(), "試験");
    EXPECT_EQ(d.GRP[1].Text(), "営業一課");   // shown unchanged
    EXPECT_EQ(d.GRP[47].Text(), "HOKA");
    // Group 48 is shown locked and is stored unchanged.
    EXPECT_TRUE(d.GRP[47].Locked());

    ui.setText(d.GRP[2], "AB");
    ui.setText(d.GRP[3], "ABCDEF");
    ui.setText(d.GRP[4], "製造部");
    ui.click(d.SETBTN);
    // Saving writes the shown word padded with spaces into the 50-byte field: 設計 is 4 CP932 bytes
    // plus 46 spaces.
    EXPECT_EQ(r.WorkItemName[0].raw(), text::Cp932Encode("設計") + std::string(46, ' '));
    EXPECT_EQ(r.GroupName[1].get(), "営業一課");   // not edited: stored as it was
    // Group fields are 10 bytes, and typed text is cut to 4 bytes and padded with spaces. 製造部 is 6
    // CP932 bytes, so 製造 remains, and the box is updated to show it.
    EXPECT_EQ(r.GroupName[2].raw(), "AB        ");
    EXPECT_EQ(r.GroupName[3].raw(), "ABCD      ");
    EXPECT_EQ(r.GroupName[4].get(), "製造");       // typed: at most 4 bytes
    EXPECT_EQ(r.GroupName[47].get(), "HOKA");
    EXPECT_EQ(d.GRP[4].Text(), "製造");

    // 取消 shows the record again.
    ui.setText(d.TIM[5], "別");
    ui.click(d.NGBTN);
    // 取消 brings back the stored empty value of item 6, dropping the unsaved edit.
    EXPECT_EQ(d.TIM[5].Text(), "");
}

// ---- roster users ----

class RosterUsersTest : public admintest::AdminTest {
protected:
    admin::frmSiyou& open() {
        dlg = std::make_unique<admin::frmSiyou>(session);
        dlg->Show();
        return *dlg;
    }
    std::unique_ptr<admin::frmSiyou> dlg;
};

TEST_F(RosterUsersTest, PagingKeepsTheChoicesAndSaveWritesTheWholeRecord) {
    // This name is longer than the seat label shows, so it appears cut to five characters on page
    // 21–40.
    records::ZasekiRecord z = records::BlankZasekiRecord(21);
    z.Name.set("山田太郎次郎");
    writeSeat(21, z);
    records::AlldataRecord& r = session.store.record = LayoutRecord();
    r.RosterType.fill(1);
    // RosterType is indexed by seat number. Seat 22 holds 0, which the page shows as B and which
    // is stored as 2 once its page has been left.
    r.RosterType[22] = 0;   // neither A nor B
    r.RosterTypeName[1].set("本社");
    writeAlldata(r);
    admin::frmSiyou& d = open();
    EXPECT_EQ(d.lblNo.Caption(), "No.1-20");
    EXPECT_EQ(d.txtType[0].Text(), "本社");
    EXPECT_TRUE(d.optA[0].Value());

    ui.click(d.optB[1]);                 // seat 2
    // The scroll value is the first seat of the page, and 281 reaches the last page, 281–300.
    ui.scroll(d.scrNo, 21);
    EXPECT_EQ(d.lblNo.Caption(), "No.21-40");
    EXPECT_EQ(d.Label1[0].Caption(), "山田太郎次");
    EXPECT_TRUE(d.optB[1].Value());      // seat 22 shows type B
    // WorkingType gives the in-memory choice for a seat, so seat 2's B survives paging.
    EXPECT_EQ(d.WorkingType(2), 2);
    ui.scroll(d.scrNo, 281);
    EXPECT_EQ(d.lblNo.Caption(), "No.281-300");
    EXPECT_EQ(d.WorkingType(22), 2);     // stored once its page was shown and left

    // Save writes the whole record held in memory, so a change another dialog made there reaches
    // the file as well.
    r.GroupName[5].set("他所");          // a change another roster dialog made in memory
    ui.setText(d.txtType[1], "工場");
    ui.click(d.cmdSave);
    const records::AlldataRecord saved = readAlldata();
    EXPECT_EQ(saved.RosterType[2], 2);
    EXPECT_EQ(saved.RosterType[1], 1);
    EXPECT_EQ(saved.RosterType[22], 2);
    // txtType[1] holds type name 2, which is stored padded with spaces to 20 bytes.
    EXPECT_EQ(saved.RosterTypeName[2].raw(), text::Cp932Encode("工場") + std::string(16, ' '));
    EXPECT_EQ(saved.GroupName[5].get(), "他所");
    EXPECT_EQ(saved.VersionMajor, 12);
    // The dialog stays open after a save.
    EXPECT_TRUE(d.Visible());
}

TEST_F(RosterUsersTest, EndDropsTheChoicesAndAFailedSaveIsReported) {
    session.store.record = LayoutRecord();
    session.store.record.RosterType.fill(1);
    writeAlldata(session.store.record);
    admin::frmSiyou& d = open();
    ui.click(d.optB[0]);
    {
        // Every write fails from the first call while the fault object exists. The failure box is
        // answered, and the file keeps seat 1 as type 1.
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{0});
        ui.answer("保存に失敗しました", ui::vbOK);
        ui.click(d.cmdSave);
    }
    EXPECT_EQ(readAlldata().RosterType[1], 1);
    ui.click(d.optB[2]);
    // cmdEnd unloads the dialog without storing the unsaved choice, so seat 3 stays 1 in memory.
    ui.click(d.cmdEnd);
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(session.store.record.RosterType[3], 1);
}

}  // namespace
