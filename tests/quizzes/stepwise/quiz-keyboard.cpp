/*
 * Holds the expected window, key and option counts of one stepwise quiz in a single object that
 * callers share by reference.
 */
#include "program.h"

const Expectations& Expected() {
    // Built on the first call. key counts from 0: question 4's answer is key[3] = 2, as scoring's
    // {4, 2, true} agrees.
    static const Expectations e{
        .program = "quiz-keyboard",
        .caption = "Клавиатура. Клавиши назначения.",
        .client_width = 795 - 8,
        .client_height = 361 - 8 - 19 - 19,
        .key = {1, 0, 1, 2, 0, 0, 1, 1, 3, 2},
        .options = {3, 3, 3, 4, 4, 3, 3, 4, 4, 4},
        .result_button = "Button1",
        .exit_button = "Button2",
        .strip = 3,
        // Questions 4 and 5 show the same four options.
        .scoring = {{4, 2, true}, {4, 0, false}, {5, 0, true}, {5, 2, false}},
        .texts = {{4, {"Home", "Page Up", "End", "Enter"}},
                  {5, {"Home", "Page Up", "End", "Enter"}}},
    };
    return e;
}
