#include "shell/commands.h"

#include "forms/dialogs.h"
#include "forms/forms.h"
#include "shell/Unit2.h"

namespace shell {

using namespace forms;

void Exit(TForm& main_form) { main_form.Close(); }

void ShowInstructions() {
    MessageDlgPos(kInstructions, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0, 300, 200);
}

void ShowSpellingHelp() {
    MessageDlg(kSpellingHelp, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0);
}

void ShowAbout() {
    if (Unit2::AboutBox) Unit2::AboutBox->Show();
}

}  // namespace shell
