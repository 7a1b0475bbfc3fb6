/*
 * Runs the hardware quiz and returns the shell's exit code.
 */
#include "Unit1.h"
#include "shell/startup.h"

int main() {
    return shell::RunProgram(QUIZ_PROGRAM_NAME, Unit1::Form1, shell::AboutBoxOf{"Тесты"});
}
