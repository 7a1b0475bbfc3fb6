#pragma once

#include <array>
#include <string_view>
#include <vector>

// What one step-by-step program must show, from its expectations file (expectations.cpp): written
// down from its design independently of its Unit1, so that a slip in either shows up.
struct Scoring {
    int question;
    int option;
    bool scores;
};

struct OptionTexts {
    int question;
    std::vector<std::string_view> texts;
};

struct Expectations {
    std::string_view program;  // for screenshot names
    std::string_view caption;
    int client_width, client_height;
    std::array<int, 10> key;      // right option of each question
    std::array<int, 10> options;  // how many options each question has
    std::string_view result_button, exit_button;
    int strip;  // rows of RadioGroup9 above RadioGroup10
    std::vector<Scoring> scoring;
    std::vector<OptionTexts> texts;
};

const Expectations& Expected();
