// The buses the toolkit waits on (the session bus, the accessibility bus, its launcher and its
// registry), asked with a deadline before the toolkit meets them: Qt's own calls wait 25 s each.
#include "forms/detail/start_conditions.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "forms/detail/start_limits.h"

namespace forms::detail {

namespace {

// Decodes the percent escapes of a D-Bus address value: "%2Ftmp" becomes "/tmp". A '%' without two
// characters after it is copied as it stands, and two characters that are no hex digits yield a
// zero byte, as strtol returns 0 for them.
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

// Takes the first usable entry of a list such as "unix:path=/run/bus,guid=ab;tcp:host=x": entries
// of other transports and keys other than path and abstract are passed over. For /run/bus the
// length is the offset of sun_path plus 8, without a closing NUL. On false neither output has been
// written.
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
            // One byte is kept free, for the NUL that leads an abstract name or the one that ends
            // a path. With the 108 bytes Linux gives sun_path, a value of 106 bytes still fits and
            // one of 107 is passed over.
            if ((key != "path" && !abstract) || value.size() + 1 >= sizeof socket_address.sun_path)
                continue;
            // The zeros do two jobs: they end a path, and they are the leading NUL by which the
            // kernel knows an abstract name.
            std::memset(&socket_address, 0, sizeof socket_address);
            socket_address.sun_family = AF_UNIX;
            std::memcpy(socket_address.sun_path + (abstract ? 1 : 0), value.data(), value.size());
            // The length has to be exact for an abstract name: the kernel counts every byte up to
            // it as part of the name, so trailing zeros would name another socket.
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + value.size() +
                                            (abstract ? 1 : 0));
            return true;
        }
    }
    return false;
}

