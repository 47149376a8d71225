// The settings chain: which steps a stored version gets, when the record is saved, the file work of
// the steps, and the refusal to save a record whose load failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>

#include "platform/os/files.h"
#include "shared/records/defaults.h"
#include "tests/support/faults.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"
#include "store_fixture.h"

using namespace records;
using recordstest::StoreTest;

namespace {

// A record a later version would find: values every step would change.
AlldataRecord Marked(int major, int minor, int revision) {
    AlldataRecord r;
    r.VersionMajor = static_cast<std::int16_t>(major);
    r.VersionMinor = static_cast<std::int16_t>(minor);
    r.VersionRevision = static_cast<std::int16_t>(revision);
    r.IpmsgPort = 2425;
    r.ServerTimeout = 30;
    r.ScheduleStart.set("09:00");
    r.ScheduleEnd.set("18:00");
    r.DutyTitle4.set("四番");
    r.FeatureFlag[6] = 1;
    r.FeatureFlag[3] = 0;
    r.FeatureFlag[4] = 1;
    r.StatusName[0].set("出社");
    r.AdminPassword.set("pw");
    r.OptionFlag[0] = 1;
    r.OptionFlag[19] = 1;
    return r;
}

}  // namespace

class AlldataUpgradeTest : public StoreTest {};

TEST_F(AlldataUpgradeTest, Stored12200RunsNothingAndSavesNothing) {
    testsupport::ScriptedBoxes boxes;   // a save of the read-only file would show a box
    server.write(1, Marked(12, 20, 0));
    os::SetReadOnly(data.win("Alldata.tmp"), true);
    std::string before = data.bytes("Alldata.tmp");

    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));
    EXPECT_EQ(store.record.encode(), before);
    EXPECT_EQ(data.bytes("Alldata.tmp"), before);
    EXPECT_FALSE(data.exists("MEMO"));
    EXPECT_FALSE(data.exists("会議室名称.ini"));
}

TEST_F(AlldataUpgradeTest, VersionAboveTheRunningOneRunsNothingAndSavesNothing) {
    // 33.0.0 is 33000: computed in 32 bits it does not wrap into a small version.
    for (auto [major, minor, revision] : {std::tuple{12, 30, 0}, std::tuple{33, 0, 0}, std::tuple{99, 99, 9}}) {
        testsupport::ScriptedBoxes boxes;
        AlldataRecord r = Marked(major, minor, revision);
        server.write(1, r);
        os::SetReadOnly(data.win("Alldata.tmp"), true);
        EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));
        EXPECT_EQ(store.record, r) << major;
        os::SetReadOnly(data.win("Alldata.tmp"), false);
    }
    EXPECT_EQ(StoredVersion(Marked(33, 0, 0)), 33000);
    EXPECT_EQ(StoredVersion(Marked(12, 20, 0)), 12200);
}

TEST_F(AlldataUpgradeTest, Stored12180GetsOnlyTheMessengerPortAndIsSaved) {
    AlldataRecord r = Marked(12, 18, 0);
    server.write(1, r);
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));

    AlldataRecord expected = r;
    expected.IpmsgPort = 0;
    StampRunningVersion(expected);
    EXPECT_EQ(store.record, expected);
    EXPECT_EQ(server.read<AlldataRecord>(1), expected);
    EXPECT_EQ(server.read<AlldataRecord>(1).VersionMinor, 20);
}

