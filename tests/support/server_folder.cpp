#include "tests/support/server_folder.h"

namespace testsupport {

ServerFolder::ServerFolder()
    : data(root_.nativePath("DATA")), setup(root_.nativePath("SETUP")), client(root_.nativePath("CLIENT")), config_(root_) {
    for (std::string_view name : {"DATA", "SETUP", "CLIENT"}) root_.makeFolder(name);
}

}  // namespace testsupport
