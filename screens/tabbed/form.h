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

    forms::TMainMenu* MainMenu1 = nullptr;
    forms::TMenuItem* N1 = nullptr;
    forms::TMenuItem* N2 = nullptr;
    forms::TMenuItem* N3 = nullptr;
    forms::TMenuItem* N4 = nullptr;
    forms::TMenuItem* N5 = nullptr;
    forms::TMenuItem* N6 = nullptr;
    forms::TPageControl* PageControl1 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TImage* Image1 = nullptr;

    // k is 1-based, as in the controls' names.
    forms::TTabSheet* TabSheet(int k) const { return pages_.at(Index(k)); }
    forms::TLabel* Prompt(int k) const { return prompts_.at(Index(k)); }
    forms::TRadioGroup* RadioGroup(int k) const { return groups_.at(Index(k)); }
    forms::TPanel* Panel(int k) const { return picture_->Panel(k); }
    forms::TLabel* Result() const { return result_; }

protected:
    // The answer handler of question k: scores the choice in its options, uncovers its tile if
    // right, and hides the options either way.
    void Answer(int k);
    // Writes the result line for the answers so far.
    void ShowResult();

private:
    static std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }

    QuizState state_;
    forms::TLabel* result_ = nullptr;
    std::array<forms::TTabSheet*, kQuestions> pages_{};
    std::array<forms::TLabel*, kQuestions> prompts_{};
    std::array<forms::TRadioGroup*, kQuestions> groups_{};
    std::optional<picture::CoveredPicture> picture_;  // made after the page control and button
};

}  // namespace screens::tabbed
