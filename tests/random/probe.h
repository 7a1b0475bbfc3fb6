#pragma once

// What the random runs watch in a program's window, whatever its screen design: each question's
// options (shown, and which one is chosen), the count of right answers where the screen keeps it
// open to view, and the result texts as the pupil reads them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "programs.h"

class QWidget;

namespace forms {
class TForm;
}

namespace random_input {

struct Probe {
    int questions = 0;
    std::function<int(int k)> chosen;  // question k's chosen position, -1 while none
    std::function<bool(int k)> options_shown;
    // The screen's own count, where it has one to read; otherwise null.
    std::function<int()> count;
    // What the result texts show now, joined; empty before any result.
    std::function<std::string()> result_text;
    // The result the texts must show for `count` right answers (result_text's form).
    std::function<std::string(int count)> result_for;
    // The pupil's result command, for the checker to run; null where it is not always offered.
    std::function<void()> ask_result;
    // Answered options may open again only on this screen, by its restart.
    bool restarts = false;

    // What a pupil who means to take the test uses: option i (0-based) of question k, its
    // number of options, the control that shows the result where it is one the pupil presses
    // (null while it is not in view), the one that moves on to the next question, and the
    // restart, each null where the screen has none.
    std::function<QWidget*(int k, int i)> option;
    std::function<int(int k)> options;
    std::function<QWidget*()> result_control;
    std::function<QWidget*()> next_control;
    std::function<void()> restart;
};

// The program under test, as one executable holds it (subject.cpp, built once a program).
struct Subject {
    std::string_view name;
    std::function<int()> run;  // starts the program as its main() does; its exit code
    std::function<forms::TForm*()> main_form;  // while it runs
    std::function<Probe(forms::TForm& main_form)> probe;
};

const Subject& ThisSubject();

}  // namespace random_input
