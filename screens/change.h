#pragma once

#include <string>
#include <utility>
#include <vector>

namespace screens {

// What a screen's state tells its window to do, one row a change: `act` is the screen's own
// kind of change, `target` the question or control number it concerns, `text` what a label is
// to show. A command returns its changes in the order the window must make them.
template <class Act>
struct Change {
    // A constructor, not member initializers: GCC 12 fails on a string initializer in a class
    // template.
    Change(Act act, int target = 0, std::string text = {})
        : act(act), target(target), text(std::move(text)) {}

    Act act;
    int target;
    std::string text;
    bool operator==(const Change&) const = default;
};

}  // namespace screens
