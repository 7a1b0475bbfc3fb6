#pragma once

// What the graded program is expected to show, filled in from its expectations file
// (expectations.cpp), written from its design rather than from its tables.

#include <QRect>
#include <QSize>

#include <array>
#include <string_view>
#include <vector>

#include "forms/values.h"

namespace graded_program {

// The screen has one page, group box and tile a question, and four options a page.
inline constexpr int kQuestions = 6;
inline constexpr int kOptions = 4;

// An option by its place: question from 1, option from the top from 0.
struct Place {
    int question;
    int option;
};

// Two options of one question with the same caption, the upper one first.
struct Twins {
    int question;
    int upper, lower;
};

struct Page {
    std::string_view prompt;
    std::array<std::string_view, kOptions> options;  // from the top down
};

struct Expected {
    std::string_view program;
    std::string_view caption;
    QRect outer;  // designed screen position and outer size
    forms::TColor color;
    int first_page;  // the question whose page shows at start
    std::string_view help_item, help_text;
    std::array<Page, kQuestions> pages;
    std::array<int, kQuestions> right;  // the right option's place, question by question
    std::vector<Twins> twins;
    std::vector<Place> made_last;  // options whose button is created after the rest of its group
    QSize image;                   // the picture control
    QSize photograph;              // the stored photograph's own size
};

extern const Expected kProgram;

}  // namespace graded_program