// The opening of the D-Bus handshake: one NUL byte, then a line that claims the process's
// effective user, which the bus compares with the socket's credentials.
std::string AuthRequest() {
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    // The user id goes as the hex codes of its decimal digits, not as a hex number: 1000 is sent
    // as 31303030.
    for (char c : std::to_string(geteuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
        hello += hex;
    }
    return hello + "\r\n";
}

// Just enough of the D-Bus wire format for a few calls whose replies are a string, a boolean
// or nothing that matters.
class Message {
public:
    void Byte(char c) { bytes_ += c; }
    // Padding counts from the start of this buffer, so a buffer has to begin where the message has
    // a multiple of 8; MethodCall sees to that for the body.
    void Align(std::size_t n) {
        while (bytes_.size() % n) bytes_ += '\0';
    }
    void Uint32(std::uint32_t v) {
        Align(4);
        for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xff);
    }
    // The length leaves out the closing NUL, which is sent all the same: "Get" takes 4 + 3 + 1
    // bytes.
    void String(std::string_view s) {
        Uint32(static_cast<std::uint32_t>(s.size()));
        bytes_.append(s);
        bytes_ += '\0';
    }
    // Unlike a string's, the length is a single byte and needs no alignment.
    void Signature(std::string_view s) {
        bytes_ += static_cast<char>(s.size());
        bytes_.append(s);
        bytes_ += '\0';
    }
    // Writable, so that MethodCall can fill in a length it learns late.
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

// Holds views, no copies: the texts must live until Ask has sent the call.
struct Call {
    std::string_view destination, path, interface, member;
    std::vector<std::string_view> arguments;  // strings, all of them
};

// Lays out one call: 12 fixed bytes, the length of the header fields at offset 12, the fields from
// offset 16, padding to a multiple of 8, then the body. The body is built first because its length
// stands in the fixed part.
std::string MethodCall(std::uint32_t serial, const Call& call) {
    Message body;
    for (std::string_view a : call.arguments) body.String(a);
    Message m;
    m.Byte('l');  // little-endian, as Uint32 writes
    m.Byte(1);    // a method call
    // No flags: the bus is to send a reply, which Ask waits for.
    m.Byte(0);
    // The version of the protocol.
    m.Byte(1);
    m.Uint32(static_cast<std::uint32_t>(body.Bytes().size()));
    m.Uint32(serial);
    m.Uint32(0);  // the fields' length, set below
    // This is 16, already a multiple of 8, so the Align that follows adds nothing and the fields
    // are counted from here.
    const std::size_t start = m.Bytes().size();
    m.Align(8);
    auto field = [&m](char code, std::string_view type, std::string_view value) {
        m.Align(8);
        m.Byte(code);
        m.Signature(type);
        if (type == "g")
            m.Signature(value);
        else
            m.String(value);
    };
    field(1, "o", call.path);
    field(2, "s", call.interface);
    field(3, "s", call.member);
    field(6, "s", call.destination);
    // The body's signature has one 's' an argument, "ss" for two; a call without arguments has no
    // body and leaves the field out.
    if (!call.arguments.empty()) field(8, "g", std::string(call.arguments.size(), 's'));
    // Taken before the last padding, which the protocol does not count among the fields.
    const auto length = static_cast<std::uint32_t>(m.Bytes().size() - start);
    for (int i = 0; i < 4; ++i) m.Bytes()[12 + i] = static_cast<char>((length >> (8 * i)) & 0xff);
    // The body begins on a multiple of 8 even when it is empty, so the alignment worked out in its
    // own buffer holds in the whole message.
    m.Align(8);
    return m.Bytes() + body.Bytes();
}

// Reads values in the order Message writes them, in either byte order. What does not fit in the
// remaining bytes comes back as nullopt, not as a read past the end. It keeps a view, so the bytes
// must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, bool little) : bytes_(bytes), little_(little) {}
    // Rounds up: from 13 with n = 8, (13 + 7) / 8 * 8 = 16. The result may lie past the end, which
    // Has allows for.
    void Align(std::size_t n) { at_ = (at_ + n - 1) / n * n; }
    // The first comparison keeps the unsigned subtraction from wrapping when Align has moved past
    // the end.
    bool Has(std::size_t n) const { return at_ <= bytes_.size() && bytes_.size() - at_ >= n; }
    std::optional<std::uint8_t> Byte() {
        if (!Has(1)) return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::optional<std::uint32_t> Uint32() {
        Align(4);
        if (!Has(4)) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            // The byte of weight i lies at offset i in a little-endian message and at 3 - i in a
            // big-endian one.
            const auto b = static_cast<std::uint8_t>(bytes_[at_ + (little_ ? i : 3 - i)]);
            v |= std::uint32_t(b) << (8 * i);
        }
        at_ += 4;
        return v;
    }
    std::optional<std::string> String() { return Text(Uint32()); }
    std::optional<std::string> Signature() { return Text(Byte()); }
    // A string, an object path, a signature or a 32-bit number as text; false for others.
    bool Value(char type, std::string& out) {
        // Stays empty for a type not handled below. The numbers are all read as unsigned, so an
        // 'i' of -1 comes out as 4294967295.
        std::optional<std::string> s;
        if (type == 's' || type == 'o')
            s = String();
        else if (type == 'g')
            s = Signature();
        else if (type == 'u' || type == 'b' || type == 'i')
            if (const auto v = Uint32()) s = std::to_string(*v);
        if (!s) return false;
        out = *s;
        return true;
    }

private:
    // `length` bytes and the NUL that ends them.
    template <typename Length>
    std::optional<std::string> Text(std::optional<Length> length) {
        // The closing NUL must have arrived too, hence the one more.
        if (!length || !Has(std::size_t(*length) + 1)) return std::nullopt;
        std::string s(bytes_.substr(at_, *length));
        at_ += std::size_t(*length) + 1;
        return s;
    }

    std::string_view bytes_;
    bool little_;
    std::size_t at_ = 0;
};

// kSilent stands for a wait that ran out, the one outcome that would hold the toolkit up; a
// refusal, a closed connection or an error reply is kError, since the other side did respond.
enum class Answer { kReply, kError, kSilent };

struct Reply {
    Answer answer = Answer::kSilent;
    std::string value;  // the first argument of a reply: a string, or a boolean as "0" or "1"
};

// One connection to a bus, every step of it bounded by one deadline.
class BusClient {
public:
    // The deadline is a point in time on NowMs's clock, not a duration: the steps share it, and a
    // slow one leaves less for those after it.
    explicit BusClient(long long deadline) : deadline_(deadline) {}
    ~BusClient() {
        if (fd_ >= 0) close(fd_);
    }
    // The object owns its descriptor; a copy would close it a second time.
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;

