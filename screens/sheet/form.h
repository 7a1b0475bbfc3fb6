#pragma once

#include <vector>

#include "forms/forms.h"
#include "screens/sheet/design.h"
#include "screens/sheet/rules.h"

// The single-sheet quiz: every question of the bank on one scrolling sheet, a count button that
// writes the correct count and its verdict into two labels, and an exit button.
namespace screens::sheet {

// The main window of a single-sheet quiz, built from its design.
class SheetForm : public forms::TForm {
public:
    explicit SheetForm(const Design& design);

protected:
    // Marks question k from its group's choice and hides the group; everything else stays put.
    void Answer(int question);
    // Writes the correct count and its verdict into the two labels.
    void ShowResult();

    // The controls a program binds its handlers to; question is 1-based.
    forms::TRadioGroup* Group(int question) const {
        return groups_.at(static_cast<std::size_t>(question - 1));
    }
    forms::TButton* CountButton() const { return count_button_; }
    forms::TButton* ExitButton() const { return exit_button_; }

private:
    void FocusAfterAnswer(int question);

    SheetState state_;
    std::vector<forms::TRadioGroup*> groups_;  // by question
    forms::TButton* count_button_ = nullptr;
    forms::TButton* exit_button_ = nullptr;
    forms::TLabel* count_label_ = nullptr;
    forms::TLabel* verdict_label_ = nullptr;
};

}  // namespace screens::sheet
