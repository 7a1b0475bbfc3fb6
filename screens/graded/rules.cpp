#include "screens/graded/rules.h"

namespace screens::graded {

GradedQuiz::GradedQuiz(std::span<const shell::Question> bank)
    : bank_(bank), questions_(bank.size()) {}

int GradedQuiz::FirstButton(int question) const {
    int first = 1;
    for (int q = 1; q < question; ++q)
        first += bank_[static_cast<std::size_t>(q - 1)].OptionCount();
    return first;
}

int GradedQuiz::Buttons() const { return FirstButton(Questions() + 1) - 1; }

const GradedQuiz::QuestionState& GradedQuiz::At(int question) const {
    return questions_.at(static_cast<std::size_t>(question - 1));
}

std::vector<Step> GradedQuiz::Answer(int question, int position) {
    // Its buttons are hidden then, so no click can come; the guard keeps the counter within the
    // bank all the same.
    if (!Open(question)) return {};
    if (position == bank_[static_cast<std::size_t>(question - 1)].correct) {
        return Take({{Act::HideGroup, question}, {Act::HidePanel, question}, {Act::CountRight}});
    }
    return Take({{Act::PaintPanelRed, question}, {Act::HideGroup, question}});
}

std::vector<Step> GradedQuiz::Result() {
    return Take({{Act::WriteMark, 0, SchoolMark(CorrectCount())}});
}

std::vector<Step> GradedQuiz::Finish() {
    std::vector<Step> steps;
    for (int q = 1; q <= Questions(); ++q) steps.push_back({Act::HideGroup, q});
    steps.push_back({Act::WriteMark, 0, SchoolMark(CorrectCount())});
    return Take(std::move(steps));
}

// Panel colours stay: a panel once red covers its tile in red for the rest of the run.
std::vector<Step> GradedQuiz::Restart() {
    std::vector<Step> steps{{Act::ClearCount}};
    for (int q = 1; q <= Questions(); ++q) steps.push_back({Act::ShowGroup, q});
    for (int b = 1; b <= Buttons(); ++b) steps.push_back({Act::Uncheck, b});
    steps.push_back({Act::WriteMark, 0, ""});
    for (int q = 1; q <= Questions(); ++q) steps.push_back({Act::ShowPanel, q});
    return Take(std::move(steps));
}

std::vector<Step> GradedQuiz::Take(std::vector<Step> steps) {
    for (const Step& s : steps) {
        auto state = [&]() -> QuestionState& {
            return questions_.at(static_cast<std::size_t>(s.target - 1));
        };
        switch (s.act) {
            case Act::HideGroup:
                state().group_shown = false;
                break;
            case Act::ShowGroup:
                state().group_shown = true;
                break;
            case Act::HidePanel:
                state().panel_shown = false;
                break;
            case Act::ShowPanel:
                state().panel_shown = true;
                break;
            case Act::PaintPanelRed:
                state().panel_red = true;
                break;
            case Act::Uncheck:
                break;
            case Act::CountRight:
                counter_.CountRight();
                break;
            case Act::ClearCount:
                counter_.Clear();
                break;
            case Act::WriteMark:
                mark_ = s.text;
                break;
        }
    }
    return steps;
}

}  // namespace screens::graded
