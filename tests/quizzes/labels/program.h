#pragma once

#include <memory>
#include <string_view>

#include "forms/forms.h"

// What each program's executable gives the shared cases: its name, its expectations file and its
// main window.
namespace label_widths {

std::string_view ProgramName();
std::string_view ExpectationsFile();
std::unique_ptr<forms::TForm> CreateMainWindow();

}  // namespace label_widths
