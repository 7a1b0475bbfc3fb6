/*
 * Defines kProgram for the word processor quiz, the one here whose result label follows the
 * prompts: Label1 to Label10, then Label11.
 */
#include "program.h"

namespace tabbed_test {

// The misspelt menu caption and option are expected as they stand, so correcting them here would
// fail the tests. Question 7 offers two options, so its key must be 0 or 1.
const ProgramExpectations kProgram{
    .name = "quiz-wordproc",
    .caption = "Текстовый процессор Microsoft Word",
    .left = 192,
    .top = 114,
    .width = 736,
    .height = 566,
    .instructions_item = "Иструкция",
    .result_label = 11,
    .first_prompt_label = 1,
    .result_font_px = 21,
    .button_font_px = 19,
    .correct = {0, 2, 0, 1, 0, 2, 0, 1, 2, 0},
    .options = {3, 3, 3, 3, 3, 3, 2, 3, 3, 3},
    .stretched = false,
    .same_options = {{3, 4}},
    .texts = {{4, 1, "изменение внешнего вида документа"},
              {7, -1, "Верно ли:\"Панель инструментов дублирует команды строки меню\"?"},
              {7, 0, "да"},
              {7, 1, "нет"},
              {8, -1, "Панель \"Рисование\" MS Word - это"},
              {10, -1, "В MS Word команду Вставить необходимо задавать после: "},
              {10, 2, "веделения фрагмента текста"}},
};

}  // namespace tabbed_test
