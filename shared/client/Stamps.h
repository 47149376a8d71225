#pragma once
// The stamps of the program images: a file's last-write time, "YYYY/MM/DD HH:MM:SS". The program
// images lie in the SETUP folder beside the server folder; 更新日付.ini in the program folder
// belongs to the updater: line 1 the stamp of the board image it last installed completely, line 2
// the stamp of the updater image the board last copied. The board, the updater and the tray
// launcher compare these stamps with the images' own to tell whether the client is up to date.
#include <optional>
#include <string>
#include <string_view>

#include "shared/client/ClientFiles.h"

namespace client {

// A program image in the SETUP folder of the server root, as the program folder opens it
// (FromProgramFolder).
std::string SetupImage(std::string_view programFolder, std::string_view serverRoot, std::string_view programFile);

// A file's last-write time as a stamp; nothing when the file is missing or cannot be looked at.
std::optional<std::string> FileStamp(std::string_view path);

// The two lines of 更新日付.ini.
struct UpdateStamps {
    std::string main;     // line 1: the board image
    std::string updater;  // line 2: the updater image
    friend bool operator==(const UpdateStamps&, const UpdateStamps&) = default;
};

// The stamps of the board and updater images in SETUP now; an image that is missing gives an
// empty stamp.
UpdateStamps SetupStamps(std::string_view programFolder, std::string_view serverRoot);

// 更新日付.ini as read, and whether the file holds a second line at all: a file of one line reads
// an empty updater stamp as one whose second line is empty does, but tells the updater that an
// update is due.
struct ReadStamps : UpdateStamps {
    bool secondLine = false;
};
// 更新日付.ini as read: a missing line is an empty stamp; nothing when the file is missing or
// cannot be read.
std::optional<ReadStamps> ReadUpdateStamps(std::string_view datesFile);
// Writes both lines as the whole file; a symbolic link there is replaced by the file, never written
// through.
SaveResult WriteUpdateStamps(std::string_view datesFile, const UpdateStamps& stamps);

}  // namespace client
