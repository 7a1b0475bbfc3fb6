/*
 * Turns a choice or a result request into the ordered list of window changes it causes; the caller
 * applies them.
 */
#include "screens/tabbed/rules.h"

namespace screens::tabbed {

std::string ResultLine(std::int32_t correct_count) {
    return std::to_string(correct_count) + std::string(shell::kRightOfTen);
}

Changes QuizState::Answer(int question, int position) {
    if (Answered(question)) return {};
    sheet_.Mark(question, position, bank_[Index(question)].correct);
    answered_[Index(question)] = true;
    Changes changes;
    // Mark has already set the cell, so the panel counts as hidden only after a right choice:
    // correct 2, position 1 gives HideOptions alone.
    if (!PanelShown(question)) changes.push_back({Act::HidePanel, question});
    changes.push_back({Act::HideOptions, question});
    return changes;
}

Changes QuizState::ShowResult() const {
    return {{Act::WriteResult, 0, ResultLine(CorrectCount())}};
}

bool QuizState::AllAnswered() const {
    for (bool answered : answered_) {
        if (!answered) return false;
    }
    return true;
}

}  // namespace screens::tabbed
