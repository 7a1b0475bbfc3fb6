#pragma once

// What the random runs watch in a program's window, whatever its screen design: each question's
// options (shown, and which one is chosen), the count of right answers where the screen keeps it
// open to view, and the result texts as the pupil reads them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "programs.h"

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
    std::function<bool(const std::string& text, int count)> result_is;
    // The pupil's result command, for the checker to run; null where it is not always offered.
    std::function<void()> ask_result;
    // Answered options may open again only on this screen, by its restart.
    bool restarts = false;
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
