#pragma once
// The administrator program's settings record: loading with the upgrade of records stored by older
// versions, saving with the version stamp. The administrator program runs in the server folder
// itself; every file named here lies in its program folder. The procedures show nothing: they
// return a StoreReport, which the caller shows with ShowStoreReport.
#include <string>
#include <string_view>

#include "shared/records/alldata.h"
#include "shared/records/messages.h"

namespace records {

// The one in-memory settings record of the administrator program, which its windows share.
struct AlldataStore {
    std::string folder;      // the program folder (the server folder), Windows form, no trailing backslash
    AlldataRecord record;    // the record held in memory
    // Set when a load failed: the record in memory is then half upgraded, and saving it would stamp
    // it with the running version so that the skipped steps never ran. AlldataSave and
    // AlldataSaveSilently refuse while it is set; a load or an initialise-all that succeeds clears it.
    bool loadFailed = false;
};

// Stamps the record with the running version (12.20.0) and replaces Alldata.tmp with it, its one
// record, through the whole-file rewrite: a failed write or close leaves the earlier file as it
// was. A failure reports SaveFailed; the record keeps its changes. After a failed load it writes
// nothing and reports LoadFailed. ok: written.
StoreReport AlldataSave(AlldataStore& store);

// The roster-users dialog's own write: stamped and written as AlldataSave does, but a failed write
// reports nothing. After a failed load it is refused as AlldataSave is. ok: written.
StoreReport AlldataSaveSilently(AlldataStore& store);

// Reads record 1 of Alldata.tmp into memory and runs AlldataUpgrade, whose notices it reports. A
// missing or short file reads as NUL bytes (stored version 0: every step applies and the record is
// saved). When the file cannot be read (a folder of that name, a look at it that failed) or a step
// fails without handling of its own, LoadFailed is reported, the remaining steps do not run,
// nothing is saved and the store remembers the failure.
// ok: the record was read and upgraded (a failed save after the upgrade is reported but still ok).
StoreReport AlldataLoad(AlldataStore& store);

enum class [[nodiscard]] UpgradeResult {
    Current,      // no threshold lay above the stored version: nothing ran, nothing was saved
    Saved,        // the steps ran and the record was saved
    SaveFailed,   // the steps ran; the save failed (reported as AlldataSave reports it)
    Failed,       // a step failed (reported as a failed load); nothing was saved
};

struct [[nodiscard]] UpgradeOutcome {
    UpgradeResult result = UpgradeResult::Current;
    // What the steps and the save have to tell; ok: nothing failed, neither a step, nor a file a
    // step writes, nor the save.
    StoreReport report;
};

// Runs, in ascending order, every step whose threshold lies above the stored version and saves the
// record when at least one threshold did. Thresholds without a step (12020, 12100, 12110) only make
// the record be saved.
UpgradeOutcome AlldataUpgrade(AlldataStore& store);

// The steps of the chain, each named after the stored version below which it applies. The file-free
// steps shared with the board (10005, 10010, 12070, 12080, 12180, 12200) are in defaults.h.
void AlldataUpgrade10000(AlldataStore& store);   // duty titles, status names/colours/flags, servers; old Set1.ini names
void AlldataUpgrade10001(AlldataStore& store);   // StatusAskGoHome defaults
void AlldataUpgrade10002(AlldataStore& store);   // StatusForceTime from OptionFlag[8]; deletes OPTION1.INI
void AlldataUpgrade10003(AlldataStore& store);   // roster types; Kinmu.tmp records 21 to 40
void AlldataUpgrade10030(AlldataStore& store);   // set-button flags; display fields of all seats (throws os::IoError)
void AlldataUpgrade11030(AlldataStore& store);   // loan name, feature flags, text clean-up; MEMO folder
void AlldataUpgrade12000(AlldataStore& store);   // schedule function on; Schedule folder
void AlldataUpgrade12013(AlldataStore& store);   // first two status names; password cleared
// Meeting-room booking off; 会議室名称.ini, whose failed write is reported as WriteFailed (the chain
// goes on).
StoreReport AlldataUpgrade12030(AlldataStore& store);
void AlldataUpgrade12062(AlldataStore& store);   // roster switch from SETUP\勤務表.exe; Schedule\ごみ箱

// Creates a folder; when it exists or cannot be made nothing happens and nothing is reported.
void MakeFolderQuietly(std::string_view path);

}  // namespace records
