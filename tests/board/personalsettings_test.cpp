// The personal settings files: 個人情報.ini read and written whole, its defaults, the per-server
// window file of a SecondaryBoard, Web.ini and the folders from the path file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/text/dates.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/PersonalSettings.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using client::PersonalSettings;

// The box that read() hands to ReadPersonalSettings, in the order top, left, height, width: when
// 個人情報.ini is missing the defaults come out as TOP 1000, LEFT 2000, HEIGHT 9000 and WIDTH 12000.
constexpr client::WindowBox DesignBox{1000, 2000, 9000, 12000};

// Every key of 個人情報.ini in the writer's order and form, each with a value of its own.
const std::vector<std::string> EveryKey = {
    "[MUKI  ]2",        "[FONT  ]12",       "[BAIRIT]150",      "[LEFT  ]1110",     "[TOP   ]1120",
    "[HEIGHT]9130",     "[WIDTH ]12140",    "[HSCROL]150",      "[VSCROL]-160",     "[LIST  ]～１２：００　",
    "[LIST  ]会議室Ａ", "[LIST  ]",         "[LIST  ]外出",     "[LIST  ]直帰",     "[LIST  ]出張　大阪",
    "[LIST  ]７",       "[LIST  ]８",       "[IPMSG ]C:\\Program Files\\ipmsg\\ipmsg.exe",
    "[DLPING]1",        "[WAKEWB]21",       "[WAKESC]22",       "[WAKEKI]23",       "[STOPWB]24",
    "[STOPSC]25",       "[STOPKI]26",       "[NODEL ]27",       "[DATE  ]2024/05/06 07:08:09",
    "[IPCHK ]1",        "[YOYAK1]4",        "[YOYAK2]会議　１５時まで", "[CHK01 ]1",   "[CHK01D]3",
    "[CHKHJ1]31",       "[CHKHJ2]32",       "[CHKHJ3]33",       "[CHKHJ4]34",       "[CHKHJ5]35",
    "[CHKHJ6]36",       "[LOG   ]1",        "[SEAL  ]0",        "[WinEnd]41",       "[WinEd2]42",
    "[JYOCYU]0",        "[TIME  ]3",        "[MTOP  ]4500",     "[MLEFT ]4600",     "[MHEIGH]1700",
    "[MWIDTH]5200",     "[MSEAC ]1",        "[LTOP  ]5000",     "[LLEFT ]5100",     "[LHEIGH]5200",
    "[LWIDTH]5300",     "[LTYPE1]1",        "[GAMN  ]1",        "[STIMER]10",
};

// The fields that EveryKey must read into, one key to one field. The test compares whole structs,
// so a field that is added to PersonalSettings and not set here must keep its default value for
// the test to pass.
client::PersonalSettings EveryKeyRead() {
    client::PersonalSettings p;
    p.MUKI = 2;
    p.FONT = 12;
    p.BAIRIT = 150;
    p.LEFT = 1110;
    p.TOP = 1120;
    p.HEIGHT = 9130;
    p.WIDTH = 12140;
    p.HSCROL = 150;
    p.VSCROL = -160;
    // The eight presets in file order. The empty third preset stays an empty string, and the
    // trailing full-width blank of the first one is kept.
    p.LIST = {"～１２：００　", "会議室Ａ", "", "外出", "直帰", "出張　大阪", "７", "８"};
    p.IPMSG = "C:\\Program Files\\ipmsg\\ipmsg.exe";
    p.DLPING = 1;
    p.WAKEWB = 21;
    p.WAKESC = 22;
    p.WAKEKI = 23;
    p.STOPWB = 24;
    p.STOPSC = 25;
    p.STOPKI = 26;
    p.NODEL = 27;
    // A date serial, the day count plus the fraction of the day, which the writer prints as
    // "2024/05/06 07:08:09".
    p.DATE = text::DateSerial(2024, 5, 6) + text::TimeSerial(7, 8, 9);
    p.IPCHK = 1;
    p.YOYAK1 = 4;
    p.YOYAK2 = "会議　１５時まで";
    p.CHK01 = 1;
    p.CHK01D = 3;
    p.CHKHJ1 = 31;
    p.CHKHJ2 = 32;
    p.CHKHJ3 = 33;
    p.CHKHJ4 = 34;
    p.CHKHJ5 = 35;
    p.CHKHJ6 = 36;
    p.LOG = 1;
    p.SEAL = 0;
    p.WinEnd = 41;
    p.WinEd2 = 42;
    p.JYOCYU = 0;
    p.TIME = 3;
    p.MTOP = 4500;
    p.MLEFT = 4600;
    p.MHEIGH = 1700;
    p.MWIDTH = 5200;
    p.MSEAC = 1;
    p.LTOP = 5000;
    p.LLEFT = 5100;
    p.LHEIGH = 5200;
    p.LWIDTH = 5300;
    p.LTYPE1 = 1;
    p.GAMN = 1;
    p.STIMER = 10;
    return p;
}

