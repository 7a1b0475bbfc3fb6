/*
 * Answers from QUIZ_PROGRAM, QUIZ_EXPECTATIONS and the Unit1 it is built with.
 */
#include "program.h"

#include "Unit1.h"

namespace label_widths {

std::string_view ProgramName() { return QUIZ_PROGRAM; }
std::string_view ExpectationsFile() { return QUIZ_EXPECTATIONS; }
std::unique_ptr<forms::TForm> CreateMainWindow() { return std::make_unique<Unit1::TForm1>(); }

}  // namespace label_widths
