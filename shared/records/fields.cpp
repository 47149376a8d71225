#include "shared/records/fields.h"

#include "platform/text/cp932.h"

namespace records {

RecordLengthError::RecordLengthError(std::string_view recordType, std::size_t expected, std::size_t given)
    : std::length_error(std::string(recordType) + ": " + std::to_string(given) + " bytes given, " +
                        std::to_string(expected) + " expected"),
      expected_(expected),
      given_(given) {}

namespace detail {

void ThrowLength(std::string_view recordType, std::size_t expected, std::size_t given) {
    throw RecordLengthError(recordType, expected, given);
}

std::string FixedTextGet(const char* bytes, std::size_t n) {
    const void* nul = std::memchr(bytes, '\0', n);
    std::size_t end = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : n;
    // Blanks are trimmed on the bytes: 0x20 is never the second byte of a double-byte character.
    std::size_t begin = 0;
    while (begin < end && bytes[begin] == ' ') ++begin;
    while (end > begin && bytes[end - 1] == ' ') --end;
    // CP932 keeps ASCII as it is: most fields (numbers, names in letters, paths) need no table.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes + begin);
    const std::size_t len = end - begin;
    std::size_t i = 0;
    for (; i + 8 <= len; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ull) return text::Cp932Decode(std::string_view(bytes + begin, len));
    }
    for (; i < len; ++i)
        if (p[i] >= 0x80) return text::Cp932Decode(std::string_view(bytes + begin, len));
    return std::string(bytes + begin, len);
}

std::string FixedTextStored(const char* bytes, std::size_t n) {
    const void* nul = std::memchr(bytes, '\0', n);
    return text::Cp932Decode(std::string_view(bytes, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : n));
}

void FixedTextSet(char* bytes, std::size_t n, std::string_view utf8, Pad pad) {
    std::string encoded = text::Cp932Encode(utf8);
    std::string_view cut = text::Cp932CutBytes(encoded, n);
    std::memcpy(bytes, cut.data(), cut.size());
    std::size_t k = cut.size();
    if (pad == Pad::WideBlank)
        for (; k + 2 <= n; k += 2) {
            bytes[k] = static_cast<char>(0x81);
            bytes[k + 1] = static_cast<char>(0x40);
        }
    for (; k < n; ++k) bytes[k] = ' ';
}

}  // namespace detail
}  // namespace records