class PersonalSettingsTest : public BoardTest {
public:
    // Reads the personal settings of a board started with this command line.
    board::BoardSession read(const std::string& commandLine = "MAIN") {
        // The session is made from the command line first, so a /Path= argument can pick the
        // server folder and the per-server window file before the settings are read.
        board::BoardSession s = session(commandLine);
        s.ReadPersonalSettings(DesignBox);
        return s;
    }
};

TEST_F(PersonalSettingsTest, EveryKeyIsReadIntoItsFieldAndWrittenBackAsItWas) {
    writeClient("個人情報.ini", EveryKey);
    board::BoardSession s = read();
    client::PersonalSettings expected = EveryKeyRead();
    // WebAvailable depends on what this PC offers, so the expected value is copied from the
    // session instead of being fixed.
    expected.WebAvailable = s.personal.WebAvailable;   // from this PC's web view
    EXPECT_EQ(s.personal, expected);

    board::BoardCapture hidden;   // the board window minimised: only its presets are taken
    hidden.presets = s.personal.LIST;
    // The presets handed over are the ones that were read, so the file written back must equal
    // EveryKey line for line, in the same order and form.
    ASSERT_TRUE(s.subKojinWrite(&hidden, nullptr).ok());
    EXPECT_EQ(clientLines("個人情報.ini"), EveryKey);
}

TEST_F(PersonalSettingsTest, MissingFileGivesTheDefaults) {
    removeClient("個人情報.ini");
    records::AlldataRecord r = CurrentRecord();
    // Both values are set away from the defaults so the check below shows that WinEnd and STIMER
    // come from the settings record and not from SetPersonalDefaults.
    r.OptionFlag[9] = 1;
    r.ServerTimeout = 25;
    writeAlldata(r);
    board::BoardSession s = read();

    client::PersonalSettings expected;
    client::SetPersonalDefaults(expected);
    expected.TOP = 1000;
    expected.LEFT = 2000;
    expected.HEIGHT = 9000;
    expected.WIDTH = 12000;
    // With the box from DesignBox this gives 1000 + 9000 − 1500 = 8500, which lines[44] checks in
    // the written file.
    expected.MTOP = 1000 + 9000 - 1500;   // the memo list along the bottom of the board window
    expected.MLEFT = 2000;
    expected.WinEnd = 1;                  // the settings record's OptionFlag[9]
    expected.STIMER = 25;                 // the settings record's server timeout
    expected.WebAvailable = s.personal.WebAvailable;
    EXPECT_EQ(s.personal, expected);

    // With neither capture, the presets written are the ones held. After a missing file these are
    // empty, so lines[9] reads "[LIST  ]".
    ASSERT_TRUE(s.subKojinWrite(nullptr, nullptr).ok());
    std::vector<std::string> lines = clientLines("個人情報.ini");
    // The writer emits the same 56 keys as EveryKey, in the same order and with all eight LIST
    // lines. Indexes 9, 26, 44 and 55 are therefore the first LIST, DATE, MTOP and STIMER.
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[9], "[LIST  ]");
    // A DATE of serial 0 is printed as the zero day of the date serial.
    EXPECT_EQ(lines[26], "[DATE  ]1899/12/30 00:00:00");
    EXPECT_EQ(lines[44], "[MTOP  ]8500");
    EXPECT_EQ(lines[55], "[STIMER]25");
}

