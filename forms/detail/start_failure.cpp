#include "forms/detail/start_failure.h"

#include <cstdio>

namespace forms::detail {

// A program started from a menu has its standard error in the desktop's log.
void SayAtStart(std::string_view line, bool) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    std::fflush(stderr);
}

}  // namespace forms::detail
