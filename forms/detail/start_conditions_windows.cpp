#include "forms/detail/start_conditions.h"

#include <windows.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "forms/detail/start_failure.h"

// Windows has no session bus, runtime folder or per-user thread limit, and no other process
// can destroy a program's window: what is left is memory and the words for it.
namespace forms::detail {

namespace {

std::string MemoryShortage() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) {
        return "not enough memory (" + std::to_string(status.ullAvailPhys >> 20) + " MiB of " +
               std::to_string(status.ullTotalPhys >> 20) + " MiB free)";
    }
    return "not enough memory";
}

bool MemoryIsShort(std::size_t room) {
    void* p = VirtualAlloc(nullptr, room, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    if (!p) return true;
    VirtualFree(p, 0, MEM_RELEASE);
    return false;
}

// Memory that runs out in a thread of the toolkit's throws where nothing catches it: the process
// ends with the words for it and code 1, not in an abort. The line is written at start, as
// there may be no memory left to write it then.
std::string memory_ran_out;
std::terminate_handler terminate_before = nullptr;

[[noreturn]] void EndWhenMemoryRunsOut() {
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            SayAtStart(memory_ran_out, true);
            std::_Exit(1);
        } catch (...) {
        }
    }
    if (terminate_before) terminate_before();
    std::abort();
}

std::string running_program;
QtMessageHandler handler_before = nullptr;

void SayWhenMemoryRunsOut(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static bool said = false;
    if (!said && text.contains(QLatin1String("out of memory"), Qt::CaseInsensitive)) {
        said = true;
        SayAtStart(running_program + ": " + MemoryShortage() + "; its window may not be drawn",
                   false);
    }
    if (handler_before)
        handler_before(type, context, text);
    else
        qt_message_output(type, context, text);
}

}  // namespace

StartConditions PrepareForToolkit(std::string_view program) {
    StartConditions c;
    memory_ran_out =
        std::string(program) + ": cannot go on: " + MemoryShortage() + "; close other programs";
    if (!terminate_before) terminate_before = std::set_terminate(EndWhenMemoryRunsOut);
    constexpr std::size_t kStartRoom = 24u << 20;
    if (MemoryIsShort(kStartRoom)) {
        SayAtStart(
            std::string(program) + ": cannot start: " + MemoryShortage() + "; close other programs",
            true);
        std::_Exit(1);
    }
    c.spare_threads = 4;
    return c;
}

void AdaptToolkit(std::string_view program, const StartConditions&) {
    running_program = program;
    if (!handler_before) handler_before = qInstallMessageHandler(SayWhenMemoryRunsOut);
    // Painting splits large fills among threads, by default one a core; two are plenty here.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
}

std::string ExplainStartFailure(const QString& said) {
    static const char* const kOutOfMemory[] = {"out of memory", "bad_alloc", "Not enough memory"};
    for (const char* words : kOutOfMemory) {
        if (said.contains(QLatin1String(words), Qt::CaseInsensitive)) return MemoryShortage();
    }
    // Qt's own words would tell the user to reinstall "the application": the plugin lies in a
    // folder of its own beside the programs.
    if (said.contains(QLatin1String("no Qt platform plugin could be initialized")))
        return "the Qt platform plugin platforms\\qwindows.dll beside the program is missing or "
               "damaged; install the programs again";
    return {};
}

bool IsStartupNoise(const QString&) { return false; }

std::string BusSocketOf(std::string_view) { return {}; }

bool BusIsSilent(std::string_view, int) { return false; }

void EndWhenDestroyedOutside(QWidget*) {}

}  // namespace forms::detail
