#include "screens/graded/form.h"

#include <string>

#include "screens/form.h"

namespace screens::graded {

using namespace forms;
using picture::Tile;

GradedForm::GradedForm(const Design& d, std::span<const unsigned char> photograph)
    : TForm("Form1"), quiz_(d.bank) {
    ApplyWindow(*this, d.window);

    std::vector<Tile> tiles;
    for (const Control& c : d.layout) {
        if (c.role == Role::Cover) tiles.push_back(picture::TileOf(c.bounds));
    }
    buttons_.resize(static_cast<std::size_t>(quiz_.Buttons()));
    TLabel* mark_caption = nullptr;
    TTabSheet* page = nullptr;
    TLabel* prompt = nullptr;
    TGroupBox* box = nullptr;
    for (const Control& c : d.layout) {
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
                if (c.role == Role::MarkCaption) mark_caption = label;
                if (c.role == Role::Mark) mark_ = label;
                if (c.role == Role::Prompt) prompt = label;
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
                groups_.push_back(box);
                break;
            case Role::Option: {
                const int number = NumberIn(c.name, "RadioButton");
                auto* button = Create<TRadioButton>(box, c.name);
                button->SetBounds(c.bounds);
                button->SetCaption(question->options[static_cast<std::size_t>(
                    number - quiz_.FirstButton(c.question))]);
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
    mark_caption_ = mark_caption;
    result_command_ = picture::AllAnswered(d.result_menu, d.result_item);
    pages_->SetActivePage(pages_->Pages()[static_cast<std::size_t>(d.opens_on - 1)]);
}

TRadioButton* GradedForm::OptionButton(int number) const {
    return buttons_.at(static_cast<std::size_t>(number - 1));
}

void GradedForm::Answer(int question, int position) {
    Perform(quiz_.Answer(question, position), Command::Answer);
}
void GradedForm::Result() { Perform(quiz_.Result(), Command::Result); }
void GradedForm::Finish() { Perform(quiz_.Finish(), Command::Finish); }
void GradedForm::Restart() { Perform(quiz_.Restart(), Command::Restart); }

void GradedForm::Perform(const std::vector<Step>& steps, Command command) {
    bool reopened = false;
    for (const Step& s : steps) {
        switch (s.act) {
            case Act::HideGroup:  // below, once the panels show what the answer did
                break;
            case Act::ShowGroup:
                groups_.at(static_cast<std::size_t>(s.target - 1))->SetVisible(true);
                Page(s.target)->SetSpokenState({});
                reopened = true;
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
            case Act::Uncheck:
                OptionButton(s.target)->SetChecked(false);
                break;
            case Act::CountRight:
            case Act::ClearCount:
                break;
            case Act::WriteMark:
                mark_->SetCaption(s.text);
                // Heard with the words the pupil sees before it; after the finish command, with
                // the news that the open questions are gone.
                mark_->SetAccessibleName(
                    s.text.empty() ? std::string()
                                   : std::string(command == Command::Finish ? kFinished : "") +
                                         mark_caption_->Caption() + std::string(s.text));
                mark_->Announce();
                break;
        }
    }
    for (const Step& s : steps) {
        if (s.act != Act::HideGroup) continue;
        const int q = s.target;
        Page(q)->SetSpokenState(command == Command::Answer
                                    ? picture::AnsweredState(picture_->Look(q))
                                    : std::string(kClosedState));
        // The page stays; the pupil goes on from the tab row, hearing what the answer did.
        HideAnswered(*groups_.at(static_cast<std::size_t>(q - 1)), [&] {
            std::string news = picture_->Summary() + ".";
            if (AllAnswered()) news += " " + result_command_;
            pages_->Tell(news);
        });
    }
    // Told on the tab row, where the pupil starts again.
    if (reopened)
        pages_->Tell(std::string(kRestarted) + " " + picture_->Summary() + ".");
}

bool GradedForm::AllAnswered() const {
    for (int q = 1; q <= quiz_.Questions(); ++q) {
        if (quiz_.Open(q)) return false;
    }
    return true;
}

}  // namespace screens::graded
