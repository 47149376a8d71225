#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/os/net.h"
#include "platform/os/shell.h"
#include "shared/helpers/shellhelpers.h"
#include "tests/os/fixture.h"

namespace {

using namespace helpers;
using testsupport::TempDir;

class ShellHelpers : public ::testing::Test {
protected:
    void SetUp() override { recorder.useAsOpener(); }

    // The argument the opener got from the call, or nullopt when no opener was started.
    std::optional<std::vector<std::string>> Opened(const std::function<void()>& call) {
        int before = os::StartedProgramCount();
        call();
        if (os::StartedProgramCount() == before) return std::nullopt;
        auto run = recorder.lastRun();
        if (!run) return std::vector<std::string>{"<opener did not end>"};
        return run->args;
    }

    TempDir tmp;
    testsupport::ScopedConfig config{tmp};
    ostest::ArgRecorder recorder{tmp};
};

using Args = std::vector<std::string>;

TEST_F(ShellHelpers, HomePageOpensWebAddressesAsOneArgument) {
    EXPECT_EQ(Opened([] { HomePageOpen("  http://intra.example/notice.html  "); }),
              Args{"http://intra.example/notice.html"});
    EXPECT_EQ(Opened([] { HomePageOpen("HTTPS://intra.example/a?b=1&c=$(id);x"); }),
              Args{"HTTPS://intra.example/a?b=1&c=$(id);x"});
    // An address typed without its scheme that starts with "www." is a web page.
    EXPECT_EQ(Opened([] { HomePageOpen(" www.example.co.jp/notice.html "); }),
              Args{"http://www.example.co.jp/notice.html"});
    EXPECT_EQ(Opened([] { HomePageOpen("WWW.example.com"); }), Args{"http://WWW.example.com"});
    EXPECT_EQ(Opened([] { HomePageOpen("www."); }), std::nullopt);
}

TEST_F(ShellHelpers, HomePageOpensFileAddressesOfDocuments) {
    std::filesystem::create_directories(tmp.nativePath("web"));
    tmp.put("web/お知らせ.html", "<html></html>");
    // A share mounted without Unix permissions shows every document as executable.
    chmod(tmp.nativePath("web/お知らせ.html").c_str(), 0755);
    std::string url = "file://" + tmp.native() + "/web/%E3%81%8A%E7%9F%A5%E3%82%89%E3%81%9B.html";
    EXPECT_EQ(Opened([&] { HomePageOpen("file://" + tmp.native() + "/WEB/お知らせ.html#top"); }), Args{url + "#top"});
    EXPECT_EQ(Opened([&] { HomePageOpen(tmp.win("web\\お知らせ.HTML")); }), Args{url});

    // A Windows PC's address of a mapped drive reaches the same document.
    config.writeDrives("Y:=" + tmp.native() + "\n");
    EXPECT_EQ(Opened([] { HomePageOpen("file:///Y:/web/%E3%81%8A%E7%9F%A5%E3%82%89%E3%81%9B.html"); }), Args{url});
    EXPECT_EQ(Opened([] { HomePageOpen("Y:\\web\\お知らせ.html"); }), Args{url});
}

// The addresses come from a file every PC can write: nothing but a web page or a document opens.
TEST_F(ShellHelpers, HomePageRefusesOtherAddresses) {
    tmp.put("run.exe", "MZ");
    tmp.put("Setup.BAT", "echo");
    tmp.put("tool", "#!/bin/sh\n");
    chmod(tmp.nativePath("tool").c_str(), 0755);
    tmp.put("app.desktop", "[Desktop Entry]");
    std::filesystem::copy_file("/bin/true", tmp.nativePath("page.html"));
    chmod(tmp.nativePath("page.html").c_str(), 0755);
    for (const std::string& address : std::vector<std::string>{
             "", "   ", "javascript:alert(1)", "mailto:a@example", "ftp://x", "-help", "--version http://x",
             "http://", "http://x\ny", "file://" + tmp.native() + "/run.exe", tmp.win("Setup.bat"),
             "file://" + tmp.native() + "/tool", "file://" + tmp.native() + "/app.desktop",
             "file://" + tmp.native() + "/page.html", "file://" + tmp.native() + "/run.exe%00.html",
             "file://" + tmp.native() + "/missing.html", "Q:\\notice.html", "notice.html"})
        EXPECT_EQ(Opened([&] { HomePageOpen(address); }), std::nullopt) << address;
}

TEST_F(ShellHelpers, HelpPageOpensTheHtmlHelpAtTheKeyword) {
    tmp.put("行き先ヘルプ.HLP", "help");
    chmod(tmp.nativePath("行き先ヘルプ.HLP").c_str(), 0755);   // as a share without Unix permissions shows it
    tmp.put("行き先ヘルプ.html", "<html></html>");
    std::string base = "file://" + tmp.native() + "/%E8%A1%8C%E3%81%8D%E5%85%88%E3%83%98%E3%83%AB%E3%83%97";
    EXPECT_EQ(Opened([&] { HelpPage(0, tmp.win("行き先ヘルプ.HLP"), "共通サーバ設定　強制ＵＰ"); }),
              Args{base + ".html#%E5%85%B1%E9%80%9A%E3%82%B5%E3%83%BC%E3%83%90%E8%A8%AD%E5%AE%9A%E3%80%80%E5%BC%B7%E5%88%B6%EF%BC%B5%EF%BC%B0"});
    EXPECT_EQ(Opened([&] { HelpPage(0, tmp.win("行き先ヘルプ.hlp"), ""); }), Args{base + ".html"});

    // Without an HTML help, the help file itself through its association.
    std::filesystem::remove(tmp.nativePath("行き先ヘルプ.html"));
    EXPECT_EQ(Opened([&] { HelpPage(0, tmp.win("行き先ヘルプ.HLP"), "個人設定　　行き先内容設定"); }),
              Args{base + ".HLP"});
    // Nothing at all: nothing happens.
    EXPECT_EQ(Opened([&] { HelpPage(0, tmp.win("none\\行き先ヘルプ.HLP"), "x"); }), std::nullopt);
}

TEST(DllChk, AnswersFromTheLibraryTable) {
    bool ping = os::IcmpEchoAvailable();
    for (bool webView : {false, true}) {
        os::SetWebViewAvailable(webView);
        for (std::string_view name : LibraryFileTable) {
            bool expected = true;
            if (name == "wsock32.dll" || name == "icmp.dll") expected = ping;
            if (name == "SHDOCVW.DLL" || name == "mshtml.tlb") expected = webView;
            EXPECT_EQ(DllChk(name), expected) << name;
        }
        EXPECT_EQ(DllChk("shdocvw.dll"), webView);
    }
    os::SetWebViewAvailable(false);
    EXPECT_EQ(DllChk("WSOCK32.DLL"), ping);
    EXPECT_TRUE(DllChk("oleaut32.DLL"));
    EXPECT_FALSE(DllChk("nowhere.dll"));
    EXPECT_FALSE(DllChk(""));
    EXPECT_EQ(LibraryFileTable.size(), 31u);
}

TEST(WinVerGet, NtFamily) { EXPECT_EQ(WinVerGet(), 2); }

TEST(PicPass, ReturnsItsArgument) {
    struct Picture {
        int width = 10;
    } picture;
    EXPECT_EQ(&PicPass(picture), &picture);
}

}  // namespace
