#include "platform/ui/web.h"

#include <iconv.h>

#include <cctype>
#include <optional>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/ui/backend.h"
#include "platform/ui/runtime.h"

namespace ui {

namespace {

bool StartsNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The native path of a file URL ("file:///a/b%20c" -> "/a/b c"); nullopt for any other text or a
// URL naming another host.
std::optional<std::string> NativePathOfFileUrl(std::string_view url) {
    if (!StartsNoCase(url, "file://")) return std::nullopt;
    std::string_view rest = url.substr(7);
    if (StartsNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest[0] != '/') return std::nullopt;
    rest = rest.substr(0, rest.find_first_of("?#"));
    return text::PercentDecode(rest);
}

// The position and length of the charset value in a page's first meta tag that names one.
struct CharsetSpan {
    std::size_t at = std::string_view::npos, length = 0;
};

CharsetSpan FindMetaCharset(std::string_view page) {
    const std::string lower = LowerAscii(page.substr(0, std::min<std::size_t>(page.size(), 8192)));
    std::size_t pos = 0;
    while ((pos = lower.find("<meta", pos)) != std::string::npos) {
        std::size_t end = lower.find('>', pos);
        if (end == std::string::npos) break;
        std::size_t c = lower.find("charset", pos);
        if (c != std::string::npos && c < end) {
            std::size_t i = c + 7;
            while (i < end && std::isspace(static_cast<unsigned char>(lower[i]))) ++i;
            if (i < end && lower[i] == '=') {
                ++i;
                while (i < end && (std::isspace(static_cast<unsigned char>(lower[i])) || lower[i] == '"' || lower[i] == '\''))
                    ++i;
                std::size_t j = i;
                while (j < end && (std::isalnum(static_cast<unsigned char>(lower[j])) || lower[j] == '-' ||
                                   lower[j] == '_' || lower[j] == '.' || lower[j] == ':'))
                    ++j;
                if (j > i) return {i, j - i};
            }
        }
        pos = end;
    }
    return {};
}

bool IsShiftJisName(const std::string& cs) {
    for (const char* n : {"shift_jis", "shift-jis", "sjis", "x-sjis", "windows-31j", "cp932", "ms932", "ms_kanji",
                          "csshiftjis", "csWindows31J"})
        if (cs == LowerAscii(n)) return true;
    return false;
}

// Bytes in a charset the system knows, as UTF-8; nullopt when it does not know it or the bytes
// are not text of it.
std::optional<std::string> Iconv(std::string_view bytes, const std::string& charset) {
    iconv_t cd = iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size(), outLeft = out.size();
    char* o = out.data();
    std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::string Decode(std::string_view bytes, const std::string& charset) {
    if (charset == "utf-8" || charset == "utf8") return std::string(bytes);
    if (!charset.empty() && !IsShiftJisName(charset))
        if (auto text = Iconv(bytes, charset)) return *text;
    return text::Cp932Decode(bytes);
}

}  // namespace

WebTarget ClassifyAddress(std::string_view address) {
    std::string a = text::Trim(address);
    WebTarget t;
    if (a.empty()) return t;
    if (StartsNoCase(a, "http://") || StartsNoCase(a, "https://")) {
        t.kind = WebTarget::Kind::Web;
        t.url = a;
        return t;
    }
    if (StartsNoCase(a, "www.")) {
        t.kind = WebTarget::Kind::Web;
        t.url = "http://" + a;
        return t;
    }
    std::string path;
    if (auto native = NativePathOfFileUrl(a)) path = os::NativeToWindows(*native);
    else if (a.find("://") != std::string::npos || (a.find(':') != std::string::npos && a.find(':') != 1)) return t;
    else path = os::NormalizeWindowsPath(a);
    // A bare scheme such as "javascript:..." or "mailto:..." is refused above; what is left names
    // a file or nothing.
    if (!os::FileExists(path)) return t;
    t.kind = WebTarget::Kind::Local;
    t.path = path;
    return t;
}

std::string DecodePage(std::string_view bytes) {
    std::string charset;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        charset = "utf-8";
    } else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        charset = "utf-16";
    } else if (CharsetSpan span = FindMetaCharset(bytes); span.at != std::string_view::npos) {
        charset = LowerAscii(bytes.substr(span.at, span.length));
    }
    std::string text = Decode(bytes, charset);
    // The text is UTF-8 now: so says its meta tag.
    if (CharsetSpan span = FindMetaCharset(text); span.at != std::string_view::npos)
        text.replace(span.at, span.length, "utf-8");
    return text;
}

