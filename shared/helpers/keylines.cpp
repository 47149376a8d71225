#include "shared/helpers/keylines.h"

#include <exception>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace helpers {

namespace {

constexpr std::size_t KeyLength = 8;

// The leading number of a value; tabs are skipped like blanks.
double LeadingNumber(std::string_view value) {
    std::string v(value);
    for (char& c : v)
        if (c == '\t') c = ' ';
    return text::Val(v);
}

}  // namespace

std::string KeyOfLine(std::string_view line) { return text::Left(line, KeyLength); }

std::string ValueOfLine(std::string_view line) { return text::Mid(line, KeyLength + 1); }

std::string KeyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += value;
    return line;
}

std::optional<std::int16_t> KeyValueInteger(std::string_view value) {
    try {
        return text::CInt(LeadingNumber(value));
    } catch (const text::OverflowError&) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> KeyValueLong(std::string_view value) {
    try {
        return text::CLng(LeadingNumber(value));
    } catch (const text::OverflowError&) {
        return std::nullopt;
    }
}

std::optional<double> KeyValueDate(std::string_view value) { return text::ParseDateTime(value); }

std::vector<std::string> ReadLinesQuietly(std::string_view path) {
    try {
        if (!os::FileExists(path)) return {};
        return os::ReadTextLines(path);
    } catch (const os::IoError&) {
        return {};
    }
}

}  // namespace helpers
