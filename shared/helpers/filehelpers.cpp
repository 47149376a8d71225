#include "shared/helpers/filehelpers.h"

#include <chrono>
#include <thread>

#include "platform/core/services.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"

namespace helpers {

bool FilWriChk(int retries, std::string_view path) {
    for (int attempt = 0; attempt <= retries; ++attempt) {
        try {
            // The file is replaced through a new file renamed over it: its folder must take that.
            os::TestReplace(path);
            os::TestOpenForWrite(path);
            return true;
        } catch (const os::IoError&) {
            // Refused this time: the next attempt follows the pause.
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void DeleteFileQuietly(std::string_view path) {
    try {
        os::DeleteFile(path);
    } catch (const os::IoError&) {
        // A missing, read-only or locked file, or a bad path, is left as it is.
    }
}

namespace {

std::string Scramble(std::string bytes) {
    for (char& b : bytes) b = static_cast<char>(static_cast<unsigned char>(b) ^ ScrambleValue);
    return bytes;
}

struct SearchState {
    bool quiet = false;
    int stop = 0;
};

SearchState& search() {
    static SearchState s;
    return s;
}

void HandlePendingEvents() {
    if (!search().quiet) core::PumpEvents();
}

bool Stopped() { return search().stop == -1; }

std::string Join(std::string_view folder, std::string_view name) {
    std::string r(folder);
    r += '\\';
    r += name;
    return r;
}

}  // namespace

bool WriteScrambledText(std::string_view text, std::string_view path) {
    try {
        os::WriteAllBytesAtomic(path, Scramble(text::Cp932Encode(text)));
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

std::optional<std::string> ReadScrambledText(std::string_view path) {
    try {
        if (!os::FileExists(path)) return std::nullopt;
        return text::Cp932Decode(Scramble(os::ReadAllBytes(path)));
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

bool SearchDir(std::string_view folder, std::string_view pattern, int recurse, SearchList& list, int clearFirst,
               int fullPaths) {
    if (clearFirst == -1) list.Clear();
    return SearchDirSub(folder, pattern, recurse, list, fullPaths);
}

bool SearchDirSub(std::string_view folder, std::string_view pattern, int recurse, SearchList& list, int fullPaths) {
    try {
        HandlePendingEvents();
        if (Stopped()) return true;
        std::vector<std::string> subFolders;
        for (const os::DirEntry& e : os::ReadDir(folder))
            if (e.isFolder && !e.isLink && e.name[0] != '.') subFolders.push_back(e.name);
        if (!SearchDirFiles(folder, pattern, list, fullPaths)) return false;
        if (recurse == -1) {
            for (const std::string& sub : subFolders) {
                HandlePendingEvents();
                if (Stopped()) return true;
                // A sub-folder that fails keeps what it added; the search goes on with the next.
                static_cast<void>(SearchDirSub(Join(folder, sub), pattern, recurse, list, fullPaths));
            }
        }
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

bool SearchDirFiles(std::string_view folder, std::string_view pattern, SearchList& list, int fullPaths) {
    try {
        for (const os::DirEntry& e : os::ReadDir(folder)) {
            if (e.name[0] == '.' || !os::MatchesPattern(e.name, pattern)) continue;
            HandlePendingEvents();
            if (Stopped()) return true;
            list.AddItem(fullPaths == -1 ? Join(folder, e.name) : e.name);
        }
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

bool SearchDir(std::string_view folder, std::string_view pattern, int recurse, std::vector<std::string>& list,
               int clearFirst, int fullPaths) {
    struct VectorList final : SearchList {
        explicit VectorList(std::vector<std::string>& v) : v_(v) {}
        void Clear() override { v_.clear(); }
        void AddItem(const std::string& item) override { v_.push_back(item); }
        std::vector<std::string>& v_;
    } adapter(list);
    return SearchDir(folder, pattern, recurse, static_cast<SearchList&>(adapter), clearFirst, fullPaths);
}

void SetSearchDirQuiet(bool quiet) { search().quiet = quiet; }
bool SearchDirQuiet() { return search().quiet; }
void SetSearchDirStop(int flag) { search().stop = flag; }
int SearchDirStop() { return search().stop; }

}  // namespace helpers
