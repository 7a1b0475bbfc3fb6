/*
 * Defines kProgram for the quiz about the Internet, written directly as constants.
 */
#include "program.h"

namespace tabbed_test {

// Positions count from 0: question 5's right option is correct[4] = 2, "user_name". Question 10's
// is 1, the 3600 bytes that 28800 bits make.
const ProgramExpectations kProgram{
    .name = "quiz-internet",
    .caption = "Интернет",
    .left = 181,
    .top = 122,
    .width = 792,
    .height = 571,
    .instructions_item = "Инструкция",
    .result_label = 1,
    .first_prompt_label = 2,
    .result_font_px = 21,
    .button_font_px = 21,
    .correct = {1, 1, 2, 2, 2, 2, 0, 2, 1, 1},
    .options = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    .stretched = false,
    .same_options = {},
    .texts = {{5, 0, "ru"},
              {5, 1, "server.ru"},
              {5, 2, "user_name"},
              {10, -1,
               "Модем, передающий информацию со скоростью 28800 бит/с за 1с может передать:"},
              {10, 1, "две страницы текста(3600 байт)"}},
};

}  // namespace tabbed_test
