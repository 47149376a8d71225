#pragma once
// Where the board's GUI tests save their pictures for a person to look at: build/tests/screenshots
// (OMBREL_BINARY_DIR), or a folder in the temporary folder outside the build.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace boardtest {

inline std::string ShotPath(const std::string& name) {
    const char* bin = std::getenv("OMBREL_BINARY_DIR");
    const std::filesystem::path dir = bin ? std::filesystem::path(bin) / "tests" / "screenshots"
                                          : std::filesystem::temp_directory_path() / "ombrel-screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

}  // namespace boardtest
