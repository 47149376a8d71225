#pragma once
// Network facilities of this PC: its computer name, IPv4 name lookup and one ICMP echo.
#include <optional>
#include <string>
#include <string_view>

namespace os {

// This PC's computer name, exactly as the system gives it (empty when it cannot be read).
std::string ComputerName();

// Whether a text is a dotted IPv4 address ("192.168.0.5").
bool IsDottedIPv4(std::string_view text);

// The first IPv4 address of a name, dotted; nullopt when the name is unknown. A dotted address is
// its own answer. This PC's own name gives the address the other PCs reach it at: when the lookup
// gives a loopback address (as the hosts file of many systems has it), the first IPv4 address of
// an interface that is up and not the loopback one, where there is one.
std::optional<std::string> LookupIPv4(std::string_view name);

// Whether this PC can send ICMP echo requests: an unprivileged ICMP datagram socket or a raw one
// (privileges) can be opened.
bool IcmpEchoAvailable();

enum class [[nodiscard]] EchoResult {
    Answered,      // an echo reply came within the time
    NoAnswer,      // none came (or the request could not be sent)
    Unavailable,   // no ICMP socket can be opened on this PC
};

// Sends one ICMP echo request (time-to-live 255, 32 bytes of data) to a dotted IPv4 address and
// waits up to timeoutMs for its reply.
EchoResult IcmpEcho(std::string_view dottedAddress, int timeoutMs);

// ---- for tests ----
// Makes the echo unavailable (IcmpEchoAvailable false) or unanswered without the network; Real
// sends real requests again.
enum class EchoSeam { Real, Unavailable, NoAnswer };
void SetEchoSeam(EchoSeam seam);

}  // namespace os
