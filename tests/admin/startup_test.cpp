// The start of the administrator program: the settings record read as stored, the password gate
// and the second administrator password.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "admin/Form1.h"
#include "admin/StartUp.h"
#include "admin/frmPassword.h"
#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/faults.h"

namespace admintest {
namespace {

using admin::frmPassword;

class StartUpTest : public AdminTest {
protected:
    // A record carrying a password, stored by the given version.
    void storePassword(std::string_view password, int major, int minor, int revision) {
        records::AlldataRecord r = LayoutRecord();
        r.AdminPassword.set(password);
        r.VersionMajor = static_cast<std::int16_t>(major);
        r.VersionMinor = static_cast<std::int16_t>(minor);
        r.VersionRevision = static_cast<std::int16_t>(revision);
        writeAlldata(r);
    }
    // Runs the start with the dialog answered by `answer` (not run when no dialog is shown).
    std::unique_ptr<admin::Form1> start(std::function<void(frmPassword&)> answer = {}) {
        ui.onModal<frmPassword>([&](frmPassword& d) {
            ++dialogs;
            if (answer) answer(d);
            if (d.loaded()) ui.click(d.cmdCancel);
        });
        return admin::StartProgram(session);
    }
    int dialogs = 0;
};

TEST_F(StartUpTest, NoStoreNeedsNoPasswordAndReachesTheMainWindow) {
    auto main = start();
    EXPECT_EQ(dialogs, 0);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_TRUE(session.PasswordAccepted);
}

TEST_F(StartUpTest, ShortStoreReadsAsNulBytes) {
    testsupport::WriteNativeFile(dir.nativePath("Alldata.tmp"), std::string(100, 'x'));
    ASSERT_TRUE(admin::LoadAllDataAtStart(session));
    EXPECT_EQ(records::StoredVersion(session.store.record), 0);
    EXPECT_EQ(session.store.record.AdminPassword.get(), "");
    EXPECT_FALSE(admin::PasswordRequired(session));
}

TEST_F(StartUpTest, UnreadableStoreEndsTheStartWithItsMessage) {
    std::filesystem::create_directory(dir.nativePath("Alldata.tmp"));   // a folder where the file should be
    ui.answer("Alldata.tmpの読み込みに失敗しました", ui::vbOK);
    EXPECT_EQ(start(), nullptr);
    EXPECT_EQ(ui.boxes().at(0).title, "読込失敗");
    EXPECT_EQ(ui.boxes().at(0).icon(), ui::vbCritical);
}

// Only a missing file reads as a record without a password: a look at Alldata.tmp that fails
// ends the start with the message and never passes the gate.
TEST_F(StartUpTest, StoreThatCannotBeLookedAtEndsTheStartWithoutPassingTheGate) {
    storePassword("pw", 12, 20, 0);
    ui.answer("Alldata.tmpの読み込みに失敗しました", ui::vbOK);
    {
        testsupport::IoFault stale(testsupport::Io::Check, testsupport::ForCalls{1}, ESTALE);
        EXPECT_EQ(start(), nullptr);
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(session.PasswordAccepted);
}

TEST_F(StartUpTest, GateDependsOnPasswordAndStoredVersion) {
    struct Case { const char* password; int major, minor, revision; bool asked; };
    for (const Case& c : {Case{"abc", 12, 1, 2, false},     // 12012: the upgrade clears that password
                          Case{"abc", 12, 1, 3, true},      // 12013
                          Case{"abc", 12, 20, 0, true},
                          Case{"   ", 12, 20, 0, false}}) {
        SCOPED_TRACE(std::string(c.password) + " " + std::to_string(c.major * 1000 + c.minor * 10 + c.revision));
        storePassword(c.password, c.major, c.minor, c.revision);
        ASSERT_TRUE(admin::LoadAllDataAtStart(session));
        EXPECT_EQ(admin::PasswordRequired(session), c.asked);
    }
}

TEST_F(StartUpTest, PasswordIsTrimmedAndCaseSensitive) {
    storePassword("Abc", 12, 20, 0);
    auto main = start([&](frmPassword& d) {
        EXPECT_EQ(d.txtPassword.PasswordChar(), "*");
        EXPECT_EQ(d.txtPassword.MaxLength(), 10);
        EXPECT_EQ(d.Caption(), "パスワード");
        EXPECT_TRUE(d.TopMost());
        ui.answer("パスワードが違います", ui::vbOK);
        ui.type(d.txtPassword, "abc");
        ui.click(d.cmdOK);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.txtPassword.SelLength(), 3);   // the next try overwrites it
        EXPECT_EQ(ui.focused(), &d.txtPassword);
        ui.type(d.txtPassword, "  Abc ");
        ui.click(d.cmdOK);
    });
    EXPECT_EQ(dialogs, 1);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(session.PasswordAccepted);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].title, "パスワード エラー");
    EXPECT_EQ(ui.boxes()[0].icon(), ui::vbExclamation);
}

