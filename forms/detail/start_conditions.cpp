#include "forms/detail/start_conditions.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "forms/detail/start_limits.h"

namespace forms::detail {

namespace {

// The display's event reader, the session bus's thread and two painting threads.
constexpr int kThreadsUsed = 4;
constexpr int kBusAnswerMs = 1000;

// Qt falls back from an unusable runtime folder to one it creates in the temporary folder.
bool UsableRuntimeFolder(const char* path) {
    struct stat st{};
    if (!path || !*path || lstat(path, &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 07777) == 0700;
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

// Where a Wayland session also offers Xwayland, X11 keeps the designed window positions and
// the screen reader's X11 road; a platform the user names in QT_QPA_PLATFORM stands.
void ChoosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
}

// From Qt 6.8 painting splits large fills among the threads of a pool of the toolkit's own, as
// many as the process has processors; a thread that cannot start loses its share, and the
// painting waits for it for good. On one processor the pool keeps to the one thread it has.
void KeepPaintingToOneThread() {
#if defined(__linux__)
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &cpus)) continue;
        CPU_ZERO(&cpus);
        CPU_SET(cpu, &cpus);
        sched_setaffinity(0, sizeof cpus, &cpus);
        return;
    }
#endif
}

// Memory that runs out in a thread of the toolkit's (Qt 6.8's bus thread, say) throws where
// nothing catches it: the process ends in one line and code 1, not in an abort. The line is
// written at start, as there may be no memory left to write it then.
char memory_ran_out[256];
std::terminate_handler terminate_before = nullptr;

[[noreturn]] void EndWhenMemoryRunsOut() {
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            std::fputs(memory_ran_out, stderr);
            std::fflush(stderr);
            std::_Exit(1);
        } catch (...) {
        }
    }
    if (terminate_before) terminate_before();
    std::abort();
}
}  // namespace

StartConditions PrepareForToolkit(std::string_view program) {
    StartConditions c;
    // First: under a low stack limit the next call already overflows it.
    if (const std::string low = RaiseStartLimits(); !low.empty()) {
        std::fprintf(stderr, "%.*s: cannot start: %s; raise the limit\n", int(program.size()),
                     program.data(), low.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::snprintf(memory_ran_out, sizeof memory_ran_out,
                  "%.*s: cannot go on: %s; close other programs or raise the limit\n",
                  int(program.size()), program.data(), MemoryShortage().c_str());
    if (!terminate_before) terminate_before = std::set_terminate(EndWhenMemoryRunsOut);
    ChoosePlatform();
#if defined(__GLIBC__)
    // Each thread would otherwise reserve a 64 MiB heap of its own.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); !UsableRuntimeFolder(runtime)) {
        // The compositor's socket lies in that folder: named by its full path, it is still found.
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (runtime && *runtime && wayland && *wayland && *wayland != '/')
            setenv("WAYLAND_DISPLAY", (std::string(runtime) + '/' + wayland).c_str(), 1);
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
    const bool limited = LimitsCouldBite();
    c.spare_threads = limited ? SpareThreads(kThreadsUsed) : kThreadsUsed;
    if (c.spare_threads < kThreadsUsed) KeepPaintingToOneThread();
    // One for the display's events and one for painting, which waits for good on a thread that
    // could not start.
    // With less room than a start takes the toolkit fails in ways of its own: an abort, a crash,
    // or, from Qt 6.8, a wait for good on its display thread (measured: 15 MiB of address space
    // beyond what the program holds here opened every window on Debian 12 and 13).
    constexpr std::size_t kStartRoom = 24u << 20;
    const bool memory_short = limited && MemoryIsShort(kStartRoom);
    if (c.spare_threads < 2 || memory_short) {
        std::string why = memory_short ? std::string() : ThreadShortage();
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
    if (!c.accessibility_off.empty()) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    } else {
        const char* given = std::getenv("AT_SPI_BUS_ADDRESS");
        const AccessibilityBus a11y = FindAccessibilityBus(
            given ? given : "", bus ? bus : "", AccessibilityBusOfDisplay(), kBusAnswerMs);
        c.accessibility_off = a11y.silent;
        // An address given spares the toolkit its unbounded calls to the launcher. One that
        // answers is left to the toolkit's own road: Qt 6.4 takes a given address for a bus
        // without a screen reader.
        if (!a11y.silent.empty()) setenv("AT_SPI_BUS_ADDRESS", "disabled:", 1);
    }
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
    // Once the accessibility bus has gone every key adds a line of Qt's; the toolkit does not
    // find the bus again when it comes back.
    static bool bus_lost = false;
    if (text.startsWith(QLatin1String("QSpiApplication::keyEventError"))) {
        if (!std::exchange(bus_lost, true)) {
            std::fprintf(stderr,
                         "%s: the accessibility bus has gone; a screen reader cannot read its "
                         "window until the program is started again\n",
                         running_program.c_str());
            std::fflush(stderr);
        }
        return;
    }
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
    // Qt 6.8 warns each time a screen reader asks after a control that is gone (a closed
    // message box's), a line a key in a desktop's error log; QT_LOGGING_RULES still has it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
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
    if (said.contains(QLatin1String("platform plugin \"wayland\"")) &&
        said.contains(QLatin1String("Could not find"))) {
        return "Qt's Wayland platform plugin is not installed (package qt6-wayland), which it "
               "needs where DISPLAY is not set or QT_QPA_PLATFORM asks for Wayland";
    }
    if (said.contains(QLatin1String("wl_display"))) {
        const QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        return "no Wayland compositor answers at WAYLAND_DISPLAY=" + socket.toStdString() +
               " (is the compositor running, and WAYLAND_DISPLAY and XDG_RUNTIME_DIR right?)";
    }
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
