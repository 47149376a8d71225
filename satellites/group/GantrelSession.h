#pragma once
// What the group summary's windows share for the run: the start-up pack's values (the server
// folder, the settings record), the position of the last group whose record is used, the last
// report's kind and title, and how a finished workbook is opened for the user.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shared/client/AKidouPack.h"

namespace gantrel {

class GantrelSession {
public:
    // clientFolder: the program folder (App.Path) in Windows form, without a trailing backslash;
    // commandLine: the program's arguments as the board passed them.
    GantrelSession(std::string clientFolder, std::string commandLine);

    client::AKidouPack pack;

    // The position in the group list of the last group whose record the program uses: the number
    // of listed groups minus 2 (the last listed group, the catch-all HOKA, is left out).
    std::int16_t GrpLast = 0;

    // The last report's kind ("勤務管理", "勤務時間") and the title its filler wrote.
    std::string ReportKind, ReportTitle;

    // Opens a finished workbook for the user with the desktop's program for it (TskKidou); tests
    // record it here.
    std::function<void(const std::string& path)> OpenForUser;

    std::string NendataPath() const;
    std::string ServerFile(std::string_view name) const { return pack.ServerFile(name); }
    std::string ClientFile(std::string_view name) const { return pack.ClientFile(name); }
};

}  // namespace gantrel
