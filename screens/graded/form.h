#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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

    // The commands the handlers bind to; question from 1, position from 0.
    void Answer(int question, int position);
    void ShowResult();
    void Finish();
    void Restart();

    // By question number from 1; an option button by its number through the whole bank.
    forms::TGroupBox* Box(int question) const { return boxes_.at(Index(question)); }
    forms::TRadioButton* OptionButton(int number) const { return buttons_.at(Index(number)); }
    forms::TLabel* Prompt(int question) const { return prompts_.at(Index(question)); }
    forms::TTabSheet* Page(int question) const { return pages_->Pages().at(Index(question)); }
    forms::TPageControl* Pages() const { return pages_; }
    forms::TPanel* Panel(int question) const { return picture_->Panel(question); }
    forms::TImage* Picture() const { return picture_->Image(); }
    forms::TLabel* MarkLabel() const { return mark_; }
    const QuizState& State() const { return state_; }

    // Heard on a page's tab once the finish command closed it unanswered, and after a restart.
    static constexpr std::string_view kClosedState = "закрыт";
    static constexpr std::string_view kRestarted = "Тест начат заново.";
    // Heard before the mark the finish command writes.
    static constexpr std::string_view kFinished = "Тест закончен. ";

private:
    static std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }
    void Apply(const Changes& changes);

    QuizState state_;
    forms::TLabel* mark_ = nullptr;
    forms::TLabel* mark_caption_ = nullptr;
    std::string result_command_;
    forms::TPageControl* pages_ = nullptr;
    std::vector<forms::TLabel*> prompts_;
    std::vector<forms::TGroupBox*> boxes_;
    std::vector<forms::TRadioButton*> buttons_;
    std::optional<picture::CoveredPicture> picture_;
};

}  // namespace screens::graded