TEST_F(PersonalSettingsTest, ReadingRules) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<void(const client::PersonalSettings&)> check;
    };
    // The file's own reading rules are the client layer's (tests/client); these are the board's.
    const std::vector<Case> cases = {
        {"server timeout wins over [STIMER]",
         {"[STIMER]99"},
         [](const client::PersonalSettings& p) { EXPECT_EQ(p.STIMER, 10); }},
        {"memo list box kept unless both are -1",
         {"[MTOP  ]-1", "[MLEFT ]200"},
         [](const client::PersonalSettings& p) {
             EXPECT_EQ(p.MTOP, -1);
             EXPECT_EQ(p.MLEFT, 200);
         }},
    };
    // Each case writes only its own lines, so every other key reads at its default, and read()
    // starts a fresh session each time. In the first case the 10 expected is the server timeout of
    // the current record, which wins over the file's 99.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeClient("個人情報.ini", c.lines);
        c.check(read().personal);
    }
}

TEST_F(PersonalSettingsTest, WindowSettingsForcedByTheSettingsRecord) {
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[17] = 1;   // ask about 帰宅 at Windows shutdown, whatever the PC says
    r.OptionFlag[18] = 0;   // automatic refresh not allowed
    writeAlldata(r);
    // The file asks for WinEnd 0 and automatic refresh on. The record forces WinEnd to 1 and
    // clears both CHK01 and CHK01D.
    writeClient("個人情報.ini", {"[WinEnd]0", "[CHK01 ]1", "[CHK01D]2"});
    board::BoardSession s = read();
    EXPECT_EQ(s.personal.WinEnd, 1);
    EXPECT_EQ(s.personal.CHK01, 0);
    EXPECT_EQ(s.personal.CHK01D, 0);
    EXPECT_FALSE(s.AutoRefreshAllowed());
}

TEST_F(PersonalSettingsTest, BoardAndMemoListBoxesAreTakenWhenShown) {
    board::BoardSession s = read();
    // A copy is set on purpose: when the board capture is given, its presets win over PresetCopy.
    s.personal.PresetCopy = std::array<std::string, 8>{"a", "b", "c", "d", "e", "f", "g", "h"};
    // The board's box is in the same top, left, height, width order as DesignBox, followed by the
    // scroll positions 5 and 6. The preset " 外出 " is written trimmed as "外出", and the two presets
    // are padded with empty lines up to eight.
    board::BoardCapture shown{true, {10, 20, 30, 40}, 5, 6, {" 外出 ", "直帰"}};
    // The memo list box goes to MTOP, MLEFT, MHEIGH and MWIDTH, in that order.
    board::MemoListCapture memo{true, {50, 60, 70, 80}};
    ASSERT_TRUE(s.subKojinWrite(&shown, &memo).ok());
    std::vector<std::string> lines = clientLines("個人情報.ini");
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12),
              (std::vector<std::string>{"[MUKI  ]0", "[FONT  ]10", "[BAIRIT]100", "[LEFT  ]20", "[TOP   ]10", "[HEIGHT]30",
                                        "[WIDTH ]40", "[HSCROL]5", "[VSCROL]6", "[LIST  ]外出", "[LIST  ]直帰", "[LIST  ]"}));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 44, lines.begin() + 48),
              (std::vector<std::string>{"[MTOP  ]50", "[MLEFT ]60", "[MHEIGH]70", "[MWIDTH]80"}));

    // Without the board window (the dialog's save) the presets come from the copy.
    ASSERT_TRUE(s.subKojinWrite(nullptr, nullptr).ok());
    lines = clientLines("個人情報.ini");
    EXPECT_EQ(lines[9], "[LIST  ]a");
    EXPECT_EQ(lines[16], "[LIST  ]h");
}

// Without a copy taken for the list view, a write without the board window keeps the presets
// held: those read from the file, or those the dialog set.
TEST_F(PersonalSettingsTest, WithoutACopyThePresetsHeldAreWritten) {
    writeClient("個人情報.ini", {"[LIST  ]会議中", "[LIST  ]外出中"});
    board::BoardSession s = read();
    // Reading the file alone never sets PresetCopy.
    ASSERT_FALSE(s.personal.PresetCopy.has_value());
    ASSERT_TRUE(s.subKojinWrite(nullptr, nullptr).ok());
    std::vector<std::string> lines = clientLines("個人情報.ini");
    ASSERT_GE(lines.size(), 17u);
    // The two presets read come first; empty LIST lines follow up to the eighth preset at index
    // 16.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.begin() + 12),
              (std::vector<std::string>{"[LIST  ]会議中", "[LIST  ]外出中", "[LIST  ]"}));
    EXPECT_EQ(lines[16], "[LIST  ]");
    // A new board window forgets a copy taken before.
    s.personal.PresetCopy = std::array<std::string, 8>{"a"};
    s.ReadPersonalSettings({});
    EXPECT_FALSE(s.personal.PresetCopy.has_value());
}