TEST_F(AlldataUpgradeTest, Stored12015GetsTheStepsFrom12030AndTheMeetingRoomFile) {
    std::filesystem::create_directory(data.nativePath("Schedule"));   // made by step 12000 long ago
    server.setup.put("勤務表.exe", "x");
    AlldataRecord r = Marked(12, 1, 5);
    r.OptionFlag[0] = 0;
    server.write(1, r);
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));

    const AlldataRecord& m = store.record;
    EXPECT_EQ(m.StatusName[0].get(), "出社");       // 12013 did not run
    EXPECT_EQ(m.AdminPassword.get(), "pw");
    EXPECT_EQ(m.FeatureFlag[4], 0);                  // 12030
    EXPECT_EQ(m.FeatureFlag[5], 0);
    EXPECT_EQ(m.OptionFlag[0], 1);                   // 12062: the timesheet program lies in SETUP
    EXPECT_EQ(m.OptionFlag[19], 0);
    EXPECT_EQ(m.FeatureFlag[3], 1);
    EXPECT_EQ(m.ScheduleStart.get(), "08:15");       // 12070
    EXPECT_EQ(m.ServerTimeout, 10);                  // 12080
    EXPECT_EQ(m.DutyTitle4.raw(), std::string(20, ' '));   // 12180
    EXPECT_EQ(m.IpmsgPort, 0);                       // 12200
    EXPECT_EQ(server.read<AlldataRecord>(1), m);
    EXPECT_EQ(StoredVersion(server.read<AlldataRecord>(1)), 12200);

    EXPECT_EQ(data.bytes("会議室名称.ini"),
              testsupport::CrLfLines({"サーバからスケジュール画面表示時にコピーしています。", "01会議室", "02会議室", "03会議室",
                         "04会議室", "05会議室", "06会議室", "07会議室"}));
    EXPECT_EQ(data.bytes("Schedule/ごみ箱/ReadMe.tmp"),
              testsupport::CrLfLines({"会議室スケジュール削除用のフォルダです。", "フォルダは削除しないで下さい｡",
                         "ファイルは全て消してＯＫです。"}));
    EXPECT_FALSE(data.exists("MEMO"));                    // 11030 did not run
}

TEST_F(AlldataUpgradeTest, Stored12105GetsTheSaveOnlyThresholdThen12180And12200) {
    AlldataRecord r = Marked(12, 10, 5);
    server.write(1, r);
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));

    AlldataRecord expected = r;
    AlldataUpgrade12180(expected);
    AlldataUpgrade12200(expected);
    StampRunningVersion(expected);
    EXPECT_EQ(store.record, expected);
    EXPECT_EQ(store.record.ScheduleStart.get(), "09:00");
    EXPECT_EQ(store.record.ServerTimeout, 30);
    EXPECT_EQ(store.record.FeatureFlag[6], 0);
    EXPECT_EQ(server.read<AlldataRecord>(1), expected);
}

TEST_F(AlldataUpgradeTest, Stored9000CarriesTheOldDailyResetAndForceTimeFlags) {
    AlldataRecord r = Marked(9, 0, 0);
    const std::int16_t old[7] = {1, 0, 1, 1, 0, 0, 1};
    for (int i = 0; i < 7; ++i) r.OptionFlag[10 + i] = old[i];
    r.OptionFlag[8] = 1;
    server.write(1, r);
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));

    const AlldataRecord& m = store.record;
    const std::int16_t reset[10] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 1};
    const std::int16_t force[10] = {0, 0, 1, 1, 1, 1, 0, 0, 0, 1};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m.StatusResetDaily[i], reset[i]) << i;
        EXPECT_EQ(m.StatusForceTime[i], force[i]) << i;
    }
    for (int i = 8; i <= 16; ++i) EXPECT_EQ(m.OptionFlag[i], -1) << i;
    EXPECT_EQ(m.StatusName[0].get(), "在席");   // 12013 sets the first two names again
    EXPECT_EQ(m.AdminPassword.get(), "");
}

