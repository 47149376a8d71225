// The interface services: one set in place, scoped installers that layer, and what happens when no
// interface installed a service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/msgbox.h"
#include "platform/core/services.h"
#include "tests/support/support.h"

TEST(InterfaceServices, InstallersLayerAndTheirEndReturnsThePreviousSet) {
    std::vector<std::string> log;
    {
        core::ScopedInterfaceServices outer({
            .messageBox = [&](const core::MessageBoxRequest& r) {
                log.push_back("box " + r.prompt + " [" + r.title + "]");
                return core::vbNo;
            },
            .pumpEvents = [&] { log.push_back("outer pump"); },
        });
        {
            // Only the pump is replaced; the box stays the outer one.
            core::ScopedInterfaceServices inner({.pumpEvents = [&] { log.push_back("inner pump"); }});
            core::PumpEvents();
            EXPECT_EQ(core::MsgBox("消しますか", core::vbYesNo, "確認"), core::vbNo);
        }
        core::PumpEvents();
        core::ShowProgress(0.5, "半分");   // nobody shows progress: nothing happens
    }
    EXPECT_EQ(log, (std::vector<std::string>{"inner pump", "box 消しますか [確認]", "outer pump"}));
    EXPECT_FALSE(core::interfaceServices().pumpEvents);
}

TEST(InterfaceServices, ProgressGoesToWhoeverShowsIt) {
    std::vector<std::pair<double, std::string>> shown;
    core::ScopedInterfaceServices bar(
        {.progress = [&](double fraction, std::string_view caption) { shown.emplace_back(fraction, caption); }});
    core::ShowProgress(0.25, "座席データ");
    core::ShowProgress(1);
    EXPECT_EQ(shown, (std::vector<std::pair<double, std::string>>{{0.25, "座席データ"}, {1.0, ""}}));
}

// Without an event loop, calls after wait for the next pump of events, in their order; calls they
// queue run in the same pump.
TEST(InterfaceServices, CallsAfterWithoutAnInterfaceRunAtTheNextPump) {
    std::vector<int> ran;
    core::CallAfter([&] {
        ran.push_back(1);
        core::CallAfter([&] { ran.push_back(3); });
    });
    core::CallAfter([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    core::PumpEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(InterfaceServices, UnexpectedRequestsGoToTheHarness) {
    std::vector<std::string> reported;
    core::ScopedInterfaceServices harness({.unexpected = [&](const std::string& what) { reported.push_back(what); }});
    core::ScriptedMessageBoxes boxes;   // reports through core::ReportUnexpected unless told otherwise
    core::ScopedInterfaceServices answered({.messageBox = [&](const core::MessageBoxRequest& r) { return boxes.Show(r); }});
    EXPECT_EQ(core::MsgBox("誰も答えない", core::vbOKCancel), core::vbOK);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("誰も答えない"), std::string::npos);
}
