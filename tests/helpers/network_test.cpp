// The ping every program shares: a dotted address pinged as it is, a name looked up first, the
// echo's time limit. Nothing is sent beyond the loopback range.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "platform/os/net.h"
#include "shared/helpers/network.h"

namespace {

class Ping : public ::testing::Test {
protected:
    void TearDown() override { os::SetEchoSeam(os::EchoSeam::Real); }
};

TEST_F(Ping, AddressesAndNames) {
    constexpr std::string_view Unknown = "ombrel-no-such-pc.invalid";   // a name no resolver may know
    if (!os::IcmpEchoAvailable()) GTEST_SKIP() << "this PC cannot open an ICMP socket";
    if (os::LookupIPv4(Unknown)) GTEST_SKIP() << "this PC's resolver gives addresses for unknown names";
    ASSERT_TRUE(helpers::PingDllChk());
    struct Case {
        std::string_view host;
        bool answers;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"127.0.0.2", true},                     // an address no name stands for
             {"127.0.0.1", true},
             {"localhost", true},                     // a name, looked up first
             {Unknown, false},
             {"", false},
         })
        EXPECT_EQ(helpers::Ping(c.host), c.answers) << c.host;
}

// A PC that cannot ping, and a PC that does not answer, give false.
TEST_F(Ping, FalseWithoutEchoOrAnswer) {
    os::SetEchoSeam(os::EchoSeam::NoAnswer);
    EXPECT_FALSE(helpers::Ping("127.0.0.2"));
    os::SetEchoSeam(os::EchoSeam::Unavailable);
    EXPECT_FALSE(helpers::PingDllChk());
    EXPECT_FALSE(helpers::Ping("127.0.0.2"));
}

// A switched-off PC costs the caller a quarter of a second.
TEST(PingTimeout, IsAQuarterOfASecond) { EXPECT_EQ(helpers::PingTimeoutMs, 250); }

}  // namespace