TEST_F(AlldataUpgradeTest, MissingFileReadsAsVersion0AndRunsTheWholeChain) {
    data.put("OPTION1.INI", "old");
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));

    EXPECT_EQ(data.size("Alldata.tmp"), 11041u);
    AlldataRecord saved = server.read<AlldataRecord>(1);
    EXPECT_EQ(saved, store.record);
    EXPECT_EQ(StoredVersion(saved), 12200);
    for (int i = 0; i <= 20; ++i) EXPECT_EQ(saved.StatusForceTime[i], 0) << i;
    EXPECT_EQ(saved.OptionFlag[0], 0);   // no timesheet program in SETUP
    EXPECT_EQ(saved.LoanRegisterName.get(), "　　　　　　　　　　");   // full-width blanks
    EXPECT_EQ(saved.AdminName.raw(), std::string(15, ' '));   // never written: made blank by the clean-up
    EXPECT_EQ(saved.GroupName[0].raw(), std::string(10, '\0'));   // trimmed without the NUL cut
    EXPECT_EQ(saved.TitleName[2].raw(), std::string(50, '\0'));   // not cleaned

    EXPECT_FALSE(data.exists("OPTION1.INI"));
    EXPECT_EQ(data.bytes("MEMO/ReadMe.tmp"), testsupport::CrLfLines({"メモ機能用のフォルダです。", "削除禁止です｡"}));
    EXPECT_EQ(data.bytes("Schedule/ReadMe.tmp"), testsupport::CrLfLines({"スケジュール機能用のフォルダです。", "削除禁止です｡"}));
    EXPECT_TRUE(data.exists("Schedule/ごみ箱/ReadMe.tmp"));
    EXPECT_TRUE(data.exists("会議室名称.ini"));

    // Step 10030 wrote the display defaults into all 300 seats; step 10003 patterns 21 to 40.
    EXPECT_EQ(data.size("Zaseki.tmp"), 42000u);
    for (int n : {1, 300}) {
        ZasekiRecord z = server.read<ZasekiRecord>(n);
        EXPECT_EQ(z.ForeColour, 0x404040);
        EXPECT_EQ(z.BackColour, 0xFF8080);
        EXPECT_EQ(z.SeatNo, 0);
    }
    EXPECT_EQ(data.size("Kinmu.tmp"), 25200u);
    KinmuRecord k21 = server.read<KinmuRecord>(21);
    KinmuRecord k22 = server.read<KinmuRecord>(22);
    EXPECT_EQ(k21.CalenKey.get(), "平日");
    EXPECT_EQ(k21.MemoKey.get(), "振出");
    EXPECT_EQ(k22.CalenKey.get(), "休日");
    EXPECT_EQ(k22.MemoKey.get(), "振休");
    EXPECT_EQ(server.read<KinmuRecord>(23).CalenKey.raw(), "    ");
    EXPECT_EQ(server.read<KinmuRecord>(1), KinmuRecord{});   // not touched
}

TEST_F(AlldataUpgradeTest, ShortFileReadsNulBytesBeyondItsEnd) {
    data.put("Alldata.tmp", std::string(7000, 'A'));
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));
    EXPECT_EQ(store.record.SeatCount, 0x41414141);   // read as stored; no step sets it
    EXPECT_EQ(StoredVersion(server.read<AlldataRecord>(1)), 12200);
    EXPECT_TRUE(data.exists("MEMO"));
}

TEST_F(AlldataUpgradeTest, OldSet1IniGivesTheStatusNames) {
    struct Case {
        std::string set1;
        std::string name2, name9;
    };
    for (const Case& c : std::initializer_list<Case>{
             // Old line form: names of status indexes 0-5 and 9 from the fifth character.
             {testsupport::CrLfLines({"[00]在籍中", "[01]帰宅", "[02]お休み", "[03]会議中", "[04]外出", "[05]出張",
                         "[09]他", "[10]x"}),
              "お休み", "他"},
             // Quoted items and items split at commas.
             {testsupport::CrLfLines({"\"[00]A\",  \"[01]B\",[02]C", "[03]D,[04]E", "[05]F", "[06]G"}), "C", "G"},
             // Too few items: the names read so far are taken.
             {testsupport::CrLfLines({"[00]A", "[01]B", "[02]C"}), "C", "その他"},
             // The current form begins with its header: nothing is taken.
             {testsupport::CrLfLines({"行き先内容設定の行き先ｎ詳細データ", "[20]x", "[21]y", "[22]z", "[23]w", "[24]v",
                         "[25]u"}),
              "休暇", "その他"},
         }) {
        server.setup.put("Set1.ini", c.set1);
        AlldataStore s{store.folder, Marked(9, 0, 0), false};
        AlldataUpgrade10000(s);
        EXPECT_EQ(s.record.StatusName[2].get(), c.name2) << c.set1;
        EXPECT_EQ(s.record.StatusName[9].get(), c.name9) << c.set1;
    }
    // For a record stored below 12013, that step sets names 0 and 1 again.
    server.setup.put("Set1.ini", testsupport::CrLfLines({"[00]在籍中", "[01]退社", "[02]休"}));
    server.write(1, Marked(9, 0, 0));
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));
    EXPECT_EQ(store.record.StatusName[0].get(), "在席");
    EXPECT_EQ(store.record.StatusName[1].get(), "帰宅");
    EXPECT_EQ(store.record.StatusName[2].get(), "休");
}

