// The web view: what opens and what is refused, local pages in their charset, the history and the
// "loaded" event.
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/ui/testing.h"
#include "tests/support/support.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;
using Kind = ui::WebTarget::Kind;

namespace {

struct frmWeb : ui::Form {
    explicit frmWeb(Log& log) : ui::Form("frmWeb") {
        Caption("連絡事項");
        WebBrowser1.Move(0, 0, 2000, 2400);
        WebBrowser1.DocumentComplete = [this, &log] { log.add("DocumentComplete " + WebBrowser1.LocationURL()); };
        WebBrowser1.NavigationRefused = [&log](const std::string& a) { log.add("NavigationRefused " + a); };
        mnuBack.Caption("戻る");
        mnuFoward.Caption("進む");
        // As the programs do: a command without a page before or after does nothing.
        mnuBack.Click = [this] { static_cast<void>(WebBrowser1.GoBack()); };
        mnuFoward.Click = [this] { static_cast<void>(WebBrowser1.GoForward()); };
    }
    ui::WebBrowser WebBrowser1{this, "WebBrowser1"};
    // Commands on the menu bar itself.
    ui::Menu mnuBack{this, "mnuBack"};
    ui::Menu mnuFoward{this, "mnuFoward"};
};

}  // namespace

TEST(UiWeb, OnlyWebAddressesAndExistingLocalFilesOpen) {
    testsupport::TempDir dir;
    testsupport::WriteNativeFile(dir.nativePath("renraku.htm"), "<p>x</p>");
    struct Case {
        std::string address;
        Kind kind;
        std::string url;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"http://intra.example/notice", Kind::Web, "http://intra.example/notice"},
             {"  HTTPS://intra.example/  ", Kind::Web, "HTTPS://intra.example/"},
             {"www.example.co.jp/a", Kind::Web, "http://www.example.co.jp/a"},
             {dir.win("renraku.htm"), Kind::Local, ""},
             {dir.win("RENRAKU.HTM"), Kind::Local, ""},
             {dir.nativePath("renraku.htm"), Kind::Local, ""},
             {ui::FileUrl(dir.nativePath("renraku.htm")), Kind::Local, ""},
             {dir.win("missing.htm"), Kind::Refused, ""},
             {dir.win(), Kind::Refused, ""},   // a folder
             {"javascript:alert(1)", Kind::Refused, ""},
             {"mailto:a@example.jp", Kind::Refused, ""},
             {"ftp://files.example/", Kind::Refused, ""},
             {"about:blank", Kind::Refused, ""},
             {"wwwexample", Kind::Refused, ""},
             {"", Kind::Refused, ""},
         }) {
        ui::WebTarget t = ui::ClassifyAddress(c.address);
        EXPECT_EQ(t.kind, c.kind) << c.address;
        EXPECT_EQ(t.url, c.url) << c.address;
        if (c.kind == Kind::Local) {
            EXPECT_TRUE(os::FileExists(t.path)) << c.address;
        }
    }
}

TEST(UiWeb, LocalPagesAreDecodedWithTheirOwnCharsetElseAsShiftJis) {
    const std::string sjis = text::Cp932Encode("連絡事項～");
    struct Case {
        const char* what;
        std::string bytes, text;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"no meta: Shift-JIS", "<p>" + sjis + "</p>", "<p>連絡事項～</p>"},
             {"meta charset shift_jis", "<meta charset=\"Shift_JIS\"><p>" + sjis,
              "<meta charset=\"utf-8\"><p>連絡事項～"},
             {"http-equiv with utf-8", "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">連絡",
              "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">連絡"},
             {"euc-jp", "<meta charset=euc-jp>\xCF\xA2\xCD\xED", "<meta charset=utf-8>連絡"},
             {"unknown charset: Shift-JIS", "<meta charset=\"x-nothing\">" + sjis, "<meta charset=\"utf-8\">連絡事項～"},
             {"byte-order mark", "\xEF\xBB\xBF<p>連絡</p>", "<p>連絡</p>"},
         })
        EXPECT_EQ(ui::DecodePage(c.bytes), c.text) << c.what;
}

