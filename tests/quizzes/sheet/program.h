#pragma once

// What one single-sheet program is expected to show, filled in from its expectations file
// (expectations.cpp); program_test.cpp runs the same cases on every program.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <string_view>
#include <utility>
#include <vector>

namespace sheet_program {

struct ExactText {
    std::string_view control;
    int item;  // an option's position, or -1 for a label's caption
    std::string_view text;
};

struct Placed {
    std::string_view control;
    QPoint at;  // left and top on the sheet
};

struct Expected {
    std::string_view program;
    std::string_view caption;
    QRect outer;   // designed screen position and outer size
    QSize client;  // the outer size less the designed frame
    int questions;
    std::string_view count_button, exit_button, count_label, verdict_label;
    std::vector<int> right;   // the right option's position, question by question
    QSize sheet;              // the designed extent
    std::string_view widest;  // the control whose right edge is the sheet's
    QPoint view;              // the view once the window is up
    std::string_view focused;
    std::vector<std::pair<int, std::string_view>> band_edges;  // correct count, verdict
    std::vector<std::pair<int, int>> twins;                    // questions whose texts repeat
    std::vector<ExactText> exact;  // texts with blanks or quotes that must survive
    std::vector<Placed> placed;    // positions that stand out from the rest
    // Pairs of groups, the first created and in tab order before the second.
    std::vector<std::pair<std::string_view, std::string_view>> created_before;
};

extern const Expected kProgram;

}  // namespace sheet_program