TEST_F(AlldataUpgradeTest, TextCleanUpCutsAtTheFirstNulTrimsAndPads) {
    using namespace std::string_literals;
    struct Case {
        const char* field;
        std::span<char> (*bytes)(AlldataRecord&);
        std::string before, after;
    };
    const Case cases[] = {
        {"AdminName", [](AlldataRecord& r) { return std::span<char>(r.AdminName.bytes()); },
         "  ab\0zz        "s, "ab             "s},
        {"WorkItemCode[20]", [](AlldataRecord& r) { return std::span<char>(r.WorkItemCode[20].bytes()); },
         " \0ab      "s, "          "s},
        {"WebLink[4]", [](AlldataRecord& r) { return std::span<char>(r.WebLink[4].bytes()); },
         "  http://a/" + std::string(89, ' '), "http://a/" + std::string(91, ' ')},
        // Group names are trimmed and padded without the cut: NUL bytes stay.
        {"GroupName[48]", [](AlldataRecord& r) { return std::span<char>(r.GroupName[48].bytes()); },
         " ab\0x\0\0\0\0\0"s, "ab\0x\0\0\0\0\0 "s},
        // Element 2 of the titles is not cleaned.
        {"TitleName[2]", [](AlldataRecord& r) { return std::span<char>(r.TitleName[2].bytes()); },
         "  z" + std::string(47, '\0'), "  z" + std::string(47, '\0')},
    };
    for (const Case& c : cases) {
        AlldataStore s{store.folder, Marked(11, 2, 0), false};
        std::span<char> field = c.bytes(s.record);
        ASSERT_EQ(c.before.size(), field.size()) << c.field;
        std::copy(c.before.begin(), c.before.end(), field.begin());
        AlldataUpgrade11030(s);
        EXPECT_EQ(std::string(field.begin(), field.end()), c.after) << c.field;
    }
}

TEST_F(AlldataUpgradeTest, MeetingRoomFileFailureIsReportedAndTheChainGoesOn) {
    data.put("会議室名称.ini", "keep");
    os::SetReadOnly(data.win("会議室名称.ini"), true);
    server.write(1, Marked(12, 2, 0));
    testsupport::ScriptedBoxes boxes;
    boxes.answer("ファイルの書き込みに失敗しました\r\n" + data.win("会議室名称.ini"), core::vbOK);
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "書き込みエラー");
    EXPECT_EQ(boxes.shown()[0].icon(), core::vbExclamation);
    EXPECT_EQ(data.bytes("会議室名称.ini"), "keep");
    EXPECT_EQ(store.record.IpmsgPort, 0);
    EXPECT_EQ(StoredVersion(server.read<AlldataRecord>(1)), 12200);
}

