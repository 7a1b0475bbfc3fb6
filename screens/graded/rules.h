#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/change.h"
#include "shell/answer_sheet.h"
#include "shell/verdict.h"

// The state of the graded picture quiz, without Qt: which questions are open, which cover panels
// are shown or red, the counter of right answers and the mark on show. Each command returns what
// it changes in the window, in the order the window must apply it.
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

// Option buttons are numbered from 1 through the bank: question 1's first, then on.
constexpr int FirstButton(std::span<const shell::Question> bank, int question) {
    int first = 1;
    for (int q = 1; q < question; ++q) first += bank[static_cast<std::size_t>(q - 1)].OptionCount();
    return first;
}

enum class Act {
    HideOptions,   // the group box of question `target`, answered
    CloseOptions,  // the same box, closed by the finish command whether answered or not
    ShowOptions,
    HidePanel,  // the cover panel of question `target`
    ShowPanel,
    PaintPanelRed,
    Uncheck,     // option button `target`, numbered through the bank
    CountRight,  // the counter alone; no control changes
    ClearCount,
    WriteMark,  // the mark label shows `text`
};

using Change = screens::Change<Act>;
using Changes = std::vector<Change>;

class QuizState {
public:
    explicit QuizState(std::span<const shell::Question> bank);

    int Questions() const { return static_cast<int>(bank_.size()); }
    int FirstButton(int question) const { return graded::FirstButton(bank_, question); }
    int Buttons() const { return FirstButton(Questions() + 1) - 1; }

    // question from 1, position from 0. The first answer stands: an answered or closed question
    // takes none until the restart opens it again.
    Changes Answer(int question, int position);
    Changes ShowResult();
    Changes Finish();
    Changes Restart();

    bool Open(int question) const { return At(question).options_shown; }
    bool Answered(int question) const { return At(question).answered; }
    bool AllAnswered() const;
    bool PanelShown(int question) const { return At(question).panel_shown; }
    bool PanelRed(int question) const { return At(question).panel_red; }
    std::string_view Mark() const { return mark_; }
    std::int32_t CorrectCount() const { return counter_.CorrectCount(); }

private:
    struct QuestionState {
        bool options_shown = true;
        bool answered = false;
        bool panel_shown = true;
        bool panel_red = false;
    };

    const QuestionState& At(int question) const;
    Changes Take(Changes changes);

    std::span<const shell::Question> bank_;
    std::vector<QuestionState> questions_;
    RightAnswerCounter counter_;
    std::string mark_;
};

}  // namespace screens::graded
