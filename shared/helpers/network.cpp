#include "shared/helpers/network.h"

#include <optional>

#include "platform/os/net.h"
#include "shared/helpers/shellhelpers.h"

namespace helpers {

std::string PcNameGet() { return os::ComputerName(); }

bool PingDllChk() { return DllChk("wsock32.dll") && DllChk("icmp.dll"); }

bool Ping(std::string_view host) {
    if (!PingDllChk()) return false;
    auto address = os::IsDottedIPv4(host) ? std::optional<std::string>(std::string(host)) : os::LookupIPv4(host);
    if (!address) return false;
    return os::IcmpEcho(*address, PingTimeoutMs) == os::EchoResult::Answered;
}

std::string IpAddressGet(std::string_view name) { return os::LookupIPv4(name).value_or(std::string()); }

}  // namespace helpers
