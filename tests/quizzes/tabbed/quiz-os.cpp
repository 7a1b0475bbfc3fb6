/*
 * Defines kProgram for the operating system quiz, whose photograph is stretched over the picture
 * area.
 */
#include "program.h"

namespace tabbed_test {

// The texts are compared exactly, misspellings included. Position 3 is right for questions 6, 7
// and 9.
const ProgramExpectations kProgram{
    .name = "quiz-os",
    .caption = "Операционная система и файловая структура",
    .left = 228,
    .top = 157,
    .width = 932,
    .height = 446,
    .instructions_item = "Инструкция",
    .result_label = 1,
    .first_prompt_label = 2,
    .result_font_px = 19,
    .button_font_px = 21,
    .correct = {0, 1, 0, 0, 0, 3, 3, 1, 3, 1},
    .options = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    .stretched = true,
    .same_options = {},
    .texts = {{1, 0, "при включение компьютера в сеть"},
              {3, 2, "\"мышки\""},
              {4, 1, "к программ-оболчкам"},
              {5, 3, "INFO\\RMATIKA:TXT"}},
};

}  // namespace tabbed_test
