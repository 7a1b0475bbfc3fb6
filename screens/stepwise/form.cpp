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

StepwiseForm::StepwiseForm(const Design& design) : TForm("Form1"), state_(design.bank) {
    BuildMenu(*this, "MainMenu1", design.menu);
    ApplyWindow(*this, design.window);

    for (const Control& c : design.layout) {
        TControl* control = nullptr;
        switch (c.role) {
            case Role::Prompt:
            case Role::Link: {
                auto* label = Create<TLabel>(this, c.name);
                label->SetCaption(c.role == Role::Prompt ? state_.QuestionAt(1).prompt
                                                         : kLinkCaption);
                (c.role == Role::Prompt ? prompt_ : link_) = label;
                control = label;
                break;
            }
            case Role::Group: {
                const int question = QuestionOf(GroupNumber(c.name));
                auto* group = Create<TRadioGroup>(this, c.name);
                group->SetItems(state_.QuestionAt(question).Options());
                // Named by its own question, whichever prompt the label shows meanwhile.
                group->SetAccessibleName(state_.QuestionAt(question).prompt);
                group->SetVisible(question == 1);
                groups_.at(static_cast<std::size_t>(question - 1)) = group;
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
    for (int question = 1; question <= kQuestions; ++question) {
        if (question != except && Group(question)->Visible()) return Group(question);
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

// From the keyboard, on to the new question's options, whose group a screen reader names by its
// prompt; while an earlier question's lie in front, the new prompt is read out alone.
void StepwiseForm::FocusOnShown(int question) {
    if (GroupInView(0) == Group(question))
        Group(question)->SetFocus();
    else
        prompt_->Announce();
}

void StepwiseForm::Answer(int question) {
    Apply(state_.Answer(question, Group(question)->ItemIndex()));
}

void StepwiseForm::NextQuestion() { Apply(state_.NextQuestion()); }

void StepwiseForm::ShowResult() { Apply(state_.ShowResult()); }

void StepwiseForm::Apply(const Changes& changes) {
    for (const Change& c : changes) {
        switch (c.act) {
            case Act::HideOptions:
                HideAnswered(*Group(c.target), [&] { FocusAfterAnswer(c.target); });
                break;
            case Act::ShowOptions:
                Group(c.target)->SetVisible(true);
                // Before the link may go, so that the focus leaves it for the new question.
                if (link_->Focused()) FocusOnShown(c.target);
                break;
            case Act::WritePrompt:
                prompt_->SetCaption(c.text);
                break;
            case Act::ShowResultButton:
                result_button_->SetVisible(true);
                break;
            case Act::HideLink:
                link_->SetVisible(false);
                break;
            case Act::WriteResult:
                prompt_->SetCaption(c.text);
                prompt_->Announce();
                break;
        }
    }
}

}  // namespace screens::stepwise
