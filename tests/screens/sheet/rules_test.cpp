/*
 * Checks the sheet's scoring without a window: how a count of right answers becomes a verdict, and
 * how answers become cells, counts and lists of changes. The verdict tests run each count from 0
 * up to the number of questions through both rules. The QuizState tests start from a fresh state
 * over one ten-question bank, send it answers, then compare the returned changes, the cells or the
 * tally. Right and Wrong pick option positions by the same formula as the bank, so they must
 * change together with it.
 */
#include "screens/sheet/rules.h"
#include "support/change_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace screens::sheet {

void PrintTo(const Change& c, std::ostream* os) {
    static constexpr std::string_view kActs[] = {"HideOptions", "WriteCount", "WriteVerdict"};
    testing_printers::PrintChange(c, kActs, os);
}

void PrintTo(const CountAndVerdict& t, std::ostream* os) {
    *os << "{count \"" << t.count << "\", verdict \"" << t.verdict << "\"}";
}

namespace {

using shell::kExcellent;
using shell::kFair;
using shell::kGood;
using shell::kPoor;

struct VerdictCase {
    const char* rule_name;
    VerdictRule rule;
    int count;
    std::string_view verdict;
};
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.rule_name << " rule, count " << c.count;
}

class Verdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, BandsTestedFromTheTop) {
    const VerdictCase& c = GetParam();
    EXPECT_EQ(Verdict(c.rule, c.count), c.verdict);
}

// Every count a sheet can reach, so that each band edge is met from both sides.
std::vector<VerdictCase> EveryCount() {
    std::vector<VerdictCase> cases;
    // Indexed by count, with one entry more than there are questions because 0 is a count too.
    // Here 5 is still poor, 6 and 7 are fair, 8 and 9 good, and only 10 is excellent.
    constexpr std::array<std::string_view, 11> ten{kPoor, kPoor, kPoor, kPoor, kPoor,     kPoor,
                                                   kFair, kFair, kGood, kGood, kExcellent};
    for (int count = 0; count <= 10; ++count) {
        cases.push_back({"Ten", kTenQuestionRule, count, ten[static_cast<std::size_t>(count)]});
    }
    // The eight-question rule goes straight from poor at 4 to good at 5, and reaches excellent at
    // 7.
    constexpr std::array<std::string_view, 9> eight{kPoor, kPoor, kPoor,      kPoor,     kPoor,
                                                    kGood, kGood, kExcellent, kExcellent};
    for (int count = 0; count <= 8; ++count) {
        cases.push_back(
            {"Eight", kEightQuestionRule, count, eight[static_cast<std::size_t>(count)]});
    }
    return cases;
}

// Joins the rule's name and the count into test names such as TenQuestions6, which GoogleTest
// needs to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Sheet, Verdicts, testing::ValuesIn(EveryCount()), [](const auto& info) {
    return std::string(info.param.rule_name) + "Questions" + std::to_string(info.param.count);
});

TEST(Sheet, VerdictTextsAreExact) {
    EXPECT_EQ(kExcellent, " Отлично!");
    EXPECT_EQ(kGood, " Хорошо!");
    EXPECT_EQ(kFair, " Удовлетворительно!");
    EXPECT_EQ(kPoor, " Плохо! Учите!");
    for (const VerdictRule rule : {kTenQuestionRule, kEightQuestionRule}) {
        for (const Band& band : rule) EXPECT_EQ(band.text.front(), ' ');
    }
}

TEST(Sheet, EightQuestionRuleHasNoMiddleBand) {
    for (int count = 0; count <= 8; ++count) EXPECT_NE(Verdict(kEightQuestionRule, count), kFair);
}

// Ten questions whose right option is position (number mod 3).
constexpr std::array<shell::Question, 10> kBank = [] {
    std::array<shell::Question, 10> bank{};
    for (int i = 0; i < 10; ++i) {
        bank[static_cast<std::size_t>(i)] = {
            .number = i + 1, .prompt = "?", .options = {"а", "б", "в"}, .correct = (i + 1) % 3};
    }
    return bank;
}();
static_assert(shell::IsWellFormed(kBank));

// Must match the bank's .correct: question 4 has 4 % 3 = 1 as its right option, and Wrong gives (4
// + 1) % 3 = 2. The two never agree for the same question, and both stay within the three
// positions 0 to 2.
int Right(int question) { return question % 3; }
int Wrong(int question) { return (question + 1) % 3; }

struct Mark {
    int question, chosen;
};

struct TallyCase {
    const char* name;
    std::vector<Mark> marks;
    CountAndVerdict want;
};
void PrintTo(const TallyCase& c, std::ostream* os) { *os << c.name; }

std::vector<Mark> AllRight() {
    std::vector<Mark> marks;
    for (int q = 1; q <= 10; ++q) marks.push_back({q, Right(q)});
    return marks;
}

class Tallies : public testing::TestWithParam<TallyCase> {};

