#pragma once
// Creating the data store: the blank records of a fresh store, the creators of the rota, duty-pattern,
// loan and calendar files, and the initialise-all command's rebuild of every shared file.
// Every file lies in the administrator program's own folder. The procedures show nothing: a file
// they could not write is reported as ClearFailed in the StoreReport they return.
#include <string_view>

#include "platform/core/clock.h"
#include "shared/records/alldata.h"
#include "shared/records/messages.h"
#include "shared/records/roster.h"
#include "shared/records/store.h"
#include "shared/records/zaseki.h"

namespace records {

// The seat layout of a fresh store: 100 seats, canvas 5000 high and 15000 wide; seat i (0 to 299) at
// top 600 + 720 * (i mod 5), left 960 * (4 + i div 10) + 120 (i mod 10 below 5) or + 480, 735 high
// and 375 wide. Only these fields change.
void SetInitialSeatLayout(AlldataRecord& r);

// ---- blank records as a fresh store holds them ----
ZasekiRecord BlankZasekiRecord(int seatNo);   // SeatNo = seatNo, texts blank, numbers 0
TukiRecord BlankTukiRecord();                 // texts blank but BaseTime[2] (NUL bytes), numbers 0
TimRecord BlankTimRecord();                   // texts blank, hours 0
NendataRecord BlankNendataRecord(double now); // names and groups blank, UpdateDate = now, numbers 0
GrpRecord BlankGrpRecord(double now);         // texts blank, UpdateDate = now, numbers 0
// Duty pattern n: pattern 1 has the keys 平日 / 振出, pattern 2 休日 / 振休, every other blank keys.
KinmuRecord BlankKinmuRecord(int patternNo);
ToubanRecord BlankToubanRecord();             // names blank, every set date 1 January 2000 (stale)
KanriRecord BlankKanriRecord();               // Borrower full-width blanks, the other texts blanks
CalenRecord BlankCalenRecord();               // texts blank, times 0

// Creates Kinmu.tmp with 40 blank duty patterns when nothing has its name; does nothing when the
// file exists. A folder of that name or a look at the path that failed writes nothing and is
// reported (ClearFailed). ok: the file exists afterwards as made.
StoreReport KinmuFileMake(std::string_view folder);

// Creates the rota file at the path (trimmed of blanks) with two blank records when nothing has
// its name; does nothing when the file exists; fails as KinmuFileMake does. ok: it did not fail.
StoreReport ToubanFileMake(std::string_view path);

// Writes 100 blank loan records into Kanri.tmp (created when missing; records after 100 are kept).
// ok: written.
StoreReport KanriFileClear(std::string_view folder);

// Writes 12 blank calendar records into Calen.tmp (created when missing; records after 12 are kept).
// ok: written.
StoreReport CalenFileClear(std::string_view folder);

// The initialise-all command after its two questions: sets the in-memory settings record to the
// initial values, runs the whole upgrade chain from version 0 (which saves it), rewrites Zaseki.tmp,
// Tuki.tmp, Nendata.tmp, Timgu.tmp, Timki.tmp, Grpgu.tmp and Grpki.tmp record by record (records
// beyond those written stay), makes the six rota files and Kinmu.tmp afresh, and clears Kanri.tmp
// and Calen.tmp. A file that fails is reported (ClearFailed, or the chain's own notices) and the
// others are still made. Only when every file was written does the report end with AllCleared.
// ok: everything was written.
StoreReport InitialiseAllData(AlldataStore& store, const core::Clock& clock = core::clock());

}  // namespace records