    // Connects, authenticates and says Hello.
    Answer Open(std::string_view address) {
        sockaddr_un where{};
        socklen_t length = 0;
        // An address without a usable unix socket has nothing to wait for, so it counts as an
        // error and not as silence.
        if (!UnixSocketOf(address, where, length)) return Answer::kError;
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd_ < 0) return Answer::kError;
        if (connect(fd_, reinterpret_cast<const sockaddr*>(&where), length) != 0) {
            if (errno != EAGAIN && errno != EINPROGRESS) return Answer::kError;
            if (!WaitFor(POLLOUT)) return Answer::kSilent;
        }
        if (!Send(AuthRequest())) return Answer::kError;
        for (;;) {
            // The answer to the authentication is a text line, "OK" and the server's id, and may
            // come in pieces; a "REJECTED" line ends the attempt.
            const std::size_t end = in_.find("\r\n");
            if (end != std::string::npos) {
                if (in_.compare(0, 3, "OK ") != 0) return Answer::kError;
                // From here on the buffer holds binary messages; a leftover of the line would be
                // read as a header.
                in_.erase(0, end + 2);
                break;
            }
            if (const Answer a = Receive(); a != Answer::kReply) return a;
        }
        if (!Send("BEGIN\r\n")) return Answer::kError;
        // Hello has to be the first call: the bus gives the connection its name in answer and
        // serves no other call before.
        return Ask({"org.freedesktop.DBus",
                    "/org/freedesktop/DBus",
                    "org.freedesktop.DBus",
                    "Hello",
                    {}})
            .answer;
    }

    // Sends one call and waits for its reply; calls go one at a time. Needs a connection that Open
    // has brought up. An error reply and a lost connection both come back as kError.
    Reply Ask(const Call& call) {
        // Counts from 1, as the protocol forbids a serial of 0.
        const std::uint32_t serial = ++serial_;
        if (!Send(MethodCall(serial, call))) return {Answer::kError, {}};
        for (;;) {
            // The buffer is searched before the wait: one read may already have brought the reply
            // along with other messages.
            if (std::optional<Reply> r = ReplyTo(serial)) return *r;
            if (const Answer a = Receive(); a != Answer::kReply) return {a, {}};
        }
    }

