#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/answer_sheet.h"
#include "shell/verdict.h"

// What the single-sheet screen derives from its answer sheet, without any controls.
namespace screens::sheet {

using shell::Band;
using shell::Verdict;
using shell::VerdictRule;

inline constexpr Band kTenQuestionBands[] = {
    {10, shell::kExcellent}, {8, shell::kGood}, {6, shell::kFair}, {0, shell::kPoor}};
// Eight questions have no middle band.
inline constexpr Band kEightQuestionBands[] = {
    {7, shell::kExcellent}, {5, shell::kGood}, {0, shell::kPoor}};

inline constexpr VerdictRule kTenQuestionRule{kTenQuestionBands};
inline constexpr VerdictRule kEightQuestionRule{kEightQuestionBands};

// The two texts the count button writes.
struct Result {
    std::string count;
    std::string_view verdict;
    bool operator==(const Result&) const = default;
};

// A running sheet: one score cell per question of the bank, marked once from the pupil's choice.
class SheetState {
public:
    SheetState(std::span<const shell::Question> bank, VerdictRule rule)
        : bank_(bank), rule_(rule), answers_(static_cast<int>(bank.size())) {}

    // question is 1-based, chosen the 0-based position picked.
    void Mark(int question, int chosen) {
        if (question < 1 || question > answers_.Size()) throw std::out_of_range("no such question");
        answers_.Mark(question, chosen, bank_[static_cast<std::size_t>(question - 1)].correct);
    }
    // Summed afresh on every request.
    Result Tally() const {
        const int count = answers_.CorrectCount();
        return {std::to_string(count), Verdict(rule_, count)};
    }
    const shell::AnswerSheet& Answers() const { return answers_; }

private:
    std::span<const shell::Question> bank_;
    VerdictRule rule_;
    shell::AnswerSheet answers_;
};

}  // namespace screens::sheet
