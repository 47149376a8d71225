#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <fstream>
#include <initializer_list>

#include "platform/os/net.h"

namespace {

// Tests send nothing beyond the loopback range.
class Echo : public ::testing::Test {
protected:
    void TearDown() override { os::SetEchoSeam(os::EchoSeam::Real); }
};

TEST_F(Echo, LoopbackAnswers) {
    if (!os::IcmpEchoAvailable()) GTEST_SKIP() << "this PC cannot open an ICMP socket";
    EXPECT_EQ(os::IcmpEcho("127.0.0.1", 1000), os::EchoResult::Answered);
    // Every address of the loopback range answers, with no name behind it.
    EXPECT_EQ(os::IcmpEcho("127.0.0.2", 1000), os::EchoResult::Answered);
    EXPECT_EQ(os::IcmpEcho("not an address", 1000), os::EchoResult::NoAnswer);
}

TEST_F(Echo, SeamMakesItUnansweredOrUnavailable) {
    os::SetEchoSeam(os::EchoSeam::NoAnswer);
    EXPECT_EQ(os::IcmpEcho("127.0.0.1", 1000), os::EchoResult::NoAnswer);
    os::SetEchoSeam(os::EchoSeam::Unavailable);
    EXPECT_FALSE(os::IcmpEchoAvailable());
    EXPECT_EQ(os::IcmpEcho("127.0.0.1", 1000), os::EchoResult::Unavailable);
}

TEST(IsDottedIPv4, OnlyFourNumbers) {
    for (std::string_view a : {"127.0.0.1", "192.168.10.200", "0.0.0.0"}) EXPECT_TRUE(os::IsDottedIPv4(a)) << a;
    for (std::string_view a : {"PC-SATO01", "127.1", "256.0.0.1", "1.2.3.4 ", "", "::1"})
        EXPECT_FALSE(os::IsDottedIPv4(a)) << a;
}

TEST(LookupIPv4, NamesAndAddresses) {
    EXPECT_EQ(os::LookupIPv4("localhost"), "127.0.0.1");
    EXPECT_EQ(os::LookupIPv4("10.1.2.3"), "10.1.2.3");
    EXPECT_EQ(os::LookupIPv4(""), std::nullopt);
}

TEST(ComputerName, IsTheSystemsNameWithItsCase) {
    std::ifstream in("/proc/sys/kernel/hostname");
    std::string name;
    std::getline(in, name);
    EXPECT_EQ(os::ComputerName(), name);
}

// Other PCs reach this one at an interface's address, not at the loopback address the hosts file
// may give its name.
TEST(LookupIPv4, OwnNameGivesAnAddressOtherPcsReach) {
    bool hasInterface = false;
    ifaddrs* all = nullptr;
    ASSERT_EQ(getifaddrs(&all), 0);
    for (ifaddrs* i = all; i; i = i->ifa_next)
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK))
            hasInterface = true;
    freeifaddrs(all);
    auto own = os::LookupIPv4(os::ComputerName());
    if (!own) GTEST_SKIP() << "this PC's name is not known to its resolver";
    if (!hasInterface) GTEST_SKIP() << "this PC has no network interface besides the loopback one";
    EXPECT_FALSE(own->starts_with("127.")) << *own;
}

}  // namespace
