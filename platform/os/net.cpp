#include "platform/os/net.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <initializer_list>

#include "platform/text/strings.h"

namespace os {

namespace {

std::atomic<EchoSeam> g_seam{EchoSeam::Real};
std::atomic<unsigned> g_sequence{0};

std::string Dotted(in_addr a) {
    char buf[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, &a, buf, sizeof buf) ? std::string(buf) : std::string();
}

bool IsLoopback(in_addr a) { return (ntohl(a.s_addr) >> 24) == 127; }

// The first IPv4 address of an interface that is up and not the loopback one.
std::optional<in_addr> InterfaceAddress() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return std::nullopt;
    std::optional<in_addr> found;
    for (ifaddrs* i = all; i && !found; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        in_addr a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
        if (!IsLoopback(a)) found = a;
    }
    freeifaddrs(all);
    return found;
}

std::uint16_t Checksum(const unsigned char* data, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < length; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (length % 2) sum += static_cast<std::uint32_t>(data[length - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

// An ICMP socket: a datagram one where the system lets every user ping, else a raw one.
int OpenIcmpSocket(bool& raw) {
    for (int type : {SOCK_DGRAM, SOCK_RAW}) {
        int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd >= 0) {
            raw = type == SOCK_RAW;
            return fd;
        }
    }
    return -1;
}

}  // namespace

std::string ComputerName() {
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

bool IsDottedIPv4(std::string_view text) {
    in_addr a;
    return inet_pton(AF_INET, std::string(text).c_str(), &a) == 1;
}

std::optional<std::string> LookupIPv4(std::string_view name) {
    std::string n(name);
    if (n.empty()) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(n.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    in_addr a = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    if (IsLoopback(a) && !IsDottedIPv4(n) && text::EqualsNoCase(n, ComputerName()))
        if (auto own = InterfaceAddress()) a = *own;
    return Dotted(a);
}

bool IcmpEchoAvailable() {
    if (g_seam.load() == EchoSeam::Unavailable) return false;
    bool raw = false;
    int fd = OpenIcmpSocket(raw);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

EchoResult IcmpEcho(std::string_view dottedAddress, int timeoutMs) {
    switch (g_seam.load()) {
    case EchoSeam::Unavailable: return EchoResult::Unavailable;
    case EchoSeam::NoAnswer: return EchoResult::NoAnswer;
    case EchoSeam::Real: break;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, std::string(dottedAddress).c_str(), &to.sin_addr) != 1) return EchoResult::NoAnswer;
    bool raw = false;
    int fd = OpenIcmpSocket(raw);
    if (fd < 0) return EchoResult::Unavailable;
    int ttl = 255;
    setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

    // Type 8 (echo request), code 0, checksum, identifier, sequence number, then the data. A
    // datagram socket puts its own identifier in and hands back only the replies to it.
    constexpr char data[] = "abcdefghijklmnopqrstuvwabcdefghi";
    const std::uint16_t id = static_cast<std::uint16_t>(::getpid());
    const std::uint16_t seq = static_cast<std::uint16_t>(g_sequence.fetch_add(1) + 1);
    unsigned char packet[8 + sizeof data - 1] = {8, 0, 0, 0, static_cast<unsigned char>(id >> 8),
                                                 static_cast<unsigned char>(id), static_cast<unsigned char>(seq >> 8),
                                                 static_cast<unsigned char>(seq)};
    std::memcpy(packet + 8, data, sizeof data - 1);
    std::uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<unsigned char>(sum >> 8);
    packet[3] = static_cast<unsigned char>(sum);
    if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        ::close(fd);
        return EchoResult::NoAnswer;
    }

    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    EchoResult result = EchoResult::NoAnswer;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        unsigned char reply[1500];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        ssize_t got = ::recvfrom(fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got <= 0) continue;
        std::size_t at = 0;
        if (raw) {
            at = static_cast<std::size_t>(reply[0] & 0x0F) * 4;   // past the IP header
            if (from.sin_addr.s_addr != to.sin_addr.s_addr) continue;
        }
        if (static_cast<std::size_t>(got) < at + 8) continue;
        const unsigned char* icmp = reply + at;
        bool isReply = icmp[0] == 0 && icmp[1] == 0;
        bool ours = (!raw || (icmp[4] << 8 | icmp[5]) == id) && (icmp[6] << 8 | icmp[7]) == seq;
        if (isReply && ours) {
            result = EchoResult::Answered;
            break;
        }
    }
    ::close(fd);
    return result;
}

void SetEchoSeam(EchoSeam seam) { g_seam.store(seam); }

}  // namespace os
