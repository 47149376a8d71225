#include "platform/os/paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "platform/os/internal.h"
#include "platform/text/strings.h"

namespace os {

namespace detail {

namespace {
#include "platform/os/casefold_table.inc"
}  // namespace

char32_t FoldChar(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
    const CaseFoldPair* end = kCaseFold + std::size(kCaseFold);
    const CaseFoldPair* it = std::lower_bound(kCaseFold, end, c, [](const CaseFoldPair& p, char32_t v) { return p.from < v; });
    return it != end && it->from == c ? it->to : c;
}

std::u32string FoldName(std::string_view name) {
    std::u32string s = text::ToU32(name);
    for (char32_t& c : s) c = FoldChar(c);
    return s;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
    if (a == b) return true;
    return FoldName(a) == FoldName(b);
}

bool NameLess(std::string_view a, std::string_view b) {
    std::u32string fa = FoldName(a), fb = FoldName(b);
    if (fa != fb) return fa < fb;
    return a < b;
}

std::string JoinNative(std::string_view folder, std::string_view name) {
    std::string r(folder);
    if (r.empty() || r.back() != '/') r += '/';
    r += name;
    return r;
}

std::string NativeParts::joined() const {
    std::string r = root;
    for (const std::string& c : components) r = JoinNative(r, c);
    return r;
}

}  // namespace detail

namespace {

using detail::NativeParts;

struct Mapping {
    char drive = 0;          // 'A'..'Z' for a drive letter, 0 for a share
    std::string server;      // a share's server and name as written in drives.ini
    std::string share;
    std::string native;      // the folder, without a trailing slash ("/" for the root)

    std::string winPrefix() const {
        if (drive) return std::string(1, drive) + ":";
        return "\\\\" + server + "\\" + share;
    }
};

struct State {
    std::mutex mutex;
    bool loaded = false;
    std::vector<Mapping> mappings;
    bool appNativeSet = false;
    std::string appNative;        // the program folder, native
    bool appWinSet = false;
    std::string appWin;           // set directly (tests)
    std::string exeName;
};

State& state() {
    static State* s = new State;   // never destroyed: used until the very end of the program
    return *s;
}

bool IsSep(char c) { return c == '\\' || c == '/'; }

// The components of a path text, "." and ".." folded away. With `trimName`, the trailing blanks and
// dots of every name are dropped as Windows drops them ("a.txt. " names "a.txt", "b.\c" is "b\c"),
// except "." and ".." and the last name of a text that ends with a separator (a folder named so
// keeps its blanks); a name of blanks and dots only then names the folder it is in.
std::vector<std::string> SplitComponents(std::string_view s, bool slashOnly, bool trimName = false) {
    auto isSep = [&](char c) { return c == '/' || (!slashOnly && c == '\\'); };
    const bool endsWithSep = !s.empty() && isSep(s.back());
    std::vector<std::string> names(1);
    for (char c : s) {
        if (isSep(c)) {
            if (!names.back().empty()) names.emplace_back();
        } else {
            names.back() += c;
        }
    }
    if (names.back().empty()) names.pop_back();
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string& cur = names[i];
        const bool keptAsWritten = endsWithSep && i + 1 == names.size();
        if (trimName && !keptAsWritten && cur != "." && cur != "..") {
            std::size_t keep = cur.find_last_not_of(" .");
            cur.erase(keep == std::string::npos ? 0 : keep + 1);
        }
        if (cur.empty() || cur == ".") {
        } else if (cur == "..") {
            if (!parts.empty()) parts.pop_back();
        } else {
            parts.push_back(std::move(cur));
        }
    }
    return parts;
}

// Lexically normalised absolute native path ("/a/b"); a relative one is taken from the current folder.
std::string AbsoluteNative(std::string_view p) {
    std::string full;
    if (!p.empty() && p[0] == '/') {
        full = std::string(p);
    } else {
        char buf[4096];
        const char* cwd = getcwd(buf, sizeof buf);
        full = std::string(cwd ? cwd : "/") + "/" + std::string(p);
    }
    NativeParts parts{"/", SplitComponents(full, true)};
    return parts.joined();
}

std::string TrimBlanks(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

std::optional<Mapping> ParseMappingLine(std::string_view line) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string key = TrimBlanks(line.substr(0, eq));
    std::string value = TrimBlanks(line.substr(eq + 1));
    if (value.empty() || value[0] != '/') return std::nullopt;
    Mapping m;
    m.native = NativeParts{"/", SplitComponents(value, true)}.joined();
    if (key.size() >= 2 && IsSep(key[0]) && IsSep(key[1])) {
        std::vector<std::string> parts;
        std::string cur;
        for (char c : key.substr(2)) {
            if (IsSep(c)) {
                if (!cur.empty()) parts.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) parts.push_back(cur);
        if (parts.size() != 2) return std::nullopt;
        m.server = parts[0];
        m.share = parts[1];
        return m;
    }
    if (!key.empty() && std::isalpha(static_cast<unsigned char>(key[0])) &&
        (key.size() == 1 || (key[1] == ':' && (key.size() == 2 || (key.size() == 3 && IsSep(key[2])))))) {
        m.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        return m;
    }
    return std::nullopt;
}

void LoadMappingsLocked(State& s) {
    s.mappings.clear();
    std::ifstream in(ConfigFolderNative() + "/drives.ini", std::ios::binary);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        first = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = TrimBlanks(line);
        if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') continue;
        if (auto m = ParseMappingLine(t)) {
            // A later line for the same drive or share replaces an earlier one.
            auto same = [&](const Mapping& o) {
                return m->drive ? o.drive == m->drive
                                : (!o.drive && detail::SameNameNoCase(o.server, m->server) &&
                                   detail::SameNameNoCase(o.share, m->share));
            };
            s.mappings.erase(std::remove_if(s.mappings.begin(), s.mappings.end(), same), s.mappings.end());
            s.mappings.push_back(*m);
        }
    }
    if (std::none_of(s.mappings.begin(), s.mappings.end(), [](const Mapping& o) { return o.drive == 'Z'; })) {
        Mapping z;
        z.drive = 'Z';
        z.native = "/";
        s.mappings.push_back(z);
    }
    s.loaded = true;
}

std::vector<Mapping> Mappings() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.loaded) LoadMappingsLocked(s);
    return s.mappings;
}

