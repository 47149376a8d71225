// Builds without an office backend: no office can be started, so every workbook step fails as it
// does on a machine without an office.
#include "platform/office/office.h"

namespace office {

namespace {

class NoOffice : public Backend {
public:
    std::unique_ptr<Instance> AttachRunning() override { return nullptr; }
    std::unique_ptr<Instance> StartNew() override { throw Error("this build has no office"); }
};

}  // namespace

Backend& DefaultBackend() {
    static NoOffice backend;
    return backend;
}

}  // namespace office
