#pragma once

// What the random runs need to know of each program beyond its window: the right option of each
// question, written down from the designs (as the programs' own tests have them), and how the
// program is started.

#include <optional>
#include <stdexcept>
#include <string>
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

inline const Program& ThisProgram(std::string_view name) {
    static const std::vector<Program> programs = {
        {"quiz-internet", {1, 1, 2, 2, 2, 2, 0, 2, 1, 1}, shell::AboutBoxOf{"Тест"}, {}},
        {"quiz-os", {0, 1, 0, 0, 0, 3, 3, 1, 3, 1}, shell::AboutBoxOf{"Тесты"}, {}},
        {"quiz-wordproc", {0, 2, 0, 1, 0, 2, 0, 1, 2, 0}, shell::AboutBoxOf{"Тест"}, {}},
        // RadioButton2, 6, 12, 13, 20 and 21 of the 24, counted question by question.
        {"quiz-spelling", {1, 1, 3, 0, 3, 0}, std::nullopt, {}},
        {"quiz-keyboard", {1, 0, 1, 2, 0, 0, 1, 1, 3, 2}, shell::AboutBoxOf{"Тест"}, {}},
        {"quiz-hardware", {1, 2, 1, 2, 0, 0, 1, 0, 2, 1}, shell::AboutBoxOf{"Тесты"}, {}},
        {"quiz-algorithms", {1, 2, 0, 1, 0, 2, 2, 0, 0, 1}, shell::AboutBoxOf{"Тест"}, {}},
        {"quiz-spreadsheet",
         {1, 1, 2, 1, 0, 2, 1, 0, 1, 1},
         std::nullopt,
         {"Button2", "Label11", "Label12"}},
        {"quiz-safety", {0, 1, 0, 0, 3, 2, 2, 2}, std::nullopt, {"Button1", "Label9", "Label10"}},
        {"quiz-information",
         {1, 0, 2, 2, 0, 3, 1, 3, 1, 1},
         std::nullopt,
         {"Button1", "Label11", "Label12"}},
        {"quiz-computing",
         {0, 1, 2, 2, 3, 2, 0, 0, 1, 2},
         std::nullopt,
         {"Button1", "Label11", "Label12"}},
    };
    for (const Program& p : programs) {
        if (p.name == name) return p;
    }
    throw std::runtime_error("no random-run table for " + std::string(name));
}

}  // namespace random_input
