#pragma once
// Network facilities of this PC.

namespace os {

// Whether this PC can send ICMP echo requests (an ICMP socket can be opened, without or with
// privileges).
bool IcmpEchoAvailable();

}  // namespace os
