#pragma once
// The satellites' part of the demo office: two security-duty rotas switched on with a few entries,
// the roster feature on with the work records of yesterday, a few loan items, and the rota editor,
// the work-record viewer and the loan register linked into the board's program folder.
#include <filesystem>
#include <string>

#include "shared/records/store.h"

namespace demo {

// Changes and saves the settings record of `store`, writes the rota, timesheet and loan files of
// its folder for the day of `now`, and links the programs of `binFolder` that are there into
// `clientFolder`. False (after a message on standard error) when a file could not be written.
[[nodiscard]] bool AddSatelliteDemo(records::AlldataStore& store, double now, const std::filesystem::path& clientFolder,
                                    const std::filesystem::path& binFolder);

}  // namespace demo
