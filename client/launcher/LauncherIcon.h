#pragma once
// The launcher's icon: an open umbrella in blue over a launch arrow, 32 pixels square. The
// updater installs it as Lumbrisk.ico beside the launcher (the demo's SETUP folder is given one
// made from this drawing); the tray shows the file, and this drawing when the file is missing.
#include <string>
#include <string_view>

#include "platform/ui/image.h"
#include "shared/client/ClientFiles.h"

namespace launcher {

inline constexpr std::string_view LauncherIconName = client::LauncherIconFile;
// The colour of the drawing's clear pixels.
inline constexpr ui::Color LauncherIconClear = ui::vbMagenta;

ui::Image LauncherIcon();
// The icon file's bytes.
std::string LauncherIconFile();

}  // namespace launcher
