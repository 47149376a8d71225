#pragma once
// What the administrator program's windows share for the whole run: the settings record held in
// memory (with the program folder, which is the server folder) and the password gate's outcome.
#include <string>

#include "shared/records/store.h"

namespace admin {

struct AdminSession {
    // The settings record in memory; store.folder is the program folder (the ServerFolder),
    // Windows form without a trailing backslash.
    records::AlldataStore store;
    // True when no password was needed or one was accepted.
    bool PasswordAccepted = false;
    // A second administrator password besides the stored one, read from Dunmere.ini in the
    // administrator's own configuration folder; empty = none.
    std::string SecondAdminPassword;
    // The program was started with an argument: the initialise-all command is offered.
    bool InitialiseOffered = false;

    const std::string& folder() const { return store.folder; }
};

}  // namespace admin
