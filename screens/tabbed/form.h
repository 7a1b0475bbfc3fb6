#pragma once

#include <array>
#include <optional>
#include <span>

#include "forms/forms.h"
#include "screens/picture/covered_picture.h"
#include "screens/tabbed/design.h"
#include "screens/tabbed/rules.h"

namespace screens::tabbed {

using picture::Tile;

// The main window of a tabbed picture-reveal quiz: ten question pages beside a photograph under
// ten numbered cover panels. A program's TForm1 derives from it, gives its design, and binds each
// event to a handler that calls Answer, ShowResult or a shell command.
class TabbedForm : public forms::TForm {
public:
    TabbedForm(const Design& design, std::span<const unsigned char> photograph);

    // The commands the handlers bind to. Answer scores the choice in the question's options,
    // uncovers its tile if right and hides the options either way; ShowResult writes the result
    // line for the answers so far.
    void Answer(int question);
    void ShowResult();

    // question is 1-based, as in the controls' names.
    forms::TTabSheet* Page(int question) const { return pages_.at(Index(question)); }
    forms::TLabel* Prompt(int question) const { return prompts_.at(Index(question)); }
    forms::TRadioGroup* Group(int question) const { return groups_.at(Index(question)); }
    forms::TPanel* Panel(int question) const { return picture_->Panel(question); }
    forms::TPageControl* Pages() const { return page_control_; }
    forms::TImage* Picture() const { return picture_->Image(); }
    forms::TLabel* ResultLabel() const { return result_; }
    forms::TButton* ExitButton() const { return exit_; }
    const QuizState& State() const { return state_; }

private:
    static std::size_t Index(int question) { return static_cast<std::size_t>(question - 1); }
    void Apply(const Changes& changes);

    QuizState state_;
    forms::TPageControl* page_control_ = nullptr;
    forms::TLabel* result_ = nullptr;
    forms::TButton* exit_ = nullptr;
    std::array<forms::TTabSheet*, kQuestions> pages_{};
    std::array<forms::TLabel*, kQuestions> prompts_{};
    std::array<forms::TRadioGroup*, kQuestions> groups_{};
    std::optional<picture::CoveredPicture> picture_;  // made after the page control and button
};

}  // namespace screens::tabbed