TEST_F(PersonalSettingsTest, WebIniIsWrittenWhenAWebViewIsAvailable) {
    writeClient("Web.ini", {"1"});
    board::BoardSession s = read();
    EXPECT_EQ(s.personal.WebAvailable, 1);
    removeClient("Web.ini");
    // Web.ini is removed before the write, so its reappearance with "1" shows it is written from
    // the held WebAvailable value.
    ASSERT_TRUE(s.subKojinWrite(nullptr, nullptr).ok());
    EXPECT_EQ(clientLines("Web.ini"), std::vector<std::string>{"1"});
}

TEST_F(PersonalSettingsTest, FailedWriteIsReportedAndLeavesTheFileWhole) {
    writeClient("個人情報.ini", EveryKey);
    board::BoardSession s = read();
    s.personal.MUKI = 3;
    client::SaveResult r;
    {
        // The write fault is active only inside the braces, so the check of the file below reads
        // normally.
        FailingWrites failing(200);
        r = s.subKojinWrite(nullptr, nullptr);
    }
    ASSERT_FALSE(r.ok());
    // The write reports error 61, and the file still equals EveryKey: neither the MUKI change nor
    // a partial file reached the disk.
    EXPECT_EQ(r.error->number(), 61);
    EXPECT_EQ(clientLines("個人情報.ini"), EveryKey);
}

TEST_F(PersonalSettingsTest, SecondaryBoardUsesItsPerServerWindowFile) {
    // The path file's name has the SERVER form, and its number 0002 picks 0002.ini as the window
    // file of this SecondaryBoard.
    const std::string pathFile = clientFolder() + "\\SERVER0002.ini";
    writeClient("SERVER0002.ini", {serverFolder() + "Zaseki.tmp"});
    writeClient("個人情報.ini", {"[MUKI  ]1", "[FONT  ]12", "[CHKHJ2]1"});
    // 0002.ini supplies MUKI, NAME and BAIRIT; reading stops at the empty line, so its FONT 20 is
    // ignored. FONT and CHKHJ2 then come from 個人情報.ini, and NAME keeps its blanks in
    // identity.OwnName.
    writeClient("0002.ini", {"[MUKI  ]3", "[NAME  ] 鈴木 ", "[BAIRIT]125", "", "[FONT  ]20"});
    board::BoardSession s = read("MAIN /Path=" + pathFile);
    ASSERT_TRUE(s.IsSecondaryBoard());
    EXPECT_EQ(s.personal.MUKI, 3);
    EXPECT_EQ(s.personal.BAIRIT, 125);
    EXPECT_EQ(s.personal.FONT, 12);   // read only up to the empty line
    EXPECT_EQ(s.personal.CHKHJ2, 1);
    EXPECT_EQ(s.identity.OwnName, " 鈴木 ");
    EXPECT_EQ(s.ServerFolder, serverFolder());

    // The bytes of 個人情報.ini are taken before the write, so the check can show that a
    // SecondaryBoard leaves that file untouched.
    const auto kojin = testsupport::ReadNativeFile(clientNative("個人情報.ini"));
    ASSERT_TRUE(s.subKojinWrite(nullptr, nullptr).ok());
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("個人情報.ini")), kojin);
    std::vector<std::string> view = clientLines("0002.ini");
    // The window file gets 20 lines, from MUKI first to LTYPE1 at index 18, with NAME written
    // last.
    ASSERT_EQ(view.size(), 20u);
    EXPECT_EQ(view[0], "[MUKI  ]3");
    EXPECT_EQ(view[18], "[LTYPE1]0");
    EXPECT_EQ(view[19], "[NAME  ] 鈴木 ");

    // A path file of another name: no settings are written at all.
    writeClient("other.ini", {serverFolder() + "Zaseki.tmp"});
    // other.ini does not have the SERVER form; the write still reports success but changes
    // nothing, as the snapshots show.
    board::BoardSession other = read("MAIN /Path=" + clientFolder() + "\\other.ini");
    const auto before = snapshot();
    EXPECT_TRUE(other.subKojinWrite(nullptr, nullptr).ok());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PersonalSettingsTest, FoldersFromThePathFile) {
    struct Case {
        std::string line, serverFolder, serverRoot;
    };
    // In the last case "..\DATA" resolves to parent + "\DATA", which shows that the client folder
    // lies one level below parent.
    const std::string parent = root.win("PC");
    for (const Case& c : std::initializer_list<Case>{
             {"C:\\Ombrel\\DATA\\Zaseki.tmp", "C:\\Ombrel\\DATA\\", "C:\\Ombrel\\"},
             {" \\\\fs01\\share\\DATA\\Zaseki.tmp", "\\\\fs01\\share\\DATA\\", "\\\\fs01\\share\\"},
             {"C:\\Zaseki.tmp", "C:\\", ""},
             {"Zaseki.tmp", "", ""},
             {"/srv/ombrel/DATA/Zaseki.tmp", "Z:\\srv\\ombrel\\DATA\\", "Z:\\srv\\ombrel\\"},
             {"..\\DATA\\Zaseki.tmp", "..\\DATA\\", "..\\"},
         }) {
        // ServerFolder is the line up to and including its last backslash, and ServerRoot is the
        // part up to the backslash before that. A leading blank is dropped, and a path with no
        // parent folder gives an empty root. A bare name gives both empty, and a slash path is
        // mapped onto drive Z: with backslashes.
        SCOPED_TRACE(c.line);
        writeClient("Path.ini", {c.line});
        board::BoardSession s = read();
        EXPECT_EQ(s.ServerFolder, c.serverFolder);
        EXPECT_EQ(s.ServerRoot, c.serverRoot);
    }
    // "..\" is resolved against the ClientFolder for the memo and schedule folders and for opening files.
    board::BoardSession s = read();
    EXPECT_EQ(s.MemoFolder, parent + "\\DATA\\Memo");
    EXPECT_EQ(s.ScheduleFolder, parent + "\\DATA\\Schedule");
    EXPECT_EQ(s.ServerFile("Alldata.tmp"), parent + "\\DATA\\Alldata.tmp");
}

