#include "tools/demo/memo_demo.h"

namespace demo {

void AddMemoFunction(records::AlldataRecord& record) {
    record.FeatureFlag[2] = 1;    // memos on
    record.FeatureFlag[11] = 1;   // the launcher polls every minute
}

}  // namespace demo
