/*
 * Tests the start pack a satellite program runs from its main window's load handler. WakeAccepted
 * judges the command line for /WAKE=1. ResolveServerPaths turns a path file's first line into the
 * server folder and its parent root. On an accepted start the pack places the window from the
 * personal settings file, resolves the server paths from Path.ini or from the file named by
 * /PATH=, and reads the settings record. A refused start shows one critical box and ends the
 * program before the window appears or anything is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/ui/testing.h"
#include "platform/ui/ui.h"
#include "shared/client/AKidouPack.h"
#include "shared/client/PathFile.h"
#include "tests/support/server_folder.h"

namespace {

using client::AKidouPack;
using testsupport::CrLfLines;

// The switch name is case-sensitive. The cases show that a value starting with 1, after any
// leading spaces, is accepted whatever follows it ("1 ", " 1", "1abc", "1.0"), while 2, 0 or an
// empty value is not.
TEST(KidouPack, WakeSwitch) {
    struct Case {
        std::string_view line;
        bool accepted;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"/WAKE=1", true},
             {"/WAKE=1 /PATH=C:\\BOARD\\SERVER0001.ini", true},   // the value is "1 "
             {"/WAKE= 1", true},
             {"/WAKE=1abc", true},
             {"/WAKE=1.0", true},
             {"/WAKE=2", false},
             {"/WAKE=0", false},
             {"/WAKE=", false},
             {"", false},
             {"/wake=1", false},
             {"/PATH=C:\\x\\Path.ini", false},
         })
        EXPECT_EQ(client::WakeAccepted(c.line), c.accepted) << c.line;
}

TEST(KidouPack, FoldersOfThePathFilesFirstLine) {
    struct Case {
        std::string_view line, folder, root;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"C:\\BOARD\\DATA\\Zaseki.tmp", "C:\\BOARD\\DATA\\", "C:\\BOARD\\"},
             {"   C:\\BOARD\\DATA\\Zaseki.tmp", "C:\\BOARD\\DATA\\", "C:\\BOARD\\"},
             {"\\\\server\\share\\data\\Zaseki.tmp", "\\\\server\\share\\data\\", "\\\\server\\share\\"},
             {"C:\\Zaseki.tmp", "C:\\", ""},
             {"Zaseki.tmp", "", ""},
             {"", "", ""},
             {"..\\DATA\\Zaseki.tmp", "C:\\OMBREL\\DATA\\", "C:\\OMBREL\\"},
         })
        EXPECT_EQ((std::pair{client::ResolveServerPaths(c.line, "C:\\OMBREL\\CLIENT").ServerFolder,
                             client::ResolveServerPaths(c.line, "C:\\OMBREL\\CLIENT").ServerRoot}),
                  (std::pair{std::string(c.folder), std::string(c.root)}))
            << c.line;
}

// A satellite's main window as the tests load it: the pack runs first in its load handler.
class frmSatellite : public ui::Form {
public:
    // The design position 3000, 2000, 6000, 4000 is what later tests compare against to see
    // whether the pack moved the window.
    explicit frmSatellite(AKidouPack& pack) : ui::Form("frmSatellite"), pack_(pack) {
        Move(3000, 2000, 6000, 4000);
        // afterPack becomes true only if KidouPack returns to the handler. A refused start ends
        // the program inside the call.
        Load = [this] {
            pack_.KidouPack(*this);
            afterPack = true;
        };
    }
    bool afterPack = false;

private:
    AKidouPack& pack_;
};

// Path.ini and a settings record with 40 seats are on disk. A seat count still at 0 after the
// refusal therefore shows that the refusal comes before any read.
TEST(KidouPack, RefusedWithoutWakeBeforeAnyWindow) {
    testsupport::ServerFolder server;
    records::AlldataRecord settings;
    settings.SeatCount = 40;
    server.write(1, settings);
    server.client.put("Path.ini", CrLfLines({server.data.win("Zaseki.tmp")}));
    // An empty line, a wrong value and a lowercase switch name are each refused.
    for (const char* line : {"", "/WAKE=2", "/wake=1 /PATH=x"}) {
        ui::test::Session ui;
        AKidouPack pack(server.client.win(), line);
        frmSatellite form(pack);
        // Queues the OK answer for the refusal box that the load handler will show.
        ui.answer("Ombrelから起動されます\r\n単独では動作しません", ui::vbOK);
        // Showing the form runs its Load handler and so the pack.
        ui.run([&] { form.Show(); });
        EXPECT_TRUE(ui.ended()) << line;
        EXPECT_FALSE(form.afterPack) << line;
        EXPECT_FALSE(form.Visible()) << line;
        ASSERT_EQ(ui.boxes().size(), 1u) << line;
        EXPECT_EQ(ui.boxes()[0].title, "起動不可能");
        EXPECT_EQ(ui.boxes()[0].style, ui::vbOKOnly | ui::vbCritical);
        EXPECT_EQ(pack.AllData.SeatCount, 0) << "nothing read after the refusal";
    }
}

class Pack : public ::testing::Test {
protected:
    // Path.ini has two lines. The expected server folder in the tests below shows only the first
    // line is used.
    void SetUp() override {
        records::AlldataRecord settings;
        settings.SeatCount = 40;
        settings.GroupName[0].set("営業");
        server.write(1, settings);
        server.client.put("Path.ini", CrLfLines({server.data.win("Zaseki.tmp"), "C:\\OTHER\\DATA\\Zaseki.tmp"}));
    }
    testsupport::ServerFolder server;
    ui::test::Session ui;
};

TEST_F(Pack, AcceptedStartPlacesTheWindowAndReadsTheSettings) {
    // For a repeated key the later line wins (LEFT 2000 over 1000). The lowercase [left  ] key is
    // ignored, and WIDTH is not applied since the width stays at its design 6000. TOP is taken as
    // given, even negative.
    server.client.put("個人情報.ini", CrLfLines({"[LEFT  ]1000", "[TOP   ]-300", "[left  ]5000", "[NODEL ]1",
                                                 "[LEFT  ]2000", "[WIDTH ]9999"}));
    AKidouPack pack(server.client.win(), "/WAKE=1");
    frmSatellite form(pack);
    ui.run([&] { form.Show(); });
    EXPECT_TRUE(form.afterPack);
    EXPECT_EQ(form.Left(), 2000);
    EXPECT_EQ(form.Top(), -300);   // off the screen: the caller moves it back
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(pack.NoDelFlag, 1);
    // PathArg stays empty when there is no /PATH= switch.
    EXPECT_EQ(pack.PathArg, "");
    EXPECT_EQ(pack.ServerFolder, server.data.win() + "\\");
    // Both folders end in a backslash, the root being the data folder's parent.
    EXPECT_EQ(pack.ServerRoot, server.root().win() + "\\");
    EXPECT_EQ(pack.AllData.SeatCount, 40);
    EXPECT_EQ(pack.AllData.GroupName[0].get(), "営業");
}

TEST_F(Pack, PathSwitchNamesThePathFile) {
    // With /PATH= the named file is read instead of Path.ini, so its C:\BOARD line decides both
    // folders.
    server.client.put("SERVER0001.ini", CrLfLines({"C:\\BOARD\\DATA\\Zaseki.tmp"}));
    AKidouPack pack(server.client.win(), "/WAKE=1 /PATH=" + server.client.win("SERVER0001.ini"));
    frmSatellite form(pack);
    ui.run([&] { form.Show(); });
    EXPECT_EQ(pack.PathArg, server.client.win("SERVER0001.ini"));
    EXPECT_EQ(pack.ServerFolder, "C:\\BOARD\\DATA\\");
    EXPECT_EQ(pack.ServerRoot, "C:\\BOARD\\");
}

// Without the settings record, the window keeps its design place, NoDelFlag stays 0 and AllData
// stays default. The before-and-after snapshot shows the start created and changed no file.
TEST_F(Pack, MissingFilesLeaveTheDesignAndCreateNothing) {
    std::filesystem::remove(server.data.nativePath("Alldata.tmp"));
    const testsupport::Snapshot before = server.snapshot();
    AKidouPack pack(server.client.win(), "/WAKE=1");
    frmSatellite form(pack);
    ui.run([&] { form.Show(); });
    EXPECT_TRUE(form.afterPack);
    EXPECT_EQ(form.Left(), 3000);
    EXPECT_EQ(form.Top(), 2000);
    EXPECT_EQ(pack.NoDelFlag, 0);
    EXPECT_EQ(pack.AllData, records::AlldataRecord{});
    EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot()));
}

TEST_F(Pack, ShortOrMissingSettingsKeepWhatIsHeld) {
    AKidouPack pack(server.client.win(), "/WAKE=1");
    // With ServerFolder set, AlldataRead reads from that folder, here the data folder holding the
    // 40-seat record.
    pack.ServerFolder = server.data.win() + "\\";
    pack.AlldataRead();
    ASSERT_EQ(pack.AllData.SeatCount, 40);

    // Whole settings records lie in the folder that is not the one searched each time: reading
    // one of them would show in the seat count.
    records::AlldataRecord other;
    other.SeatCount = 77;
    server.client.put("Alldata.tmp", other.encode());
    // A 100-byte file is shorter than one record, so the read is not taken and the 40 already held
    // stays.
    server.data.put("Alldata.tmp", std::string(100, '\x07'));   // shorter than one record
    pack.AlldataRead();
    EXPECT_EQ(pack.AllData.SeatCount, 40);

    // Without a server folder the file is looked for in the program folder.
    std::filesystem::remove(server.client.nativePath("Alldata.tmp"));
    server.data.put("Alldata.tmp", other.encode());
    // With ServerFolder empty the program folder is searched. It has no record now, so nothing
    // changes and nothing is created there.
    pack.ServerFolder.clear();
    pack.AlldataRead();
    EXPECT_EQ(pack.AllData.SeatCount, 40);
    EXPECT_FALSE(server.client.exists("Alldata.tmp"));

    // Now that the program folder holds a whole record, it is read and replaces what was held: 77
    // seats.
    server.client.put("Alldata.tmp", other.encode());
    pack.AlldataRead();
    EXPECT_EQ(pack.AllData.SeatCount, 77);
}

}  // namespace
