#pragma once
// The memo function of the demo office: turned on in the settings record, with memo polling every
// minute, so that a memo sent on the demo reaches a user whose board is closed soon. The memo
// folder itself is made with the server folder.
#include "shared/records/alldata.h"

namespace demo {

void AddMemoFunction(records::AlldataRecord& record);

}  // namespace demo
