#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/change.h"
#include "shell/answer_sheet.h"
#include "shell/verdict.h"

// The step-by-step quiz without its window: the question cursor the link raises, the answer
// sheet with its answer-once rule, and the result line with its verdict. Each command returns
// what it does to the window, in the order the window must apply it.
namespace screens::stepwise {

inline constexpr int kQuestions = 10;

// Question k lies in the group numbered 11 - k, so the groups of earlier questions, created
// later, lie in front.
constexpr int GroupOf(int question) { return kQuestions + 1 - question; }
constexpr int QuestionOf(int group) { return kQuestions + 1 - group; }

// The lowest band covers every count below 8, so that the pupil always learns the count.
inline constexpr shell::Band kBands[] = {
    {10, shell::kExcellent}, {8, shell::kGood}, {0, shell::kPoor}};

constexpr std::string_view Verdict(int correct) { return shell::Verdict(kBands, correct); }

inline std::string ResultLine(int correct) {
    return std::to_string(correct) + std::string(shell::kRightOfTen) + "." +
           std::string(Verdict(correct));
}

enum class Act {
    HideOptions,       // question `target`'s group: answered, never shown again
    ShowOptions,       // question `target`'s group, behind those of earlier questions
    WritePrompt,       // the prompt label shows `text`, the prompt of question `target`
    ShowResultButton,  // in the place of the link, which goes
    HideLink,
    WriteResult,  // the prompt label shows the result line `text`
};

using Change = screens::Change<Act>;
using Changes = std::vector<Change>;

class QuizState {
public:
    explicit QuizState(std::span<const shell::Question> bank);

    const shell::Question& QuestionAt(int question) const;

    // Scores `question` with the chosen position and closes it; the cell is the question's alone,
    // whatever prompt the label shows meanwhile. An answered question takes no second answer.
    Changes Answer(int question, int position);
    // Raises the question cursor; nothing once the last question has been reached.
    Changes NextQuestion();
    // The count summed afresh, each time.
    Changes ShowResult() const;

    bool Answered(int question) const;
    int Clicks() const { return clicks_; }
    std::int32_t CorrectCount() const { return sheet_.CorrectCount(); }
    std::int32_t Cell(int question) const { return sheet_.Cell(question); }

private:
    std::span<const shell::Question> bank_;
    shell::AnswerSheet sheet_;
    std::vector<bool> answered_;
    int clicks_ = 0;
};

}  // namespace screens::stepwise