TEST_F(AlldataUpgradeTest, FailedLoadIsRememberedAndRefusesEverySaveUntilALoadSucceeds) {
    // Stored below 10030: that step rewrites Zaseki.tmp, which is read-only.
    AlldataRecord r = Marked(10, 2, 0);
    server.write(1, r);
    data.put("Zaseki.tmp", std::string(42000, '\0'));
    os::SetReadOnly(data.win("Zaseki.tmp"), true);
    const std::string before = data.bytes("Alldata.tmp");
    {
        testsupport::ScriptedBoxes boxes;
        boxes.answer("読み込みに失敗しました", core::vbOK);
        EXPECT_FALSE(ShowStoreReport(AlldataLoad(store)));
        EXPECT_EQ(boxes.shown().at(0).title, "保存失敗");
        EXPECT_EQ(boxes.shown().at(0).icon(), core::vbCritical);
    }
    EXPECT_TRUE(store.loadFailed);
    EXPECT_EQ(store.record.OptionFlag[18], 1);   // steps up to 10030 ran in memory
    EXPECT_FALSE(data.exists("MEMO"));                // the later ones did not
    EXPECT_EQ(data.bytes("Alldata.tmp"), before);

    {
        testsupport::ScriptedBoxes boxes;
        boxes.answer("読み込みに失敗しました", core::vbOK);
        boxes.answer("読み込みに失敗しました", core::vbOK);
        EXPECT_FALSE(ShowStoreReport(AlldataSave(store)));
        EXPECT_FALSE(ShowStoreReport(AlldataSaveSilently(store)));
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[1].title, "保存失敗");
    }
    EXPECT_EQ(data.bytes("Alldata.tmp"), before);
    EXPECT_EQ(store.record.VersionMajor, 10);   // not stamped either

    os::SetReadOnly(data.win("Zaseki.tmp"), false);
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));
    EXPECT_FALSE(store.loadFailed);
    EXPECT_EQ(StoredVersion(server.read<AlldataRecord>(1)), 12200);
    store.record.IpmsgPort = 1234;
    EXPECT_TRUE(ShowStoreReport(AlldataSave(store)));
    EXPECT_EQ(server.read<AlldataRecord>(1).IpmsgPort, 1234);
}

TEST_F(AlldataUpgradeTest, UnreadableFileIsAFailedLoad) {
    // A file whose every read fails with an I/O error.
    std::filesystem::create_symlink("/proc/self/mem", data.nativePath("Alldata.tmp"));
    store.record.IpmsgPort = 77;
    testsupport::ScriptedBoxes boxes;
    boxes.answer("読み込みに失敗しました", core::vbOK);
    boxes.answer("読み込みに失敗しました", core::vbOK);
    EXPECT_FALSE(ShowStoreReport(AlldataLoad(store)));
    EXPECT_TRUE(store.loadFailed);
    EXPECT_EQ(store.record.IpmsgPort, 77);   // nothing was read
    EXPECT_FALSE(ShowStoreReport(AlldataSave(store)));
}

// The settings record is replaced whole: a disk that fills part way, or a share that fails the
// write only at the close, is a failed save that leaves the earlier file (or no file) as it was,
// never a short or half-new file stamped with the running version.
TEST_F(AlldataUpgradeTest, FailedWriteOrCloseOfTheSaveLeavesTheFileAsItWas) {
    using testsupport::IoFault;
    struct Fault {
        const char* name;
        testsupport::Io op;
        int err;
    };
    for (const Fault& f : {Fault{"disk full", testsupport::Io::Write, ENOSPC}, Fault{"close", testsupport::Io::Close, EIO}}) {
        for (bool existing : {true, false}) {
            std::filesystem::remove(data.nativePath("Alldata.tmp"));
            if (existing) server.write(1, Marked(12, 18, 0));
            const testsupport::Snapshot before = server.snapshot("DATA");
            store.record = Marked(12, 18, 0);
            store.record.IpmsgPort = 1;
            testsupport::ScriptedBoxes boxes;
            boxes.answer("保存に失敗しました", core::vbOK);
            {
                std::unique_ptr<IoFault> fault =
                    f.op == testsupport::Io::Write
                        ? std::make_unique<IoFault>(f.op, testsupport::AfterBytes{5000}, f.err)
                        : std::make_unique<IoFault>(f.op, testsupport::AfterCalls{0}, f.err);
                EXPECT_FALSE(ShowStoreReport(AlldataSave(store))) << f.name << existing;
            }
            EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot("DATA"))) << f.name << existing;
        }
    }
}

