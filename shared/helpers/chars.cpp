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

namespace helpers {

std::int32_t ReplaceAllText(bool caseSensitive, std::string& text, std::string_view find, std::string_view replacement,
                            bool escapes) {
    std::string sought(find), with(replacement);
    if (escapes) {
        for (std::string* s : {&sought, &with}) {
            ReplaceAllText(true, *s, "\\n", "\r\n", false);
            ReplaceAllText(true, *s, "\\t", "\t", false);
        }
    }
    if (sought.empty()) return 0;
    // Upper-casing half-width letters keeps every byte in its place, so a position found in the
    // upper-cased copy is the position in the text.
    const std::string key = caseSensitive ? sought : text::UCase(sought);
    std::string upper = caseSensitive ? std::string() : text::UCase(text);
    const std::string upperWith = caseSensitive ? std::string() : text::UCase(with);
    std::int32_t count = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = (caseSensitive ? text : upper).find(key, from);
        if (at == std::string::npos) return count;
        text.replace(at, sought.size(), with);
        if (!caseSensitive) upper.replace(at, sought.size(), upperWith);
        ++count;
        from = at + with.size();
    }
}

}  // namespace helpers
