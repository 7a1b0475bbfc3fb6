#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "forms/forms.h"
#include "screens/picture/covered_picture.h"
#include "screens/tabbed/rules.h"
#include "shell/answer_sheet.h"

namespace screens::tabbed {

using picture::Tile;

// What a program gives besides its bank; everything else is the look all three share.
struct WindowSettings {
    std::string_view caption;
    int left = 0, top = 0, width = 0, height = 0;  // outer: frame, title and menu bar included
    std::string_view instructions_item;            // the caption of N5
};

// Sized to its text from (left, top); empty at start.
struct ResultLabel {
    int number = 1;  // Label<number>
    int left = 0, top = 0, height = 0;
    int font_height = 0;
};

struct Picture {
    Tile area;
    bool stretch = false;  // off: drawn at its own size from the area's top-left corner
};

struct ExitButton {
    forms::TRect bounds;
    int font_height = 0;
};

// A question page: where its prompt label and its options stand, relative to the page.
struct Page {
    forms::TRect prompt;  // the width is the prompt's own; the label sizes itself to its text
    forms::TRect options;
};

struct Layout {
    ResultLabel result;
    Picture image;
    forms::TRect page_control;
    ExitButton button;
    int first_prompt_label = 2;  // the prompt of question k is Label<first_prompt_label + k - 1>
    std::span<const Page, kQuestions> pages;
    std::span<const Tile, kQuestions> panels;  // Panel1 .. Panel10
};

// Pages whose prompt and options stand at the same place on every page; only the prompts'
// widths differ.
constexpr std::array<Page, kQuestions> SamePlaceOnEveryPage(
    forms::TRect prompt, forms::TRect options, std::span<const int, kQuestions> prompt_widths) {
    std::array<Page, kQuestions> pages{};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = {.prompt = {prompt.Left, prompt.Top, prompt_widths[i], prompt.Height},
                    .options = options};
    }
    return pages;
}

// The main window of a tabbed picture-reveal quiz: ten question pages beside a photograph under
// ten numbered cover panels. A program's TForm1 derives from it, gives its tables, and binds each
// event to a handler that calls Answer, ShowResult or a shell command.
class TabbedForm : public forms::TForm {
public:
    TabbedForm(const WindowSettings& window, std::span<const shell::Question, kQuestions> bank,
               const Layout& layout, std::span<const unsigned char> photograph);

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
