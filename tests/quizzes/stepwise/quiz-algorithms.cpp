/*
 * Supplies the expected values for one quiz through Expected(), which builds them on the first
 * call and returns the same object afterwards.
 */
#include "program.h"

// Only one definition of this function can be linked into a program. Question 5 is the only one
// with two options, and the scoring list covers both.
const Expectations& Expected() {
    static const Expectations e{
        .program = "quiz-algorithms",
        .caption = "Модели и алгоритмы",
        .client_width = 876 - 8,
        .client_height = 310 - 8 - 19 - 19,
        .key = {1, 2, 0, 1, 0, 2, 2, 0, 0, 1},
        .options = {3, 3, 3, 3, 2, 3, 3, 3, 3, 3},
        .result_button = "Button1",
        .exit_button = "Button2",
        .strip = 0,
        .scoring = {{5, 0, true}, {5, 1, false}},
        .texts = {{5, {"да", "нет"}},
                  {4,
                   {"дискретность, массовость, пошаговость, детерминированность",
                    "пошаговость, определенность, понятрость, результативность, массовость",
                    "детерминированность, результативность, последовательность, определенность "}}},
    };
    return e;
}
