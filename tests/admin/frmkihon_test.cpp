// 基本設定: the boxes shown from the record, each stored back by its rule (trimmed texts padded to
// their fields and cut on a character boundary, numbers rounded half to even), the password's byte
// limit, numbers beyond their field refused, and the option rule.
#include <gtest/gtest.h>

#include <string>

#include "admin/Form1.h"
#include "admin/settings/frmKihon.h"
#include "platform/text/cp932.h"
#include "tests/admin/settings_fixture.h"

namespace admintest {
namespace {

using admin::frmKihon;

class KihonTest : public SettingsTest {};

TEST_F(KihonTest, ShowsTheRecordNamesByTheirFirstWord) {
    record().TitleName[0].set(" 総務 部");
    record().TitleName[1].set("情報課");
    record().AdminName.set("山田 太郎");
    record().AdminMail.set("yamada@example.jp  other");
    record().ShowVScroll = 1;
    record().ShowHScroll = 0;
    record().WebLink[0].set("http://intra/");
    record().WebLink[1].bytes().fill('\0');
    std::string web2 = "www.example.jp";
    std::copy(web2.begin(), web2.end(), record().WebLink[1].bytes().begin());
    record().AdminPassword.set("abc");
    record().NoticeAddress.set("Z:\\notice\\renraku.htm");
    record().ServerTimeout = 15;
    record().IpmsgPort = 2425;

    frmKihon f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "基本設定");
    EXPECT_EQ(f.TITLE[0].Text(), "総務");
    EXPECT_EQ(f.TITLE[1].Text(), "情報課");
    EXPECT_EQ(f.KANNAM.Text(), "山田");
    EXPECT_EQ(f.KANMIL.Text(), "yamada@example.jp");
    EXPECT_EQ(f.TATESCR.Text(), "1");
    EXPECT_EQ(f.YOKOSCR.Text(), "0");
    EXPECT_EQ(f.txtWWW[0].Text(), "http://intra/");
    EXPECT_EQ(f.txtWWW[1].Text(), "www.example.jp");   // up to the first NUL
    EXPECT_EQ(f.txtHtmlAdr.Text(), "Z:\\notice\\renraku.htm");
    EXPECT_EQ(f.txtServerTimout.Text(), "15");
    EXPECT_EQ(f.txtIpmsgPort.Text(), "2425");
    // The password is in its box, and never shown: every character appears masked.
    EXPECT_EQ(f.txtPassword.Text(), "abc");
    EXPECT_EQ(f.txtPassword.PasswordChar(), "*");
    for (auto [box, limit] : {std::pair{&f.TITLE[0], 15}, {&f.KANNAM, 7}, {&f.KANMIL, 50}, {&f.TATESCR, 1},
                              {&f.txtWWW[1], 100}, {&f.txtPassword, 10}, {&f.txtServerTimout, 2}, {&f.txtIpmsgPort, 4}})
        EXPECT_EQ(box->MaxLength(), limit) << box->Name();

