/*
 * Scores the sheet and words its result. Answer locks a question and marks its cell in answers_,
 * while ShowResult reads the cells through Tally and leaves the state as it was, so it may be
 * called at any point and again after more answers.
 */
#include "screens/sheet/rules.h"

#include <stdexcept>
#include <utility>

namespace screens::sheet {

QuizState::QuizState(std::span<const shell::Question> bank, VerdictRule rule)
    : bank_(bank),
      rule_(rule),
      answers_(static_cast<int>(bank.size())),
      answered_(bank.size(), false) {}

std::size_t QuizState::Index(int question) const {
    // Checked before the subtraction, because answered_ and bank_ are indexed without a check of
    // their own.
    if (question < 1 || question > Questions()) throw std::out_of_range("no such question");
    return static_cast<std::size_t>(question - 1);
}

Changes QuizState::Answer(int question, int position) {
    const std::size_t i = Index(question);
    if (answered_[i]) return {};
    answered_[i] = true;
    answers_.Mark(question, position, bank_[i].correct);
    return {{Act::HideOptions, question}};
}

Changes QuizState::ShowResult() const {
    CountAndVerdict tally = Tally();
    return {{Act::WriteCount, 0, std::move(tally.count)},
            {Act::WriteVerdict, 0, std::string(tally.verdict)}};
}

bool QuizState::Answered(int question) const { return answered_[Index(question)]; }

CountAndVerdict QuizState::Tally() const {
    const int count = answers_.CorrectCount();
    return {std::to_string(count), Verdict(rule_, count)};
}

}  // namespace screens::sheet
