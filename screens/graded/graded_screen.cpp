/*
 * Builds a graded quiz window from a design and performs on it the steps the quiz returns. Control
 * names are computed from question and button numbers, and groups and buttons are filed by those
 * numbers so that a step's target finds its control. The commands change quiz_ first and pass its
 * steps to Perform, which carries them out in one pass, in the order given. The picture with its
 * panels is made at the end of the constructor, and Perform needs it to exist.
 */
#include "screens/graded/graded_screen.h"

#include <string>

namespace screens::graded {

using namespace forms;

namespace {
// Creates the label through its parent's form, so the parent must already belong to one. The
// caption is passed apart from the design because a prompt's words come from the bank and the mark
// starts empty.
TLabel* MakeLabel(TWinControl* parent, const std::string& name, const LabelDesign& d,
                  std::string_view caption) {
    auto* label = parent->Form()->Create<TLabel>(parent, name);
    label->SetFont(d.font);
    label->SetCaption(caption);
    label->SetBounds(d.bounds);
    return label;
}
}  // namespace

GradedScreen::GradedScreen(const GradedDesign& d, std::span<const unsigned char> photograph)
    : TForm("Form1"), quiz_(d.bank) {
    SetCaption(d.window.caption);
    SetBounds(d.window.bounds.Left, d.window.bounds.Top, d.window.bounds.Width,
              d.window.bounds.Height);
    SetColor(d.window.color);
    SetFont(d.window.font);

    // Labels 1 to n are the prompts, so the mark's caption and the mark take the next two numbers:
    // with 10 questions, Label11 and Label12.
    const int n = quiz_.Questions();
    // The picture is made last, with its panels, so that the panels come after the pages; the
    // image lies beneath every windowed control wherever it is made.
    MakeLabel(this, "Label" + std::to_string(n + 1), d.mark_caption, d.mark_caption.caption);
    mark_ = MakeLabel(this, "Label" + std::to_string(n + 2), d.mark, "");
    // A screen reader hears the mark with the words the pupil sees beside it.
    mark_->SetAccessibleDescription(d.mark_caption.caption);

    auto* pages = Create<TPageControl>(this, "PageControl1");
    pages_ = pages;
    pages->SetBounds(d.page_control);
    // One slot for each button number in the bank; a number that no design row covers keeps a null
    // pointer.
    buttons_.resize(static_cast<std::size_t>(quiz_.Buttons()));
    // The bank and the page designs are read in parallel, so d.pages must have an entry for every
    // question.
    for (int q = 1; q <= n; ++q) {
        const shell::Question& question = d.bank[static_cast<std::size_t>(q - 1)];
        const PageDesign& page_design = d.pages[static_cast<std::size_t>(q - 1)];
        const std::string k = std::to_string(q);
        auto* page = Create<TTabSheet>(pages, "TabSheet" + k);
        page->SetCaption(k + " вопрос");
        TLabel* prompt = MakeLabel(page, "Label" + k, page_design.prompt, question.prompt);
        auto* box = Create<TGroupBox>(page, "GroupBox" + k);
        box->SetBounds(page_design.box);
        prompt->SetFocusControl(box);
        // Appended in question order, which is what lets Perform find question q's box at index q
        // - 1.
        groups_.push_back(box);
        for (const OptionButtons& row : page_design.options) {
            // A row whose first is 0 is unused and makes nothing. Otherwise its buttons share a
            // left edge and a size and differ in their tops: first 5 and count 3 give RadioButton5
            // to RadioButton7 at tops[0] to tops[2].
            for (int i = 0; row.first != 0 && i < row.count; ++i) {
                const int number = row.first + i;
                auto* button = Create<TRadioButton>(box, "RadioButton" + std::to_string(number));
                button->SetBounds(row.left, row.tops[static_cast<std::size_t>(i)], row.size.width,
                                  row.size.height);
                // Turns the bank-wide number into a place within the question: if the question's
                // first button is 5, button 6 shows options[1] and goes into buttons_[5].
                button->SetCaption(
                    question.options[static_cast<std::size_t>(number - quiz_.FirstButton(q))]);
                buttons_[static_cast<std::size_t>(number - 1)] = button;
            }
        }
    }
    pages->SetActivePage(pages->Pages()[static_cast<std::size_t>(d.opens_on - 1)]);

    picture_.emplace(*this,
                     picture::PictureDesign{.image = d.image, .stretch = true, .panels = d.panels},
                     photograph);
}

// Takes the bank-wide number from 1. Number 0 wraps to a huge index, so at() throws for it just as
// for a number past the last button.
TRadioButton* GradedScreen::OptionButton(int number) const {
    return buttons_.at(static_cast<std::size_t>(number - 1));
}

void GradedScreen::Answer(int question, int position) { Perform(quiz_.Answer(question, position)); }
void GradedScreen::Result() { Perform(quiz_.Result()); }
void GradedScreen::Finish() { Perform(quiz_.Finish()); }
void GradedScreen::Restart() { Perform(quiz_.Restart()); }

void GradedScreen::Perform(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.act) {
            case Act::HideGroup: {
                TGroupBox* group = groups_.at(static_cast<std::size_t>(s.target - 1));
                // The page stays; the pupil goes on from the tab row.
                if (group->Focused()) pages_->SetFocus();
                // Hidden only after the focus has moved off, so that it is not left on a control
                // that no longer shows.
                group->SetVisible(false);
                break;
            }
            case Act::ShowGroup:
                groups_.at(static_cast<std::size_t>(s.target - 1))->SetVisible(true);
                break;
            case Act::HidePanel:
                picture_->SetPanelShown(s.target, false);
                break;
            case Act::ShowPanel:
                picture_->SetPanelShown(s.target, true);
                break;
            case Act::PaintPanelRed:
                picture_->PaintPanelRed(s.target);
                break;
            // The target is a bank-wide button number here, while the group steps take a question
            // number.
            case Act::Uncheck:
                OptionButton(s.target)->SetChecked(false);
                break;
            // The count is not shown by any control, so these steps leave the window as it is.
            case Act::CountRight:
            case Act::ClearCount:
                break;
            case Act::WriteMark:
                // The caption is set before the announcement so that the new text is what gets
                // announced; an empty text clears the mark.
                mark_->SetCaption(s.text);
                mark_->Announce();
                break;
        }
    }
    // An emptied mark takes no focus.
    if (mark_->Focused() && mark_->Caption().empty()) pages_->SetFocus();
}

}  // namespace screens::graded
