#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/picture/tiling.h"
#include "screens/change.h"
#include "shell/answer_sheet.h"
#include "shell/verdict.h"

// The rules of the tabbed picture-reveal screen, without Qt: ten questions on ten pages, a right
// answer uncovers its tile of the photograph, and a menu command writes the result line. Each
// command returns what it changes in the window, in the order the window must apply it.
namespace screens::tabbed {

inline constexpr int kQuestions = 10;
inline constexpr int kPanelColumns = 5;

std::string ResultLine(std::int32_t correct_count);

constexpr bool IsTabbedBank(std::span<const shell::Question> bank) {
    return bank.size() == kQuestions && shell::IsWellFormed(bank);
}

// Two rows of five panels, numbered row by row, over exactly the picture's rectangle.
constexpr bool IsCoverGrid(picture::Tile picture, std::span<const picture::Tile> panels) {
    return panels.size() == kQuestions && picture::TilesExactly(picture, panels, kPanelColumns);
}

// A pixel of the picture is seen only when every panel lying over it is hidden, so a seam stays
// covered until both (at a crossing, all four) panels sharing it are gone.
constexpr bool Uncovered(std::span<const picture::Tile> panels, std::span<const bool> shown, int x,
                         int y) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (shown[i] && panels[i].Contains(x, y)) return false;
    }
    return true;
}

enum class Act {
    HidePanel,    // the cover panel of question `target`
    HideOptions,  // the options of question `target`; an answer's last change
    WriteResult,  // the result label shows `text`
};

using Change = screens::Change<Act>;
using Changes = std::vector<Change>;

// What each question shows: its options until it is answered, its cover panel until it is
// answered right. The first choice stands.
class QuizState {
public:
    explicit QuizState(std::span<const shell::Question, kQuestions> bank) : bank_(bank) {}

    // question is 1-based; position is the 0-based place of the option chosen. An answered
    // question takes no second answer and changes nothing.
    Changes Answer(int question, int position);
    // The result line for the answers so far, summed afresh.
    Changes ShowResult() const;

    bool Answered(int question) const { return answered_.at(Index(question)); }
    bool AllAnswered() const;
    bool OptionsShown(int question) const { return !Answered(question); }
    bool PanelShown(int question) const { return Cell(question) == 0; }
    std::int32_t Cell(int question) const { return sheet_.Cell(question); }
    std::int32_t CorrectCount() const { return sheet_.CorrectCount(); }

private:
    static std::size_t Index(int question) { return static_cast<std::size_t>(question - 1); }

    std::span<const shell::Question, kQuestions> bank_;
    shell::AnswerSheet sheet_{kQuestions};
    std::array<bool, kQuestions> answered_{};
};

}  // namespace screens::tabbed
