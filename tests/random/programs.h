#pragma once

// What the random runs need to know of each program beyond its window: the right option of each
// question and how the program is started, from the program's expectations file.

#include <optional>
#include <string_view>
#include <vector>

#include "shell/startup.h"

namespace random_input {

struct Program {
    std::string_view name;
    std::vector<int> right;  // 0-based position of the right option, question by question
    std::optional<shell::AboutBoxOf> about;
    // Single sheets: the count button and the two result labels.
    struct Sheet {
        std::string_view count_button, count_label, verdict_label;
    } sheet{};
};

// The program this executable holds (subject.cpp); it must be the one named.
const Program& ThisProgram(std::string_view name);

}  // namespace random_input
