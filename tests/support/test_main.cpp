// Test main: any message box that a test did not script fails that test, instead of waiting for a
// user who is not there.
#include <gtest/gtest.h>

#include "platform/core/msgbox.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    core::ScriptedMessageBoxes strict;
    strict.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    core::SetMessageBoxService(&strict);
    int rc = RUN_ALL_TESTS();
    core::SetMessageBoxService(nullptr);
    return rc;
}
