#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "shell/answer_sheet.h"
#include "shell/verdict.h"

// The state of the graded picture quiz, without Qt: which questions are open, which cover panels
// are shown or red, the counter of right answers and the mark on show. Each command returns what
// it does to the window as steps, in the order the window must take them.
namespace screens::graded {

// The graded quiz keeps no answer sheet: one counter of right answers, cleared on restart.
class RightAnswerCounter {
public:
    void CountRight() { ++count_; }
    void Clear() { count_ = 0; }
    std::int32_t CorrectCount() const { return count_; }

private:
    std::int32_t count_ = 0;
};

// Fixed counts, not shares of the bank; listed from the top like every band rule.
inline constexpr shell::Band kMarkBands[] = {{6, "5"}, {5, "4"}, {4, "3"}, {0, "2"}};

constexpr std::string_view SchoolMark(std::int32_t count) {
    return shell::Verdict(kMarkBands, static_cast<int>(count));
}

enum class Act {
    HideGroup,  // the group box of question `target`
    ShowGroup,
    HidePanel,  // the cover panel of question `target`
    ShowPanel,
    PaintPanelRed,
    Uncheck,     // option button `target`, numbered 1.. across the whole bank
    CountRight,  // the counter alone; no control changes
    ClearCount,
    WriteMark,  // the mark label shows `text`
};

struct Step {
    Act act;
    int target = 0;
    std::string_view text = {};
    constexpr bool operator==(const Step&) const = default;
};

class GradedQuiz {
public:
    explicit GradedQuiz(std::span<const shell::Question> bank);

    int Questions() const { return static_cast<int>(bank_.size()); }
    // Option buttons are numbered from 1 through the bank: question 1's first, then on.
    int FirstButton(int question) const;
    int Buttons() const;

    // question is 1-based, position 0-based. A closed question takes no answer.
    std::vector<Step> Answer(int question, int position);
    std::vector<Step> Result();
    std::vector<Step> Finish();
    std::vector<Step> Restart();

    bool Open(int question) const { return At(question).group_shown; }
    bool PanelShown(int question) const { return At(question).panel_shown; }
    bool PanelRed(int question) const { return At(question).panel_red; }
    std::string_view Mark() const { return mark_; }
    std::int32_t CorrectCount() const { return counter_.CorrectCount(); }

private:
    struct QuestionState {
        bool group_shown = true;
        bool panel_shown = true;
        bool panel_red = false;
    };

    const QuestionState& At(int question) const;
    std::vector<Step> Take(std::vector<Step> steps);

    std::span<const shell::Question> bank_;
    std::vector<QuestionState> questions_;
    RightAnswerCounter counter_;
    std::string_view mark_;
};

}  // namespace screens::graded
