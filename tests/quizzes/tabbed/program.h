#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

// What a tabbed quiz must be, from its expectations file (expectations.cpp), written from its
// design rather than from its tables. One test executable holds one program and its expectations.
namespace tabbed_test {

// A text written exactly as it stands: the prompt of a question (option -1) or one of its options.
struct ExactText {
    int question;
    int option;
    std::string_view text;
};

struct ProgramExpectations {
    std::string_view name;
    std::string_view caption;
    int left, top, width, height;  // outer
    std::string_view instructions_item;
    int result_label;        // Label<n>
    int first_prompt_label;  // the prompt of question k is Label<first_prompt_label + k - 1>
    int result_font_px;
    int button_font_px;
    std::array<int, 10> correct;  // position of the right option of each question
    std::array<int, 10> options;  // how many options each page offers
    bool stretched;               // the photograph drawn over the whole picture area
    std::vector<std::pair<int, int>> same_options;  // pages offering the same options
    std::vector<ExactText> texts;
};

extern const ProgramExpectations kProgram;

}  // namespace tabbed_test
