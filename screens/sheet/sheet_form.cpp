/*
 * Builds a single-sheet quiz window and moves data directly between its controls and state_. The
 * constructor applies the window settings, then creates the controls in layout order and stores
 * the pointers that the two commands need. Answer sends a group's choice to state_ and hides the
 * group; ShowResult asks state_ for a tally and writes it into the two labels.
 */
#include "screens/sheet/sheet_form.h"

namespace screens::sheet {

using namespace forms;

SheetForm::SheetForm(const Design& design)
    : TForm("Form1"), state_(design.bank, design.rule), groups_(design.bank.size(), nullptr) {
    const WindowSettings& w = design.window;
    SetCaption(w.caption);
    SetFont(w.font);
    SetColor(w.color);
    SetBounds(w.left, w.top, w.width, w.height);
    SetScrollPosition(w.scroll_left, w.scroll_top);

    for (const Control& c : design.layout) {
        // Meaningful for prompts and options only. A control with question 0 gets a wrapped, huge
        // index, so the other cases must not touch it.
        const auto question = static_cast<std::size_t>(c.question - 1);
        switch (c.role) {
            case Role::Prompt:
            case Role::CountLabel:
            case Role::VerdictLabel: {
                auto* label = Create<TLabel>(this, c.name);
                label->SetFont(c.role == Role::Prompt ? kPromptFont : kResultFont);
                // Prompts take their text from the bank now; the count and verdict labels get
                // theirs in ShowResult.
                if (c.role == Role::Prompt) label->SetCaption(design.bank[question].prompt);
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
                // Stored by question number, not by creation order, so the layout may list the
                // groups in any order and Answer still finds the right one.
                groups_[question] = group;
                break;
            }
            case Role::CountButton:
            case Role::ExitButton: {
                const bool count = c.role == Role::CountButton;
                auto* button = Create<TButton>(this, c.name);
                button->SetFont(count ? design.count_button_font : design.exit_button_font);
                button->SetCaption(count ? kCountCaption : kExitCaption);
                button->SetBounds(c.bounds);
                button->SetTabOrder(c.tab_order);
                (count ? count_button_ : exit_button_) = button;
                break;
            }
        }
    }
}

void SheetForm::Answer(int question) {
    // Question 1 is element 0. A number outside the bank makes at() throw before anything is
    // marked or hidden.
    TRadioGroup* group = groups_.at(static_cast<std::size_t>(question - 1));
    state_.Mark(question, group->ItemIndex());
    group->SetVisible(false);
}

void SheetForm::ShowResult() {
    // Tallied on each call, so a later call overwrites both labels with the score as it stands
    // then.
    const Result result = state_.Tally();
    count_label_->SetCaption(result.count);
    verdict_label_->SetCaption(result.verdict);
}

}  // namespace screens::sheet
