#include "shared/helpers/paths.h"

#include "platform/os/paths.h"
#include "platform/text/strings.h"

namespace helpers {

namespace {

const std::u32string kUp = U"..\\";

std::size_t CountUp(const std::u32string& s) {
    std::size_t n = 0;
    for (std::size_t at = s.find(kUp); at != std::u32string::npos; at = s.find(kUp, at + kUp.size())) ++n;
    return n;
}

}  // namespace

std::string PathChg(std::string_view path, std::string_view programFolder) {
    std::u32string p = text::ToU32(path);
    if (p.compare(0, kUp.size(), kUp) == 0) {
        std::size_t n = CountUp(p);
        std::u32string folder = text::ToU32(programFolder);
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t cut = folder.rfind(U'\\');
            if (cut == std::u32string::npos) break;
            folder.erase(cut);
        }
        std::u32string rest = 3 * n < p.size() ? p.substr(3 * n) : std::u32string();
        return text::ToUtf8(folder + U"\\" + rest);
    }
    for (;;) {
        std::size_t at = p.find(kUp);
        if (at == std::u32string::npos || at < 2) break;
        // The last backslash before the character that precedes "..\" (normally its own backslash).
        std::size_t q = p.rfind(U'\\', at - 2);
        if (q == std::u32string::npos) break;
        p = p.substr(0, q + 1) + p.substr(at + kUp.size());
    }
    return text::ToUtf8(p);
}

std::string PathChg(std::string_view path) { return PathChg(path, os::AppPath()); }

std::string FileNameGet(std::string_view path) {
    std::size_t cut = path.rfind('\\');
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(cut + 1));
}

std::string FilePathGet(std::string_view path) {
    std::size_t cut = path.rfind('\\');
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

}  // namespace helpers