// A Windows-form path taken apart. kind: 'D' drive, 'U' share, 'N' native ("/..."),
// 'R' relative, 'C' root of the current drive ("\x"), 0 unusable.
struct WinParts {
    char kind = 0;
    char drive = 0;
    std::string server, share;
    std::vector<std::string> components;
};

WinParts ParseWin(std::string_view p) {
    WinParts w;
    if (p.empty()) return w;
    if (p[0] == '/' && !(p.size() > 1 && p[1] == '/')) {
        w.kind = 'N';
        w.components = SplitComponents(p, true, true);
        return w;
    }
    if (p.size() >= 2 && IsSep(p[0]) && IsSep(p[1])) {
        std::string_view rest = p.substr(2);
        std::size_t a = 0;
        while (a < rest.size() && !IsSep(rest[a])) ++a;
        std::size_t b = a;
        while (b < rest.size() && IsSep(rest[b])) ++b;
        std::size_t c = b;
        while (c < rest.size() && !IsSep(rest[c])) ++c;
        if (a == 0 || c == b) return w;
        w.kind = 'U';
        w.server = std::string(rest.substr(0, a));
        w.share = std::string(rest.substr(b, c - b));
        w.components = SplitComponents(rest.substr(c), false, true);
        return w;
    }
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') {
        w.kind = 'D';
        w.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        w.components = SplitComponents(p.substr(2), false, true);
        return w;
    }
    w.kind = IsSep(p[0]) ? 'C' : 'R';
    w.components = SplitComponents(p, false, true);
    return w;
}

