// Change notifications: who is called, in which order, and when a subscription ends.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/notification.h"

namespace {

TEST(Notification, CallsEverySubscriberInOrderUntilItsSubscriptionEnds) {
    core::Notification<int> changed;
    std::vector<std::string> calls;
    core::Subscription a = changed.subscribe([&](int i) { calls.push_back("a" + std::to_string(i)); });
    std::optional<core::Subscription> b = changed.subscribe([&](int i) { calls.push_back("b" + std::to_string(i)); });
    changed.notify(1);
    b.reset();   // the window holding it is gone
    changed.notify(2);
    core::Subscription moved = std::move(a);
    changed.notify(3);
    moved.reset();
    changed.notify(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
}

TEST(Notification, HandlersMayEndAndAddSubscriptionsWhileItRuns) {
    core::Notification<> changed;
    std::vector<std::string> calls;
    std::optional<core::Subscription> second, added;
    core::Subscription first = changed.subscribe([&] {
        calls.push_back("first");
        second.reset();   // not called any more, not even in this round
        if (!added) added = changed.subscribe([&] { calls.push_back("added"); });
    });
    second = changed.subscribe([&] { calls.push_back("second"); });
    std::optional<core::Subscription> self;
    self = changed.subscribe([&] {
        calls.push_back("self");
        self.reset();     // ends its own subscription while it runs
    });
    changed.notify();
    changed.notify();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first", "added"}));
}

TEST(Notification, SubscriptionMayOutliveTheNotification) {
    core::Subscription s;
    {
        core::Notification<> changed;
        s = changed.subscribe([] {});
    }
    s.reset();   // nothing left to end
    SUCCEED();
}

}  // namespace