private:
    bool WaitFor(short events) {
        for (;;) {
            // Worked out anew on each turn, so that signals interrupting poll do not lengthen the
            // wait. A timeout also comes round to here and ends at the test below.
            const long long left = deadline_ - NowMs();
            if (left <= 0) return false;
            pollfd p{fd_, events, 0};
            const int n = poll(&p, 1, static_cast<int>(left));
            if (n > 0) return true;
            if (n < 0 && errno != EINTR) return false;
        }
    }
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // A bus that has gone away yields an error here; without MSG_NOSIGNAL the SIGPIPE
            // would end the program.
            const ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EAGAIN) {
                if (!WaitFor(POLLOUT)) return false;
            } else if (n < 0 && errno != EINTR) {
                return false;
            }
        }
        return true;
    }
    // kReply: more bytes came; kError: the bus closed the connection.
    Answer Receive() {
        if (!WaitFor(POLLIN)) return Answer::kSilent;
        char chunk[4096];
        const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n > 0) {
            in_.append(chunk, static_cast<std::size_t>(n));
            return Answer::kReply;
        }
        // Nothing was read, but the connection stands: the caller looks again and comes back to
        // wait, still under the deadline.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return Answer::kReply;
        return Answer::kError;
    }
    // The reply to `serial` among the whole messages received; others (signals) are dropped.
    std::optional<Reply> ReplyTo(std::uint32_t serial) {
        // Sixteen bytes are the fixed part with the length of the fields, so the reads of the
        // header below find their bytes and their results can be used unchecked.
        while (in_.size() >= 16) {
            const bool little = in_[0] == 'l';
            Reader head(in_, little);
            head.Byte();
            const std::uint8_t type = *head.Byte();
            head.Byte();
            head.Byte();
            const std::uint32_t body_length = *head.Uint32();
            head.Uint32();
            const std::uint32_t fields_length = *head.Uint32();
            // The body starts at the next multiple of 8 after the fields: with 61 bytes of fields,
            // (16 + 61 + 7) / 8 * 8 = 80.
            const std::size_t body_at = (16 + std::size_t(fields_length) + 7) / 8 * 8;
            if (body_length > (1u << 20) || fields_length > (1u << 20))
                return Reply{Answer::kError, {}};
            // The message is not all here yet; nothing has been taken from the buffer, and the
            // next call parses it from its start again.
            if (in_.size() < body_at + body_length) return std::nullopt;
            std::uint32_t reply_serial = 0;
            std::string signature;
            // Begins at the message's first byte, not at the fields, so that alignment counts from
            // there, and ends before the padding, so that the loop below stops after the last
            // field.
            Reader fields(std::string_view(in_).substr(0, 16 + fields_length), little);
            for (int skip = 0; skip < 16; ++skip) fields.Byte();
            for (;;) {
                fields.Align(8);
                const auto code = fields.Byte();
                const auto type_of = code ? fields.Signature() : std::nullopt;
                if (!type_of || type_of->size() != 1) break;
                std::string value;
                // A value of an unhandled type has an unknown length, so the fields after it
                // cannot be found.
                if (!fields.Value((*type_of)[0], value)) break;
                // Field 5 names the call this message answers, field 8 is the signature of its
                // body.
                if (*code == 5) reply_serial = static_cast<std::uint32_t>(std::stoul(value));
                if (*code == 8) signature = value;
            }
            // A copy, since the message leaves the buffer before its arguments are read.
            const std::string body = in_.substr(body_at, body_length);
            in_.erase(0, body_at + body_length);
            // Type 2 is a method's return and type 3 an error. The message is already out of the
            // buffer, so going on drops it and looks at the next one.
            if ((type != 2 && type != 3) || reply_serial != serial) continue;
            Reply r{type == 2 ? Answer::kReply : Answer::kError, {}};
            Reader args(body, little);
            // Properties.Get wraps its result in a variant: a signature, then the value. For a
            // boolean the body is 1, 'b', NUL, one byte of padding and the four bytes of the
            // number, read as "0" or "1".
            if (signature == "v") {
                const auto inner = args.Signature();
                if (inner && inner->size() == 1) args.Value((*inner)[0], r.value);
            } else if (!signature.empty()) {
                args.Value(signature[0], r.value);
            }
            return r;
        }
        return std::nullopt;
    }

    long long deadline_;
    int fd_ = -1;
    std::uint32_t serial_ = 0;
    // Bytes received and not yet used; once authentication is over it starts at the start of a
    // message.
    std::string in_;
};

constexpr std::string_view kLauncher = "org.a11y.Bus";
constexpr std::string_view kLauncherPath = "/org/a11y/bus";
constexpr const char* kLauncherSilent =
    "the accessibility bus's launcher (at-spi-bus-launcher) does not answer";

// Reads one property of the launcher's org.a11y.Status interface; a boolean that is on comes back
// with the value "1".
Reply LauncherStatus(BusClient& session, std::string_view property) {
    return session.Ask({kLauncher,
                        kLauncherPath,
                        "org.freedesktop.DBus.Properties",
                        "Get",
                        {"org.a11y.Status", property}});
}
}  // namespace

