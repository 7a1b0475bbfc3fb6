/*
 * Supplies the constant data for one ten-question quiz whose sheet is larger than its client area
 * both ways, so the expected view is scrolled across as well as down.
 */
#include "program.h"

namespace sheet_program {

// The view starts at 1041 - 595 = 446 px across and 1050 - 350 = 700 px down. Button1 is the exit
// button here and Button2 counts, so the two names can't be swapped. Designated initializers must
// keep the order in which the fields are declared.
const Expected kProgram{
    .program = "quiz-spreadsheet",
    .caption = "Тест по Microsoft Excel",
    .outer = {191, 113, 619, 393},
    .client = {611, 366},
    .questions = 10,
    .count_button = "Button2",
    .exit_button = "Button1",
    .count_label = "Label11",
    .verdict_label = "Label12",
    .right = {1, 1, 2, 1, 0, 2, 1, 0, 1, 1},
    .sheet = {1041, 1050},
    .widest = "Button1",
    // The exit button takes the focus; its right and bottom edges are the sheet's.
    .view = {1041 - (611 - 16), 1050 - (366 - 16)},
    .focused = "Button1",
    .band_edges = {{10, " Отлично!"},
                   {9, " Хорошо!"},
                   {8, " Хорошо!"},
                   {7, " Удовлетворительно!"},
                   {6, " Удовлетворительно!"},
                   {5, " Плохо! Учите!"},
                   {0, " Плохо! Учите!"}},
    .twins = {},
    .exact = {{"Label2", -1, "Диапозоном называется ..."},
              {"Label3", -1, "Что делает функция \"Автосуммирование\"?"},
              {"RadioGroup5", 0, "знак \"равенства\""},
              {"RadioGroup5", 2, "знак \"двоеточие\""}},
    .placed = {{"Button1", {936, 1025}}, {"Button2", {16, 1019}}, {"Label11", {448, 1019}}},
    .created_before = {{"Button1", "Button2"}},
};

}  // namespace sheet_program
