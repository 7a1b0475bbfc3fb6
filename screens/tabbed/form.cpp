/*
 * Builds the tabbed quiz window from its design table and carries out what the quiz state decides.
 * The constructor walks the layout once, so a parent's row must come before its children's.
 * Afterwards an answer or a result request goes to state_, which returns a list of changes, and
 * Apply carries them out in list order on the picture, the groups and the result label.
 */
#include "screens/tabbed/form.h"

#include <string>

#include "screens/form.h"

namespace screens::tabbed {

using namespace forms;

// The bank must hold at least ten questions, since first<kQuestions>() does not check its size at
// run time.
TabbedForm::TabbedForm(const Design& design, std::span<const unsigned char> photograph)
    : TForm("Form1"), state_(design.bank.first<kQuestions>()) {
    BuildMenu(*this, "MainMenu1", design.menu);
    ApplyWindow(*this, design.window);

    // Gathered before the loop because the picture's row comes ahead of its panels' rows, yet the
    // picture needs all ten tiles when it is made.
    const auto tiles = CoverTiles(design.layout);
    for (const Control& c : design.layout) {
        // Rows without a question get 0 as a placeholder; their cases never use q.
        const std::size_t q = c.question > 0 ? Index(c.question) : 0;
        switch (c.role) {
            case Role::Result:
                result_ = Create<TLabel>(this, c.name);
                // The font is dereferenced unchecked: IsTabbedLayout refuses a result label or
                // exit button without one.
                result_->SetFont(*c.font);
                result_->SetBounds(c.bounds);
                break;
            case Role::Pages:
                page_control_ = Create<TPageControl>(this, c.name);
                page_control_->SetBounds(c.bounds);
                page_control_->SetTabOrder(c.tab_order);
                break;
            case Role::Page:
                pages_[q] = Create<TTabSheet>(page_control_, c.name);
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
                exit_ = Create<TButton>(this, c.name);
                exit_->SetFont(*c.font);
                exit_->SetCaption(looks::kExit);
                exit_->SetBounds(c.bounds);
                exit_->SetTabOrder(c.tab_order);
                break;
            case Role::Picture:
                picture_.emplace(*this,
                                 picture::PictureDesign{.image_name = c.name,
                                                        .image = picture::TileOf(c.bounds),
                                                        .stretch = design.stretch,
                                                        .panels = tiles},
                                 photograph);
                break;
            case Role::Cover:  // made with the picture
                break;
        }
    }
    // Linked after the loop because a page's prompt and options may come in either order in the
    // layout, and both must exist here.
    for (int k = 1; k <= kQuestions; ++k) Prompt(k)->SetFocusControl(Group(k));
    page_control_->SetActivePage(Page(1));
}

void TabbedForm::Answer(int question) {
    // The choice is read before Apply runs, while the group is still shown.
    Apply(state_.Answer(question, Group(question)->ItemIndex()));
}

void TabbedForm::ShowResult() { Apply(state_.ShowResult()); }

void TabbedForm::Apply(const Changes& changes) {
    for (const Change& c : changes) {
        switch (c.act) {
            case Act::HidePanel:
                picture_->SetPanelShown(c.target, false);
                break;
            case Act::HideOptions:
                Page(c.target)->SetSpokenState(picture::AnsweredState(picture_->Look(c.target)));
                // The page stays; the pupil goes on from the tab row, hearing what the choice
                // uncovered.
                HideAnswered(*Group(c.target), [&] {
                    std::string news = picture_->Summary() + ".";
                    // The state recorded this answer before Apply began, so the tenth answer
                    // already counts here and its message also says where to find the result.
                    if (state_.AllAnswered())
                        news += " " + picture::AllAnswered(looks::kTestMenu, looks::kResultItem);
                    page_control_->Tell(news);
                });
                break;
            case Act::WriteResult:
                result_->SetCaption(c.text);
                result_->Announce();
                break;
        }
    }
}

}  // namespace screens::tabbed
