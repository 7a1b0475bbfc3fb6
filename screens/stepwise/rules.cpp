/*
 * Tracks the quiz's progress apart from its window: a command checks and updates its state, then
 * hands back an ordered list of window changes, empty when the call has no effect.
 */
#include "screens/stepwise/rules.h"

namespace screens::stepwise {

QuizState::QuizState(std::span<const shell::Question> bank)
    : bank_(bank), sheet_(static_cast<int>(bank.size())), answered_(bank.size(), false) {}

const shell::Question& QuizState::QuestionAt(int question) const {
    return bank_[static_cast<std::size_t>(question - 1)];
}

bool QuizState::Answered(int question) const {
    return answered_.at(static_cast<std::size_t>(question - 1));
}

Changes QuizState::Answer(int question, int position) {
    // A repeated call ends here, before Mark, so the first choice stands.
    if (Answered(question)) return {};
    answered_.at(static_cast<std::size_t>(question - 1)) = true;
    sheet_.Mark(question, position, QuestionAt(question).correct);
    return {{Act::HideOptions, question}};
}

Changes QuizState::NextQuestion() {
    // Question 1 is up at zero clicks, so the ninth call reaches question 10 and returns all four
    // changes; a tenth returns none.
    if (clicks_ >= kQuestions - 1) return {};
    ++clicks_;
    const int question = clicks_ + 1;
    Changes changes{{Act::WritePrompt, question, std::string(QuestionAt(question).prompt)},
                    {Act::ShowOptions, question}};
    if (question == kQuestions) {
        changes.push_back({Act::ShowResultButton});
        changes.push_back({Act::HideLink});
    }
    return changes;
}

Changes QuizState::ShowResult() const {
    return {{Act::WriteResult, 0, ResultLine(CorrectCount())}};
}

}  // namespace screens::stepwise