TEST_P(Tallies, SumTheCellsAndPickTheVerdict) {
    const TallyCase& c = GetParam();
    QuizState sheet(kBank, kTenQuestionRule);
    for (const Mark& m : c.marks) sheet.Answer(m.question, m.chosen);
    EXPECT_EQ(sheet.Tally(), c.want);
    // Asking again without new answers gives the same texts.
    EXPECT_EQ(sheet.Tally(), c.want);
}

// SixRightInAnyOrder sends seven marks, of which question 2's is wrong, so the sum is 6 and just
// reaches fair. SecondAnswerRefused keeps its 1 although the later mark for question 4 is wrong.
INSTANTIATE_TEST_SUITE_P(
    Sheet, Tallies,
    testing::Values(TallyCase{"NothingAnswered", {}, {"0", kPoor}},
                    TallyCase{"OneWrong", {{3, Wrong(3)}}, {"0", kPoor}},
                    TallyCase{"OneRight", {{3, Right(3)}}, {"1", kPoor}},
                    TallyCase{"SecondAnswerRefused", {{4, Right(4)}, {4, Wrong(4)}}, {"1", kPoor}},
                    TallyCase{"SixRightInAnyOrder",
                              {{10, Right(10)},
                               {1, Right(1)},
                               {7, Right(7)},
                               {2, Wrong(2)},
                               {5, Right(5)},
                               {9, Right(9)},
                               {3, Right(3)}},
                              {"6", kFair}},
                    TallyCase{"AllRight", AllRight(), {"10", kExcellent}}),
    [](const auto& info) { return std::string(info.param.name); });

// Tallies between answers, so a total kept from the first call would show: 0, then 8 at the lower
// edge of good, then 10.
TEST(Sheet, TallyFollowsLaterAnswers) {
    QuizState sheet(kBank, kTenQuestionRule);
    EXPECT_EQ(sheet.Tally(), (CountAndVerdict{"0", kPoor}));
    for (int q = 1; q <= 8; ++q) sheet.Answer(q, Right(q));
    EXPECT_EQ(sheet.Tally(), (CountAndVerdict{"8", kGood}));
    sheet.Answer(9, Right(9));
    sheet.Answer(10, Right(10));
    EXPECT_EQ(sheet.Tally(), (CountAndVerdict{"10", kExcellent}));
}

// Questions run from 1 to 10, so 0 and 11 are the nearest numbers outside. The count read
// afterwards shows that the refused marks added nothing.
TEST(Sheet, MarkOutsideTheBankIsRefused) {
    QuizState sheet(kBank, kTenQuestionRule);
    EXPECT_THROW(sheet.Answer(0, 0), std::out_of_range);
    EXPECT_THROW(sheet.Answer(11, 0), std::out_of_range);
    EXPECT_EQ(sheet.Tally().count, "0");
}

struct TwiceCase {
    const char* name;
    int first, second;  // the positions chosen in question 5, in order
    std::int32_t cell;  // what the first leaves in its cell
};
void PrintTo(const TwiceCase& c, std::ostream* os) { *os << c.name; }

class AnswerOnce : public testing::TestWithParam<TwiceCase> {};

// For question 5 the right position is 5 % 3 = 2 and the wrong one 0. The first answer returns one
// change, hiding its options; the second returns an empty list and leaves the cell alone. With one
// question answered, the whole count equals that cell.
TEST_P(AnswerOnce, SecondAnswerOfAQuestionChangesNothing) {
    const TwiceCase& c = GetParam();
    QuizState sheet(kBank, kTenQuestionRule);
    EXPECT_FALSE(sheet.Answered(5));
    EXPECT_EQ(sheet.Answer(5, c.first), (Changes{{Act::HideOptions, 5}}));
    EXPECT_TRUE(sheet.Answered(5));
    EXPECT_EQ(sheet.Answer(5, c.second), Changes{});
    EXPECT_EQ(sheet.Answers().Cell(5), c.cell);
    EXPECT_EQ(sheet.CorrectCount(), c.cell);
    EXPECT_FALSE(sheet.Answered(4));
}

INSTANTIATE_TEST_SUITE_P(Sheet, AnswerOnce,
                         testing::Values(TwiceCase{"RightThenWrong", Right(5), Wrong(5), 1},
                                         TwiceCase{"WrongThenRight", Wrong(5), Right(5), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sheet, ShowResultWritesTheCountThenItsVerdict) {
    QuizState sheet(kBank, kTenQuestionRule);
    // Changes are compared in order, so the count must come before the verdict. Both carry 0 for
    // the question, as they concern the whole sheet.
    EXPECT_EQ(sheet.ShowResult(),
              (Changes{{Act::WriteCount, 0, "0"}, {Act::WriteVerdict, 0, std::string(kPoor)}}));
    // Seven right is the upper edge of fair, as good starts at 8.
    for (int q = 1; q <= 7; ++q) sheet.Answer(q, Right(q));
    EXPECT_EQ(sheet.ShowResult(),
              (Changes{{Act::WriteCount, 0, "7"}, {Act::WriteVerdict, 0, std::string(kFair)}}));
}

}  // namespace
}  // namespace screens::sheet
