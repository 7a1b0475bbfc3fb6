#pragma once

#include <optional>
#include <string_view>

#include "forms/forms.h"
#include "shell/commands.h"
#include "shell/icon.h"

namespace shell {

// The About box's product name, for the programs that have one.
struct AboutBoxOf {
    std::string_view product_name;
};

// The start-up every program's main runs, under the program's own name: the main window, and the
// About box where there is one (made when first asked for); run until the main window closes;
// exit code 0.
template <class MainForm>
int RunProgram(std::string_view program_name, MainForm*& main_form,
               std::optional<AboutBoxOf> about = std::nullopt) {
    forms::Application->Initialize(program_name);
    forms::Application->SetIcon(ApplicationIcon());
    forms::Application->CreateForm(main_form);
    if (about) OfferAbout(about->product_name);
    forms::Application->Run();
    main_form = nullptr;
    ForgetAbout();
    forms::Application->EndToolkit();
    return 0;
}

}  // namespace shell
