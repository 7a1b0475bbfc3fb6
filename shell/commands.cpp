/*
 * Runs the menu commands: OfferAbout stores a product name, the first ShowAbout builds the box
 * from it, later calls reuse the box, and ForgetAbout clears both.
 */
#include "shell/commands.h"

#include <optional>

#include "forms/dialogs.h"
#include "forms/forms.h"
#include "shell/Unit2.h"

namespace shell {

using namespace forms;

void Exit(TForm& main_form) { main_form.Close(); }

void ShowInstructions() {
    MessageDlgPos(kInstructions, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0, 300, 200);
}

namespace {
// A view, not a copy: the text given to OfferAbout must stay alive until ForgetAbout.
std::optional<std::string_view> offered_product;
}  // namespace

void OfferAbout(std::string_view product_name) { offered_product = product_name; }

void ForgetAbout() {
    offered_product.reset();
    Unit2::AboutBox = nullptr;
}

void ShowAbout() {
    if (!Unit2::AboutBox && offered_product) {
        Application->CreateForm(Unit2::AboutBox);
        Unit2::AboutBox->ProductName->SetCaption(*offered_product);
    }
    if (Unit2::AboutBox) Unit2::AboutBox->Show();
}

}  // namespace shell