// The first request is the authentication's: any bus that runs answers it, "OK" or "REJECTED".
bool BusIsSilent(std::string_view address, int timeout_ms) {
    sockaddr_un where{};
    socklen_t length = 0;
    // Where no connection can be tried there is no silence to report; false does not mean that a
    // bus is there.
    if (!UnixSocketOf(address, where, length)) return false;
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
    const std::string hello = AuthRequest();
    if (send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size())) {
        close(fd);
        return false;
    }
    // Presumed until a byte or the end of the connection arrives, so running out of time needs no
    // case of its own.
    silent = true;
    for (;;) {
        const long long left = deadline - NowMs();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        // A timeout and an interrupted poll both return to the test of the time left.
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

// The socket's path, or for an abstract socket its name with the leading NUL, which is why the
// length is passed and not left to the first NUL. Empty when the list has no usable unix socket.
std::string BusSocketOf(std::string_view addresses) {
    sockaddr_un where{};
    socklen_t length = 0;
    if (!UnixSocketOf(addresses, where, length)) return {};
    return std::string(where.sun_path, length - offsetof(sockaddr_un, sun_path));
}

// Reads the bus's address from the property AT_SPI_BUS on the X root window. It looks at
// QT_QPA_PLATFORM, so it must run after ChoosePlatform has set that.
std::string AccessibilityBusOfDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (!platform || std::string_view(platform) != "xcb" || !display || !*display) return {};
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    std::string address;
    if (!xcb_connection_has_error(x)) {
        constexpr std::string_view kName = "AT_SPI_BUS";
        // The 1 asks for the atom only if it exists: where no client has ever used the name, the
        // answer is XCB_ATOM_NONE and the display is left as it was.
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, kName.size(), kName.data()), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        if (atom && atom->atom != XCB_ATOM_NONE && screen) {
            // The 1024 counts units of four bytes, so up to 4096 bytes of the address are read.
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                x, xcb_get_property(x, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
                nullptr);
            if (property && property->format == 8)
                address.assign(static_cast<const char*>(xcb_get_property_value(property)),
                               static_cast<std::size_t>(xcb_get_property_value_length(property)));
            // Replies belong to the caller and are released with free, which accepts the null of a
            // failed request.
            std::free(property);
        }
        std::free(atom);
    }
    // Needed after a failed connection too: xcb_connect returns an object in either case.
    xcb_disconnect(x);
    return address;
}

// The toolkit's own road, step by step: an address set in AT_SPI_BUS_ADDRESS; else the launcher
// on the session bus, asked whether accessibility is on and where its bus is, and the display's
// property, which the toolkit connects to even where the launcher says it is off; then the
// accessibility bus itself and the registry every program introduces itself to.
AccessibilityBus FindAccessibilityBus(std::string_view given, std::string_view session_bus,
                                      std::string_view of_display, int timeout_ms) {
    // One deadline for both buses: what the session bus and the launcher use up is missing for the
    // accessibility bus.
    const long long deadline = NowMs() + timeout_ms;
    AccessibilityBus found;
    std::string address(given);
    if (address.empty()) {
        // Without a session bus the toolkit looks for no accessibility bus at all.
        BusClient session(deadline);
        if (session.Open(session_bus) != Answer::kReply) return found;
        // The bus itself answers this one. A call to a launcher that is not running could make the
        // bus start it.
        if (session
                .Ask({"org.freedesktop.DBus",
                      "/org/freedesktop/DBus",
                      "org.freedesktop.DBus",
                      "NameHasOwner",
                      {kLauncher}})
                .value == "1") {
            bool on = false;
            for (std::string_view property : {"ScreenReaderEnabled", "IsEnabled"}) {
                const Reply r = LauncherStatus(session, property);
                if (r.answer == Answer::kSilent) {
                    found.silent = kLauncherSilent;
                    return found;
                }
                // Either property is enough, yet both are asked, as the loop also finds out
                // whether the launcher answers.
                on = on || r.value == "1";
            }
            // With the display's property known, the launcher need not be asked for the address.
            if (on && of_display.empty()) {
                const Reply r =
                    session.Ask({kLauncher, kLauncherPath, kLauncher, "GetAddress", {}});
                if (r.answer == Answer::kSilent) {
                    found.silent = kLauncherSilent;
                    return found;
                }
                address = r.value;
            }
        }
    }
    // Also reached when the launcher is absent or says accessibility is off: the display's
    // property counts even then.
    if (address.empty()) address = of_display;
    if (address.empty()) return found;
    BusClient bus(deadline);
    const Answer opened = bus.Open(address);
    if (opened == Answer::kSilent) {
        found.silent = "the accessibility bus does not answer";
        return found;
    }
    // One that cannot be reached fails the toolkit's connection at once.
    if (opened == Answer::kError) return found;
    // Any reply will do, an error included: only silence would hold the window up.
    if (bus.Ask({"org.a11y.atspi.Registry",
                 "/org/a11y/atspi/registry",
                 "org.freedesktop.DBus.Peer",
                 "Ping",
                 {}})
            .answer == Answer::kSilent) {
        found.silent = "the accessibility registry (at-spi2-registryd) does not answer";
        return found;
    }
    // Set only once both the bus and its registry have answered; the returns before this leave it
    // empty.
    found.address = address;
    return found;
}

}  // namespace forms::detail
