#pragma once
// The demo office's part for the group summary Gantrel.
#include <string>

#include "shared/records/store.h"

namespace demo {

// Names the four groups of the register in the settings record (HOKA stays the last listed) and
// turns the roster feature on, so that the board offers Gantrel; writes the yearly entries of the
// persons for the last eight months and the group applications of these months (経理 not yet for this one);
// links Gantrel.exe of `programFolder` into the program folder `clientFolder` (native paths).
// False after a failure, told on standard error.
bool AddGroupSummary(records::AlldataStore& store, const std::string& clientFolder, const std::string& programFolder);

}  // namespace demo
