// The version a program file carries, read from its bytes: our programs, a stripped copy, and
// files without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "tests/client/updater/updater_fixture.h"

namespace {

TEST(FileVerGet, ProgramsOfOursAndFilesWithoutAVersion) {
    testsupport::TempDir dir;
    EXPECT_EQ(os::FileVerGet(os::NativeToWindows(OMBREL_UPDATER_EXE)), (os::FileVersion{12, 20, 0}));

    const std::string stripped = dir.nativePath("Stripped.exe");
    const std::string strip = "strip -o '" + stripped + "' '" + OMBREL_UPDATER_EXE + "'";
    ASSERT_EQ(std::system(strip.c_str()), 0);  // binutils come with the compiler
    EXPECT_EQ(os::FileVerGet(dir.win("STRIPPED.EXE")), (os::FileVersion{12, 20, 0}));

    dir.put("Other.exe", updatertest::OtherVersionImage());
    EXPECT_EQ(os::FileVerGet(dir.win("Other.exe")), (os::FileVersion{12, 19, 0}));

    dir.put("Script.exe", "#!/bin/sh\nexit 0\n");
    std::filesystem::create_symlink(dir.nativePath("Script.exe"), dir.nativePath("Link.exe"));
    dir.put("Short.exe",
            "\x7f"
            "ELF");
    for (std::string_view none : {"Script.exe", "Link.exe", "Short.exe", "Missing.exe"})
        EXPECT_FALSE(os::FileVerGet(dir.win(none)).has_value()) << none;
}

}  // namespace