TEST(UiWeb, NavigateLoadsAndReportsLoadedWithBackForwardAndRefresh) {
    testsupport::TempDir dir;
    testsupport::WriteNativeFile(dir.nativePath("renraku.htm"), "<p>" + text::Cp932Encode("お知らせ") + "</p>");
    ui::test::Session ui;
    Log log;
    frmWeb f(log);
    ui.run([&] {
        f.Show();
        EXPECT_TRUE(f.WebBrowser1.Navigate(dir.win("renraku.htm")));
    });
    EXPECT_TRUE(f.WebBrowser1.Busy());
    ASSERT_EQ(ui.webLoads().size(), 1u);
    const ui::WebPage& page = ui.webLoads()[0].page;
    EXPECT_TRUE(page.local());
    EXPECT_EQ(page.html, "<p>お知らせ</p>");
    EXPECT_EQ(page.baseUrl, ui::FileUrl(dir.native() + "/"));
    EXPECT_TRUE(log.lines.empty());   // loaded when the event loop runs
    ui.advance(0);
    EXPECT_FALSE(f.WebBrowser1.Busy());
    EXPECT_EQ(log.lines, (Lines{"DocumentComplete " + dir.win("renraku.htm")}));

    EXPECT_FALSE(f.WebBrowser1.GoBack());   // nothing before the first page
    EXPECT_FALSE(f.WebBrowser1.GoForward());
    EXPECT_FALSE(f.WebBrowser1.Navigate("javascript:history.back()"));
    EXPECT_TRUE(f.WebBrowser1.Navigate("www.example.jp"));
    EXPECT_EQ(ui.webLoads().back().page.url, "http://www.example.jp");
    ui.completeWebLoads();
    EXPECT_TRUE(f.WebBrowser1.GoBack());
    ui.completeWebLoads();
    EXPECT_EQ(f.WebBrowser1.LocationURL(), dir.win("renraku.htm"));
    EXPECT_TRUE(f.WebBrowser1.GoForward());
    ui.completeWebLoads();
    EXPECT_TRUE(f.WebBrowser1.Refresh());
    ui.completeWebLoads();
    EXPECT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines.back(), "DocumentComplete http://www.example.jp");
    EXPECT_EQ(ui.webLoads().size(), 5u);
}

TEST(UiWeb, NavigationsAPageStartsAreDecidedByTheRuntime) {
    testsupport::TempDir dir;
    testsupport::WriteNativeFile(dir.nativePath("a.htm"), "<a href=\"b.htm\">b</a>");
    testsupport::WriteNativeFile(dir.nativePath("b.htm"), text::Cp932Encode("<p>二頁目</p>"));
    ui::test::Session ui;
    Log log;
    frmWeb f(log);
    ui.run([&] {
        f.Show();
        EXPECT_TRUE(f.WebBrowser1.Navigate(dir.win("a.htm")));
    });
    ui.completeWebLoads();
    log.clear();
    // A script's address is refused and reported; the page stays.
    ui.followLink(f.WebBrowser1, "javascript:alert(document.cookie)");
    EXPECT_EQ(log.lines, (Lines{"NavigationRefused javascript:alert(document.cookie)"}));
    EXPECT_EQ(ui.webLoads().size(), 1u);
    EXPECT_FALSE(f.WebBrowser1.Busy());
    // A local page is read by the runtime, in its own charset.
    log.clear();
    ui.followLink(f.WebBrowser1, ui::FileUrl(dir.nativePath("b.htm")));
    ASSERT_EQ(ui.webLoads().size(), 2u);
    EXPECT_EQ(ui.webLoads()[1].page.html, "<p>二頁目</p>");
    ui.completeWebLoads();
    // A web page loads in the view and joins the history.
    ui.followLink(f.WebBrowser1, "https://intra.example/x");
    EXPECT_TRUE(f.WebBrowser1.Busy());
    ui.completeWebLoads();
    EXPECT_EQ(f.WebBrowser1.LocationURL(), "https://intra.example/x");
    EXPECT_EQ(log.lines, (Lines{"DocumentComplete " + dir.win("b.htm"), "DocumentComplete https://intra.example/x"}));
    ui.menu(f.mnuBack);
    EXPECT_EQ(ui.webLoads().back().page.address, dir.win("b.htm"));
    ui.menu(f.mnuFoward);
    EXPECT_EQ(ui.webLoads().back().page.url, "https://intra.example/x");
}
