/*
 * Hands the form pointer to shell::RunProgram, whose result becomes the exit status.
 */
#include "Unit1.h"
#include "shell/startup.h"

int main() { return shell::RunProgram(Unit1::Form1); }
