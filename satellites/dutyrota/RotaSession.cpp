/*
 * Runs the rota editor's start-up: the wake check, the /PATH= and /NO= values, then the personal
 * settings and the shared data, showing a message and ending the program where the command line is
 * refused.
 */
#include "satellites/dutyrota/RotaSession.h"

#include <utility>

#include "platform/ui/ui.h"
#include "shared/helpers/commandline.h"

namespace dutyrota {

namespace {

void ShowAndEnd(const core::MessageBoxRequest& r) {
    ui::MsgBox(r);
    ui::End();
}

}  // namespace

RotaSession::RotaSession(std::string clientFolder, std::string commandLine)
    : pack(std::move(clientFolder), std::move(commandLine)) {}

void RotaSession::RotaKidouPack(ui::Form& form) {
    if (!client::WakeAccepted(pack.CommandLine)) ShowAndEnd(client::WakeRefusalRequest());
    pack.PathArg = helpers::CommandGet(pack.CommandLine, "/PATH=");
    const std::optional<RotaChoice> rota = RotaFromCommand(helpers::CommandGet(pack.CommandLine, "/NO="));
    // RotaFromCommand gives nothing for a missing or empty /NO= or a number outside 0 to 5, so
    // such a start ends here with the refusal message.
    if (!rota) ShowAndEnd(RotaRefusalRequest());
    RotaNo = rota->rotaNo;
    RotaFile = std::string(rota->file);
    pack.KojinIniRead(form);
    pack.AlldataRead();
}

core::MessageBoxRequest RotaRefusalRequest() {
    return {"コマンドラインが異常です\r\nVelkor.exeとWarvel.exeのバージョンが一致しているか\r\n確認して下さい",
            core::vbOKOnly | core::vbCritical, "起動不可能"};
}

// The shown path is the server folder and the file name joined as given, with nothing put between
// them.
core::MessageBoxRequest MissingRotaRequest(std::string_view serverFolder, std::string_view file) {
    return {"サーバの共通ファイルがありません\r\n" + std::string(serverFolder) + std::string(file) +
                "\r\n\r\n管理者の方は、Dunmere.exeを起動して下さい",
            core::vbOKOnly | core::vbCritical, "動作不可能"};
}

}  // namespace dutyrota
