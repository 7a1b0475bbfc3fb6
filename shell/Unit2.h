#pragma once

#include <string_view>

#include "forms/forms.h"

namespace Unit2 {

using forms::TButton;
using forms::TImage;
using forms::TLabel;
using forms::TObject;
using forms::TPanel;

// The About box of the programs that have one; hidden until the About command shows it.
class TAboutBox : public forms::TForm {
public:
    TAboutBox();

    TPanel* Panel1;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* Copyright;
    TLabel* Comments;
    TButton* OKButton;

    void OKButtonClick(TObject* Sender);
};

extern TAboutBox* AboutBox;

}  // namespace Unit2
