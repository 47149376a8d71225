// A web view: wxWebView on WebKitGTK. It shows what the runtime hands it (Backend::webLoad) and
// asks the runtime about every navigation a page starts: a link, a script, a form. WebKit runs a
// "javascript:" link without asking, so a script of ours put into every page stops those links
// and asks in their place.
#include <wx/app.h>
#include <wx/webview.h>
#include <wx/weakref.h>

#include "platform/ui/input.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/peers/web_view.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// The name the page script posts refused links under.
constexpr const char kMessageHandler[] = "ombrel";

// Stops a "javascript:" link or form the page itself did not handle, and names it to the view.
constexpr const char kLinkGuard[] = R"js(
(function () {
  function script(text) { return /^\s*javascript:/i.test(text || ''); }
  function ask(e, address) {
    e.preventDefault();
    window.webkit.messageHandlers.ombrel.postMessage(String(address));
  }
  window.addEventListener('click', function (e) {
    if (e.defaultPrevented || !e.target || !e.target.closest) return;
    var link = e.target.closest('a[href], area[href]');
    if (link && script(link.getAttribute('href'))) ask(e, link.getAttribute('href'));
  }, false);
  window.addEventListener('submit', function (e) {
    if (e.defaultPrevented || !e.target) return;
    var action = e.target.getAttribute('action');
    if (script(action)) ask(e, action);
  }, false);
})();
)js";

// Two addresses of one page: WebKit adds a slash to a bare host and writes the scheme in lower case.
bool SameAddress(wxString a, wxString b) {
    if (a.EndsWith("/")) a.RemoveLast();
    if (b.EndsWith("/")) b.RemoveLast();
    return a.CmpNoCase(b) == 0;
}

class WebBrowserPeer final : public ControlPeer {
public:
    explicit WebBrowserPeer(WebBrowser& w) : ControlPeer(w) {}
    WebBrowser& view() const { return static_cast<WebBrowser&>(control()); }

    // Shows a page the runtime chose.
    void show(const WebPage& page) {
        if (asking_) {
            // Called from inside the view's own question about a navigation: WebKit cannot start a
            // load there; it starts once that has been answered.
            wxWeakRef<wxWindow> w(window);
            wxTheApp->CallAfter([w, page] {
                if (auto* p = w ? LivePeer<WebBrowserPeer>(w.get()) : nullptr) p->show(page);
            });
            return;
        }
        waiting_ = true;
        if (page.local()) {
            own_ = Wx(page.baseUrl);
            widget()->SetPage(Wx(page.html), own_);
        } else {
            own_ = Wx(page.url);
            widget()->LoadURL(own_);
        }
    }

    void attached() override {
        // A view made after the program navigated shows that page.
        if (view().Busy()) show(view().page());
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        own_ = wxWebViewDefaultURLStr;   // the blank page a new view shows first
        wxWebView* web = wxWebView::New(parent, wxID_ANY, wxWebViewDefaultURLStr, box.GetPosition(), box.GetSize(),
                                        wxWebViewBackendWebKit);
        if (!web) return nullptr;
        web->EnableContextMenu(false);
        web->AddScriptMessageHandler(kMessageHandler);
        web->AddUserScript(kLinkGuard, wxWEBVIEW_INJECT_AT_DOCUMENT_START);
        web->Bind(wxEVT_WEBVIEW_NAVIGATING, [web](wxWebViewEvent& e) {
            if (auto* p = LivePeer<WebBrowserPeer>(web)) p->navigating(e);
        });
        web->Bind(wxEVT_WEBVIEW_NEWWINDOW, [web](wxWebViewEvent& e) {
            // A link to another window opens here, when it may open at all.
            if (auto* p = LivePeer<WebBrowserPeer>(web); p && p->ask(e.GetURL())) p->load(e.GetURL());
        });
        web->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, [web](wxWebViewEvent& e) {
            if (auto* p = LivePeer<WebBrowserPeer>(web)) p->ask(e.GetString());
        });
        web->Bind(wxEVT_WEBVIEW_ERROR, [web](wxWebViewEvent& e) {
            auto* p = LivePeer<WebBrowserPeer>(web);
            if (!p) return;
            // A load replaced by the next one ends with an error and a finished load of its own,
            // neither of which is the end of the load that replaced it.
            if (e.GetInt() == wxWEBVIEW_NAV_ERR_USER_CANCELLED) p->skipLoaded_ = true;
            else p->loaded(e.GetURL());
        });
        web->Bind(wxEVT_WEBVIEW_LOADED, [web](wxWebViewEvent& e) {
            auto* p = LivePeer<WebBrowserPeer>(web);
            if (!p) return;
            if (p->skipLoaded_) p->skipLoaded_ = false;
            else p->loaded(e.GetURL());
        });
        return web;
    }

private:
    wxWebView* widget() const { return static_cast<wxWebView*>(window); }

    void navigating(wxWebViewEvent& e) {
        wxString url = e.GetURL();
        if (!own_.empty() && SameAddress(url, own_)) {
            own_.clear();   // the load this view was asked for
            return;
        }
        if (!ask(url)) e.Veto();
    }

    // Asks the runtime whether the page may open an address; true: the view loads it.
    bool ask(const wxString& url) {
        asking_ = true;
        wxWindow* web = window;
        bool allowed = input::WebNavigating(view(), Utf8(url));
        if (LivePeer<WebBrowserPeer>(web) != this) return false;   // the view went meanwhile
        asking_ = false;
        if (allowed) waiting_ = true;
        return allowed;
    }

    void load(const wxString& url) {
        waiting_ = true;
        own_ = url;
        widget()->LoadURL(url);
    }

    void loaded(const wxString& url) {
        own_.clear();
        if (!waiting_) return;
        waiting_ = false;
        input::WebLoaded(view(), Utf8(url));
    }

    wxString own_;             // the address of the load this view started itself, until WebKit asks about it
    bool asking_ = false;      // the runtime is deciding about a navigation of the page
    bool waiting_ = false;     // the runtime waits for the end of a load
    bool skipLoaded_ = false;  // the next finished load is one that was replaced
};

}  // namespace

std::unique_ptr<ControlPeer> MakeWebBrowserPeer(Control& c) {
    return std::make_unique<WebBrowserPeer>(static_cast<WebBrowser&>(c));
}

void ShowWebPage(WebBrowser& view, const WebPage& page) {
    if (auto* p = static_cast<WebBrowserPeer*>(PeerOf(view)); p && p->window) {
        p->show(page);
        return;
    }
    // No native view (it could not be made): the page counts as loaded at once.
    input::WebLoaded(view, page.local() ? page.address : page.url);
}

bool WebViewsAvailable() { return wxWebView::IsBackendAvailable(wxWebViewBackendWebKit); }

}  // namespace ui::wx