TEST_F(PersonalSettingsTest, ZoomFallsBackWhenTheChartWouldBeTooWide) {
    records::AlldataRecord r = CurrentRecord();
    r.ChartWidth = 30000;
    writeAlldata(r);
    writeClient("個人情報.ini", {"[BAIRIT]150"});
    board::BoardSession s = read();
    // At zoom 150 a chart 30000 wide takes 45000. The first argument is the size down the screen
    // and the second the size across, so the excess across is 45000 − 15000.
    s.ApplyZoomLimit(8000, 15000);   // 45000 - 15000 = 30000: fits
    EXPECT_EQ(s.personal.BAIRIT, 150);
    s.ApplyZoomLimit(8000, 10000);   // 35000 twips beyond the viewport
    // The zoom falls straight back to 100, with no step in between.
    EXPECT_EQ(s.personal.BAIRIT, 100);
}

// The start also falls back when the chart of [MUKI  ] would need more scroll range down the screen.
TEST_F(PersonalSettingsTest, ZoomFallsBackWhenTheChartWouldBeTooTall) {
    struct Case {
        const char* name;
        std::int32_t chartHeight, chartWidth;
        std::string orientation;
        std::int16_t zoom;
    };
    // Among the shown cases, excesses of 29500 and 31000 fit, while 34000 and 37000 fall back.
    // With MUKI 2 the chart width, times 1.5, is checked against both the height and the width of
    // the viewport.
    for (const Case& c : std::initializer_list<Case>{
             {"fits", 25000, 15000, "0", 150},         // 37500 - 8000 = 29500
             {"too tall", 30000, 15000, "0", 100},     // 45000 - 8000 = 37000
             {"turned", 5000, 28000, "2", 100},        // across 42000 - 15000 fits, down 42000 - 8000 does not
             {"turned fits", 5000, 26000, "2", 150},   // 39000 - 8000 = 31000
         }) {
        // Each case rewrites both the record and 個人情報.ini, so no value carries over from the case
        // before.
        records::AlldataRecord r = CurrentRecord();
        r.ChartHeight = c.chartHeight;
        r.ChartWidth = c.chartWidth;
        writeAlldata(r);
        writeClient("個人情報.ini", {"[BAIRIT]150", "[MUKI  ]" + c.orientation});
        board::BoardSession s = read();
        s.ApplyZoomLimit(8000, 15000);
        EXPECT_EQ(s.personal.BAIRIT, c.zoom) << c.name;
    }
}

}  // namespace
}  // namespace boardtest
