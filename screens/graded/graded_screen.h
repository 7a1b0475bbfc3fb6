#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/forms.h"
#include "screens/graded/rules.h"
#include "screens/picture/covered_picture.h"
#include "shell/answer_sheet.h"

// The graded picture quiz: one page a question, its options as radio buttons in a caption-less
// group box, the photograph beside the pages under one cover panel a question, and the school
// mark below the pages.
namespace screens::graded {

inline constexpr int kPanelColumns = 2;

struct WindowDesign {
    std::string_view caption;
    forms::TRect bounds;  // outer, frame and menu bar included
    forms::TColor color;
    forms::TFont font;
};

struct LabelDesign {
    forms::TRect bounds;  // labels size themselves to their text
    forms::TFont font;
    std::string_view caption = {};
};

struct Size {
    int width = 0;
    int height = 0;
};

// Option buttons created together, `count` of them from RadioButton<first>, one at each top.
// A row with `first` 0 is no row.
struct OptionButtons {
    int first = 0;
    int count = 1;
    int left = 0;
    std::array<int, shell::kMaxOptions> tops{};
    Size size;
};

// TabSheet<k> holds Label<k> (the prompt, text from the bank) and then GroupBox<k>.
struct PageDesign {
    LabelDesign prompt;
    forms::TRect box;
    std::array<OptionButtons, shell::kMaxOptions> options;  // in creation order
};

// The controls in the order of their design: Image1, the mark's caption and mark labels (named
// after the prompts, Label<N+1> and Label<N+2>), PageControl1 with its pages, Panel1..PanelN.
struct GradedDesign {
    WindowDesign window;
    std::span<const shell::Question> bank;
    picture::Tile image;
    LabelDesign mark_caption;
    LabelDesign mark;
    forms::TRect page_control;
    int opens_on = 1;  // the question whose page is shown at start
    std::span<const PageDesign> pages;
    std::span<const picture::Tile> panels;
};

// A page per question and a panel per question tiling the picture; each question's buttons,
// numbered through the bank, created once each on its own page.
constexpr bool IsWellFormed(const GradedDesign& d) {
    const std::size_t n = d.bank.size();
    if (!shell::IsWellFormed(d.bank) || d.pages.size() != n || d.panels.size() != n) return false;
    if (d.opens_on < 1 || d.opens_on > static_cast<int>(n)) return false;
    if (!picture::TilesExactly(d.image, d.panels, kPanelColumns)) return false;
    int first = 1;
    for (std::size_t q = 0; q < n; ++q) {
        const int options = d.bank[q].OptionCount();
        std::array<int, shell::kMaxOptions> made{};
        for (const OptionButtons& row : d.pages[q].options) {
            if (row.first == 0) continue;
            if (row.count < 1 || row.count > shell::kMaxOptions) return false;
            for (int i = 0; i < row.count; ++i) {
                const int position = row.first + i - first;
                if (position < 0 || position >= options) return false;
                ++made[static_cast<std::size_t>(position)];
            }
        }
        for (int p = 0; p < shell::kMaxOptions; ++p) {
            if (made[static_cast<std::size_t>(p)] != (p < options ? 1 : 0)) return false;
        }
        first += options;
    }
    return true;
}

// One row of a main menu: an item under `parent` (empty: on the menu bar), created in table
// order; an item with no click of its own only opens its drop-down.
template <class Form>
struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::string_view parent = {};
    void (Form::*click)(forms::TObject*) = nullptr;
};

// Names are unique and every parent comes before its items.
template <class Form>
constexpr bool IsWellFormed(std::span<const MenuRow<Form>> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name.empty()) return false;
        bool parent_seen = rows[i].parent.empty();
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].name == rows[i].name) return false;
            if (rows[j].name == rows[i].parent) parent_seen = true;
        }
        if (!parent_seen) return false;
    }
    return true;
}

template <class Form>
void BuildMenu(Form& form, std::string_view menu_name, std::span<const MenuRow<Form>> rows) {
    forms::TMainMenu* menu = form.CreateMenu(menu_name);
    for (const MenuRow<Form>& row : rows) {
        forms::TMenuItem* item = row.parent.empty()
                                     ? menu->Add(row.name, row.caption)
                                     : menu->Find(row.parent)->Add(row.name, row.caption);
        if (row.click) item->OnClick = forms::Bind(&form, row.click);
    }
}

class GradedScreen : public forms::TForm {
public:
    GradedScreen(const GradedDesign& design, std::span<const unsigned char> photograph);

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
