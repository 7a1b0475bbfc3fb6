#pragma once

#include <array>

#include "forms/forms.h"
#include "screens/stepwise/design.h"
#include "screens/stepwise/rules.h"

namespace screens::stepwise {

// The main window of a step-by-step quiz: one question at a time, advanced by the link, the
// options of each question in a group of its own stacked with the others, and after the last
// question the result button. A program passes its design and binds its handlers to the
// controls; the handlers call the routines below.
class StepwiseForm : public forms::TForm {
public:
    explicit StepwiseForm(const Design& design);

    forms::TLabel* Prompt() const { return prompt_; }
    forms::TLabel* Link() const { return link_; }
    // n is the group's number, RadioGroup1 .. RadioGroup10.
    forms::TRadioGroup* Group(int n) const { return groups_.at(static_cast<std::size_t>(n - 1)); }
    forms::TButton* ResultButton() const { return result_button_; }
    forms::TButton* ExitButton() const { return exit_button_; }
    forms::TMenuItem* ExitItem() const { return exit_item_; }
    forms::TMenuItem* InstructionsItem() const { return instructions_item_; }
    forms::TMenuItem* AboutItem() const { return about_item_; }

    const StepwiseQuiz& Quiz() const { return quiz_; }

protected:
    // Scores group n's question with its chosen option and hides the group for good.
    void Answer(int n);
    void NextQuestion();
    void ShowResult();

private:
    forms::TRadioGroup* GroupInView(int except) const;
    void FocusAfterAnswer(int answered);

    StepwiseQuiz quiz_;
    forms::TLabel* prompt_ = nullptr;
    forms::TLabel* link_ = nullptr;
    std::array<forms::TRadioGroup*, kQuestions> groups_{};
    forms::TButton* result_button_ = nullptr;
    forms::TButton* exit_button_ = nullptr;
    forms::TMenuItem* exit_item_ = nullptr;
    forms::TMenuItem* instructions_item_ = nullptr;
    forms::TMenuItem* about_item_ = nullptr;
};

}  // namespace screens::stepwise
