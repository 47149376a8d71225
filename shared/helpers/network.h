#pragma once
// This PC's computer name, IPv4 addresses of computer names, and the ping that tells whether
// another PC answers. One ping for every program: the board, the message sends and the launcher.
#include <string>
#include <string_view>

namespace helpers {

// How long a ping waits for the answer. Long enough for PCs on Wi-Fi or a VPN; a PC that is
// switched off costs the caller no more than this.
inline constexpr int PingTimeoutMs = 250;

// This PC's computer name, with its case; empty when it cannot be read.
std::string PcNameGet();

// Whether this PC can ping: DllChk finds both "wsock32.dll" and "icmp.dll".
bool PingDllChk();

// True when the PC named by `host` (a computer name or a dotted IPv4 address) answered one echo
// request within PingTimeoutMs. A dotted address is pinged as it is; a name is looked up first (an
// unknown name gives false at once). False on every failure, and when this PC cannot ping.
[[nodiscard]] bool Ping(std::string_view host);

// The dotted IPv4 address of a computer name (this PC's own name gives the address other PCs reach
// it at); empty when the name is unknown.
std::string IpAddressGet(std::string_view name);

}  // namespace helpers
