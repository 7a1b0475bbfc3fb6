/*
 * Supplies the expected values for one quiz through a single shared object, built when Expected()
 * is first called.
 */
#include "program.h"

// The client area comes to 791 by 347 px. The scoring list tries all three options of questions 9
// and 10, and its true entries must agree with the key: option 2 for question 9 and option 1 for
// question 10.
const Expectations& Expected() {
    static const Expectations e{
        .program = "quiz-hardware",
        .caption = "Аппаратная реализация компьютера. Файловая система.",
        .client_width = 799 - 8,
        .client_height = 393 - 8 - 19 - 19,
        .key = {1, 2, 1, 2, 0, 0, 1, 0, 2, 1},
        .options = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
        .result_button = "Button2",
        .exit_button = "Button1",
        .strip = 8,
        // Question 9 wants the full name, question 10 the folder path.
        .scoring = {{9, 2, true},
                    {9, 0, false},
                    {9, 1, false},
                    {10, 1, true},
                    {10, 0, false},
                    {10, 2, false}},
        .texts = {{9,
                   {"C:\\Рабочий стол\\Мои документы\\", "Letter.doc",
                    "C:\\Рабочий стол\\Мои документы\\Letter.doc"}},
                  {10, {"C:\\GAMES\\CHESS\\chess.exe", "C:\\GAMES\\CHESS\\", "chess.exe"}}},
    };
    return e;
}