TEST_F(StartUpTest, EmptyInputIsRefusedWithoutASecondPassword) {
    storePassword("abc", 12, 20, 0);
    session.SecondAdminPassword.clear();
    auto main = start([&](frmPassword& d) {
        ui.answer("パスワードが違います", ui::vbOK);
        ui.click(d.cmdOK);
        EXPECT_TRUE(d.Visible());
    });
    EXPECT_EQ(main, nullptr);
    EXPECT_FALSE(session.PasswordAccepted);
}

TEST_F(StartUpTest, SecondPasswordIsAcceptedWhenSet) {
    storePassword("abc", 12, 20, 0);
    session.SecondAdminPassword = "zz9";
    auto main = start([&](frmPassword& d) {
        ui.type(d.txtPassword, "zz9\r");   // Enter presses OK
    });
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(session.PasswordAccepted);
}

TEST_F(StartUpTest, CancelEscOrCloseEndWithoutAMessageOrAWrite) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        storePassword("abc", 12, 20, 0);
        const auto before = snapshot();
        auto main = start([&](frmPassword& d) {
            if (way == 0) ui.click(d.cmdCancel);
            if (way == 1) ui.pressEsc(d);
            if (way == 2) ui.closeBox(d);
        });
        EXPECT_EQ(main, nullptr);
        EXPECT_FALSE(session.PasswordAccepted);
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(StartUpTest, SecondPasswordComesFromTheAdministratorsOwnConfiguration) {
    testsupport::TempDir config;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", config.native().c_str(), 1);
    EXPECT_EQ(admin::ReadSecondAdminPassword(), "");   // no file: none
    std::filesystem::create_directory(config.nativePath("ombrel"));
    testsupport::WriteNativeFile(config.nativePath("ombrel/Dunmere.ini"),
                                 "[Dunmere]\r\nOther=1\r\nSecondAdminPassword= s3cret \r\n");
    EXPECT_EQ(admin::ReadSecondAdminPassword(), "s3cret");
    testsupport::WriteNativeFile(config.nativePath("ombrel/Dunmere.ini"), "SecondAdminPassword=\r\n");
    EXPECT_EQ(admin::ReadSecondAdminPassword(), "");
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// The password field takes ten characters: a longer second password can never be typed, and the
// start says so on standard error.
TEST_F(StartUpTest, SecondPasswordLongerThanTheFieldIsReportedOnStandardError) {
    testsupport::ScopedConfig config(dir);
    struct Case {
        std::string_view password;
        bool reported;
    };
    for (const Case& c : std::initializer_list<Case>{{"１２３４５６７８９０", false}, {"12345678901", true}}) {
        config.settings().put("Dunmere.ini", text::Cp932Encode("SecondAdminPassword=" + std::string(c.password)));
        testing::internal::CaptureStderr();
        EXPECT_EQ(admin::ReadSecondAdminPassword(), c.password);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("SecondAdminPassword") != std::string::npos, c.reported) << c.password << ": " << err;
    }
}

TEST(FirstWord, IsTheTextBeforeTheFirstBlank) {
    EXPECT_EQ(admin::FirstWord("  山田 太郎"), "山田");
    EXPECT_EQ(admin::FirstWord("山田"), "山田");
    EXPECT_EQ(admin::FirstWord(""), "");
    EXPECT_EQ(admin::FirstWord("山田　太郎"), "山田　太郎");   // a full-width blank is text
}

}  // namespace
}  // namespace admintest
