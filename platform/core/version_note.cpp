// The version stamp of a program file, readable without running it: an ELF note in an allocated
// section (it stays in a stripped file) named "Ombrel", type 1, holding major, minor and revision
// as three little-endian 32-bit integers. Every program of the system is linked with this file;
// os::FileVerGet reads the note back.
#include <cstdint>

#include "platform/core/version.h"

namespace {

struct VersionNote {
    std::uint32_t nameSize;
    std::uint32_t descSize;
    std::uint32_t type;
    char name[8];  // "Ombrel" and its NUL, padded to four bytes
    std::int32_t version[3];
};

[[gnu::used, gnu::section(".note.ombrel.version"), gnu::aligned(4)]] const VersionNote ProgramVersionNote = {
    7, 12, 1, "Ombrel", {core::VersionMajor, core::VersionMinor, core::VersionRevision}};

}  // namespace
