#pragma once
// The start of the administrator program: the settings record read for the password gate, the
// gate itself, then the main window.
#include <memory>
#include <string>
#include <string_view>

#include "admin/AdminSession.h"

namespace admin {

class Form1;

// The program's start: reads the settings record, asks for the password when the record carries
// one, and shows the main window. Returns the main window, or nullptr when the program ends
// without it (the record could not be read, the password was not given).
std::unique_ptr<Form1> StartProgram(AdminSession& session);

// Reads record 1 of Alldata.tmp in the program folder into the record held in memory, as stored
// (a missing or short file reads as NUL bytes). When the file cannot be read it shows
// "Alldata.tmpの読み込みに失敗しました" and returns false.
[[nodiscard]] bool LoadAllDataAtStart(AdminSession& session);

// The password gate is needed: the record carries a password and was stored by version 12013 or
// later (an older record's password is cleared by its upgrade).
bool PasswordRequired(const AdminSession& session);

// The characters the password dialog's field takes.
inline constexpr std::size_t PasswordFieldLength = 10;

// The second administrator password from Dunmere.ini in the administrator's own configuration
// folder (a line "SecondAdminPassword=..."); empty when the file or the line is missing. One
// longer than the password field takes can never be typed: that is reported on standard error.
std::string ReadSecondAdminPassword();

// The text before its first blank, of the text trimmed of blanks.
std::string FirstWord(std::string_view text);

}  // namespace admin