// Only a file that is not there reads as a blank record. A folder of that name, or a look at the
// path that fails (a share that went stale for a moment), is a failed load: the chain never runs
// on a blank record, and nothing is saved over the real Alldata.tmp.
TEST_F(AlldataUpgradeTest, OnlyAMissingFileReadsAsBlank) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool stale;
    };
    const Case cases[] = {
        {"a folder", [&] { data.makeFolder("Alldata.tmp"); }, false},
        {"a failed look", [&] { server.write(1, Marked(12, 18, 0)); }, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data.nativePath("Alldata.tmp"));
        c.arrange();
        const testsupport::Snapshot before = server.snapshot();
        store.record.IpmsgPort = 77;
        {
            testsupport::ScriptedBoxes boxes;
            boxes.answer("読み込みに失敗しました", core::vbOK);
            std::optional<testsupport::IoFault> stale;
            if (c.stale) stale.emplace(testsupport::Io::Check, testsupport::ForCalls{1}, ESTALE);
            EXPECT_FALSE(ShowStoreReport(AlldataLoad(store))) << c.name;
        }
        EXPECT_TRUE(store.loadFailed) << c.name;
        EXPECT_EQ(store.record.IpmsgPort, 77) << c.name;   // nothing was read into memory
        EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot())) << c.name;
    }
}

// A step that writes a record file closes it, and a close that fails is a failure of the write:
// the seat rewrite of step 10030 then fails the load, and nothing is saved.
TEST_F(AlldataUpgradeTest, FailedCloseOfTheSeatRewriteFailsTheLoad) {
    server.write(1, Marked(10, 2, 0));
    server.write(1, ZasekiRecord{});
    const std::string before = data.bytes("Alldata.tmp");
    testsupport::ScriptedBoxes boxes;
    boxes.answer("読み込みに失敗しました", core::vbOK);
    {
        testsupport::IoFault share(testsupport::Io::Close, testsupport::AfterCalls{0}, EIO);
        EXPECT_FALSE(ShowStoreReport(AlldataLoad(store)));
    }
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(store.loadFailed);
    EXPECT_EQ(data.bytes("Alldata.tmp"), before);
}

// The steps that look for a file in SETUP take only "no such file" as its absence: step 10000 reads
// the old Set1.ini when the look fails, and step 12062 leaves the roster functions on.
TEST_F(AlldataUpgradeTest, FailedLookInSetupIsNotAMissingFile) {
    server.setup.put("Set1.ini", testsupport::CrLfLines({"[00]在籍中", "[01]帰宅", "[02]お休み"}));
    {
        AlldataStore s{store.folder, Marked(9, 0, 0), false};
        testsupport::IoFault stale(testsupport::Io::Check, testsupport::ForCalls{1}, ESTALE);
        AlldataUpgrade10000(s);
        EXPECT_EQ(s.record.StatusName[2].get(), "お休み");
    }
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool stale;
        std::int16_t roster;
    };
    const Case cases[] = {
        {"no file", [] {}, false, 0},
        {"the program", [&] { server.setup.put("勤務表.exe", "image"); }, false, 1},
        {"a folder", [&] { server.setup.makeFolder("勤務表.exe"); }, false, 0},
        {"a failed look", [&] { server.setup.put("勤務表.exe", "image"); }, true, 1},
        {"a failed look, no file", [] {}, true, 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(server.setup.nativePath("勤務表.exe"));
        c.arrange();
        AlldataStore s{store.folder, Marked(12, 6, 0), false};
        std::optional<testsupport::IoFault> stale;
        if (c.stale) stale.emplace(testsupport::Io::Check, testsupport::ForCalls{1}, ESTALE);
        AlldataUpgrade12062(s);
        EXPECT_EQ(s.record.OptionFlag[0], c.roster) << c.name;
    }
}