std::optional<std::string> RootOf(const WinParts& w, const std::vector<Mapping>& maps) {
    for (const Mapping& m : maps) {
        if (w.kind == 'D' && m.drive == w.drive) return m.native;
        if (w.kind == 'U' && !m.drive && detail::SameNameNoCase(m.server, w.server) &&
            detail::SameNameNoCase(m.share, w.share))
            return m.native;
    }
    return std::nullopt;
}

std::optional<NativeParts> MapParts(const WinParts& w) {
    if (w.kind == 'N') return NativeParts{"/", w.components};
    if (w.kind != 'D' && w.kind != 'U') return std::nullopt;
    auto root = RootOf(w, Mappings());
    if (!root) return std::nullopt;
    return NativeParts{*root, w.components};
}

std::string CurrentFolderNative() {
    char buf[4096];
    const char* cwd = getcwd(buf, sizeof buf);
    return cwd ? std::string(cwd) : std::string("/");
}

}  // namespace

namespace detail {

std::optional<NativeParts> MapForFiles(std::string_view winPath) {
    WinParts w = ParseWin(winPath);
    if (w.kind == 'R') {
        NativeParts base{"/", SplitComponents(CurrentFolderNative(), true)};
        std::vector<std::string> all = base.components;
        for (const std::string& c : w.components) all.push_back(c);
        // ".." in a relative path may climb above the current folder.
        return NativeParts{"/", SplitComponents(NativeParts{"/", all}.joined(), true)};
    }
    if (w.kind == 'C') {
        WinParts cur = ParseWin(NativeToWindows(CurrentFolderNative()));
        cur.components = w.components;
        return MapParts(cur);
    }
    return MapParts(w);
}

}  // namespace detail

std::optional<std::string> MapToNative(std::string_view winPath) {
    auto parts = MapParts(ParseWin(winPath));
    if (!parts) return std::nullopt;
    return parts->joined();
}

std::string NativeToWindows(std::string_view nativePath) {
    std::string abs = AbsoluteNative(nativePath);
    const std::vector<Mapping> maps = Mappings();
    const Mapping* best = nullptr;
    for (const Mapping& m : maps) {
        bool under = m.native == "/" || abs == m.native || abs.rfind(m.native + "/", 0) == 0;
        if (under && (!best || m.native.size() > best->native.size() ||
                      (m.native.size() == best->native.size() && m.drive == 'Z')))
            best = &m;
    }
    // A drives.ini that maps Z: elsewhere leaves "/" without a drive: such paths still show as Z:.
    std::string prefix = best ? best->winPrefix() : std::string("Z:");
    std::string rest = best ? (best->native == "/" ? abs.substr(1) : abs.substr(std::min(abs.size(), best->native.size() + 1)))
                            : abs.substr(1);
    std::string r = prefix + "\\";
    for (char c : rest) r += c == '/' ? '\\' : c;
    if (best && !best->drive && rest.empty()) r.pop_back();   // "\\server\share"
    return r;
}

namespace detail {

std::optional<std::string> ResolveNativeChecked(std::string_view winPath, int& lookupError) {
    lookupError = 0;
    auto parts = MapForFiles(winPath);
    if (!parts) return std::nullopt;
    std::string full = parts->joined();
    struct stat st;
    if (lstat(full.c_str(), &st) == 0) return full;

    std::string cur = parts->root;
    const auto& comps = parts->components;
    // The rest of the path as given, from component i on.
    auto rest = [&](std::size_t i) {
        for (std::size_t j = i; j < comps.size(); ++j) cur = JoinNative(cur, comps[j]);
        return cur;
    };
    for (std::size_t i = 0; i < comps.size(); ++i) {
        std::string exact = JoinNative(cur, comps[i]);
        if (lstat(exact.c_str(), &st) == 0) {
            cur = exact;
            continue;
        }
        // Not there under this spelling: ENOTDIR (a file on the way) means nothing can be below;
        // any other failure but ENOENT leaves the name unknown.
        if (errno != ENOENT) {
            if (errno != ENOTDIR) lookupError = errno;
            return rest(i);
        }
        DIR* d = opendir(cur.c_str());
        if (!d) {
            if (errno != ENOENT && errno != ENOTDIR) lookupError = errno;
            return rest(i);
        }
        std::optional<std::string> found;
        std::u32string want = FoldName(comps[i]);
        for (;;) {
            errno = 0;
            dirent* e = readdir(d);
            if (!e) {
                if (errno) lookupError = errno;
                break;
            }
            std::string_view name = e->d_name;
            if (name == "." || name == "..") continue;
            if (FoldName(name) == want && (!found || name < *found)) found = std::string(name);
        }
        closedir(d);
        if (lookupError || !found) return rest(i);
        cur = JoinNative(cur, *found);
    }
    return cur;
}

}  // namespace detail

