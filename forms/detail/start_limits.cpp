#include "forms/detail/start_limits.h"

#include <dirent.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <vector>

namespace forms::detail {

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

namespace {
// What a start takes, measured with room to spare: the window opened with 9 files open at once
// (GLib aborts with fewer) and a 64 KiB stack (it crashes with 32 KiB); a screen reader's
// buses, the font files and the quiz's own work take more.
constexpr rlim_t kFilesNeeded = 32;
constexpr rlim_t kStackNeeded = 256 * 1024;

// Raises the soft limit to `needed` where the hard one allows; false where it does not.
bool Raise(int resource, rlim_t needed, rlim_t& limit) {
    rlimit r{};
    if (getrlimit(resource, &r) != 0 || r.rlim_cur == RLIM_INFINITY || r.rlim_cur >= needed)
        return true;
    const rlim_t wanted = r.rlim_max == RLIM_INFINITY || r.rlim_max >= needed ? needed : r.rlim_max;
    if (wanted > r.rlim_cur) {
        r.rlim_cur = wanted;
        setrlimit(resource, &r);
    }
    limit = wanted;
    return wanted >= needed;
}
// The C library sized its threads' stacks by the limit the process started with, however
// low: the toolkit's threads get at least what the main one now may use.
void WidenThreadStacks() {
#if defined(__GLIBC__)
    pthread_attr_t attr;
    if (pthread_getattr_default_np(&attr) != 0) return;
    std::size_t size = 0;
    if (pthread_attr_getstacksize(&attr, &size) == 0 && size < kStackNeeded &&
        pthread_attr_setstacksize(&attr, kStackNeeded) == 0)
        pthread_setattr_default_np(&attr);
    pthread_attr_destroy(&attr);
#endif
}
}  // namespace

std::string RaiseStartLimits() {
    rlim_t limit = 0;
    if (!Raise(RLIMIT_NOFILE, kFilesNeeded, limit)) {
        return "it may open only " + std::to_string(limit) + " files at once, and it needs " +
               std::to_string(kFilesNeeded) + " (ulimit -n)";
    }
    if (!Raise(RLIMIT_STACK, kStackNeeded, limit)) {
        return "its stack is limited to " + std::to_string(limit / 1024) + " KiB, and it needs " +
               std::to_string(kStackNeeded / 1024) + " KiB (ulimit -s)";
    }
    WidenThreadStacks();
    return {};
}

bool MemoryIsShort(std::size_t room) {
    void* p = mmap(nullptr, room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return true;
    munmap(p, room);
    return false;
}
}  // namespace forms::detail
