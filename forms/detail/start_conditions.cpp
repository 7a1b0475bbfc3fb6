#include "forms/detail/start_conditions.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace forms::detail {

namespace {

// The display's event reader, the session bus's thread and two painting threads.
constexpr int kThreadsUsed = 4;
constexpr int kBusAnswerMs = 1000;

long long NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// A thread that has ended still counts against the user's limit until the kernel has released
// it, a moment after it was joined; the toolkit's own threads must not meet that moment.
void WaitForProbeThreadsToGo() {
    const long long deadline = NowMs() + 200;
    while (NowMs() < deadline) {
        int tasks = 0;
        if (DIR* d = opendir("/proc/self/task")) {
            while (dirent* e = readdir(d)) tasks += e->d_name[0] != '.';
            closedir(d);
        }
        if (tasks <= 1) return;
        usleep(100);
    }
}

// How many threads the process can start at once, up to `wanted`: the same kind of thread the
// toolkit starts (default stack), so that limits on processes and on address space both count.
int SpareThreads(int wanted) {
    static pthread_mutex_t hold = PTHREAD_MUTEX_INITIALIZER;
    pthread_mutex_lock(&hold);
    std::vector<pthread_t> started;
    for (int i = 0; i < wanted; ++i) {
        pthread_t t{};
        auto wait = [](void*) -> void* {
            pthread_mutex_lock(&hold);
            pthread_mutex_unlock(&hold);
            return nullptr;
        };
        if (pthread_create(&t, nullptr, wait, nullptr) != 0) break;
        started.push_back(t);
    }
    pthread_mutex_unlock(&hold);
    for (pthread_t t : started) pthread_join(t, nullptr);
    WaitForProbeThreadsToGo();
    return static_cast<int>(started.size());
}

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
            if ((key != "path" && !abstract) || value.size() + 1 >= sizeof socket_address.sun_path)
                continue;
            std::memset(&socket_address, 0, sizeof socket_address);
            socket_address.sun_family = AF_UNIX;
            std::memcpy(socket_address.sun_path + (abstract ? 1 : 0), value.data(), value.size());
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + value.size() +
                                            (abstract ? 1 : 0));
            return true;
        }
    }
    return false;
}

// Qt falls back from an unusable runtime folder to one it creates in the temporary folder.
bool UsableRuntimeFolder(const char* path) {
    struct stat st{};
    if (!path || !*path || lstat(path, &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 07777) == 0700;
}

std::string ThreadShortage() {
    rlimit r{};
    if (getuid() != 0 && getrlimit(RLIMIT_NPROC, &r) == 0 && r.rlim_cur != RLIM_INFINITY &&
        r.rlim_cur < 4096) {
        return "the system lets it start too few threads (this user may run " +
               std::to_string(r.rlim_cur) + " processes and threads in all)";
    }
    return {};
}

std::string MemoryShortage() {
    rlimit r{};
    if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
        return "not enough memory (its address space is limited to " +
               std::to_string(r.rlim_cur >> 20) + " MiB)";
    }
    return "not enough memory";
}

bool LimitsCouldBite() {
    rlimit processes{}, memory{};
    const bool few_processes = getuid() != 0 && getrlimit(RLIMIT_NPROC, &processes) == 0 &&
                               processes.rlim_cur != RLIM_INFINITY && processes.rlim_cur < 10000;
    const bool little_memory =
        getrlimit(RLIMIT_AS, &memory) == 0 && memory.rlim_cur != RLIM_INFINITY;
    return few_processes || little_memory;
}

// Whether the process could still take a few more libraries' worth of address space.
bool MemoryIsShort() {
    constexpr std::size_t kRoom = 32u << 20;
    void* p = mmap(nullptr, kRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return true;
    munmap(p, kRoom);
    return false;
}

// Ends the loop when the window manager or any other client destroys the main window: the
// program has nothing left to show, and a process without a window would wait for good.
class DestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(QWidget* window) : window_(window) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !window_) return false;
        // The X protocol's DestroyNotify: type, pad, sequence, event window, window.
        struct Destroyed {
            std::uint8_t response_type, pad;
            std::uint16_t sequence;
            std::uint32_t event, window;
        };
        constexpr std::uint8_t kDestroyNotify = 17;
        const auto* e = static_cast<const Destroyed*>(message);
        if ((e->response_type & 0x7f) != kDestroyNotify) return false;
        // The window Qt has now: one it made again in place of a destroyed one does not count.
        if (window_->internalWinId() != e->window) return false;
        QCoreApplication::exit(0);
        return false;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

