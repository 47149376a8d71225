#include "shared/records/create.h"

#include <string>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/records/defaults.h"
#include "shared/records/recordfiles.h"

namespace records {

namespace {

constexpr double kJanuary1st2000 = 36526.0;

void DeleteQuietly(std::string_view path) {
    try {
        os::DeleteFile(path);
    } catch (const os::IoError&) {
        // A file that cannot be deleted is left as it is.
    }
}

// A file the creators could not write.
StoreReport ClearFailure(std::string path) {
    StoreReport r;
    r.fail(StoreNotice::ClearFailed, std::move(path));
    return r;
}

// Writes the records made by `recordOf(n)` as records 1 to count, record by record, without
// truncating the file. ok: every record was written and the file closed (a share may report a
// failed write only at the close).
template <class R, class RecordOf>
StoreReport WriteRecordsOf(const std::string& path, int count, RecordOf recordOf) {
    try {
        RecordFileOf<R> file(path);
        for (int n = 1; n <= count; ++n) file.write(n, recordOf(n));
        file.close();
        return {};
    } catch (const os::IoError&) {
        return ClearFailure(path);
    }
}

// Writes the same record as records 1 to count.
template <class R>
StoreReport WriteRecords(const std::string& path, int count, const R& record) {
    return WriteRecordsOf<R>(path, count, [&](int) -> const R& { return record; });
}

// The settings record as the initialise-all command sets it before running the upgrade chain.
void SetInitialSettings(AlldataRecord& r) {
    SetInitialSeatLayout(r);
    r.AdminName.clear();
    r.AdminMail.clear();
    r.ShowVScroll = 1;
    r.ShowHScroll = 1;
    r.ServerTimeout = 10;
    for (auto& t : r.WorkItemName) t.clear();
    for (auto& t : r.WorkItemCode) t.clear();
    for (auto& t : r.GroupName) t.clear();
    r.GroupName[47].set("HOKA");
    r.CalenLastYear = 0;
    r.CalenLastMonth = 0;
    r.OptionFlag.fill(-1);
    r.OptionFlag[5] = 1;
    r.OptionFlag[18] = 1;
    r.OptionFlag[7] = 0;
    r.OptionFlag[17] = 0;
    r.TitleName[0].clear();
    r.TitleName[1].clear();
    for (auto& t : r.WebLink) t.clear();
    r.AdminPassword.clear();
    r.NoticeAddress.clear();
    SetDutyListDefaults(r);
    SetStatusDefaults(r);
    r.StatusResetDaily.fill(0);
    for (int i : {0, 1, 3, 4}) r.StatusResetDaily[i] = 1;
    r.StatusAskGoHome.fill(0);
    for (int i : {0, 3, 4}) r.StatusAskGoHome[i] = 1;
    r.StatusForceTime.fill(0);
    for (int i : {2, 3, 4, 5, 9}) r.StatusForceTime[i] = 1;
    r.RosterType.fill(1);
    for (auto& t : r.RosterTypeName) t.clear();
    r.RosterStartDay = 0;
    r.NoticeSide = 0;
    r.NoticeHeight = 3855;
    r.NoticeWidth = 3855;
    for (auto& t : r.ServerName) t.clear();
    for (auto& t : r.ServerPath) t.clear();
    SetLoanAndFeatureDefaults(r);
}

}  // namespace

void SetInitialSeatLayout(AlldataRecord& r) {
    r.SeatCount = 100;
    r.ChartHeight = 5000;
    r.ChartWidth = 15000;
    // Thirty pairs of columns of five seats each.
    for (int i = 0; i < 300; ++i) {
        r.SeatTop[i] = 600 + 720 * (i % 5);
        r.SeatLeft[i] = 960 * (4 + i / 10) + (i % 10 < 5 ? 120 : 480);
        r.SeatHeight[i] = 735;
        r.SeatWidth[i] = 375;
    }
}

ZasekiRecord BlankZasekiRecord(int seatNo) {
    ZasekiRecord z;
    z.SeatNo = static_cast<std::int16_t>(seatNo);
    z.Name.clear();
    z.Destination.clear();
    z.PcName.clear();
    z.Group.clear();
    z.Remarks.clear();
    return z;
}

TukiRecord BlankTukiRecord() {
    TukiRecord t;
    t.BaseTime[0].clear();
    t.BaseTime[1].clear();   // element 2 keeps its NUL bytes
    for (TukiArea* a : {&t.OddArea, &t.EvenArea}) {
        for (auto& x : a->DayMemo) x.clear();
        for (auto& x : a->PlanText) x.clear();
        for (auto& x : a->ActualText) x.clear();
    }
    return t;
}

TimRecord BlankTimRecord() {
    TimRecord t;
    for (auto& x : t.ItemName) x.clear();
    for (auto& x : t.ItemCode) x.clear();
    return t;
}

NendataRecord BlankNendataRecord(double now) {
    NendataRecord n;
    for (NendataMonth& m : n.MonthEntry) {
        m.Name.clear();
        m.UpdateDate = now;
        m.Group.clear();
    }
    return n;
}

GrpRecord BlankGrpRecord(double now) {
    GrpRecord g;
    g.Name.clear();
    g.UpdateDate = now;
    g.Group.clear();
    return g;
}

KinmuRecord BlankKinmuRecord(int patternNo) {
    KinmuRecord k;
    k.ReservedKey.clear();
    k.CalenKey.clear();
    k.MemoKey.clear();
    if (patternNo == 1) {
        k.CalenKey.set("平日");
        k.MemoKey.set("振出");
    } else if (patternNo == 2) {
        k.CalenKey.set("休日");
        k.MemoKey.set("振休");
    }
    return k;
}

ToubanRecord BlankToubanRecord() {
    ToubanRecord t;
    for (auto& x : t.DutyName) x.clear();
    t.DutySetDate.fill(kJanuary1st2000);
    return t;
}

KanriRecord BlankKanriRecord() {
    KanriRecord k;
    k.EquipName.clear();
    k.Borrower.clear(Pad::WideBlank);
    k.LendStart.clear();
    k.ReturnDue.clear();
    k.Note.clear();
    k.Reserved.clear();
    return k;
}

CalenRecord BlankCalenRecord() {
    CalenRecord c;
    for (auto& x : c.BaseTime) x.clear();
    for (auto& x : c.DayMark) x.clear();
    return c;
}

// Makes a file with `make` only when nothing has its name. An existing file is left alone; a folder
// of that name, or a look at the path that failed, is a failure and nothing is written (the file
// may well be there, holding records).
template <class Make>
StoreReport MakeWhenMissing(const std::string& path, Make make) {
    switch (os::CheckPath(path).state) {
    case os::PathState::File: return {};
    case os::PathState::Missing: return make();
    case os::PathState::Folder:
    case os::PathState::CheckFailed: break;
    }
    return ClearFailure(path);
}

StoreReport KinmuFileMake(std::string_view folder) {
    std::string path = FileIn(folder, KinmuFile);
    return MakeWhenMissing(path, [&] { return WriteRecordsOf<KinmuRecord>(path, 40, BlankKinmuRecord); });
}

StoreReport ToubanFileMake(std::string_view path) {
    std::string p = text::Trim(path);
    return MakeWhenMissing(p, [&] { return WriteRecords(p, 2, BlankToubanRecord()); });
}

StoreReport KanriFileClear(std::string_view folder) {
    return WriteRecords(FileIn(folder, KanriFile), 100, BlankKanriRecord());
}

StoreReport CalenFileClear(std::string_view folder) {
    return WriteRecords(FileIn(folder, CalenFile), 12, BlankCalenRecord());
}

StoreReport InitialiseAllData(AlldataStore& store, const core::Clock& clock) {
    const std::string& folder = store.folder;
    StoreReport report;

    // The settings record: initial values, then the whole chain from version 0, which saves it.
    // The record is rebuilt here, so an earlier failed load no longer holds it back.
    SetInitialSettings(store.record);
    store.record.VersionMajor = store.record.VersionMinor = store.record.VersionRevision = 0;
    store.loadFailed = false;
    const UpgradeOutcome upgrade = AlldataUpgrade(store);
    report.add(upgrade.report);
    if (upgrade.result != UpgradeResult::Saved) report.ok = false;

    // Files of every seat, overwritten record by record: records beyond those written stay.
    report.add(WriteRecordsOf<ZasekiRecord>(FileIn(folder, ZasekiFile), 300, BlankZasekiRecord));
    report.add(WriteRecords(FileIn(folder, TukiFile), 300, BlankTukiRecord()));
    const double now = clock.Now();
    report.add(WriteRecords(FileIn(folder, NendataFile), 300, BlankNendataRecord(now)));
    report.add(WriteRecords(FileIn(folder, TimguFile), 348, BlankTimRecord()));
    report.add(WriteRecords(FileIn(folder, TimkiFile), 348, BlankTimRecord()));
    report.add(WriteRecords(FileIn(folder, GrpguFile), 300, BlankGrpRecord(now)));
    report.add(WriteRecords(FileIn(folder, GrpkiFile), 300, BlankGrpRecord(now)));

    // The rota and duty-pattern files are made afresh. One that cannot be deleted would be kept
    // with its old content by the creator, so it counts as failed, as does one that cannot be told
    // gone.
    auto makeAfresh = [&](const std::string& path, auto make) {
        DeleteQuietly(path);
        report.add(os::CheckPath(path).state == os::PathState::Missing ? make() : ClearFailure(path));
    };
    for (std::string_view name : ToubanFiles) {
        const std::string path = FileIn(folder, name);
        makeAfresh(path, [&] { return ToubanFileMake(path); });
    }
    makeAfresh(FileIn(folder, KinmuFile), [&] { return KinmuFileMake(folder); });

    report.add(KanriFileClear(folder));
    report.add(CalenFileClear(folder));

    if (report.ok) report.note(StoreNotice::AllCleared);
    return report;
}

}  // namespace records
