#include "admin/StartUp.h"

#include "admin/Form1.h"
#include "admin/frmPassword.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "shared/records/recordfiles.h"

namespace admin {

std::unique_ptr<Form1> StartProgram(AdminSession& session) {
    session.PasswordAccepted = false;
    if (!LoadAllDataAtStart(session)) return nullptr;

    if (PasswordRequired(session)) {
        frmPassword dialog(session);
        dialog.Show(ui::vbModal);
    } else {
        session.PasswordAccepted = true;
    }
    if (!session.PasswordAccepted) return nullptr;

    // The main window's load reads the record again and brings it up to the running version.
    auto main = std::make_unique<Form1>(session);
    main->Show();
    return main;
}

bool LoadAllDataAtStart(AdminSession& session) {
    records::AlldataStore& store = session.store;
    const std::string path = records::FileIn(store.folder, records::AlldataFile);
    try {
        // A missing or short file reads as NUL bytes: no password, stored version 0.
        store.record = records::AlldataRecord{};
        if (os::PathExists(path)) {   // a folder of that name cannot be read, and fails
            records::RecordFileOf<records::AlldataRecord> file(path, false);
            store.record = file.read(1);
        }
        return true;
    } catch (const os::IoError&) {
        ui::MsgBox("Alldata.tmpの読み込みに失敗しました", ui::vbOKOnly | ui::vbCritical, "読込失敗");
        return false;
    }
}

bool PasswordRequired(const AdminSession& session) {
    const records::AlldataRecord& r = session.store.record;
    return !text::Trim(r.AdminPassword.get()).empty() && records::StoredVersion(r) > 12012;
}

std::string ReadSecondAdminPassword() {
    const std::string path = os::NativeToWindows(os::ConfigFolderNative() + "/Dunmere.ini");
    constexpr std::string_view Key = "SecondAdminPassword";
    try {
        if (!os::FileExists(path)) return {};
        for (const std::string& line : os::ReadTextLines(path)) {
            std::size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            if (!text::EqualsNoCase(text::Trim(line.substr(0, eq)), Key)) continue;
            return text::Trim(line.substr(eq + 1));
        }
    } catch (const os::IoError&) {
    }
    return {};
}

std::string FirstWord(std::string_view text) { return helpers::FirstWordGet(text); }

}  // namespace admin
