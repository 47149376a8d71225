// The offline set made from the running timesheet: the folder chooser, the files in their order, the
// messages of both outcomes, and the settings record without the administrator password.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/msgbox.h"
#include "tests/timesheet/timesheet_fixture.h"
#include "timesheet/OfflineSet.h"
#include "timesheet/StartUp.h"

namespace timesheettest {
namespace {

constexpr const char* Failed = "作成を失敗しました。";

// Puts a settings record with an administrator password, three data files, the program and the
// template on the fake server. It then runs timesheet::Main so the session has started before any
// set is made.
class OfflineSet : public TimesheetOffice {
protected:
    OfflineSet() {
        settings.AdminPassword.set("secret");
        server.write(1, settings);
        for (const char* f : {"Tuki.tmp", "Timki.tmp", "Timgu.tmp"}) server.data.put(f, std::string("data of ") + f);
        server.client.put("勤務表.exe", "program");
        server.client.put("MASTER.XLS", "template");
        EXPECT_TRUE(timesheet::Main(s));
    }
    // CreateOfflineSet takes its folder from the folder chooser and reports through a message box;
    // both are answered in advance through ui.
    void make() { timesheet::CreateOfflineSet(s, owner); }

    timesheet::TimesheetSession s = session();
    ui::Form owner{"FZTIME"};
    testsupport::TempDir target;
};

// The set lands in an OFLINE folder under the chosen one and holds eleven files. The copied
// settings record has its password emptied, while the server's record still holds it.
TEST_F(OfflineSet, CopiesTheSetWithoutThePassword) {
    ui.answerFolder(target.win());
    ui.answer("オフラインセットの作成を完了しました。", core::vbOK);
    make();
    EXPECT_EQ(ui.folderRequests()[0].prompt, "ｵﾌﾗｲﾝ起動ｾｯﾄを登録するﾌｫﾙﾀﾞを指定して下さい。");
    EXPECT_EQ(ui.boxes()[0].title, "作成完了");
    EXPECT_EQ(target.list("OFLINE"), (std::vector<std::string>{"Alldata.tmp", "Calen.tmp", "Kinmu.tmp", "MASTER.XLS",
                                                                "Path.ini", "Timgu.tmp", "Timki.tmp", "Tuki.tmp",
                                                                "Zaseki.tmp", "個人情報.ini", "勤務表.exe"}));
    EXPECT_EQ(target.bytes("OFLINE/Tuki.tmp"), "data of Tuki.tmp");
    EXPECT_EQ(target.bytes("OFLINE/勤務表.exe"), "program");
    const auto copied = records::AlldataRecord::decode(target.bytes("OFLINE/Alldata.tmp"));
    EXPECT_EQ(copied.AdminPassword.get(), "");
    EXPECT_EQ(copied.RosterStartDay, 21);
    EXPECT_EQ(server.read<records::AlldataRecord>(1).AdminPassword.get(), "secret");
}

// A source that is missing stops the copying there: the set holds exactly the files copied before it.
TEST_F(OfflineSet, CopiesTheFilesInTheirOrder) {
    const struct {
        const testsupport::Folder& from;
        std::string source, inSet;
    } order[] = {
        {server.data, "Alldata.tmp", "Alldata.tmp"}, {server.data, "Zaseki.tmp", "Zaseki.tmp"},
        {server.data, "Tuki.tmp", "Tuki.tmp"},       {server.data, "Timgu.tmp", "Timgu.tmp"},
        {server.data, "Timki.tmp", "Timki.tmp"},     {server.client, "Path.ini", "Path.ini"},
        {server.client, "個人情報.ini", "個人情報.ini"}, {server.client, "Calen.tmp", "Calen.tmp"},
        {server.client, "勤務表.exe", "勤務表.exe"},   {server.client, "MASTER.XLS", "MASTER.XLS"},
        {server.client, "Kinmu.tmp", "Kinmu.tmp"},
    };
    std::vector<std::string> before;
    // Each round removes one source, makes a set into a new folder, restores the file, and expects
    // exactly the files of the earlier rounds. Both lists are sorted so that only membership is
    // compared.
    for (const auto& missing : order) {
        SCOPED_TRACE(missing.source);
        const std::string kept = missing.from.bytes(missing.source);
        std::filesystem::remove(missing.from.nativePath(missing.source));
        testsupport::TempDir into;
        ui.answerFolder(into.win());
        ui.answer(Failed, core::vbOK);
        make();
        missing.from.put(missing.source, kept);
        std::vector<std::string> copied = into.list("OFLINE"), expected = before;
        std::sort(copied.begin(), copied.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(copied, expected);
        before.push_back(missing.inSet);
    }
}

// Cancelling the chooser shows no message and creates nothing.
TEST_F(OfflineSet, CancelledDoesNothing) {
    ui.answerFolder(std::nullopt);
    make();
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_TRUE(target.list().empty());
}

// An OFLINE folder that is already there makes the run fail with the failure title and stay empty.
TEST_F(OfflineSet, ExistingSetFailsAndCopiesNothing) {
    target.makeFolder("OFLINE");
    ui.answerFolder(target.win());
    ui.answer(Failed, core::vbOK);
    make();
    EXPECT_EQ(ui.boxes()[0].title, "作成失敗");
    EXPECT_TRUE(target.list("OFLINE").empty());
}

// The template is the tenth file, so nine files are copied and Kinmu.tmp, which comes after it, is
// not.
TEST_F(OfflineSet, MissingTemplateFailsAfterNineFiles) {
    std::filesystem::remove(server.client.nativePath("MASTER.XLS"));
    ui.answerFolder(target.win());
    ui.answer(Failed, core::vbOK);
    make();
    EXPECT_EQ(target.list("OFLINE").size(), 9u);
    EXPECT_FALSE(target.exists("OFLINE/Kinmu.tmp"));
}

}  // namespace
}  // namespace timesheettest
