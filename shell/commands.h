#pragma once

#include <string_view>

namespace forms {
class TForm;
}

// The commands every program shares outside its quiz screen.
namespace shell {

inline constexpr std::string_view kInstructions =
    "Будьте внимательны при выборе варианта ответа!Повторный выбор ответа на вопрос недоступен!";

// Closes the main window, which ends the program.
void Exit(forms::TForm& main_form);
// Modal; its top-left corner at screen point 300, 200 wherever the main window is.
void ShowInstructions();
// Modeless: one About box, brought to the front if already shown.
void ShowAbout();
// The program has an About box naming `product_name`, made when first shown: hidden until then,
// it is no part of the first frame.
void OfferAbout(std::string_view product_name);
// The About box made by ShowAbout is gone with the program's windows.
void ForgetAbout();

}  // namespace shell
