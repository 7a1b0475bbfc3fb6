#pragma once

// What the process may still start under its user's limits (threads, address space), counted
// before the toolkit starts, and the words that name a shortage.

#include <cstddef>
#include <string>

namespace forms::detail {

long long NowMs();

// Waits (briefly) until the threads a probe started are gone from the process.
void WaitForProbeThreadsToGo();

// How many threads the process can start at once, up to `wanted`.
int SpareThreads(int wanted);

// Why threads are short, or empty where no limit on them is known.
std::string ThreadShortage();

// "not enough memory", with the address-space limit where there is one.
std::string MemoryShortage();

// Whether a limit on processes or address space is set low enough to be worth counting.
bool LimitsCouldBite();

// Raises the soft limits on open files and on the stack to what a start needs, where the hard
// limits allow; what they keep too low, in words, or empty.
std::string RaiseStartLimits();

// Whether the process could not take `room` more bytes of address space (by default a few
// more libraries' worth).
bool MemoryIsShort(std::size_t room = 32u << 20);

}  // namespace forms::detail
