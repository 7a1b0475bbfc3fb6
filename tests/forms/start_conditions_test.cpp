// The start-up's look at the session bus: which socket an address names, and whether a bus that
// took the connection answers; and the one line said where the display cannot be reached.

#include <gtest/gtest.h>

#include <QDebug>
#include <QString>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include "forms/detail/start_conditions.h"
#include "forms/detail/start_limits.h"

namespace {

using forms::detail::BusIsSilent;
using forms::detail::BusSocketOf;
using forms::detail::ExplainStartFailure;

struct AddressCase {
    const char* name;
    std::string addresses;
    std::string socket;
};

TEST(StartConditions, BusSocketOfNamesTheFirstUnixSocket) {
    // An abstract socket's name starts with a zero byte, at which a plain literal would end, so
    // that one is built with its length: 1 + 14 = 15. In "escaped", %2c and %3b decode to a comma
    // and a semicolon, which would otherwise separate address parts. The 201 characters of "too
    // long" exceed what sun_path holds.
    const AddressCase cases[] = {
        {"systemd", "unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
        {"launched", "unix:abstract=/tmp/dbus-Ab12,guid=0f00", std::string("\0/tmp/dbus-Ab12", 15)},
        {"escaped", "unix:path=/tmp/a%2cb%3bc", "/tmp/a,b;c"},
        {"after tcp", "tcp:host=localhost,port=4;unix:path=/b", "/b"},
        {"guid first", "unix:guid=0f00,path=/c", "/c"},
        {"disabled", "disabled:", ""},
        {"listen only", "unix:tmpdir=/tmp", ""},
        {"empty", "", ""},
        {"too long", "unix:path=/" + std::string(200, 'x'), ""},
    };
    for (const AddressCase& c : cases) EXPECT_EQ(BusSocketOf(c.addresses), c.socket) << c.name;
}

// A listening socket of the test's own, abstract so that it leaves no file.
class FakeBus : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test runs that go on at the same time from binding the same
        // name.
        name_ = "quiz-test-bus-" + std::to_string(getpid());
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listener_, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // The first byte of sun_path stays zero, which marks the name as abstract; the name itself
        // starts at the second.
        name_.copy(a.sun_path + 1, name_.size());
        // The length must be exact, because in an abstract name trailing zero bytes would count as
        // part of it.
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&a),
                       static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name_.size())),
                  0);
        ASSERT_EQ(listen(listener_, 4), 0);
    }
    void TearDown() override {
        // The thread uses the listener, so it is joined before the socket is closed; destroying a
        // thread still joinable would end the process.
        if (server_.joinable()) server_.join();
        if (listener_ >= 0) close(listener_);
    }
    std::string Address() const { return "unix:abstract=" + name_ + ",guid=00"; }

    int listener_ = -1;
    std::string name_;
    std::thread server_;
};

TEST_F(FakeBus, ABusThatTakesTheConnectionAndSaysNothingIsSilent) {
    // The kernel completes the connection; nobody ever reads it, as with a stopped daemon.
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(BusIsSilent(Address(), 200));
    // The limit asked for is 200 ms; two seconds leaves room for a slow machine and still catches
    // an endless wait.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
}

TEST_F(FakeBus, ABusThatAnswersIsNot) {
    server_ = std::thread([this] {
        const int fd = accept(listener_, nullptr, nullptr);
        char request[256];
        // The answer is sent only after something has been read, so the caller has to speak first.
        if (fd >= 0 && read(fd, request, sizeof request) > 0)
            (void)!write(fd, "REJECTED EXTERNAL\r\n", 19);
        if (fd >= 0) close(fd);
    });
    EXPECT_FALSE(BusIsSilent(Address(), 5000));
}

// Silence needs a connection that was taken. A refused one, or an address without a socket, counts
// as not silent.
TEST(StartConditions, ABusNobodyListensOnIsLeftToTheToolkit) {
    EXPECT_FALSE(BusIsSilent("unix:abstract=quiz-test-nobody-" + std::to_string(getpid()), 200));
    EXPECT_FALSE(BusIsSilent("disabled:", 200));
}

// What Qt says as it fails to reach a Wayland compositor, and the words put in place of its
// advice to reinstall: the plugin's package or the variable to check, never "reinstall".
TEST(StartConditions, WaylandFailuresNameWhatToCheck) {
    struct Case {
        const char* name;
        const char* said;
        const char* named;  // empty: the toolkit's own words stand
    };
    const Case cases[] = {
        {"no plugin",
         "Could not find the Qt platform plugin \"wayland\" in \"\"\nThis application failed to "
         "start because no Qt platform plugin could be initialized. Reinstalling the application "
         "may fix this problem.",
         "qt6-wayland"},
        {"no compositor",
         "Failed to create wl_display (No such file or directory)\nqt.qpa.plugin: Could not load "
         "the Qt platform plugin \"wayland\" in \"\" even though it was found.\nThis application "
         "failed to start because no Qt platform plugin could be initialized. Reinstalling the "
         "application may fix this problem.",
         "WAYLAND_DISPLAY="},
        {"an X11 failure", "could not connect to display :9", ""},
    };
    for (const Case& c : cases) {
        const std::string said = ExplainStartFailure(QString::fromUtf8(c.said));
        if (!*c.named) {
            EXPECT_EQ(said, "") << c.name;
            continue;
        }
        EXPECT_NE(said.find(c.named), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(said.find("einstall"), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << c.name << ": " << said;
    }
}

// Once the accessibility bus has gone, Qt warns at every key; the program says so once.
TEST(StartConditions, ALostAccessibilityBusIsSaidOnce) {
    forms::detail::StartConditions conditions;
    conditions.spare_threads = 4;
    forms::detail::AdaptToolkit("quiz-test", conditions);
    testing::internal::CaptureStderr();
    for (int key = 0; key < 3; ++key)
        qWarning() << "QSpiApplication::keyEventError "
                   << "org.freedesktop.DBus.Error.Disconnected"
                   << "Not connected to D-Bus server";
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "quiz-test: the accessibility bus has gone; a screen reader cannot read its window "
              "until the program is started again\n");
}

// A process started under a low stack limit gets threads of that size from the C library; once
// the program raises the limit, the toolkit's threads must get the stack it raised to.
TEST(StartConditions, ARaisedStackLimitReachesNewThreads) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &before), 0);
    if (before.rlim_max != RLIM_INFINITY && before.rlim_max < 256 * 1024)
        GTEST_SKIP() << "the hard stack limit is below what the program needs";
    pthread_attr_t attr, started;
    ASSERT_EQ(pthread_getattr_default_np(&started), 0);
    ASSERT_EQ(pthread_getattr_default_np(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 64 * 1024), 0);
    ASSERT_EQ(pthread_setattr_default_np(&attr), 0);
    rlimit low = before;
    low.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &low), 0);

    EXPECT_EQ(forms::detail::RaiseStartLimits(), "");
    std::size_t size = 0;
    ASSERT_EQ(pthread_getattr_default_np(&attr), 0);
    pthread_attr_getstacksize(&attr, &size);
    EXPECT_GE(size, 256u * 1024);

    pthread_setattr_default_np(&started);
    setrlimit(RLIMIT_STACK, &before);
    pthread_attr_destroy(&attr);
    pthread_attr_destroy(&started);
}

}  // namespace
