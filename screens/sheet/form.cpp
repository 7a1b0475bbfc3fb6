/*
 * Builds a quiz sheet from a design table and carries the state's decisions over to its controls.
 * Answer and ShowResult change no control themselves: each asks state_ for a list of changes and
 * hands it to Apply, which makes them in order. Hiding an answered group also moves the keyboard
 * focus, while writing the result ends in one announcement. The question numbers passed between
 * these methods are 1-based, the vectors behind them 0-based.
 */
#include "screens/sheet/form.h"

#include "screens/form.h"

namespace screens::sheet {

using namespace forms;

SheetForm::SheetForm(const Design& design)
    : TForm("Form1"),
      state_(design.bank, design.rule),
      groups_(design.bank.size(), nullptr),
      prompts_(design.bank.size(), nullptr) {
    ApplyWindow(*this, design.window);

    for (const Control& c : design.layout) {
        // Meaningful only for prompts and options groups; a row with question 0 wraps round to a
        // huge index, so the other roles must not use it.
        const auto question = static_cast<std::size_t>(c.question - 1);
        switch (c.role) {
            case Role::Prompt:
            case Role::CountLabel:
            case Role::VerdictLabel: {
                auto* label = Create<TLabel>(this, c.name);
                label->SetFont(c.role == Role::Prompt ? looks::kPrompt : looks::kResult);
                if (c.role == Role::Prompt) {
                    label->SetCaption(design.bank[question].prompt);
                    prompts_[question] = label;
                }
                label->SetBounds(c.bounds);
                if (c.role == Role::CountLabel) count_label_ = label;
                if (c.role == Role::VerdictLabel) verdict_label_ = label;
                break;
            }
            case Role::Options: {
                auto* group = Create<TRadioGroup>(this, c.name);
                if (design.options_font) group->SetFont(*design.options_font);
                group->SetItems(design.bank[question].Options());
                group->SetBounds(c.bounds);
                group->SetTabOrder(c.tab_order);
                groups_[question] = group;
                break;
            }
            case Role::CountButton:
            case Role::ExitButton: {
                const bool count = c.role == Role::CountButton;
                auto* button = Create<TButton>(this, c.name);
                // Dereferenced without a check: LayoutFits demands a font in each button's row.
                button->SetFont(*c.font);
                button->SetCaption(count ? kCountCaption : looks::kExit);
                button->SetBounds(c.bounds);
                button->SetTabOrder(c.tab_order);
                (count ? count_button_ : exit_button_) = button;
                break;
            }
        }
    }
    // Done after the loop because a prompt's row may come before its group's. It needs a prompt
    // for every question, which LayoutFits demands.
    for (std::size_t q = 0; q < groups_.size(); ++q) prompts_[q]->SetFocusControl(groups_[q]);
}

// After a choice by key: the next open question in tab order (round to the first), else the count
// button.
void SheetForm::FocusAfterAnswer(int question) {
    const int from = Group(question)->TabOrder();
    TRadioGroup* after = nullptr;
    TRadioGroup* first = nullptr;
    for (TRadioGroup* g : groups_) {
        // The answered group is left out by identity, so the choice does not depend on whether it
        // is hidden yet.
        if (g == Group(question) || !g->Visible()) continue;
        if (!first || g->TabOrder() < first->TabOrder()) first = g;
        if (g->TabOrder() > from && (!after || g->TabOrder() < after->TabOrder())) after = g;
    }
    // With open groups at tab orders 0 and 3, an answer at 1 leads to 3; an answer at 4 finds
    // nothing after it and goes round to 0.
    if (TRadioGroup* next = after ? after : first)
        next->SetFocus();
    else
        count_button_->SetFocus();
}

void SheetForm::Answer(int question) {
    Apply(state_.Answer(question, Group(question)->ItemIndex()));
}

void SheetForm::ShowResult() { Apply(state_.ShowResult()); }

// An empty list leaves the window and the focus untouched.
void SheetForm::Apply(const Changes& changes) {
    bool written = false;
    for (const Change& c : changes) {
        switch (c.act) {
            case Act::HideOptions: {
                TRadioGroup& group = *Group(c.target);
                if (!group.ChosenByPointer()) {
                    HideAnswered(group, [&] { FocusAfterAnswer(c.target); });
                    break;
                }
                // A click: the sheet stays where the pupil put it, and the focus goes back where
                // it was before the press took it into the group.
                HoldingView([&] {
                    HideAnswered(group, [&] {
                        if (!ReturnFocusTakenBy(group)) FocusAfterAnswer(c.target);
                    });
                });
                break;
            }
            case Act::WriteCount:
                count_label_->SetCaption(c.text);
                written = true;
                break;
            case Act::WriteVerdict:
                verdict_label_->SetCaption(c.text);
                written = true;
                break;
        }
    }
    // Hiding a group alone announces nothing here; the announcement waits until the loop is over,
    // so both captions are already new.
    if (!written) return;
    // Heard together: the count, then the verdict shown beside it.
    count_label_->SetAccessibleName(count_label_->Caption() + verdict_label_->Caption());
    count_label_->Announce();
}

}  // namespace screens::sheet
