#pragma once
// Shared inside the file layer only: name comparison without regard to case, and Windows-form
// paths split into the native folder they start from and their components.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os::detail {

// A character and a name folded for comparison without regard to case: every character that has
// a case is replaced by its simple case folding (Unicode), everything else is kept (invalid UTF-8
// becomes U+FFFD).
char32_t FoldChar(char32_t c);
std::u32string FoldName(std::string_view name);
bool SameNameNoCase(std::string_view a, std::string_view b);
// Name order without regard to case; names that differ only in case are ordered by their bytes.
bool NameLess(std::string_view a, std::string_view b);

// A path mapped to a native starting folder ("/" or a mapped folder) and the components below it
// (".", ".." and empty components already folded away).
struct NativeParts {
    std::string root;
    std::vector<std::string> components;
    std::string joined() const;
};
// Maps a Windows-form path for the file layer: absolute paths as MapToNative; a relative path is
// taken from the current folder and "\x" from the root of the current folder's drive, as Windows
// does. nullopt when the drive or share has no mapping.
std::optional<NativeParts> MapForFiles(std::string_view winPath);

// A new name for the temporary file of a whole-file rewrite.
std::string RewriteTempName();

// ResolveNative that also tells a lookup that failed: `lookupError` is 0, or the errno of a
// look at a name or a listing of a folder that failed for another reason than the name or folder
// not being there (the rest of the path is then kept as given).
std::optional<std::string> ResolveNativeChecked(std::string_view winPath, int& lookupError);

// Joins a folder and a name with one slash.
std::string JoinNative(std::string_view folder, std::string_view name);

}  // namespace os::detail
