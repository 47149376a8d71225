#pragma once
// The demo office's part for the group summary Gantrel.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "shared/records/store.h"

namespace demo {

// Names the four groups of the register in the settings record (HOKA stays the last listed) and
// turns the roster feature on, so that the board offers Gantrel; writes the yearly entries of the
// persons for the last eight months and the group applications of these months (経理 not yet for this one);
// links Gantrel.exe of `programFolder` into the program folder `clientFolder` (native paths) with
// the demo's `link` (program, folder, name). False after a failure, told on standard error.
using LinkProgramFile = std::function<bool(const std::string&, const std::filesystem::path&, std::string_view)>;
[[nodiscard]] bool AddGroupSummary(records::AlldataStore& store, const std::string& clientFolder,
                                   const std::string& programFolder, const LinkProgramFile& link);

}  // namespace demo
