#include "program.h"

namespace sheet_program {

const Expected kProgram{
    .program = "quiz-computing",
    .caption = "Информация и информационные процессы. Основы вычислительной техники.",
    .outer = {40, 139, 636, 386},
    .client = {628, 359},
    .questions = 10,
    .count_button = "Button1",
    .exit_button = "Button2",
    .count_label = "Label11",
    .verdict_label = "Label12",
    .right = {0, 1, 2, 2, 3, 2, 0, 0, 1, 2},
    .sheet = {1116, 1139},
    .widest = "Label4",
    // The count button's bottom edge (1134) meets the view's, 5 px short of the sheet's end.
    .view = {0, 1134 - (359 - 16)},
    .focused = "Button1",
    .band_edges = {{10, " Отлично!"},
                   {9, " Хорошо!"},
                   {8, " Хорошо!"},
                   {7, " Удовлетворительно!"},
                   {6, " Удовлетворительно!"},
                   {5, " Плохо! Учите!"},
                   {0, " Плохо! Учите!"}},
    .twins = {{2, 8}},
    .exact = {{"RadioGroup2", 0, "вакуумные лампы"},
              {"RadioGroup8", 0, "вакуумные лампы"},
              {"RadioGroup5", 1, "на CD-ROM-диске"}},
    // The prompt of question 5 stands 8 px further right than the others.
    .placed = {{"Label4", {16, 336}}, {"Label5", {24, 448}}, {"Button2", {744, 1107}}},
    .created_before = {{"Button1", "Button2"}},
};

}  // namespace sheet_program
