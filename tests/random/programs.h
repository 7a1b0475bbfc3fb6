#pragma once

// What the random runs need to know of each program beyond its window, from the program's
// expectations file and never from its code: the right option and prompt of each question, the
// result each count of right answers earns, and how the program is started.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/startup.h"

namespace random_input {

struct Program {
    std::string_view name;
    std::vector<int> right;  // 0-based position of the right option, question by question
    std::vector<std::string_view> prompts;  // question by question
    // By the count of right answers, 0 to all: what the result texts show, joined by "|".
    std::vector<std::string> results;
    std::optional<shell::AboutBoxOf> about;
    // Single sheets: the count button and the two result labels.
    struct Sheet {
        std::string_view count_button, count_label, verdict_label;
    } sheet{};
};

// The program this executable holds (subject.cpp); it must be the one named.
const Program& ThisProgram(std::string_view name);

}  // namespace random_input
