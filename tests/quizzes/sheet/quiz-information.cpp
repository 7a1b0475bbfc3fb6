/*
 * Supplies the constant data that describes one ten-question quiz window: its texts, its geometry
 * and the right answers, with no logic of its own.
 */
#include "program.h"

namespace sheet_program {

// The view starts 1081 - 288 = 793 px down. The band edges give both ends of each verdict's range,
// so 9 and 8 share a text, as do 5 and 0. The twins are questions 2 and 8, whose labels carry the
// same prompt. In the exact texts, -1 goes with a label and an option index with a group.
const Expected kProgram{
    .program = "quiz-information",
    .caption = "Информация.Виды работы с информацией.",
    .outer = {211, 83, 741, 331},
    .client = {733, 304},
    .questions = 10,
    .count_button = "Button1",
    .exit_button = "Button2",
    .count_label = "Label11",
    .verdict_label = "Label12",
    .right = {1, 0, 2, 2, 0, 3, 1, 3, 1, 1},
    .sheet = {857, 1081},
    .widest = "Button2",
    // The count button's bottom edge is the sheet's.
    .view = {0, 1081 - (304 - 16)},
    .focused = "Button1",
    .band_edges = {{10, " Отлично!"},
                   {9, " Хорошо!"},
                   {8, " Хорошо!"},
                   {7, " Удовлетворительно!"},
                   {6, " Удовлетворительно!"},
                   {5, " Плохо! Учите!"},
                   {0, " Плохо! Учите!"}},
    .twins = {{2, 8}},
    .exact = {{"Label1", -1,
               "Информационный объем сообщения:\"Люблю грозу в начале мая\" - равен:"},
              {"Label2", -1, "Одно из свойств информации - это:"},
              {"Label8", -1, "Одно из свойств информации - это:"},
              {"Label5", -1, "Актуальность, обьективность,полнота - это свойства:"}},
    .placed = {{"RadioGroup6", {8, 552}}, {"RadioGroup7", {8, 656}}, {"Button2", {760, 1056}}},
    .created_before = {{"RadioGroup7", "RadioGroup6"}, {"Button1", "Button2"}},
};

}  // namespace sheet_program
