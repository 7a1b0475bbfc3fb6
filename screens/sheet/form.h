#pragma once

#include <vector>

#include "forms/forms.h"
#include "screens/sheet/design.h"
#include "screens/sheet/rules.h"

// The single-sheet quiz: every question of the bank on one scrolling sheet, a count button that
// writes the correct count and its verdict into two labels, and an exit button.
namespace screens::sheet {

// The main window of a single-sheet quiz, built from its design. A program's TForm1 derives from
// it and binds each event to a handler that calls Answer, ShowResult or a shell command.
class SheetForm : public forms::TForm {
public:
    explicit SheetForm(const Design& design);

    // Marks question k from its group's choice and hides the group; everything else stays put.
    void Answer(int question);
    // Writes the correct count and its verdict into the two labels.
    void ShowResult();

    // question is 1-based.
    forms::TRadioGroup* Group(int question) const { return groups_.at(Index(question)); }
    forms::TLabel* Prompt(int question) const { return prompts_.at(Index(question)); }
    forms::TButton* CountButton() const { return count_button_; }
    forms::TButton* ExitButton() const { return exit_button_; }
    forms::TLabel* CountLabel() const { return count_label_; }
    forms::TLabel* VerdictLabel() const { return verdict_label_; }
    const QuizState& State() const { return state_; }

private:
    static std::size_t Index(int question) { return static_cast<std::size_t>(question - 1); }
    void Apply(const Changes& changes);
    void FocusAfterAnswer(int question);

    QuizState state_;
    std::vector<forms::TRadioGroup*> groups_;  // by question
    std::vector<forms::TLabel*> prompts_;      // by question
    forms::TButton* count_button_ = nullptr;
    forms::TButton* exit_button_ = nullptr;
    forms::TLabel* count_label_ = nullptr;
    forms::TLabel* verdict_label_ = nullptr;
};

}  // namespace screens::sheet