TEST_F(AlldataUpgradeTest, SaveFailureIsReportedAndTheRecordKeepsItsChanges) {
    server.write(1, Marked(12, 20, 0));
    EXPECT_TRUE(ShowStoreReport(AlldataLoad(store)));
    os::SetReadOnly(data.win("Alldata.tmp"), true);
    store.record.IpmsgPort = 1;
    testsupport::ScriptedBoxes boxes;
    boxes.answer("保存に失敗しました", core::vbOK);
    EXPECT_FALSE(ShowStoreReport(AlldataSave(store)));
    EXPECT_EQ(boxes.shown().at(0).title, "保存失敗");
    EXPECT_EQ(boxes.shown().at(0).icon(), core::vbCritical);
    EXPECT_EQ(store.record.IpmsgPort, 1);
    EXPECT_FALSE(ShowStoreReport(AlldataSaveSilently(store)));   // the roster users' write fails without a message
    EXPECT_EQ(server.read<AlldataRecord>(1).IpmsgPort, 2425);
}

TEST_F(AlldataUpgradeTest, RosterUsersWriteStampsAndWrites) {
    store.record = Marked(12, 18, 0);
    store.record.RosterType[5] = 2;
    EXPECT_TRUE(ShowStoreReport(AlldataSaveSilently(store)));
    AlldataRecord saved = server.read<AlldataRecord>(1);
    EXPECT_EQ(saved.RosterType[5], 2);
    EXPECT_EQ(StoredVersion(saved), 12200);
}

// The steps shared with the board change their own fields and nothing else.
TEST(AlldataDefaults, SharedStepsTouchOnlyTheirFields) {
    struct Case {
        void (*step)(AlldataRecord&);
        std::set<std::size_t> offsets;   // bytes the step may change
    };
    auto range = [](std::size_t from, std::size_t n) {
        std::set<std::size_t> s;
        for (std::size_t i = 0; i < n; ++i) s.insert(from + i);
        return s;
    };
    auto flag = [](std::size_t base, std::initializer_list<int> idx) {
        std::set<std::size_t> s;
        for (int i : idx) {
            s.insert(base + 2 * i);
            s.insert(base + 2 * i + 1);
        }
        return s;
    };
    auto join = [](std::set<std::size_t> a, const std::set<std::size_t>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {AlldataUpgrade10005, flag(6651, {17, 0, 6})},
        {AlldataUpgrade10010, flag(6651, {4, 1, 2, 9, 0, 6})},
        {AlldataUpgrade12070, range(10953, 10)},
        {AlldataUpgrade12080, range(10963, 4)},
        {AlldataUpgrade12180, join(join(range(10967, 60), range(11027, 12)), flag(10919, {6, 7, 8}))},
        {AlldataUpgrade12200, range(11039, 2)},
    };
    std::mt19937 rng(10005);
    std::string bytes(AlldataRecord::Length, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
    for (const Case& c : cases) {
        AlldataRecord r = AlldataRecord::decode(bytes);
        c.step(r);
        std::string after = r.encode();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (after[i] != bytes[i]) {
                EXPECT_TRUE(c.offsets.count(i)) << "byte " << i << " changed";
            }
        }
    }
    AlldataRecord r = AlldataRecord::decode(bytes);
    AlldataUpgrade12070(r);
    AlldataUpgrade12080(r);
    AlldataUpgrade12180(r);
    AlldataUpgrade12200(r);
    EXPECT_EQ(r.ScheduleStart.raw(), "08:15");
    EXPECT_EQ(r.ScheduleEnd.raw(), "17:00");
    EXPECT_EQ(r.ServerTimeout, 10);
    EXPECT_EQ(r.DutyTitle5.raw(), std::string(20, ' '));
    EXPECT_EQ(r.DutyOrderByEnd6, 0);
    EXPECT_EQ(r.FeatureFlag[8], 0);
    EXPECT_EQ(r.IpmsgPort, 0);
    AlldataUpgrade10005(r);
    EXPECT_EQ(r.OptionFlag[17], 0);
    EXPECT_EQ(r.OptionFlag[0], -1);
}
