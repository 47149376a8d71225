// Builds with LibreOffice: it is the office the programs use.
#include "platform/office/libreoffice.h"

namespace office {

Backend& DefaultBackend() {
    static LibreOfficeBackend backend;
    return backend;
}

}  // namespace office
