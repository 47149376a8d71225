#include "shared/helpers/commandline.h"

namespace helpers {

std::string CommandGet(std::string_view commandLine, std::string_view key) {
    if (key.empty()) return {};
    std::size_t at = commandLine.find(key);
    if (at == std::string_view::npos) return {};
    std::string_view value = commandLine.substr(at + key.size());
    return std::string(value.substr(0, value.find('/')));
}

}  // namespace helpers
