#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

#include "screens/change.h"

namespace testing_printers {

// A change as its act's name, its target and, where there is one, its text; `acts` names the
// screen's acts in their order.
template <class Act>
void PrintChange(const screens::Change<Act>& c, std::span<const std::string_view> acts,
                 std::ostream* os) {
    const auto act = static_cast<std::size_t>(c.act);
    if (act < acts.size())
        *os << acts[act];
    else
        *os << "act " << act;
    *os << "(" << c.target;
    if (!c.text.empty()) *os << ", \"" << c.text << "\"";
    *os << ")";
}

}  // namespace testing_printers
