/*
 * Builds the graded quiz window from its design rows, then carries out on the controls what the
 * quiz state decides. The constructor walks the layout once, hanging new controls on the page and
 * box made last, and files prompts, boxes and option buttons for lookup by number. The commands
 * get their changes from state_ and hand them to Apply, which hides answered boxes in a second
 * pass because the words spoken then are read from the updated picture. The rows are taken as they
 * come, so the design must be one that IsWellFormed accepts.
 */
#include "screens/graded/form.h"

#include <algorithm>
#include <string>

#include "screens/form.h"

namespace screens::graded {

using namespace forms;
using picture::Tile;

GradedForm::GradedForm(const Design& d, std::span<const unsigned char> photograph)
    : TForm("Form1"), state_(d.bank) {
    ApplyWindow(*this, d.window);

    // Gathered ahead of the main loop because the Picture row comes before its Cover rows, yet the
    // picture needs all its panels when it is made.
    std::vector<Tile> tiles;
    for (const Control& c : d.layout) {
        if (c.role == Role::Cover) tiles.push_back(picture::TileOf(c.bounds));
    }
    // Sized for the whole bank at once, since buttons are stored by number and a box's option rows
    // may come in any order. Prompts and boxes are appended instead, which puts question q at
    // index q - 1 only because the pages come in question order.
    buttons_.resize(static_cast<std::size_t>(state_.Buttons()));
    // The latest page, prompt and box. Later rows use them unchecked, so a page must precede its
    // prompt, the prompt its box, and the box its options.
    TTabSheet* page = nullptr;
    TLabel* prompt = nullptr;
    TGroupBox* box = nullptr;
    for (const Control& c : d.layout) {
        // Null for rows that concern no question. Prompt and Option rows dereference it, so they
        // must carry a question number from 1.
        const shell::Question* question =
            c.question > 0 ? &d.bank[static_cast<std::size_t>(c.question - 1)] : nullptr;
        switch (c.role) {
            case Role::MarkCaption:
            case Role::Mark:
            case Role::Prompt: {
                TWinControl* parent =
                    c.role == Role::Prompt ? page : static_cast<TWinControl*>(this);
                auto* label = Create<TLabel>(parent, c.name);
                label->SetFont(*c.font);
                label->SetCaption(c.role == Role::Prompt ? question->prompt : c.text);
                label->SetBounds(c.bounds);
                if (c.role == Role::MarkCaption) mark_caption_ = label;
                if (c.role == Role::Mark) mark_ = label;
                if (c.role == Role::Prompt) {
                    prompt = label;
                    prompts_.push_back(label);
                }
                break;
            }
            case Role::Pages:
                pages_ = Create<TPageControl>(this, c.name);
                pages_->SetBounds(c.bounds);
                break;
            case Role::Page:
                page = Create<TTabSheet>(pages_, c.name);
                page->SetCaption(std::to_string(c.question) + " вопрос");
                break;
            case Role::Box:
                box = Create<TGroupBox>(page, c.name);
                box->SetBounds(c.bounds);
                prompt->SetFocusControl(box);
                boxes_.push_back(box);
                break;
            case Role::Option: {
                const int number = NumberIn(c.name, "RadioButton");
                auto* button = Create<TRadioButton>(box, c.name);
                button->SetBounds(c.bounds);
                // Button numbers run through the bank, options restart with each question. If a
                // question's first button is 4, RadioButton5 shows options[1] and is kept in
                // buttons_[4].
                button->SetCaption(question->options[static_cast<std::size_t>(
                    number - state_.FirstButton(c.question))]);
                buttons_[static_cast<std::size_t>(number - 1)] = button;
                break;
            }
            case Role::Picture:
                // The image lies beneath every windowed control wherever it is made; its panels,
                // made with it, come after the pages.
                picture_.emplace(*this,
                                 picture::PictureDesign{.image_name = c.name,
                                                        .image = picture::TileOf(c.bounds),
                                                        .stretch = true,
                                                        .panels = tiles},
                                 photograph);
                break;
            case Role::Cover:  // made with the picture
                break;
        }
    }
    // Both lookups are dereferenced unchecked: the result item must exist and sit under a
    // drop-down, whose caption goes into the sentence as well.
    const MenuRow* result = MenuItem(d.menu, d.result_item);
    result_command_ =
        picture::AllAnswered(MenuItem(d.menu, result->parent)->caption, result->caption);
    pages_->SetActivePage(Page(d.opens_on));
    BuildMenu(*this, "MainMenu1", d.menu);
}

// The state has already changed when Apply starts, so AllAnswered there counts the answer just
// given.
void GradedForm::Answer(int question, int position) { Apply(state_.Answer(question, position)); }
void GradedForm::ShowResult() { Apply(state_.ShowResult()); }
void GradedForm::Finish() { Apply(state_.Finish()); }
void GradedForm::Restart() { Apply(state_.Restart()); }

void GradedForm::Apply(const Changes& changes) {
    // Looked up before the loop so that the mark's spoken name does not depend on where the
    // closing changes stand in the list. Without any CloseOptions the mark is read without the
    // finish words.
    const bool finishing =
        std::ranges::any_of(changes, [](const Change& c) { return c.act == Act::CloseOptions; });
    bool reopened = false;
    for (const Change& c : changes) {
        switch (c.act) {
            case Act::HideOptions:  // below, once the panels show what the answer did
            case Act::CloseOptions:
                break;
            case Act::ShowOptions:
                Box(c.target)->SetVisible(true);
                // Clears what the second pass below put on the tab when the question was answered
                // or closed.
                Page(c.target)->SetSpokenState({});
                reopened = true;
                break;
            case Act::HidePanel:
                picture_->SetPanelShown(c.target, false);
                break;
            case Act::ShowPanel:
                picture_->SetPanelShown(c.target, true);
                break;
            case Act::PaintPanelRed:
                picture_->PaintPanelRed(c.target);
                break;
            // The target here is a button number through the whole bank, not a question number.
            case Act::Uncheck:
                OptionButton(c.target)->SetChecked(false);
                break;
            // The count has no control of its own, so nothing changes on the window.
            case Act::CountRight:
            case Act::ClearCount:
                break;
            case Act::WriteMark:
                mark_->SetCaption(c.text);
                // Heard with the words the pupil sees before it; after the finish command, with
                // the news that the open questions are gone.
                mark_->SetAccessibleName(c.text.empty() ? std::string()
                                                        : std::string(finishing ? kFinished : "") +
                                                              mark_caption_->Caption() + c.text);
                mark_->Announce();
                break;
        }
    }
    // Second pass: Look and Summary describe the panels as they stand now, so they must run after
    // the panel changes above.
    for (const Change& c : changes) {
        if (c.act != Act::HideOptions && c.act != Act::CloseOptions) continue;
        const int q = c.target;
        // A page answered before the finish keeps telling what its answer did.
        if (c.act == Act::CloseOptions && !Box(q)->Visible()) continue;
        Page(q)->SetSpokenState(c.act == Act::HideOptions
                                    ? picture::AnsweredState(picture_->Look(q))
                                    : std::string(kClosedState));
        // The page stays; the pupil goes on from the tab row, hearing what the answer did.
        HideAnswered(*Box(q), [&] {
            // Runs only if this box holds the focus, so changes that close several boxes do not
            // repeat the news for each one.
            std::string news = picture_->Summary() + ".";
            if (state_.AllAnswered()) news += " " + result_command_;
            pages_->Tell(news);
        });
    }
    // Told on the tab row, where the pupil starts again.
    if (reopened) pages_->Tell(std::string(kRestarted) + " " + picture_->Summary() + ".");
}

}  // namespace screens::graded
