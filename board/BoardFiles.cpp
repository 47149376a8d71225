#include "board/BoardFiles.h"

#include <exception>

#include "platform/os/files.h"

namespace board {

SaveResult Attempt(std::string_view path, const std::function<void()>& write) {
    try {
        write();
        return {};
    } catch (const os::IoError& e) {
        return {e};
    } catch (const std::exception&) {
        return {os::IoError(os::ErrDeviceIO, std::string(path))};
    }
}

SaveResult WriteLinesWhole(std::string_view path, const std::vector<std::string>& lines) {
    return Attempt(path, [&] { os::WriteTextLines(path, lines); });
}

}  // namespace board
