#pragma once
// File helpers shared by the programs: the write test before a program file is replaced, the delete
// that never fails, scrambled text files (secret memos) and the folder search that fills a list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helpers {

// Can the file be opened for writing? Makes retries + 1 attempts, 100 ms apart (the pause also
// follows the last failed attempt). An attempt opens the file without changing it and closes it
// again; a missing file is created empty. A read-only file, a file (existing or not) in a folder
// that cannot be written and the image of a running program fail every attempt.
[[nodiscard]] bool FilWriChk(int retries, std::string_view path);

// Deletes a file; a missing, read-only or locked file and a bad path are ignored.
void DeleteFileQuietly(std::string_view path);
// The same procedure under the name the memo window, the memo reader, the updater and the data
// checker use.
inline void KillQuietly(std::string_view path) { DeleteFileQuietly(path); }

// The byte every byte of a scrambled file is combined with by exclusive or.
inline constexpr unsigned char ScrambleValue = 0xA5;

// Writes the text as Shift-JIS bytes, each combined with ScrambleValue, as the whole content of the
// file. The bytes are scrambled in memory and written through a temporary file beside the target
// that is renamed over it, so two programs writing at once never mix their texts and a failed write
// leaves the earlier file as it was. True when the file was written.
[[nodiscard]] bool WriteScrambledText(std::string_view text, std::string_view path);
// The text of a file written by WriteScrambledText; nullopt when no file of that path exists or it
// cannot be read.
std::optional<std::string> ReadScrambledText(std::string_view path);

// What SearchDir fills: a list box of the form runtime, or any list with Clear() and AddItem().
class SearchList {
public:
    virtual ~SearchList() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& item) = 0;
};

// The folder search. Adds to the list the entries of `folder` (written without a trailing
// backslash) that match `pattern` ('*' and '?', without regard to case; a matching sub-folder is
// added too), in name order, as "folder\name" when fullPaths is -1, else the name alone; hidden
// entries (names beginning with ".") are skipped. With recurse -1 it then searches each sub-folder
// the same way, in name order, except those whose names begin with "." and symbolic links.
// clearFirst -1 empties the list first. A missing folder adds nothing. True unless an error
// occurred; what was added before the error stays in the list.
[[nodiscard]] bool SearchDir(std::string_view folder, std::string_view pattern, int recurse, SearchList& list,
                             int clearFirst, int fullPaths);
// The two steps of SearchDir: one folder and, when asked, its sub-folders; one folder's matches.
[[nodiscard]] bool SearchDirSub(std::string_view folder, std::string_view pattern, int recurse, SearchList& list,
                                int fullPaths);
[[nodiscard]] bool SearchDirFiles(std::string_view folder, std::string_view pattern, SearchList& list, int fullPaths);

template <class List>
    requires requires(List& l) {
        l.Clear();
        l.AddItem(std::string());
    }
[[nodiscard]] bool SearchDir(std::string_view folder, std::string_view pattern, int recurse, List& list, int clearFirst,
                             int fullPaths) {
    struct Adapter final : SearchList {
        explicit Adapter(List& l) : l_(l) {}
        void Clear() override { l_.Clear(); }
        void AddItem(const std::string& item) override { l_.AddItem(item); }
        List& l_;
    } adapter(list);
    return SearchDir(folder, pattern, recurse, static_cast<SearchList&>(adapter), clearFirst, fullPaths);
}

// The same into a plain list of texts.
[[nodiscard]] bool SearchDir(std::string_view folder, std::string_view pattern, int recurse,
                             std::vector<std::string>& list, int clearFirst, int fullPaths);

// The quiet setting (off at start): when on, a search does not let the program's window events run
// while it works; when off, pending events are handled (core::PumpEvents, the interface services'
// pump) before each folder and each entry added.
void SetSearchDirQuiet(bool quiet);
bool SearchDirQuiet();
// The stop flag: set to -1 (by an event handler that runs during a search), it ends the search,
// which then reports success with what it has added. It stays as set until set again.
void SetSearchDirStop(int flag);
int SearchDirStop();

}  // namespace helpers
