/*
 * Lays out the About dialog in its constructor: a panel with the icon and four labels, and below
 * it an OK button that closes the window. ProductName gets no caption here; ShowAbout fills it in
 * after creating the box.
 */
#include "shell/Unit2.h"

#include "shell/icon.h"

namespace Unit2 {

using namespace forms;

// Null until ShowAbout creates the box, and again after ForgetAbout; ShowAbout tests it so that
// one box is reused.
TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : TForm("AboutBox") {
    SetCaption("About");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetClientSize(298, 213);
    SetColor(clBtnFace);
    SetPosition(TPosition::poScreenCenter);

    Panel1 = Create<TPanel>(this, "Panel1");
    Panel1->SetBounds(8, 8, 281, 161);
    Panel1->SetBevelInner(TBevelCut::bvRaised);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);
    // Color() reads the form's own colour, so the form's SetColor has to come before this.
    Panel1->SetColor(Color());
    Panel1->SetTabOrder(0);

    ProgramIcon = Create<TImage>(Panel1, "ProgramIcon");
    ProgramIcon->SetBounds(8, 8, 65, 57);
    ProgramIcon->SetPicture(shell::ApplicationIcon());
    ProgramIcon->SetStretch(true);

    ProductName = Create<TLabel>(Panel1, "ProductName");
    ProductName->SetBounds(88, 16, 24, 13);
    Version = Create<TLabel>(Panel1, "Version");
    Version->SetBounds(88, 40, 15, 13);
    Version->SetCaption("1.0");
    Copyright = Create<TLabel>(Panel1, "Copyright");
    Copyright->SetBounds(8, 80, 72, 13);
    Copyright->SetCaption("\u00a9 2026 the quiz authors");
    Comments = Create<TLabel>(Panel1, "Comments");
    Comments->SetBounds(8, 104, 49, 13);
    Comments->SetCaption("Comments");
    Comments->SetWordWrap(true);

    OKButton = Create<TButton>(this, "OKButton");
    OKButton->SetBounds(111, 180, 75, 25);
    OKButton->SetCaption("OK");
    OKButton->SetDefault(true);
    OKButton->SetTabOrder(1);
    OKButton->OnClick = [this](TObject* sender) { OKButtonClick(sender); };
}

void TAboutBox::OKButtonClick(TObject*) { Close(); }

}  // namespace Unit2
