/*
 * Turns each quiz command into a list of changes and keeps the quiz state in step with it. A
 * command builds its list from the current state and passes it to Take, which applies the list to
 * the state and hands the same list back for the window to carry out. The score, the open
 * questions and the panels are therefore altered inside Take alone, and a refused answer skips it
 * and returns an empty list.
 */
#include "screens/graded/rules.h"

#include <algorithm>

namespace screens::graded {

QuizState::QuizState(std::span<const shell::Question> bank)
    : bank_(bank), questions_(bank.size()) {}

// at() rejects a bad number with an exception: question 0 becomes a huge index after the cast, not
// a read before the array.
const QuizState::QuestionState& QuizState::At(int question) const {
    return questions_.at(static_cast<std::size_t>(question - 1));
}

bool QuizState::AllAnswered() const {
    return std::ranges::all_of(questions_, &QuestionState::answered);
}

Changes QuizState::Answer(int question, int position) {
    // Refused here, not left to the hidden buttons: a stray click must not score twice.
    if (!Open(question)) return {};
    // Open has already range-checked the question, and questions_ has the bank's size, so this
    // unchecked index is in range.
    if (position == bank_[static_cast<std::size_t>(question - 1)].correct) {
        return Take({{Act::HideOptions, question}, {Act::HidePanel, question}, {Act::CountRight}});
    }
    return Take({{Act::PaintPanelRed, question}, {Act::HideOptions, question}});
}

Changes QuizState::ShowResult() {
    return Take({{Act::WriteMark, 0, std::string(SchoolMark(CorrectCount()))}});
}

Changes QuizState::Finish() {
    Changes changes;
    // CloseOptions leaves the answered flag alone, so AllAnswered still tells a finished quiz from
    // a fully answered one.
    for (int q = 1; q <= Questions(); ++q) changes.push_back({Act::CloseOptions, q});
    changes.push_back({Act::WriteMark, 0, std::string(SchoolMark(CorrectCount()))});
    return Take(std::move(changes));
}

// Panel colours stay: a panel once red covers its tile in red for the rest of the run.
Changes QuizState::Restart() {
    Changes changes{{Act::ClearCount}};
    for (int q = 1; q <= Questions(); ++q) changes.push_back({Act::ShowOptions, q});
    // Buttons are numbered through the bank: questions with 3 and 4 options give numbers 1 to 7.
    for (int b = 1; b <= Buttons(); ++b) changes.push_back({Act::Uncheck, b});
    changes.push_back({Act::WriteMark, 0, ""});
    for (int q = 1; q <= Questions(); ++q) changes.push_back({Act::ShowPanel, q});
    return Take(std::move(changes));
}

Changes QuizState::Take(Changes changes) {
    for (const Change& c : changes) {
        // Looked up only by acts whose target is a question. WriteMark passes 0 and Uncheck a
        // button number, and at() could throw on either.
        auto state = [&]() -> QuestionState& {
            return questions_.at(static_cast<std::size_t>(c.target - 1));
        };
        switch (c.act) {
            case Act::HideOptions:
                state().options_shown = false;
                state().answered = true;
                break;
            case Act::CloseOptions:
                state().options_shown = false;
                break;
            case Act::ShowOptions:
                state().options_shown = true;
                state().answered = false;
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
                mark_ = c.text;
                break;
        }
    }
    return changes;
}

}  // namespace screens::graded
