#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/change.h"
#include "shell/answer_sheet.h"
#include "shell/verdict.h"

// What the single-sheet screen derives from its answer sheet, without any controls. Each command
// returns what it does to the window as changes, in the order the window must make them.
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
struct CountAndVerdict {
    std::string count;
    std::string_view verdict;
    bool operator==(const CountAndVerdict&) const = default;
};

enum class Act {
    HideOptions,   // the options group of question `target`
    WriteCount,    // the count label shows `text`
    WriteVerdict,  // the verdict label shows `text`
};

using Change = screens::Change<Act>;
using Changes = std::vector<Change>;

// A running sheet: one score cell per question of the bank. The first choice of a question
// stands; the sheet refuses a second one, whatever the window lets through.
class QuizState {
public:
    QuizState(std::span<const shell::Question> bank, VerdictRule rule);

    int Questions() const { return answers_.Size(); }

    // question is 1-based, position the 0-based option picked.
    Changes Answer(int question, int position);
    // Summed afresh on every request; changes nothing but the two labels.
    Changes ShowResult() const;

    bool Answered(int question) const;
    std::int32_t CorrectCount() const { return answers_.CorrectCount(); }
    CountAndVerdict Tally() const;
    const shell::AnswerSheet& Answers() const { return answers_; }

private:
    std::size_t Index(int question) const;

    std::span<const shell::Question> bank_;
    VerdictRule rule_;
    shell::AnswerSheet answers_;
    std::vector<bool> answered_;
};

}  // namespace screens::sheet
