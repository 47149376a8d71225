#pragma once
// The version stamp every program of the system carries.
namespace core {
inline constexpr int VersionMajor = 12;
inline constexpr int VersionMinor = 20;
inline constexpr int VersionRevision = 0;
inline constexpr int VersionNumber = VersionMajor * 1000 + VersionMinor * 10 + VersionRevision;  // 12200
// "12.20.0"
inline constexpr const char* VersionText = "12.20.0";
}  // namespace core
