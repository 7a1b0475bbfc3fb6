#pragma once

// What a lab's machine may lack at start-up (a session bus that answers, threads, memory, a usable
// runtime folder) is found out before the toolkit meets it, so that the program opens its window
// or says in one line why it cannot, and never waits for good.

#include <string>
#include <string_view>

class QString;
class QWidget;

namespace forms::detail {

struct StartConditions {
    // Why the program runs without a screen reader's access, or empty.
    std::string accessibility_off;
    // Threads the process could start at once beyond its own, counted up to what it may use.
    int spare_threads = 0;
};

// Before the toolkit starts: checks the session bus and the threads, and keeps the toolkit from
// creating a runtime folder. Ends the process with one line on standard error when the window
// could never work (no thread to spare for the display's events).
StartConditions PrepareForToolkit(std::string_view program);

// Once the toolkit runs: keeps it within the threads there are, and says what was given up.
void AdaptToolkit(std::string_view program, const StartConditions& conditions);

// What the toolkit said while it failed to start, in words a lab's administrator can act on;
// empty where nothing better than the toolkit's own words is known.
std::string ExplainStartFailure(const QString& held_messages);

// Start-up chatter of the toolkit's that says nothing to a user (a runtime folder it was kept
// from creating).
bool IsStartupNoise(const QString& message);

// The socket the first unix: address of a D-Bus address list names (an abstract one with a
// leading NUL), or empty where it names none.
std::string BusSocketOf(std::string_view addresses);

// Whether the bus takes the connection and then leaves a first request unanswered for
// timeout_ms. A bus that cannot be reached at all is not silent: the toolkit gives up on it at
// once.
bool BusIsSilent(std::string_view addresses, int timeout_ms);

// The accessibility bus the toolkit would connect to, read from the X11 root window's
// AT_SPI_BUS property; empty where the platform is not X11 or the property is not set.
std::string AccessibilityBusOfDisplay();

struct AccessibilityBus {
    std::string address;  // one that answers, registry included; empty where none is known
    std::string silent;   // what does not answer within the wait, or empty
};

// Follows the toolkit's way to its accessibility bus (the address `given` in AT_SPI_BUS_ADDRESS,
// the launcher on `session_bus`, the display's property `of_display`), every step within
// timeout_ms in all.
AccessibilityBus FindAccessibilityBus(std::string_view given, std::string_view session_bus,
                                      std::string_view of_display, int timeout_ms);

// Ends the event loop (exit code 0) when another client destroys `window`'s native window.
void EndWhenDestroyedOutside(QWidget* window);

}  // namespace forms::detail
