#pragma once
// What the rota editor's two windows share for the run: the start-up pack's values, the rota the
// command line names, the two roster months, and the day being edited with the text the chooser
// returns.
#include <array>
#include <string>

#include "satellites/dutyrota/Rota.h"
#include "shared/client/AKidouPack.h"
#include "shared/records/recordfiles.h"

namespace ui {
class Form;
}

namespace dutyrota {

class RotaSession {
public:
    // clientFolder: the program folder in Windows form, without a trailing backslash; commandLine:
    // the arguments as the board passed them ("/WAKE=1 /NO=0").
    RotaSession(std::string clientFolder, std::string commandLine);

    client::AKidouPack pack;

    int RotaNo = 0;              // 0 to 5 = rota list 1 to 6
    std::string RotaFile;        // "Touban.tmp" .. "Touban6.tmp"
    std::array<RotaMonth, 2> Months{};   // the current (0) and the next (1) roster month
    int EditedMonth = 0;         // the month whose day is being edited (cboMonth's selection)

    // Exchanged with the chooser: the day's name (" " for an empty day) and its position.
    std::string ChosenName;
    int ChosenDay = 0;

    // RotaKidouPack: the start-up pack with the /NO= step. A start without /WAKE=1 or with a /NO=
    // naming no rota shows its message and ends the program (ui::End).
    void RotaKidouPack(ui::Form& form);

    std::string RotaPath() const { return pack.ServerFile(RotaFile); }
    // The local calendar copy in the program folder.
    std::string CalenPath() const { return pack.ClientFile(records::CalenFile); }
    int RosterStartDay() const { return pack.AllData.RosterStartDay; }
};

// 起動不可能: the command line names no rota.
core::MessageBoxRequest RotaRefusalRequest();
// 動作不可能: the rota file is missing from the ServerFolder.
core::MessageBoxRequest MissingRotaRequest(std::string_view serverFolder, std::string_view file);

}  // namespace dutyrota
