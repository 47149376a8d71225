#pragma once
// Default steps for settings records stored by older versions that only set fields and touch no
// file. The administrator program runs them in its upgrade chain before it saves the record; the
// board runs the same steps on its in-memory copy and writes nothing. Each step is named after the
// stored version below which it applies; the caller picks the steps and runs them in ascending order.
#include "shared/records/alldata.h"

namespace records {

// OptionFlag[17] = 0, OptionFlag[0] and [6] = -1.
void AlldataUpgrade10005(AlldataRecord& r);
// OptionFlag[4], [1], [2], [9], [0] and [6] = -1.
void AlldataUpgrade10010(AlldataRecord& r);
// ScheduleStart "08:15", ScheduleEnd "17:00".
void AlldataUpgrade12070(AlldataRecord& r);
// ServerTimeout = 10 seconds.
void AlldataUpgrade12080(AlldataRecord& r);
// Security-duty lists 4 to 6: titles blank, entry type and order 0, FeatureFlag[6..8] = 0 (off).
void AlldataUpgrade12180(AlldataRecord& r);
// IpmsgPort = 0.
void AlldataUpgrade12200(AlldataRecord& r);

// ---- defaults of the steps below 10000 and 11030 that set fields only; the administrator program's
// steps add their file work (and a few option flags of their own) around them ----
// OptionFlag[4] = -1; duty lists 1 to 3; OptionFlag[7] = 0; status colours and names; the daily-reset
// flags carried over from OptionFlag[10..16] (or their defaults when [10] is -1), then
// OptionFlag[10..16] = -1; roster start day 0; notice window right, 2235 x 2235; server list blank.
void SetDefaultsBelow10000(AlldataRecord& r);
// Loan register name and feature flags; OptionFlag[18] -1 becomes 1; the text clean-up: the texts
// written by older versions are cut at their first NUL (GroupName not), trimmed and padded with blanks.
void SetDefaultsBelow11030(AlldataRecord& r);

// ---- groups of defaults that steps of the chain share with the initial settings of a new store ----
// Security-duty lists 1 to 3: titles "本日のWarvel", blank, blank; entry types 0, 1, 0; order 0.
void SetDutyListDefaults(AlldataRecord& r);
// The eleven status colours (the rest 0) and the names of statuses 0 to 5 and 9: 在席, 帰宅, 休暇, 会議,
// 工場, 出張, その他 (the rest blank).
void SetStatusDefaults(AlldataRecord& r);
// LoanRegisterName full-width blanks; FeatureFlag[0] and [1] 0, [2] 1, [3] to [10] -1, [11] 60.
void SetLoanAndFeatureDefaults(AlldataRecord& r);

}  // namespace records