std::optional<std::string> ResolveNative(std::string_view winPath) {
    int ignored = 0;
    return detail::ResolveNativeChecked(winPath, ignored);
}

std::string NormalizeWindowsPath(std::string_view pathText) {
    if (pathText.empty() || pathText[0] != '/' || (pathText.size() > 1 && pathText[1] == '/'))
        return std::string(pathText);
    std::string r = "Z:";
    for (char c : pathText) r += c == '/' ? '\\' : c;
    return r;
}

void ReloadDriveMappings() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LoadMappingsLocked(s);
}

namespace {

std::string ParentNative(const std::string& abs) {
    std::size_t slash = abs.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return abs.substr(0, slash);
}

std::string DefaultAppFolderNative() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return CurrentFolderNative();
    return ParentNative(std::string(buf, static_cast<std::size_t>(n)));
}

}  // namespace

void InitAppPath(const char* argv0) {
    std::string arg = argv0 ? argv0 : "";
    std::string folder;
    if (arg.find('/') != std::string::npos) {
        folder = ParentNative(AbsoluteNative(arg));
    } else if (!arg.empty()) {
        // Started by name through PATH: the first folder on it that holds the program.
        const char* path = std::getenv("PATH");
        std::string list = path ? path : "";
        std::size_t start = 0;
        while (folder.empty() && start <= list.size()) {
            std::size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            std::string dir = list.substr(start, end - start);
            if (dir.empty()) dir = ".";
            std::string cand = detail::JoinNative(dir, arg);
            struct stat st;
            if (stat(cand.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(cand.c_str(), X_OK) == 0)
                folder = AbsoluteNative(dir);
            start = end + 1;
        }
    }
    if (folder.empty()) folder = DefaultAppFolderNative();
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.appNative = folder;
    s.appNativeSet = true;
    s.appWinSet = false;
    std::size_t slash = arg.rfind('/');
    s.exeName = slash == std::string::npos ? arg : arg.substr(slash + 1);
}

void SetAppPath(std::string_view winFolder) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::string w(winFolder);
    while (w.size() > 1 && w.back() == '\\') w.pop_back();
    s.appWin = w;
    s.appWinSet = true;
}

void EnterAppFolder() {
    if (const std::optional<std::string> folder = ResolveNative(AppPath())) {
        std::error_code notEntered;   // the current folder then stays
        std::filesystem::current_path(*folder, notEntered);
    }
}

std::string AppPath() {
    std::string native;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        if (s.appWinSet) return s.appWin;
        if (!s.appNativeSet) {
            s.appNative = DefaultAppFolderNative();
            s.appNativeSet = true;
        }
        native = s.appNative;
    }
    std::string w = NativeToWindows(native);
    while (!w.empty() && w.back() == '\\') w.pop_back();
    return w;
}

std::string AppExeName() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.exeName.empty()) {
        char buf[4096];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n > 0) {
            std::string exe(buf, static_cast<std::size_t>(n));
            return exe.substr(exe.rfind('/') + 1);
        }
    }
    return s.exeName;
}

std::string ConfigFolderNative() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return detail::JoinNative(xdg, "ombrel");
    const char* home = std::getenv("HOME");
    std::string h = home && home[0] ? home : "";
    if (h.empty()) {
        if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) h = "/";
    return detail::JoinNative(detail::JoinNative(h, ".config"), "ombrel");
}

}  // namespace os
