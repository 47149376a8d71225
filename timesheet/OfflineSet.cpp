/*
 * Builds the offline set: an OFLINE folder inside the folder the user picks, filled with copies of
 * the server files and program files. CopySettingsWithoutPassword reads the first settings record,
 * clears its password and writes the whole file again with only that record's bytes replaced. Any
 * file error ends the run with a failure message.
 */
#include "timesheet/OfflineSet.h"

#include <string>

#include "platform/core/msgbox.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "shared/helpers/ui/placement.h"
#include "shared/records/recordfiles.h"

namespace timesheet {

namespace {

// The settings record of the set without the administrator password: the timesheet never asks
// for it, and a set travels on notebooks and removable disks.
void CopySettingsWithoutPassword(const std::string& from, const std::string& to) {
    records::RecordFileOf<records::AlldataRecord> source(from, false);
    records::AlldataRecord settings = source.read(1);
    source.close();
    settings.AdminPassword.clear();
    std::string bytes = os::ReadAllBytes(from);
    const std::string first = settings.encode();
    // The bytes after the first record are kept as the source file holds them.
    bytes.replace(0, first.size(), first);
    os::WriteAllBytesAtomic(to, bytes);
}

}  // namespace

void CreateOfflineSet(const TimesheetSession& s, ui::Form& owner) {
    const std::string chosen = helpers::BrowseForFolder(&owner, "ｵﾌﾗｲﾝ起動ｾｯﾄを登録するﾌｫﾙﾀﾞを指定して下さい。");
    if (chosen.empty()) return;
    // A chosen path that already ends in a backslash, such as a drive root, is not given a second
    // one.
    const std::string set = (chosen.back() == '\\' ? chosen : chosen + "\\") + "OFLINE";
    try {
        os::MakeDir(set);
        const auto into = [&set](std::string_view name) { return set + "\\" + std::string(name); };
        CopySettingsWithoutPassword(s.ServerFile(records::AlldataFile), into(records::AlldataFile));
        for (std::string_view name : {records::ZasekiFile, records::TukiFile, records::TimguFile, records::TimkiFile})
            os::CopyFile(s.ServerFile(name), into(name));
        for (std::string_view name :
             {PathIni, KojinIni, records::CalenFile, ProgramFile, WorkbookTemplate, records::KinmuFile})
            os::CopyFile(s.ProgramFile(name), into(name));
    } catch (const os::IoError&) {
        // The copies made before the failing one stay in place.
        core::MsgBox(
            "作成を失敗しました。\r\n下記を確認して下さい。\r\n1.指定したフォルダにOFLINEフォルダが無いこと。\r\n"
            "2.ディスクに2MBの空きがあること。\r\n3.ディスクに書き込み権があること。",
            core::vbOKOnly | core::vbCritical, "作成失敗");
        return;
    }
    core::MsgBox("指定したディレクトリのOFLINEフォルダに\r\nオフラインセットの作成を完了しました。",
                 core::vbOKOnly | core::vbInformation, "作成完了");
}

}  // namespace timesheet
