/*
 * Tests the sheet that keeps a mark for each question and the check that a bank of questions is
 * well formed. The sheet cases replay marks on a new sheet and read the sum twice, so a running
 * total or a read that alters the count would show. The bank cases set one valid bank against
 * banks with a single defect.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shell/answer_sheet.h"

namespace {

using shell::AnswerSheet;
using shell::Question;

// Questions count from 1, options from 0; a mark scores when chosen equals correct.
struct Mark {
    int question, chosen, correct;
};

struct SheetCase {
    std::string name;
    int questions;
    std::vector<Mark> marks;
    int count;
};

class AnswerSheetCases : public ::testing::TestWithParam<SheetCase> {};

TEST_P(AnswerSheetCases, CountsTheCellsAfresh) {
    const SheetCase& c = GetParam();
    AnswerSheet sheet(c.questions);
    EXPECT_EQ(sheet.CorrectCount(), 0);
    for (const Mark& m : c.marks) sheet.Mark(m.question, m.chosen, m.correct);
    EXPECT_EQ(sheet.CorrectCount(), c.count);
    EXPECT_EQ(sheet.CorrectCount(), c.count) << "reading the count changed it";
}

// The sheet itself takes a second mark for a question, where QuizState refuses a second answer. In
// LaterWrongMarkClearsTheCell, {5, 0, 0} sets the cell to 1 and {5, 1, 0} puts it back to 0.
INSTANTIATE_TEST_SUITE_P(
    Shell, AnswerSheetCases,
    ::testing::Values(
        SheetCase{"NothingAnswered", 10, {}, 0}, SheetCase{"OneRight", 10, {{3, 2, 2}}, 1},
        SheetCase{"WrongCountsLikeUnanswered", 10, {{1, 0, 1}, {2, 1, 1}}, 1},
        SheetCase{"MarkOverwritesNeverAdds", 10, {{4, 1, 1}, {4, 1, 1}}, 1},
        SheetCase{"LaterWrongMarkClearsTheCell", 10, {{5, 0, 0}, {5, 1, 0}}, 0},
        SheetCase{"RightKeepsItsOneWhateverFollows", 8, {{1, 0, 0}, {2, 2, 1}, {3, 3, 0}}, 1},
        SheetCase{"AllRightGivesN",
                  8,
                  {{1, 0, 0},
                   {2, 1, 1},
                   {3, 0, 0},
                   {4, 0, 0},
                   {5, 3, 3},
                   {6, 2, 2},
                   {7, 2, 2},
                   {8, 2, 2}},
                  8}),
    [](const auto& info) { return info.param.name; });

// Valid numbers are 1 to 10, so 0 and 11 are the nearest outside. Both marks would have scored, so
// a count of 0 shows that a refused mark writes nothing.
TEST(Shell, AnswerSheetRefusesQuestionsOutsideTheBank) {
    AnswerSheet sheet(10);
    EXPECT_THROW(sheet.Mark(0, 0, 0), std::out_of_range);
    EXPECT_THROW(sheet.Mark(11, 0, 0), std::out_of_range);
    EXPECT_EQ(sheet.CorrectCount(), 0);
}

// Two options share a text and the right one is the last; both are allowed.
constexpr Question kGood{.number = 1, .prompt = "?", .options = {"а", "б", "а"}, .correct = 2};
static_assert(kGood.OptionCount() == 3);

TEST(Shell, WellFormedBanks) {
    struct Case {
        const char* name;
        std::vector<Question> bank;
        bool good;
    };
    const Question two{.number = 2, .prompt = "?", .options = {"да", "нет"}, .correct = 0};
    const std::vector<Case> cases = {
        {"TwoQuestionsInOrder", {kGood, two}, true},
        {"Empty", {}, false},
        {"NumbersOutOfOrder", {two, kGood}, false},
        {"CorrectPastTheOptions",
         {{.number = 1, .prompt = "?", .options = {"а", "б"}, .correct = 2}},
         false},
        {"OneOption", {{.number = 1, .prompt = "?", .options = {"а"}, .correct = 0}}, false},
        {"GapInOptions",
         {{.number = 1, .prompt = "?", .options = {"а", "", "в"}, .correct = 0}},
         false},
        {"NoPrompt", {{.number = 1, .prompt = "", .options = {"а", "б"}, .correct = 0}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::IsWellFormed(c.bank), c.good) << c.name;
    }
}

}  // namespace