std::string FileUrl(std::string_view nativePath) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (char ch : nativePath) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// ---- WebBrowser ----

WebBrowser::WebBrowser(Object* container, std::string name) : Control(Kind::WebBrowser, container, std::move(name)) {
    BackColor(vbWindowBackground);
}

bool WebBrowser::load(const std::string& address) {
    WebTarget t = ClassifyAddress(address);
    WebPage page;
    page.address = address;
    switch (t.kind) {
    case WebTarget::Kind::Refused:
        return false;
    case WebTarget::Kind::Web:
        page.url = t.url;
        break;
    case WebTarget::Kind::Local: {
        std::string bytes;
        try {
            bytes = os::ReadAllBytes(t.path);
        } catch (const os::IoError&) {
            return false;
        }
        page.html = DecodePage(bytes);
        std::string native = os::ResolveNative(t.path).value_or(std::string());
        std::size_t slash = native.rfind('/');
        page.baseUrl = FileUrl(slash == std::string::npos ? std::string("/") : native.substr(0, slash + 1));
        break;
    }
    }
    page_ = std::move(page);
    location_ = address;
    busy_ = true;
    pending_ = Pending::Ours;
    if (created()) backend().webLoad(*this, page_);
    return true;
}

bool WebBrowser::Navigate(std::string_view address) {
    std::string a(address);
    if (!load(a)) return false;
    if (current_ + 1 < static_cast<int>(history_.size())) history_.resize(static_cast<std::size_t>(current_ + 1));
    history_.push_back(std::move(a));
    current_ = static_cast<int>(history_.size()) - 1;
    return true;
}

bool WebBrowser::GoBack() {
    if (!canGoBack() || !load(history_[static_cast<std::size_t>(current_ - 1)])) return false;
    --current_;
    return true;
}

bool WebBrowser::GoForward() {
    if (!canGoForward() || !load(history_[static_cast<std::size_t>(current_ + 1)])) return false;
    ++current_;
    return true;
}

bool WebBrowser::Refresh() { return current_ >= 0 && load(history_[static_cast<std::size_t>(current_)]); }

void WebBrowser::copyFrom(const WebBrowser& o) { copyControl(o); }

// ---- input from the view ----

bool Runtime::webNavigating(WebBrowser& wb, std::string_view url) {
    WebTarget t = ClassifyAddress(url);
    if (t.kind == WebTarget::Kind::Web) {
        wb.busy_ = true;
        wb.pending_ = WebBrowser::Pending::Page;
        return true;
    }
    if (t.kind == WebTarget::Kind::Local && wb.Navigate(t.path)) return false;
    std::string address(url);
    dispatch([&] {
        Pin pin(wb.form());
        if (wb.NavigationRefused) wb.NavigationRefused(address);
        return true;
    });
    return false;
}

void Runtime::webLoaded(WebBrowser& wb, std::string_view url) {
    if (wb.pending_ == WebBrowser::Pending::None) return;
    if (wb.pending_ == WebBrowser::Pending::Page) {
        // A page the user opened from the view: it joins the history.
        std::string a(url);
        if (wb.current_ + 1 < static_cast<int>(wb.history_.size()))
            wb.history_.resize(static_cast<std::size_t>(wb.current_ + 1));
        wb.history_.push_back(a);
        wb.current_ = static_cast<int>(wb.history_.size()) - 1;
        wb.page_ = WebPage{a, a, {}, {}};
        wb.location_ = a;
    } else if (!wb.page_.local() && !url.empty()) {
        wb.location_ = std::string(url);   // where a web page ended up (after redirects)
    }
    wb.busy_ = false;
    wb.pending_ = WebBrowser::Pending::None;
    dispatch([&] {
        Pin pin(wb.form());
        if (wb.DocumentComplete) wb.DocumentComplete();
        return true;
    });
}

}  // namespace ui
