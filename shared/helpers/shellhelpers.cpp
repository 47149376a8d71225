#include "shared/helpers/shellhelpers.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/os/files.h"
#include "platform/os/net.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/text/strings.h"

namespace helpers {

namespace {

bool StartsNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && text::EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string PercentEncode(std::string_view s, bool keepSlash) {
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : s) {
        if (Unreserved(c) || (keepSlash && c == '/')) {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}


std::string FileUrl(const std::string& native, std::string_view suffix) {
    return "file://" + PercentEncode(native, true) + std::string(suffix);
}

bool IsDrivePath(std::string_view s) {
    return s.size() >= 3 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':' && (s[2] == '\\' || s[2] == '/');
}

std::string Backslashes(std::string s) {
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

// The Windows-form path a "file:" address names (the text after "file:", without fragment).
std::optional<std::string> PathOfFileUrl(std::string_view rest) {
    std::string path;
    if (rest.substr(0, 2) == "//") {
        std::string_view hostAndPath = rest.substr(2);
        std::size_t slash = hostAndPath.find('/');
        std::string_view host = hostAndPath.substr(0, slash);
        std::string_view after = slash == std::string_view::npos ? std::string_view() : hostAndPath.substr(slash);
        if (host.empty() || text::EqualsNoCase(host, "localhost")) {
            path = text::PercentDecode(after);
        } else if (host.size() == 2 && host[1] == ':') {
            path = text::PercentDecode(hostAndPath);   // "file://C:/x", as browsers take it
        } else {
            return "\\\\" + text::PercentDecode(host) + Backslashes(text::PercentDecode(after));
        }
    } else {
        path = text::PercentDecode(rest);
    }
    if (path.size() >= 3 && path[0] == '/' && IsDrivePath(path.substr(1))) return Backslashes(path.substr(1));
    if (IsDrivePath(path)) return Backslashes(path);
    if (!path.empty() && path[0] == '/') return os::NormalizeWindowsPath(path);
    return std::nullopt;
}

// Whether a file begins as a program image or a script does; a file that cannot be read counts
// as one.
bool StartsAsProgram(const std::string& native) {
    std::ifstream in(native, std::ios::binary);
    char head[4] = {};
    if (!in.read(head, sizeof head) && !in.eof()) return true;
    std::string_view h(head, static_cast<std::size_t>(in.gcount()));
    return h.starts_with("\x7F" "ELF") || h.starts_with("#!") || h.starts_with("MZ");
}

// A file that would run rather than be shown: of a kind the desktop runs, or executable and
// beginning as a program. The executable bit alone does not make a program: a server share
// mounted without Unix permissions shows every file, the help file and web pages included, as
// executable.
bool IsProgram(const std::string& native, const struct stat& st) {
    if (S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) && StartsAsProgram(native)) return true;
    static const char* const kinds[] = {".exe", ".com", ".bat", ".cmd", ".pif", ".scr", ".msi", ".msp", ".cpl",
                                        ".hta", ".vbs", ".vbe", ".js",  ".jse", ".wsf", ".wsh", ".ps1", ".lnk",
                                        ".reg", ".jar", ".sh",  ".bash", ".csh", ".ksh", ".zsh", ".py", ".pl",
                                        ".rb",  ".desktop", ".appimage", ".run", ".bin"};
    std::size_t slash = native.rfind('/');
    std::size_t dot = native.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string_view ext = std::string_view(native).substr(dot);
    for (const char* k : kinds)
        if (text::EqualsNoCase(ext, k)) return true;
    return false;
}

// Opens a document of a Windows-form path (with a URL suffix such as "#topic") in the browser,
// unless it is missing or a program.
void OpenDocument(std::string_view winPath, std::string_view suffix) {
    // A decoded "%00" would cut the name the checks below look at short of the one opened.
    for (unsigned char c : winPath)
        if (c < 0x20 || c == 0x7F) return;
    auto native = os::ResolveNative(winPath);
    struct stat st;
    if (!native || stat(native->c_str(), &st) != 0 || IsProgram(*native, st)) return;
    static_cast<void>(os::OpenWithDesktop(FileUrl(*native, suffix)));   // nothing is shown on a failure
}

}  // namespace

void HomePageOpen(std::string_view address) {
    std::string a = text::Trim(address);
    if (a.empty()) return;
    for (unsigned char c : a)
        if (c < 0x20 || c == 0x7F) return;
    if (StartsNoCase(a, "http://") || StartsNoCase(a, "https://")) {
        if (a.size() > a.find("//") + 2) static_cast<void>(os::OpenWithDesktop(a));   // as above
        return;
    }
    // An address typed without its scheme, as a browser takes it.
    if (StartsNoCase(a, "www.")) {
        if (a.size() > 4) static_cast<void>(os::OpenWithDesktop("http://" + a));   // as above
        return;
    }
    if (StartsNoCase(a, "file:")) {
        std::string_view rest = std::string_view(a).substr(5);
        std::size_t cut = rest.find_first_of("#?");
        std::string_view suffix = cut == std::string_view::npos ? std::string_view() : rest.substr(cut);
        if (auto win = PathOfFileUrl(rest.substr(0, cut))) OpenDocument(*win, suffix);
        return;
    }
    if (IsDrivePath(a) || (a.size() > 2 && a[0] == '\\' && a[1] == '\\')) OpenDocument(a, {});
}

void HelpPage(std::intptr_t, std::string_view helpFile, std::string_view keyword) {
    std::string file(helpFile);
    std::size_t slash = file.rfind('\\');
    std::size_t dot = file.rfind('.');
    std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? file.substr(0, dot) : file;
    std::string fragment = keyword.empty() ? std::string() : "#" + PercentEncode(keyword, false);
    for (const char* ext : {".html", ".htm"}) {
        if (os::FileExists(base + ext)) {
            OpenDocument(base + ext, fragment);
            return;
        }
    }
    if (os::FileExists(file)) OpenDocument(file, {});
}

bool DllChk(std::string_view fileName) {
    for (std::string_view name : LibraryFileTable) {
        if (!text::EqualsNoCase(name, fileName)) continue;
        if (text::EqualsNoCase(name, "wsock32.dll") || text::EqualsNoCase(name, "icmp.dll"))
            return os::IcmpEchoAvailable();
        if (text::EqualsNoCase(name, "SHDOCVW.DLL") || text::EqualsNoCase(name, "mshtml.tlb"))
            return os::WebViewAvailable();
        return true;
    }
    return false;
}

std::int16_t WinVerGet() { return 2; }

}  // namespace helpers
