#pragma once
// The start of the board: the command line, the local files it requires, the personal settings,
// the identity check with its registration, the refusal to run from the server copy and the
// settings record's presence. A refusal is returned as the one message the window shows before the
// program ends; nothing is written on the way to a refusal.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "board/BoardSession.h"
#include "platform/core/msgbox.h"
#include "shared/client/PersonalSettings.h"
#include "shared/client/Refusals.h"

namespace board {

// The /Path= value of the command line (exact case), as it stands.
std::string PathSwitchValue(std::string_view commandLine);
// The value a board keeps: empty when it names the ClientFolder's own Path.ini (without regard to
// letter case); a primary board then runs.
std::string SecondaryBoardPathOf(std::string_view pathValue, std::string_view clientFolder);

// The refusal title, the lines of a message and the test of the server's copy are the client
// programs' shared ones.
using client::MessageLines;
using client::RefusalTitle;
using client::RefuseServerCopy;

enum class [[nodiscard]] StartRefusal {
    None,
    CommandLine,      // the command line does not begin with "MAIN"
    Set1Missing,      // set1.ini missing in the ClientFolder
    KojinMissing,     // 個人情報.ini missing
    PathMissing,      // Path.ini missing
    NotRegistered,    // still no valid identity after the registration dialog
    ServerCopy,       // RefuseServerCopy
    AlldataMissing,   // no Alldata.tmp in the ServerFolder (nor the folder on the way to it)
    AlldataUnread,    // the look at Alldata.tmp failed, or a folder has its name: the read error
    DataBroken,       // Alldata.tmp or Zaseki.tmp is there but cannot be read as whole records
};

struct [[nodiscard]] StartResult {
    StartRefusal refusal = StartRefusal::None;
    core::MessageBoxRequest message;   // the refusal's message, title and icon
    bool refused() const { return refusal != StartRefusal::None; }
};

// The command-line guard and the required local files, in this order.
StartResult CheckCommandLineAndFiles(const BoardSession& session);
// The server-copy refusal and the presence of Alldata.tmp, in this order (after the personal
// settings were read, so that the messages name the folders). Only a settings record that is not
// there gets the message of a missing file; one that cannot be looked at, or a folder of its name,
// is a failed read (読み込みエラー).
StartResult CheckServerFolders(const BoardSession& session);
// The server's data, once Alldata.tmp is there: a settings record that cannot be read whole (an
// empty, short or unreadable file) or a seat file that is missing, empty or not a whole number of
// records refuses the start with the read error and the file's full path (DataBroken), before the
// identity check could ask a person to pick a name from it.
StartResult CheckServerData(const BoardSession& session);

// The messages of the identity check, shown before the personal settings dialog opens on its page
// 個人登録: no valid identity yet, or the computer's name differs from the registered one.
core::MessageBoxRequest RegistrationRequest();
core::MessageBoxRequest PcNameChangedRequest();

// Shows the message, then the personal settings dialog modally on its page 個人登録; the dialog
// saves the identity through the session (BoardSession::SaveIdentity).
using RegistrationDialog = std::function<void(const core::MessageBoxRequest& message)>;

// The identity check: a board without an identity file, or (primary board) with an [ID    ] that
// names no seat of the chart, asks for the registration and ends (NotRegistered) when the dialog
// left none; a SecondaryBoard then runs without identity; a primary board whose registered computer
// name differs from computerName shows the dialog once more and goes on with what it left.
StartResult CheckIdentity(BoardSession& session, std::string_view computerName, const RegistrationDialog& registration);

struct StartInputs {
    std::string computerName;   // this PC's name
    client::WindowBox boardBox;  // the board window's own box before the personal settings apply
    RegistrationDialog registration;
};

// The board window's start up to the first refusal: resets the window state, then the command line
// and the local files, the personal settings with the settings record, the identity check, the
// server-copy and Alldata.tmp refusals; past them it builds the status table (rewriting an older
// set1.ini) and refreshes the local roster copies.
StartResult StartBoard(BoardSession& session, const StartInputs& inputs);

}  // namespace board
