#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/answer_sheet.h"
#include "shell/verdict.h"

// The step-by-step quiz without its window: which group each click on the link brings into view,
// the answer sheet the groups write, and the result line with its verdict.
namespace screens::stepwise {

inline constexpr int kQuestions = 10;

// Question k lies in the group numbered 11 - k, so the groups of earlier questions, created
// later, lie in front.
constexpr int GroupOf(int question) { return kQuestions + 1 - question; }
constexpr int QuestionOf(int group) { return kQuestions + 1 - group; }

// What one click on the link brings: `question`'s prompt in the prompt label and its group
// shown; with the last one the result button takes the place of the link.
struct Step {
    int question = 0;
    int group = 0;
    bool last = false;
    constexpr bool operator==(const Step&) const = default;
};

// The lowest band covers every count below 8, so that the pupil always learns the count.
inline constexpr shell::Band kBands[] = {
    {10, shell::kExcellent}, {8, shell::kGood}, {0, shell::kPoor}};

constexpr std::string_view Verdict(int correct) { return shell::Verdict(kBands, correct); }

inline std::string ResultLine(int correct) {
    return std::to_string(correct) + std::string(shell::kRightOfTen) + "." +
           std::string(Verdict(correct));
}

class StepwiseQuiz {
public:
    explicit StepwiseQuiz(std::span<const shell::Question> bank)
        : bank_(bank), sheet_(static_cast<int>(bank.size())) {}

    const shell::Question& QuestionAt(int k) const {
        return bank_[static_cast<std::size_t>(k - 1)];
    }

    // Scores the question of group `group` with the chosen position; the cell is the group's
    // alone, whatever question the prompt label shows meanwhile.
    void Answer(int group, int chosen) {
        const int k = QuestionOf(group);
        sheet_.Mark(k, chosen, QuestionAt(k).correct);
    }

    // Raises the question cursor; nothing once the last question has been reached.
    std::optional<Step> Next() {
        if (clicks_ >= kQuestions - 1) return std::nullopt;
        ++clicks_;
        const int question = clicks_ + 1;
        return Step{question, GroupOf(question), question == kQuestions};
    }

    int Clicks() const { return clicks_; }
    int CorrectCount() const { return sheet_.CorrectCount(); }
    std::int32_t Cell(int group) const { return sheet_.Cell(QuestionOf(group)); }
    std::string Result() const { return ResultLine(CorrectCount()); }

private:
    std::span<const shell::Question> bank_;
    shell::AnswerSheet sheet_;
    int clicks_ = 0;
};

}  // namespace screens::stepwise
