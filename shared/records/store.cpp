#include "shared/records/store.h"

#include <string>
#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/strings.h"
#include "shared/programs/programs.h"
#include "shared/records/create.h"
#include "shared/records/defaults.h"
#include "shared/records/meetingrooms.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

namespace records {

namespace {

// Alldata.tmp holds this one record: it is replaced whole, so a write that fails part way (a full
// disk, a share that fails at close) leaves the earlier file as it was, never a short file
// stamped with the running version.
[[nodiscard]] bool WriteStamped(AlldataStore& store) {
    StampRunningVersion(store.record);
    try {
        os::WriteAllBytesAtomic(FileIn(store.folder, AlldataFile), store.record.encode());
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

// A save refused because the record in memory comes from a failed load.
StoreReport RefusedAfterFailedLoad() {
    StoreReport r;
    r.fail(StoreNotice::LoadFailed);
    return r;
}

// The folder above the program folder, with its backslash (the server root, where SETUP lies).
std::string ServerRoot(std::string_view folder) {
    std::size_t p = folder.rfind('\\');
    return p == std::string_view::npos ? std::string() : std::string(folder.substr(0, p + 1));
}

// Writes a marker file anew, ignoring every error.
void WriteMarkerQuietly(const std::string& path, const std::vector<std::string>& lines) {
    try {
        os::WriteTextLines(path, lines);
    } catch (const os::IoError&) {
        // A marker file is a note for the administrator: a failed write is passed over.
    }
}

// The items of comma-separated input: an item ends at a comma or at the end of a line; blanks before
// an item and quotes around it are dropped.
std::vector<std::string> InputItems(const std::vector<std::string>& lines, std::size_t wanted) {
    std::vector<std::string> items;
    for (const std::string& line : lines) {
        std::size_t pos = 0;
        do {
            while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
            std::string item;
            if (pos < line.size() && line[pos] == '"') {
                std::size_t close = line.find('"', pos + 1);
                if (close == std::string::npos) close = line.size();
                item = line.substr(pos + 1, close - pos - 1);
                pos = line.find(',', close);
            } else {
                std::size_t comma = line.find(',', pos);
                item = text::RTrim(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
                pos = comma;
            }
            items.push_back(std::move(item));
            if (items.size() >= wanted) return items;
            if (pos != std::string::npos) ++pos;   // past the comma
        } while (pos != std::string::npos);
    }
    return items;
}

// A step of the chain; it reports what it has to tell the user (most have nothing).
using Step = StoreReport (*)(AlldataStore&);
template <void (*F)(AlldataStore&)>
StoreReport OnStore(AlldataStore& s) {
    F(s);
    return {};
}
template <void (*F)(AlldataRecord&)>
StoreReport OnRecord(AlldataStore& s) {
    F(s.record);
    return {};
}

struct Threshold {
    std::int32_t below;
    Step step;   // nullptr: the threshold only makes the record be saved
};

constexpr Threshold kChain[] = {
    {10000, OnStore<AlldataUpgrade10000>},
    {10001, OnStore<AlldataUpgrade10001>},
    {10002, OnStore<AlldataUpgrade10002>},
    {10003, OnStore<AlldataUpgrade10003>},
    {10005, OnRecord<AlldataUpgrade10005>},
    {10010, OnRecord<AlldataUpgrade10010>},
    {10030, OnStore<AlldataUpgrade10030>},
    {11030, OnStore<AlldataUpgrade11030>},
    {12000, OnStore<AlldataUpgrade12000>},
    {12013, OnStore<AlldataUpgrade12013>},
    {12020, nullptr},
    {12030, AlldataUpgrade12030},
    {12062, OnStore<AlldataUpgrade12062>},
    {12070, OnRecord<AlldataUpgrade12070>},
    {12080, OnRecord<AlldataUpgrade12080>},
    {12100, nullptr},
    {12110, nullptr},
    {12180, OnRecord<AlldataUpgrade12180>},
    {12200, OnRecord<AlldataUpgrade12200>},
};

}  // namespace

StoreReport AlldataSave(AlldataStore& store) {
    if (store.loadFailed) return RefusedAfterFailedLoad();
    StoreReport r;
    if (!WriteStamped(store)) r.fail(StoreNotice::SaveFailed);
    return r;
}

StoreReport AlldataSaveSilently(AlldataStore& store) {
    if (store.loadFailed) return RefusedAfterFailedLoad();
    StoreReport r;
    r.ok = WriteStamped(store);
    return r;
}

StoreReport AlldataLoad(AlldataStore& store) {
    AlldataRecord read;
    try {
        // Only a missing file reads as NUL bytes (as a short file does beyond its end); a folder of
        // that name or a look at the path that failed is a failed load.
        read = ReadRecordOrBlank<AlldataRecord>(FileIn(store.folder, AlldataFile), 1);
    } catch (const os::IoError&) {
        store.loadFailed = true;
        return RefusedAfterFailedLoad();
    }
    store.record = read;
    store.loadFailed = false;
    UpgradeOutcome upgrade = AlldataUpgrade(store);
    upgrade.report.ok = upgrade.result != UpgradeResult::Failed;
    return upgrade.report;
}

UpgradeOutcome AlldataUpgrade(AlldataStore& store) {
    const std::int32_t stored = StoredVersion(store.record);
    UpgradeOutcome out;
    bool due = false;
    try {
        for (const Threshold& t : kChain) {
            if (stored >= t.below) continue;
            if (t.step) out.report.add(t.step(store));
            due = true;
        }
    } catch (const os::IoError&) {
        store.loadFailed = true;
        out.report.fail(StoreNotice::LoadFailed);
        out.result = UpgradeResult::Failed;
        return out;
    }
    if (!due) return out;
    StoreReport save = AlldataSave(store);
    out.result = save.ok ? UpgradeResult::Saved : UpgradeResult::SaveFailed;
    out.report.add(save);
    return out;
}

void AlldataUpgrade10000(AlldataStore& store) {
    AlldataRecord& r = store.record;
    for (int i : {1, 2, 9}) r.OptionFlag[i] = -1;
    SetDefaultsBelow10000(r);

    // Status names of an old-form Set1.ini in SETUP: its first seven items name the statuses 0 to 5
    // and 9 from their fifth character on. A file of the current form starts with its header.
    // Without a file there the step ends; a look that failed is skipped and the file read.
    std::string set1 = ServerRoot(store.folder) + std::string(programs::SetupFolder) + "\\Set1.ini";
    if (os::CheckPath(set1).state == os::PathState::Missing) return;
    try {
        std::vector<std::string> items = InputItems(os::ReadTextLines(set1), 7);
        if (items.empty() || items[0] == "行き先内容設定の行き先ｎ詳細データ") return;
        constexpr int index[7] = {0, 1, 2, 3, 4, 5, 9};
        for (std::size_t k = 0; k < items.size(); ++k) r.StatusName[index[k]].set(text::Mid(items[k], 5));
    } catch (const os::IoError&) {
        // A Set1.ini that cannot be read leaves the status names as they are.
    }
}

void AlldataUpgrade10001(AlldataStore& store) {
    AlldataRecord& r = store.record;
    r.StatusAskGoHome.fill(0);
    r.StatusAskGoHome[0] = r.StatusAskGoHome[3] = r.StatusAskGoHome[4] = 1;
}

void AlldataUpgrade10002(AlldataStore& store) {
    AlldataRecord& r = store.record;
    r.StatusForceTime.fill(0);
    if (r.OptionFlag[8] == 1)
        for (int i : {2, 3, 4, 5, 9}) r.StatusForceTime[i] = 1;
    r.OptionFlag[8] = -1;
    try {
        os::DeleteFile(FileIn(store.folder, "OPTION1.INI"));
    } catch (const os::IoError&) {
        // A missing OPTION1.INI is the usual case; one that cannot be deleted stays unused.
    }
}

void AlldataUpgrade10003(AlldataStore& store) {
    AlldataRecord& r = store.record;
    r.RosterType.fill(1);
    for (auto& t : r.RosterTypeName) t.clear();
    // Duty patterns of roster type B: 21 and 22 take the keys of patterns 1 and 2.
    try {
        RecordFileOf<KinmuRecord> file(FileIn(store.folder, KinmuFile));
        for (int n = 21; n <= 40; ++n) file.write(n, BlankKinmuRecord(n - 20));
        file.close();
    } catch (const os::IoError&) {
        // A Kinmu.tmp that cannot be written keeps its patterns; the chain goes on.
    }
}

void AlldataUpgrade10030(AlldataStore& store) {
    AlldataRecord& r = store.record;
    r.OptionFlag[18] = 1;
    r.StatusForcePeriod.fill(0);
    r.StatusSetButton.fill(1);
    r.StatusSetButton[0] = r.StatusSetButton[1] = 0;
    // A seat record stored below 10030 has no display fields for fixed labels: every seat gets
    // their defaults.
    RecordFileOf<ZasekiRecord> file(FileIn(store.folder, ZasekiFile));
    for (int n = 1; n <= 300; ++n) {
        ZasekiRecord z = file.read(n);
        z.DutyExcluded = 0;
        z.FixedText = 0;
        z.Italic = 0;
        z.SizeStep = 0;
        z.ForeColour = 0x404040;
        z.BackColour = 0xFF8080;
        file.write(n, z);
    }
    file.close();
}

void AlldataUpgrade11030(AlldataStore& store) {
    SetDefaultsBelow11030(store.record);

    MakeFolderQuietly(FileIn(store.folder, "MEMO"));
    WriteMarkerQuietly(FileIn(store.folder, "MEMO\\ReadMe.tmp"), {"メモ機能用のフォルダです。", "削除禁止です｡"});
}

void AlldataUpgrade12000(AlldataStore& store) {
    store.record.FeatureFlag[3] = 1;
    MakeFolderQuietly(FileIn(store.folder, "Schedule"));
    WriteMarkerQuietly(FileIn(store.folder, "Schedule\\ReadMe.tmp"),
                       {"スケジュール機能用のフォルダです。", "削除禁止です｡"});
}

void AlldataUpgrade12013(AlldataStore& store) {
    AlldataRecord& r = store.record;
    r.FeatureFlag[4] = -1;
    r.StatusName[0].set("在席");
    r.StatusName[1].set("帰宅");
    r.AdminPassword.clear();
}

StoreReport AlldataUpgrade12030(AlldataStore& store) {
    store.record.FeatureFlag[4] = 0;
    store.record.FeatureFlag[5] = 0;
    MeetingRoomNames names;
    for (int k = 1; k <= MeetingRoomCount; ++k) names[static_cast<std::size_t>(k - 1)] = "0" + std::to_string(k) + "会議室";
    return WriteMeetingRooms(store.folder, names);
}

void AlldataUpgrade12062(AlldataStore& store) {
    AlldataRecord& r = store.record;
    std::string program =
        ServerRoot(store.folder) + std::string(programs::SetupFolder) + "\\" + std::string(programs::Timesheet);
    // The roster functions are on when the timesheet program is offered in SETUP, and when that
    // cannot be told (the look fails, or the path leads nowhere on this PC); off only when
    // nothing, or a folder, has that name.
    const os::PathState there = os::CheckPath(program).state;
    const bool toldAbsent = (there == os::PathState::Missing || there == os::PathState::Folder) &&
                            os::ResolveNative(program).has_value();
    r.OptionFlag[0] = toldAbsent ? 0 : 1;
    r.OptionFlag[19] = 0;
    r.FeatureFlag[3] = 1;
    MakeFolderQuietly(FileIn(store.folder, "Schedule\\ごみ箱"));
    WriteMarkerQuietly(FileIn(store.folder, "Schedule\\ごみ箱\\ReadMe.tmp"),
                       {"会議室スケジュール削除用のフォルダです。", "フォルダは削除しないで下さい｡",
                        "ファイルは全て消してＯＫです。"});
}

void MakeFolderQuietly(std::string_view path) {
    try {
        os::MakeDir(path);
    } catch (const os::IoError&) {
        // A folder that exists, or cannot be made, is not reported.
    }
}

}  // namespace records
