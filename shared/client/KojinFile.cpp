/*
 * Holds a file's lines as key/value pairs, split once at construction. Value and Values scan those
 * pairs in file order, and ReadKojinFile builds them from the program folder's file.
 */
#include "shared/client/KojinFile.h"

#include "platform/os/files.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/keylines.h"
#include "shared/records/recordfiles.h"

namespace client {

KojinKeyLines::KojinKeyLines(const std::vector<std::string>& lines) {
    lines_.reserve(lines.size());
    for (const std::string& line : lines) lines_.push_back({helpers::KeyOfLine(line), helpers::ValueOfLine(line)});
}

std::optional<std::string> KojinKeyLines::Value(std::string_view key) const {
    std::optional<std::string> value;
    for (const KeyValue& line : lines_)
        if (line.key == key) value = line.value;
    return value;
}

std::vector<std::string> KojinKeyLines::Values(std::string_view key) const {
    std::vector<std::string> values;
    for (const KeyValue& line : lines_)
        if (line.key == key) values.push_back(line.value);
    return values;
}

std::optional<KojinKeyLines> ReadKojinFile(std::string_view programFolder) {
    const std::string path = records::FileIn(programFolder, KojinFile);
    // Existence is checked first, so a missing file gives nullopt while an existing but unreadable
    // one still yields an empty KojinKeyLines.
    if (!os::FileExists(path)) return std::nullopt;
    return KojinKeyLines(helpers::ReadLinesQuietly(path));
}

}  // namespace client