// The first request is the authentication's: any bus that runs answers it, "OK" or "REJECTED".
bool BusIsSilent(std::string_view address, int timeout_ms) {
    sockaddr_un where{};
    socklen_t length = 0;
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
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (char c : std::to_string(geteuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
        hello += hex;
    }
    hello += "\r\n";
    if (send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size())) {
        close(fd);
        return false;
    }
    silent = true;
    for (;;) {
        const long long left = deadline - NowMs();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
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
    return std::string(where.sun_path, length - offsetof(sockaddr_un, sun_path));
}

StartConditions PrepareForToolkit(std::string_view program) {
    StartConditions c;
#if defined(__GLIBC__)
    // Each thread would otherwise reserve a 64 MiB heap of its own.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (!UsableRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"))) {
        // Nothing here needs a runtime folder; a temporary folder that cannot hold one keeps the
        // toolkit from making one.
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", "/dev/null", 1);
    }
#if defined(__GLIBC__)
    // Threads get a stack of 8 MiB each by default, all of it address space a limit counts.
    pthread_attr_t small;
    if (pthread_getattr_default_np(&small) == 0) {
        pthread_attr_setstacksize(&small, 1024 * 1024);
        pthread_setattr_default_np(&small);
        pthread_attr_destroy(&small);
    }
#endif
    // Counted only under a limit that could bite, which most starts have not.
    c.spare_threads = LimitsCouldBite() ? SpareThreads(kThreadsUsed) : kThreadsUsed;
    // One for the display's events and one for painting, which waits for good on a thread that
    // could not start.
    if (c.spare_threads < 2) {
        std::string why = ThreadShortage();
        if (why.empty()) why = MemoryShortage();
        std::fprintf(stderr, "%.*s: cannot start: %s; close other programs or raise the limit\n",
                     int(program.size()), program.data(), why.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The menu bar would look for a desktop's global menu on the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (c.spare_threads < 3) {
        c.accessibility_off = ThreadShortage();
        if (c.accessibility_off.empty()) c.accessibility_off = MemoryShortage();
    } else if (bus && BusIsSilent(bus, kBusAnswerMs)) {
        c.accessibility_off = "the session bus does not answer";
    }
    if (!c.accessibility_off.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return c;
}

namespace {
// The bus's thread would take a thread the window needs: it fails at once on the disabled
// address and then ends, the failed connection kept for whoever asks again.
void LetGoOfSessionBus() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (QDBusConnectionInterface* i = bus.interface()) {
        QThread* thread = i->thread();
        if (thread && thread != QThread::currentThread()) {
            thread->quit();
            thread->wait(1000);
        }
    }
    WaitForProbeThreadsToGo();
}
}  // namespace

namespace {
std::string running_program;
QtMessageHandler handler_before = nullptr;

// Qt's words for memory it could not have (an image, the window's buffer) are followed by many
// lines about painters without a device; the first of them is preceded by the cause in words.
void SayWhenMemoryRunsOut(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static bool said = false;
    if (!said && (text.contains(QLatin1String("out of memory"), Qt::CaseInsensitive) ||
                  text.contains(QLatin1String("Cannot allocate memory")))) {
        said = true;
        std::fprintf(stderr, "%s: %s; its window may not be drawn\n", running_program.c_str(),
                     MemoryShortage().c_str());
        std::fflush(stderr);
    }
    if (handler_before)
        handler_before(type, context, text);
    else
        qt_message_output(type, context, text);
}
}  // namespace

void AdaptToolkit(std::string_view program, const StartConditions& c) {
    running_program = program;
    if (!handler_before) handler_before = qInstallMessageHandler(SayWhenMemoryRunsOut);
    // Painting splits large fills among threads, by default one a core; each costs a stack.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(c.spare_threads >= kThreadsUsed ? 2 : 1);
    if (c.spare_threads < 3) LetGoOfSessionBus();
    if (!c.accessibility_off.empty()) {
        std::fprintf(stderr,
                     "%.*s: %s; it runs without accessibility (a screen reader cannot read its "
                     "window)\n",
                     int(program.size()), program.data(), c.accessibility_off.c_str());
        std::fflush(stderr);
    }
}

std::string ExplainStartFailure(const QString& said) {
    static const char* const kOutOfMemory[] = {"Cannot allocate memory", "failed to map segment",
                                               "out of memory", "bad_alloc"};
    for (const char* words : kOutOfMemory) {
        if (said.contains(QLatin1String(words), Qt::CaseInsensitive)) return MemoryShortage();
    }
    // A plugin that is there but does not load: its libraries may have found no room.
    if (said.contains(QLatin1String("even though it was found")) && MemoryIsShort())
        return MemoryShortage();
    if (said.contains(QLatin1String("Thread creation error"))) {
        const std::string why = ThreadShortage();
        return why.empty() ? MemoryShortage() : why;
    }
    return {};
}

bool IsStartupNoise(const QString& message) {
    return message.startsWith(QLatin1String("QStandardPaths: ")) &&
           message.contains(QLatin1String("runtime"));
}

void EndWhenDestroyedOutside(QWidget* window) {
    static DestroyWatch* watch = nullptr;
    if (watch) QCoreApplication::instance()->removeNativeEventFilter(watch);
    delete watch;
    watch = new DestroyWatch(window);
    QCoreApplication::instance()->installNativeEventFilter(watch);
}

}  // namespace forms::detail
