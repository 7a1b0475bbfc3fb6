#pragma once

#include <optional>
#include <span>
#include <vector>

#include "forms/forms.h"
#include "screens/graded/design.h"
#include "screens/graded/rules.h"
#include "screens/picture/covered_picture.h"

// The graded picture quiz: one page a question, its options as radio buttons in a caption-less
// group box, the photograph beside the pages under one cover panel a question, and the school
// mark below the pages.
namespace screens::graded {

class GradedForm : public forms::TForm {
public:
    GradedForm(const Design& design, std::span<const unsigned char> photograph);

    // The commands the handlers bind to.
    void Answer(int question, int position);
    void Result();
    void Finish();
    void Restart();

    // number is 1-based, through the whole bank.
    forms::TRadioButton* OptionButton(int number) const;
    const GradedQuiz& Quiz() const { return quiz_; }

private:
    void Perform(const std::vector<Step>& steps);

    GradedQuiz quiz_;
    forms::TLabel* mark_ = nullptr;
    forms::TPageControl* pages_ = nullptr;
    std::vector<forms::TGroupBox*> groups_;
    std::vector<forms::TRadioButton*> buttons_;
    std::optional<picture::CoveredPicture> picture_;
};

}  // namespace screens::graded
