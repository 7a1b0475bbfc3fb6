// The session bus's address and whether the bus answers at all, found before the toolkit waits
// on it.
#include "forms/detail/start_conditions.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/detail/start_limits.h"

namespace forms::detail {

namespace {

// Undoes the percent-encoding of address values: "%2Ftmp" becomes "/tmp". A '%' with fewer than
// two characters after it is copied as it stands.
std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += static_cast<char>(std::strtol(std::string(value.substr(i + 1, 2)).c_str(),
                                                 nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Entries are split at ';' and their pairs at ','; other transports and keys are passed over, so
// "tcp:host=x;unix:path=/run/bus,guid=1" yields /run/bus. The outputs are written only when it
// returns true.
bool UnixSocketOf(std::string_view addresses, sockaddr_un& socket_address, socklen_t& length) {
    while (!addresses.empty()) {
        const std::size_t end = addresses.find(';');
        std::string_view one = addresses.substr(0, end);
        addresses = end == std::string_view::npos ? std::string_view() : addresses.substr(end + 1);
        if (one.substr(0, 5) != "unix:") continue;
        one.remove_prefix(5);
        while (!one.empty()) {
            const std::size_t comma = one.find(',');
            const std::string_view pair = one.substr(0, comma);
            one = comma == std::string_view::npos ? std::string_view() : one.substr(comma + 1);
            const std::size_t eq = pair.find('=');
            if (eq == std::string_view::npos) continue;
            const std::string_view key = pair.substr(0, eq);
            const std::string value = Unescape(pair.substr(eq + 1));
            const bool abstract = key == "abstract";
            // The extra byte is an abstract name's leading NUL or a path's closing one. With
            // Linux's 108-byte sun_path the longest value taken has 106 bytes.
            if ((key != "path" && !abstract) || value.size() + 1 >= sizeof socket_address.sun_path)
                continue;
            std::memset(&socket_address, 0, sizeof socket_address);
            socket_address.sun_family = AF_UNIX;
            std::memcpy(socket_address.sun_path + (abstract ? 1 : 0), value.data(), value.size());
            // Every byte counted here belongs to an abstract name, so passing the whole
            // structure's size would name another socket. Abstract "bus" gives 2 + 1 + 3 = 6.
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + value.size() +
                                            (abstract ? 1 : 0));
            return true;
        }
    }
    return false;
}

}  // namespace

// The first request is the authentication's: any bus that runs answers it, "OK" or "REJECTED".
bool BusIsSilent(std::string_view address, int timeout_ms) {
    sockaddr_un where{};
    socklen_t length = 0;
    if (!UnixSocketOf(address, where, length)) return false;
    // Non-blocking, so that connect and recv cannot outlast the timeout; the waiting is done in
    // poll.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    const long long deadline = NowMs() + timeout_ms;
    bool silent = false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&where), length) != 0) {
        if (errno == EAGAIN || errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            silent = poll(&p, 1, timeout_ms) <= 0;  // its queue of connections stays full
        }
        close(fd);
        return silent;
    }
    // The D-Bus handshake opens with one NUL byte before the first command. It is added by count,
    // since a literal starting with NUL would be taken as empty.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    // EXTERNAL wants the user id's decimal digits in hex: 1000 is sent as 31303030.
    for (char c : std::to_string(geteuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
        hello += hex;
    }
    hello += "\r\n";
    // Without MSG_NOSIGNAL a bus that has already hung up would end the process with SIGPIPE. A
    // failed send is no silence, so it returns false.
    if (send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size())) {
        close(fd);
        return false;
    }
    // Silence is assumed from here on, and only an outcome of recv before the deadline revokes it.
    silent = true;
    for (;;) {
        const long long left = deadline - NowMs();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        // A signal can cut poll short, so the loop measures the time left anew instead of
        // restarting the full timeout.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char reply[256];
        const ssize_t n = recv(fd, reply, sizeof reply, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        silent = false;  // a reply, or the bus closed the connection: either way it answers
        break;
    }
    close(fd);
    return silent;
}

std::string BusSocketOf(std::string_view addresses) {
    sockaddr_un where{};
    socklen_t length = 0;
    if (!UnixSocketOf(addresses, where, length)) return {};
    // Built with an explicit length, because an abstract name's leading NUL would otherwise end
    // the string at once.
    return std::string(where.sun_path, length - offsetof(sockaddr_un, sun_path));
}

}  // namespace forms::detail