    // A company name with an inner blank is stored shortened by 保存.
    ui.click(f.cmdOk);
    EXPECT_EQ(record().TitleName[0].raw(), Padded("\x91\x8D\x96\xB1", 50));
    EXPECT_EQ(record().AdminName.get(), "山田");
}

TEST_F(KihonTest, SaveStoresEveryFieldByItsRule) {
    frmKihon f(session);
    f.Show();
    ui.setText(f.TITLE[0], "  本社 ");
    ui.setText(f.TITLE[1], "");
    f.KANNAM.Text("山田花子太郎次郎三");   // 18 bytes for a field of 15: cut after the 7th character
    ui.setText(f.KANMIL, "admin@example.jp");
    ui.setText(f.TATESCR, "0");
    ui.setText(f.YOKOSCR, "x");           // no number: 0
    ui.setText(f.txtWWW[0], " http://a/ ");
    ui.setText(f.txtHtmlAdr, "http://intra/renraku.htm");
    ui.setText(f.txtPassword, "ｱｲｳｴｵｶｷｸｹｺ");   // ten half-width katakana: ten bytes
    f.txtServerTimout.Text("2.5");           // a half to the even neighbour
    ui.setText(f.txtIpmsgPort, "");
    ui.click(f.cmdOk);

    const records::AlldataRecord& r = record();
    EXPECT_EQ(r.TitleName[0].raw(), Padded(text::Cp932Encode("本社"), 50));
    EXPECT_EQ(r.TitleName[1].raw(), std::string(50, ' '));
    EXPECT_EQ(r.AdminName.raw(), Padded(text::Cp932Encode("山田花子太郎次"), 15));
    EXPECT_EQ(r.AdminMail.get(), "admin@example.jp");
    EXPECT_EQ(r.ShowVScroll, 0);
    EXPECT_EQ(r.ShowHScroll, 0);
    EXPECT_EQ(r.WebLink[0].raw(), Padded("http://a/", 100));
    EXPECT_EQ(r.WebLink[1].raw(), std::string(100, ' '));
    EXPECT_EQ(r.NoticeAddress.get(), "http://intra/renraku.htm");
    EXPECT_EQ(r.AdminPassword.raw(), text::Cp932Encode("ｱｲｳｴｵｶｷｸｹｺ"));
    EXPECT_EQ(r.ServerTimeout, 2);
    EXPECT_EQ(r.IpmsgPort, 0);
    // Fields the dialog does not edit keep their bytes.
    records::AlldataRecord expected = fresh;
    expected.TitleName = r.TitleName;
    expected.AdminName = r.AdminName;
    expected.AdminMail = r.AdminMail;
    expected.ShowVScroll = r.ShowVScroll;
    expected.ShowHScroll = r.ShowHScroll;
    expected.WebLink = r.WebLink;
    expected.NoticeAddress = r.NoticeAddress;
    expected.AdminPassword = r.AdminPassword;
    expected.ServerTimeout = r.ServerTimeout;
    expected.IpmsgPort = r.IpmsgPort;
    EXPECT_EQ(r, expected);

    // An empty port box stores 0 and shows empty again; 3.5 rounds to 4.
    f.txtServerTimout.Text("3.5");
    ui.click(f.cmdOk);
    EXPECT_EQ(record().ServerTimeout, 4);
    ui.click(f.cmdNg);
    EXPECT_EQ(f.txtIpmsgPort.Text(), "");
    EXPECT_EQ(f.txtServerTimout.Text(), "4");
}

TEST_F(KihonTest, APasswordLongerThanItsTenBytesIsRefusedNotCut) {
    record().AdminPassword.set("old");
    frmKihon f(session);
    f.Show();
    ui.setText(f.txtPassword, "パスワード六字");   // 7 characters, 14 bytes
    ui.setText(f.KANNAM, "鈴木");
    ui.answer("パスワードは半角１０文字（全角５文字）以内で設定して下さい", ui::vbOK);
    ui.click(f.cmdOk);
    EXPECT_EQ(ui.boxes().back().title, "設定エラー");
    EXPECT_EQ(record().AdminPassword.get(), "old");
    EXPECT_EQ(record().AdminName, fresh.AdminName);   // nothing is stored
    EXPECT_TRUE(f.txtPassword.hasFocus());

    // Five full-width characters fill the ten bytes exactly.
    ui.setText(f.txtPassword, "パスワード");
    ui.click(f.cmdOk);
    EXPECT_EQ(record().AdminPassword.raw(), text::Cp932Encode("パスワード"));
    EXPECT_EQ(record().AdminName.get(), "鈴木");
}

TEST_F(KihonTest, NumbersBeyondTheirFieldAreRefused) {
    struct Case {
        const char* box;
        std::string typed;
        std::string message;
    };
    for (const Case& c : {Case{"port", "9e99", "IPMSGのPort番号は-32768～32767の範囲で設定して下さい"},
                          Case{"port", "99999", "IPMSGのPort番号は-32768～32767の範囲で設定して下さい"},
                          Case{"timeout", "9e9", "ｻｰﾊﾞﾀｲﾑｱｳﾄ秒は-2147483648～2147483647の範囲で設定して下さい"},
                          Case{"vscroll", "1e5", "縦スクロールは-32768～32767の範囲で設定して下さい"}}) {
        frmKihon f(session);
        f.Show();
        ui::TextBox& box = c.box == std::string("port") ? f.txtIpmsgPort
                           : c.box == std::string("timeout") ? f.txtServerTimout : f.TATESCR;
        box.Text(c.typed);
        ui.setText(f.KANNAM, "変更");
        ui.answer(c.message, ui::vbOK);
        ui.click(f.cmdOk);
        EXPECT_EQ(ui.boxes().back().title, "設定エラー") << c.typed;
        EXPECT_EQ(record(), fresh) << c.typed;
        EXPECT_TRUE(box.hasFocus()) << c.typed;
        ui::Unload(f);
    }
    // Only decimal numbers are read: "&H10" is no number.
    frmKihon f(session);
    f.Show();
    f.txtIpmsgPort.Text("&H10");
    ui.click(f.cmdOk);
    EXPECT_EQ(record().IpmsgPort, 0);
}

TEST_F(KihonTest, OnlyTheTwoLiveOptionsChangeAndOddFlagsStay) {
    record().OptionFlag[17] = -1;
    record().OptionFlag[18] = 0;
    record().OptionFlag[5] = 1;
    record().FeatureFlag[0] = 1;
    record().FeatureFlag[5] = -1;
    frmKihon f(session);
    f.Show();
    // The menu switch of the meeting rooms becomes 0 as soon as the dialog opens.
    EXPECT_EQ(record().FeatureFlag[5], 0);
    EXPECT_FALSE(f.C1[17].Enabled());
    EXPECT_TRUE(f.C1[18].Enabled());
    for (int i = 0; i < 20; ++i) {
        if (i == 17 || i == 18) continue;
        EXPECT_FALSE(f.C1[i].Enabled()) << i;
        EXPECT_EQ(f.C1[i].Caption(), "将来用") << i;
        EXPECT_EQ(f.C1[i].Visible(), !(i == 1 || i == 2 || i == 3 || i == 7 || i == 8)) << i;
    }
    EXPECT_EQ(f.NOPT2[0].Value(), ui::vbChecked);
    EXPECT_EQ(f.NOPT2[5].Value(), ui::vbUnchecked);

    ui.click(f.C1[18]);
    ui.click(f.NOPT2[1]);
    ui.click(f.NOPT2[0]);
    ui.click(f.cmdOk);
    EXPECT_EQ(record().OptionFlag[17], -1);
    EXPECT_EQ(record().OptionFlag[18], 1);
    EXPECT_EQ(record().OptionFlag[5], 1);
    EXPECT_EQ(record().FeatureFlag[0], 0);
    EXPECT_EQ(record().FeatureFlag[1], 1);
    EXPECT_EQ(record().FeatureFlag[5], 0);
}

TEST_F(KihonTest, CancelShowsTheRecordAgain) {
    record().AdminName.set("佐藤");
    frmKihon f(session);
    f.Show();
    ui.setText(f.KANNAM, "加藤");
    ui.click(f.cmdNg);
    EXPECT_EQ(f.KANNAM.Text(), "佐藤");
    EXPECT_EQ(record().AdminName.get(), "佐藤");
}

}  // namespace
}  // namespace admintest
