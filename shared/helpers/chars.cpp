#include "shared/helpers/chars.h"

#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace helpers {

std::string CharNullCut(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

CharChkResult CharChk(int countAll, std::string_view text, std::string_view sought) {
    CharChkResult r;
    if (text.empty()) return r;
    if (countAll == 0) {
        r.position = static_cast<std::int32_t>(text::InStr(1, text, sought));
        r.count = r.position > 0 ? 1 : 0;
        return r;
    }
    std::size_t start = 1;
    while (std::size_t at = text::InStr(start, text, sought)) {
        ++r.count;
        r.position = static_cast<std::int32_t>(at);
        start = at + 1;
    }
    return r;
}

std::int32_t MojiByteLen(std::string_view text) { return static_cast<std::int32_t>(text::Cp932ByteLen(text)); }

std::string FirstWordGet(std::string_view text) {
    std::string t = text::Trim(text) + " ";
    return t.substr(0, t.find(' '));
}

}  // namespace helpers
