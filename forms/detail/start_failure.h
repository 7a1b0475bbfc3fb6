#pragma once

// Where a line saying why the program cannot start (or runs without something) reaches its
// user: standard error where the program has a terminal, a message box where it has none.

#include <string_view>

namespace forms::detail {

// Says `line` (no trailing newline) where the user of a starting program sees it; `fatal` when
// the program ends right after.
void SayAtStart(std::string_view line, bool fatal);

}  // namespace forms::detail
