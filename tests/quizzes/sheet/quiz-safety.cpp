#include "program.h"

namespace sheet_program {

const Expected kProgram{
    .program = "quiz-safety",
    .caption = "Правила техники безопасности в компьютерном классе",
    .outer = {204, 257, 754, 326},
    .client = {746, 299},
    .questions = 8,
    .count_button = "Button1",
    .exit_button = "Button2",
    .count_label = "Label9",
    .verdict_label = "Label10",
    .right = {0, 1, 0, 0, 3, 2, 2, 2},
    .sheet = {1129, 844},
    .widest = "Label3",
    // 569 px down would leave the view below the sheet's bottom edge, so it stops where the
    // bottom edges meet; the count button is wholly in view there.
    .view = {0, 844 - (299 - 16)},
    .focused = "Button1",
    .band_edges = {{8, " Отлично!"},
                   {7, " Отлично!"},
                   {6, " Хорошо!"},
                   {5, " Хорошо!"},
                   {4, " Плохо! Учите!"},
                   {0, " Плохо! Учите!"}},
    .twins = {},
    .exact = {{"Label3", -1,
               "Общим свойством машины Бэббиджа, современного компьютера и человеческого мозга "
               "является возможность обрабатывать "},
              {"Label6", -1,
               "Можно ли, работая в компьютерном классе, пользоваться без разрешения своими "
               "дисками: "},
              {"RadioGroup3", 0, "Числовую информацию "},
              {"Label8", -1, "Компьютер включать нужно в следующей последователбности:"},
              {"RadioGroup6", 2, "Нет"}},
    .placed = {{"Button1", {16, 816}}, {"Button2", {816, 812}}, {"Label9", {448, 820}}},
    .created_before = {},
};

}  // namespace sheet_program
