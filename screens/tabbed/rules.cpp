#include "screens/tabbed/rules.h"

namespace screens::tabbed {

std::string ResultLine(std::int32_t correct_count) {
    return std::to_string(correct_count) + std::string(shell::kRightOfTen);
}

void QuizState::Choose(int k, int chosen) {
    if (Answered(k)) return;
    sheet_.Mark(k, chosen, bank_[Index(k)].correct);
    answered_[Index(k)] = true;
}

bool QuizState::AllAnswered() const {
    for (bool answered : answered_) {
        if (!answered) return false;
    }
    return true;
}

}  // namespace screens::tabbed
