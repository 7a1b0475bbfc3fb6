// The one part of a random run that knows the program: compiled once a program.

#include "Unit1.h"
#include "probes.h"
#include "shell/startup.h"

const random_input::Subject& random_input::ThisSubject() {
    static const Subject subject{
        .name = QUIZ_PROGRAM_NAME,
        .run =
            [] {
                return shell::RunProgram(QUIZ_PROGRAM_NAME, Unit1::Form1,
                                         ThisProgram(QUIZ_PROGRAM_NAME).about);
            },
        .main_form = []() -> forms::TForm* { return Unit1::Form1; },
        .probe =
            [](forms::TForm& form) {
                return MakeProbe(static_cast<Unit1::TForm1&>(form), ThisProgram(QUIZ_PROGRAM_NAME));
            },
    };
    return subject;
}
