#include "screens/stepwise/form.h"

#include <algorithm>

#include "screens/form.h"

namespace screens::stepwise {

using namespace forms;

namespace {
TFont FontOf(const Styles& styles, const Control& c) {
    if (c.font) return *c.font;
    TFont font = styles.font;
    switch (c.role) {
        case Role::Prompt:
        case Role::Link:
            font.Color = styles.labels;
            break;
        case Role::Group:
            font.Color = styles.groups;
            break;
        case Role::ResultButton:
        case Role::ExitButton:
            font.Color = styles.buttons;
            break;
    }
    return font;
}
}  // namespace

StepwiseForm::StepwiseForm(const Design& design) : TForm("Form1"), quiz_(design.bank) {
    TMainMenu* menu = CreateMenu("MainMenu1");
    TMenuItem* test = menu->Add("N1", looks::kTestMenu);
    exit_item_ = test->Add("N2", looks::kExit);
    TMenuItem* help = menu->Add("N3", looks::kHelpMenu);
    instructions_item_ = help->Add("N4", looks::kInstructionsItem);
    about_item_ = help->Add("N5", looks::kAboutItem);
    ApplyWindow(*this, design.window);

    for (const Control& c : design.layout) {
        TControl* control = nullptr;
        switch (c.role) {
            case Role::Prompt:
            case Role::Link: {
                auto* label = Create<TLabel>(this, c.name);
                label->SetCaption(c.role == Role::Prompt ? quiz_.QuestionAt(1).prompt
                                                         : kLinkCaption);
                (c.role == Role::Prompt ? prompt_ : link_) = label;
                control = label;
                break;
            }
            case Role::Group: {
                const int n = GroupNumber(c.name);
                auto* group = Create<TRadioGroup>(this, c.name);
                group->SetItems(quiz_.QuestionAt(QuestionOf(n)).Options());
                // Named by its own question, whichever prompt the label shows meanwhile.
                group->SetAccessibleName(quiz_.QuestionAt(QuestionOf(n)).prompt);
                group->SetVisible(QuestionOf(n) == 1);
                groups_.at(static_cast<std::size_t>(n - 1)) = group;
                control = group;
                break;
            }
            case Role::ResultButton:
            case Role::ExitButton: {
                const bool result = c.role == Role::ResultButton;
                auto* button = Create<TButton>(this, c.name);
                button->SetCaption(result ? kResultCaption : looks::kExit);
                button->SetVisible(!result);
                (result ? result_button_ : exit_button_) = button;
                control = button;
                break;
            }
        }
        control->SetFont(FontOf(design.styles, c));
        control->SetBounds(c.bounds);
        if (c.tab_order != kNoTabStop) control->SetTabOrder(c.tab_order);
    }
    // The link is the keyboard's way on: a tab stop right after the questions, so that Tab
    // reaches the open question before the link that skips it.
    int after = 0;
    for (const TRadioGroup* g : groups_) after = std::max(after, g->TabOrder());
    for (TControl* c : Controls()) {
        if (c != link_ && c->TabOrder() > after) c->SetTabOrder(c->TabOrder() + 1);
    }
    link_->SetTabStop(true);
    link_->SetTabOrder(after + 1);
}

// The group the pupil sees: the frontmost shown one, an earlier question's lying in front.
TRadioGroup* StepwiseForm::GroupInView(int except) const {
    for (int n = kQuestions; n >= 1; --n) {
        if (n != except && Group(n)->Visible()) return Group(n);
    }
    return nullptr;
}

// After a choice: the question now in view, else the link, else the result button.
void StepwiseForm::FocusAfterAnswer(int answered) {
    if (TRadioGroup* next = GroupInView(answered))
        next->SetFocus();
    else if (link_->Visible())
        link_->SetFocus();
    else if (result_button_->Visible())
        result_button_->SetFocus();
}

void StepwiseForm::Answer(int n) {
    TRadioGroup* group = Group(n);
    quiz_.Answer(n, group->ItemIndex());
    HideAnswered(*group, [&] { FocusAfterAnswer(n); });
}

void StepwiseForm::NextQuestion() {
    const auto step = quiz_.Next();
    if (!step) return;
    prompt_->SetCaption(quiz_.QuestionAt(step->question).prompt);
    Group(step->group)->SetVisible(true);
    // From the keyboard, on to the new question's options, whose group a screen reader names by
    // its prompt; while an earlier question's lie in front, the new prompt is read out alone.
    if (link_->Focused()) {
        if (GroupInView(0) == Group(step->group))
            Group(step->group)->SetFocus();
        else
            prompt_->Announce();
    }
    if (step->last) {
        result_button_->SetVisible(true);
        link_->SetVisible(false);
    }
}

void StepwiseForm::ShowResult() {
    prompt_->SetCaption(quiz_.Result());
    prompt_->Announce();
}

}  // namespace screens::stepwise
