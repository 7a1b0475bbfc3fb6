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

    // Scores `question` with the option chosen in its group and hides the group for good.
    void Answer(int question);
    void NextQuestion();
    void ShowResult();

    // The prompt label, where the result line is written too.
    forms::TLabel* Prompt() const { return prompt_; }
    forms::TLabel* Link() const { return link_; }
    // The group of `question`, from 1: RadioGroup10 for question 1, RadioGroup1 for question 10.
    forms::TRadioGroup* Group(int question) const {
        return groups_.at(static_cast<std::size_t>(question - 1));
    }
    forms::TButton* ResultButton() const { return result_button_; }
    forms::TButton* ExitButton() const { return exit_button_; }

    const QuizState& State() const { return state_; }

private:
    void Apply(const Changes& changes);
    forms::TRadioGroup* GroupInView(int except) const;
    void FocusAfterAnswer(int answered);
    void FocusOnShown(int question);

    QuizState state_;
    forms::TLabel* prompt_ = nullptr;
    forms::TLabel* link_ = nullptr;
    std::array<forms::TRadioGroup*, kQuestions> groups_{};  // by question
    forms::TButton* result_button_ = nullptr;
    forms::TButton* exit_button_ = nullptr;
};

}  // namespace screens::stepwise
