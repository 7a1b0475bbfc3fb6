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

    // The commands the handlers bind to.
    void Answer(int question, int position);
    void Result();
    void Finish();
    void Restart();

    // number is 1-based, through the whole bank.
    forms::TRadioButton* OptionButton(int number) const;
    const GradedQuiz& Quiz() const { return quiz_; }

    // Heard on a page's tab once the finish command closed it unanswered, and after a restart.
    static constexpr std::string_view kClosedState = "закрыт";
    static constexpr std::string_view kRestarted = "Тест начат заново.";
    // Heard before the mark the finish command writes.
    static constexpr std::string_view kFinished = "Тест закончен. ";

private:
    enum class Command { Answer, Result, Finish, Restart };
    void Perform(const std::vector<Step>& steps, Command command);
    bool AllAnswered() const;
    forms::TTabSheet* Page(int question) const {
        return pages_->Pages().at(static_cast<std::size_t>(question - 1));
    }

    GradedQuiz quiz_;
    forms::TLabel* mark_ = nullptr;
    forms::TLabel* mark_caption_ = nullptr;
    std::string result_command_;
    forms::TPageControl* pages_ = nullptr;
    std::vector<forms::TGroupBox*> groups_;
    std::vector<forms::TRadioButton*> buttons_;
    std::optional<picture::CoveredPicture> picture_;
};

}  // namespace screens::graded
