#include "screens/tabbed/form.h"

#include <string>

#include "screens/form.h"

namespace screens::tabbed {

using namespace forms;

TabbedForm::TabbedForm(const Design& design, std::span<const unsigned char> photograph)
    : TForm("Form1"), state_(design.bank.first<kQuestions>()) {
    MainMenu1 = CreateMenu("MainMenu1");
    N1 = MainMenu1->Add("N1", looks::kTestMenu);
    N2 = N1->Add("N2", looks::kResultItem);
    N3 = N1->Add("N3", looks::kExit);
    N4 = MainMenu1->Add("N4", looks::kHelpMenu);
    N5 = N4->Add("N5", design.instructions_item);
    N6 = N4->Add("N6", looks::kAboutItem);
    ApplyWindow(*this, design.window);

    const auto tiles = CoverTiles(design.layout);
    for (const Control& c : design.layout) {
        const std::size_t q = c.question > 0 ? Index(c.question) : 0;
        switch (c.role) {
            case Role::Result:
                result_ = Create<TLabel>(this, c.name);
                result_->SetFont(*c.font);
                result_->SetBounds(c.bounds);
                break;
            case Role::Pages:
                PageControl1 = Create<TPageControl>(this, c.name);
                PageControl1->SetBounds(c.bounds);
                PageControl1->SetTabOrder(c.tab_order);
                break;
            case Role::Page:
                pages_[q] = Create<TTabSheet>(PageControl1, c.name);
                pages_[q]->SetCaption(std::to_string(c.question) + " вопрос");
                break;
            case Role::Prompt:
                prompts_[q] = Create<TLabel>(pages_[q], c.name);
                prompts_[q]->SetFont(looks::kPrompt);
                prompts_[q]->SetBounds(c.bounds);
                prompts_[q]->SetCaption(design.bank[q].prompt);
                break;
            case Role::Options:
                groups_[q] = Create<TRadioGroup>(pages_[q], c.name);
                groups_[q]->SetFont(looks::kOptions);
                groups_[q]->SetBounds(c.bounds);
                groups_[q]->SetItems(design.bank[q].Options());
                groups_[q]->SetTabOrder(c.tab_order);
                break;
            case Role::ExitButton:
                Button1 = Create<TButton>(this, c.name);
                Button1->SetFont(*c.font);
                Button1->SetCaption(looks::kExit);
                Button1->SetBounds(c.bounds);
                Button1->SetTabOrder(c.tab_order);
                break;
            case Role::Picture:
                picture_.emplace(*this,
                                 picture::PictureDesign{.image_name = c.name,
                                                        .image = picture::TileOf(c.bounds),
                                                        .stretch = design.stretch,
                                                        .panels = tiles},
                                 photograph);
                Image1 = picture_->Image();
                break;
            case Role::Cover:  // made with the picture
                break;
        }
    }
    for (int k = 1; k <= kQuestions; ++k) Prompt(k)->SetFocusControl(RadioGroup(k));
    PageControl1->SetActivePage(TabSheet(1));
}

void TabbedForm::Answer(int k) {
    state_.Choose(k, RadioGroup(k)->ItemIndex());
    picture_->SetPanelShown(k, state_.PanelShown(k));
    if (state_.OptionsShown(k)) return;
    TabSheet(k)->SetSpokenState(picture::AnsweredState(picture_->Look(k)));
    // The page stays; the pupil goes on from the tab row, hearing what the choice uncovered.
    HideAnswered(*RadioGroup(k), [&] {
        std::string news = picture_->Summary() + ".";
        if (state_.AllAnswered())
            news += " " + picture::AllAnswered(looks::kTestMenu, looks::kResultItem);
        PageControl1->Tell(news);
    });
}

void TabbedForm::ShowResult() {
    result_->SetCaption(state_.Result());
    result_->Announce();
}

}  // namespace screens::tabbed
