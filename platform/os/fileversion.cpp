// Reads the version note of a program file: the ELF header, its program headers, and in each note
// segment the notes, looking for the one named "Ombrel" of type 1. Only the header, the program
// headers and the note segments are read, never the whole image.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/os/paths.h"
#include "platform/os/programs.h"

namespace os {

namespace {

constexpr std::uint32_t PtNote = 4;
constexpr std::uint32_t VersionNoteType = 1;
constexpr std::string_view VersionNoteName{"Ombrel\0", 7};
// More is not a program header table or a note segment of a program of ours.
constexpr std::uint64_t MaxTableBytes = 1 << 20;

class Reader {
public:
    explicit Reader(int fd) : fd_(fd) {}
    ~Reader() { ::close(fd_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    bool read(std::uint64_t offset, std::size_t size, std::string& out) const {
        out.assign(size, '\0');
        std::size_t done = 0;
        while (done < size) {
            ssize_t n = ::pread(fd_, out.data() + done, size - done, static_cast<off_t>(offset + done));
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

// Little-endian integers at a position of a byte string (our programs are little-endian).
std::uint64_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::size_t Align4(std::uint64_t n) { return static_cast<std::size_t>((n + 3) & ~std::uint64_t{3}); }

std::optional<FileVersion> FindNote(const std::string& seg) {
    std::size_t at = 0;
    while (at + 12 <= seg.size()) {
        const std::uint64_t nameSize = Le(seg, at, 4), descSize = Le(seg, at + 4, 4), type = Le(seg, at + 8, 4);
        const std::size_t name = at + 12, desc = name + Align4(nameSize);
        if (nameSize > seg.size() || descSize > seg.size() || desc + descSize > seg.size()) return std::nullopt;
        if (type == VersionNoteType && descSize == 12 &&
            std::string_view(seg).substr(name, static_cast<std::size_t>(nameSize)) == VersionNoteName) {
            return FileVersion{static_cast<std::int32_t>(Le(seg, desc, 4)),
                               static_cast<std::int32_t>(Le(seg, desc + 4, 4)),
                               static_cast<std::int32_t>(Le(seg, desc + 8, 4))};
        }
        at = desc + Align4(descSize);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileVersion> FileVerGet(std::string_view path) {
    const std::optional<std::string> native = ResolveNative(path);
    if (!native) return std::nullopt;
    const int fd = ::open(native->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const Reader file(fd);

    std::string header;
    if (!file.read(0, 64, header) || header.compare(0, 4,
                                                    "\x7f"
                                                    "ELF") != 0)
        return std::nullopt;
    const bool wide = header[4] == 2;                                      // ELFCLASS64
    if ((header[4] != 1 && !wide) || header[5] != 1) return std::nullopt;  // little-endian only
    const std::uint64_t phOff = wide ? Le(header, 32, 8) : Le(header, 28, 4);
    const std::uint64_t phSize = wide ? Le(header, 54, 2) : Le(header, 42, 2);
    const std::uint64_t phCount = wide ? Le(header, 56, 2) : Le(header, 44, 2);
    if (phSize < (wide ? 56u : 32u) || phSize * phCount > MaxTableBytes) return std::nullopt;

    std::string table;
    if (!file.read(phOff, static_cast<std::size_t>(phSize * phCount), table)) return std::nullopt;
    for (std::uint64_t i = 0; i < phCount; ++i) {
        const std::size_t ph = static_cast<std::size_t>(i * phSize);
        if (Le(table, ph, 4) != PtNote) continue;
        const std::uint64_t off = wide ? Le(table, ph + 8, 8) : Le(table, ph + 4, 4);
        const std::uint64_t size = wide ? Le(table, ph + 32, 8) : Le(table, ph + 16, 4);
        std::string seg;
        if (size > MaxTableBytes || !file.read(off, static_cast<std::size_t>(size), seg)) continue;
        if (auto v = FindNote(seg)) return v;
    }
    return std::nullopt;
}

}  // namespace os
