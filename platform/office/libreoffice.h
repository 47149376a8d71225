#pragma once
// The real office: LibreOffice Calc through its C++ UNO API. Each instance is a headless office of
// this program's own (a private profile in a temporary folder, a pipe of a unique name), reached
// over the UNO bridge; its workbooks are loaded hidden. The instance ends the office when it quits
// or is destroyed, also after a failure. Nothing of it is ever shown: the finished workbook is
// opened for the user by the desktop. A hidden workbook keeps, when saved, the active sheet it was
// opened with (the template's): the sheet activated meanwhile is not stored.
#include <optional>
#include <string>

#include "platform/office/office.h"

namespace office {

// Why this backend cannot run on this machine (no office program, no spreadsheet part); empty
// when it can.
std::string LibreOfficeMissing();

class LibreOfficeBackend : public Backend {
public:
    // Attaching to an office the user runs is not done: the answer is always "none runs".
    std::unique_ptr<Instance> AttachRunning() override { return nullptr; }
    std::unique_ptr<Instance> StartNew() override;
};

// The office process behind an application of this backend: its id and private profile folder.
struct LibreOfficeProcess {
    int pid = -1;
    std::string profileFolder;
};
std::optional<LibreOfficeProcess> ProcessOf(Application& application);

}  // namespace office
