#pragma once
// Web views of the wx backend (internal to platform/ui/wx; peers/web_browser_peer.cpp).
#include "platform/ui/web.h"

namespace ui::wx {

// Shows a page in a web view (Backend::webLoad).
void ShowWebPage(WebBrowser& view, const WebPage& page);
// Whether web views can be shown here (WebKitGTK is installed).
bool WebViewsAvailable();

}  // namespace ui::wx
