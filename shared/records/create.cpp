#include "shared/records/create.h"

#include <exception>
#include <string>

#include "platform/core/msgbox.h"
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
    } catch (const std::exception&) {
    }
}

// Writes the same record as records 1 to count, record by record, without truncating the file.
// A failure is reported; true when every record was written.
template <class R>
bool WriteRecords(const std::string& path, int count, const R& record) {
    try {
        RecordFileOf<R> file(path);
        for (int n = 1; n <= count; ++n) file.write(n, record);
        return true;
    } catch (const std::exception&) {
        ShowClearFailure(path);
        return false;
    }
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

void ShowClearFailure(std::string_view path) {
    core::MsgBox("クリアに失敗しました\r\n\r\n" + std::string(path), core::vbOKOnly | core::vbCritical, "書き込みエラー");
}

bool KinmuFileMake(std::string_view folder) {
    std::string path = FileIn(folder, KinmuFile);
    if (os::FileExists(path)) return true;
    try {
        RecordFileOf<KinmuRecord> file(path);
        for (int n = 1; n <= 40; ++n) file.write(n, BlankKinmuRecord(n));
        return true;
    } catch (const std::exception&) {
        ShowClearFailure(path);
        return false;
    }
}

bool ToubanFileMake(std::string_view path) {
    std::string p = text::Trim(path);
    if (os::FileExists(p)) return true;
    return WriteRecords(p, 2, BlankToubanRecord());
}

bool KanriFileClear(std::string_view folder) { return WriteRecords(FileIn(folder, KanriFile), 100, BlankKanriRecord()); }

bool CalenFileClear(std::string_view folder) { return WriteRecords(FileIn(folder, CalenFile), 12, BlankCalenRecord()); }

bool InitialiseAllData(AlldataStore& store, const core::Clock& clock, const std::function<void()>& reloadLayout) {
    const std::string& folder = store.folder;
    bool ok = true;

    // The settings record: initial values, then the whole chain from version 0, which saves it.
    // The record is rebuilt here, so an earlier failed load no longer holds it back.
    SetInitialSettings(store.record);
    store.record.VersionMajor = store.record.VersionMinor = store.record.VersionRevision = 0;
    store.loadFailed = false;
    store.fileFailures = 0;
    if (AlldataUpgrade(store) != UpgradeResult::Saved || store.fileFailures > 0) ok = false;

    // Files of every seat, overwritten record by record: records beyond those written stay.
    {
        std::string path = FileIn(folder, ZasekiFile);
        try {
            RecordFileOf<ZasekiRecord> file(path);
            for (int n = 1; n <= 300; ++n) file.write(n, BlankZasekiRecord(n));
        } catch (const std::exception&) {
            ShowClearFailure(path);
            ok = false;
        }
    }
    ok &= WriteRecords(FileIn(folder, TukiFile), 300, BlankTukiRecord());
    const double now = clock.Now();
    ok &= WriteRecords(FileIn(folder, NendataFile), 300, BlankNendataRecord(now));
    ok &= WriteRecords(FileIn(folder, TimguFile), 348, BlankTimRecord());
    ok &= WriteRecords(FileIn(folder, TimkiFile), 348, BlankTimRecord());
    ok &= WriteRecords(FileIn(folder, GrpguFile), 300, BlankGrpRecord(now));
    ok &= WriteRecords(FileIn(folder, GrpkiFile), 300, BlankGrpRecord(now));

    // The rota and duty-pattern files are made afresh. One that cannot be deleted would be kept
    // with its old content by the creator, so it counts as failed.
    for (std::string_view name : ToubanFiles) {
        std::string path = FileIn(folder, name);
        DeleteQuietly(path);
        if (os::FileExists(path)) {
            ShowClearFailure(path);
            ok = false;
        } else {
            ok &= ToubanFileMake(path);
        }
    }
    {
        std::string path = FileIn(folder, KinmuFile);
        DeleteQuietly(path);
        if (os::FileExists(path)) {
            ShowClearFailure(path);
            ok = false;
        } else {
            ok &= KinmuFileMake(folder);
        }
    }

    ok &= KanriFileClear(folder);
    ok &= CalenFileClear(folder);

    if (reloadLayout) reloadLayout();
    if (ok) core::MsgBox("全てクリアしました", core::vbOKOnly | core::vbInformation, "完了");
    return ok;
}

}  // namespace records
