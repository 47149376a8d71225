#include "admin/StartUp.h"

#include <iostream>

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
        // A missing or short file reads as NUL bytes: no password, stored version 0. A folder of
        // that name, or a look at the path that failed, is a failed read: the password gate must
        // not be passed on a record that was never read.
        store.record = records::ReadRecordOrBlank<records::AlldataRecord>(path, 1);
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
    const std::string native = os::ConfigFolderNative() + "/Dunmere.ini";
    constexpr std::string_view Key = "SecondAdminPassword";
    std::string password;
    try {
        for (const std::string& line : os::ReadTextLines(os::NativeToWindows(native))) {
            std::size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            if (!text::EqualsNoCase(text::Trim(line.substr(0, eq)), Key)) continue;
            password = text::Trim(line.substr(eq + 1));
            break;
        }
    } catch (const os::IoError&) {   // no file (or none that can be read): no second password
    }
    if (text::Len(password) > PasswordFieldLength)
        std::cerr << native << ": " << Key << " is longer than the " << PasswordFieldLength
                  << " characters the password field takes, so it can never match\n";
    return password;
}

std::string FirstWord(std::string_view text) { return helpers::FirstWordGet(text); }

}  // namespace admin
