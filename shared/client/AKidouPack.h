#pragma once
// The start-up pack of the satellites (Gantrel, Warvel, Lendrick, Tallomer) and the memo reader:
// called once from the main window's load handler, it refuses a start the board did not make
// ("/WAKE=1"), takes the "/PATH=" value, places the window where the board's own window stands
// (個人情報.ini), keeps [NODEL ], derives the ServerFolder and ServerRoot from the first line of the
// path file and reads the settings record once. It writes no file; its only message is the
// refusal. The values are set once and only read afterwards.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/msgbox.h"
#include "shared/records/alldata.h"

namespace ui {
class Form;
}

namespace client {

// The /WAKE= value of the command line read as a number is 1 (a missing or empty value reads 0).
bool WakeAccepted(std::string_view commandLine);
// 起動不可能: "Ombrelから起動されます" and "単独では動作しません", critical icon.
core::MessageBoxRequest WakeRefusalRequest();

class AKidouPack {
public:
    // clientFolder: the program folder (App.Path) in Windows form, without a trailing backslash;
    // commandLine: the program's arguments as the board passed them.
    AKidouPack(std::string clientFolder, std::string commandLine);

    const std::string ClientFolder;
    const std::string CommandLine;

    std::string PathArg;        // the /PATH= value as given; empty without it
    std::string ServerFolder;   // ends with "\"; empty when the path file gave none
    std::string ServerRoot;     // the ServerFolder's parent, ends with "\"; may be empty
    std::int32_t NoDelFlag = 0;
    records::AlldataRecord AllData;   // record 1 of Alldata.tmp; NUL bytes and zeros until read

    // The whole pack for the main window being loaded: the /WAKE= check (refused: the message,
    // then the program ends through ui::End and this call does not return), PathArg,
    // KojinIniRead and AlldataRead.
    void KidouPack(ui::Form& form);
    // Places the form by [LEFT  ] and [TOP   ] of 個人情報.ini, sets NoDelFlag, ServerFolder and
    // ServerRoot. A file that cannot be read changes nothing.
    void KojinIniRead(ui::Form& form);
    // Reads record 1 of Alldata.tmp into AllData, never creating the file; a file that is
    // missing, locked or shorter than one record leaves AllData as it was.
    void AlldataRead();

    // A file of the ServerFolder as the programs open it: a relative ServerFolder (or none) is
    // taken from the program folder, their current folder.
    std::string ServerFile(std::string_view name) const;
    // A file of the program folder.
    std::string ClientFile(std::string_view name) const;
};

}  // namespace client
