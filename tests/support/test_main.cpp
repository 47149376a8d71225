// Test main: any message box that a test did not script, and anything else a scripted interface
// did not expect, fails that test instead of waiting for a user who is not there.
#include <gtest/gtest.h>

#include "platform/core/msgbox.h"
#include "platform/core/services.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    core::ScriptedMessageBoxes strict;
    core::ScopedInterfaceServices services({
        .messageBox = [&strict](const core::MessageBoxRequest& r) { return strict.Show(r); },
        .unexpected = [](const std::string& what) { ADD_FAILURE() << what; },
    });
    return RUN_ALL_TESTS();
}
