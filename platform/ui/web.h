#pragma once
// The web view control and the rules for what it opens. The runtime decides every navigation and
// reads local pages itself; a backend only shows what Backend::webLoad hands it and reports back
// through ui::input::WebNavigating / WebLoaded.
//
// What opens: http and https addresses, "www." addresses (as http) and existing local files (a
// Windows-form path, a native path or a file URL; names resolved without regard to case). A local
// page is read by the runtime and shown as text with its own folder as base address, decoded with
// the charset its meta tag names, else as Shift-JIS. Every other navigation (javascript:, mailto:,
// about:, other schemes, missing files) is refused: to the program's own calls by their result, for
// one a page starts (a link, a script) by NavigationRefused.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/object.h"

namespace ui {

// What a web view is to show.
struct WebPage {
    std::string address;   // as the program named it (LocationURL while it loads)
    std::string url;       // a web page: the http or https address to load (empty for a local page)
    std::string html;      // a local page: its text, UTF-8
    std::string baseUrl;   // a local page: the file URL of its folder, with a trailing slash
    bool local() const { return url.empty(); }
};

// How an address opens.
struct WebTarget {
    enum class Kind { Web, Local, Refused };
    Kind kind = Kind::Refused;
    std::string url;          // Web: the address to load
    std::string path;         // Local: the file, Windows form
};
WebTarget ClassifyAddress(std::string_view address);

// The text of a local page: decoded with the charset of its byte-order mark or of its meta tag
// ("<meta charset=...>" or "<meta http-equiv=... content="...; charset=...">"), else as Shift-JIS
// (CP932); a charset the system cannot decode counts as Shift-JIS. The charset the meta tag names
// is changed to utf-8, as the text now is.
std::string DecodePage(std::string_view bytes);

// A file URL for a native path ("file:///home/a%20b/x.htm").
std::string FileUrl(std::string_view nativePath);

class WebBrowser : public Control {
public:
    WebBrowser(Object* container, std::string name = {});
    // Opens an address (the rules above): true when it is being loaded, false when it is refused
    // (the view keeps its page). Busy until the page has loaded; then DocumentComplete.
    [[nodiscard]] bool Navigate(std::string_view address);
    // Back and forward in the pages this view showed, and the current page again (a local page
    // read afresh). False when there is no such page (or it cannot be opened any more).
    [[nodiscard]] bool GoBack();
    [[nodiscard]] bool GoForward();
    [[nodiscard]] bool Refresh();
    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < static_cast<int>(history_.size()); }
    // A page is loading.
    bool Busy() const { return busy_; }
    // The address of the page shown (or loading).
    const std::string& LocationURL() const { return location_; }

    // The page has loaded (the "loaded" event).
    Handler DocumentComplete;
    // A navigation a page started was refused; its address.
    std::function<void(const std::string& Address)> NavigationRefused;

    // For backends: what the view shows (or loads); empty before the first navigation.
    const WebPage& page() const { return page_; }
    void copyFrom(const WebBrowser& o);

private:
    friend struct Runtime;
    // Shows an address; false when it cannot be opened.
    [[nodiscard]] bool load(const std::string& address);
    enum class Pending { None, Ours, Page };
    std::vector<std::string> history_;
    int current_ = -1;
    bool busy_ = false;
    Pending pending_ = Pending::None;
    WebPage page_;
    std::string location_;
};

}  // namespace ui
