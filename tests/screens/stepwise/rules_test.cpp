/*
 * Checks the rules of a quiz that brings one question at a time, and the tests a layout and a
 * design must pass, all without a window. The walk tests call NextQuestion as the link's click
 * would and compare the changes it returns; the answer tests score single questions and the result
 * line. The layout and design tests start from a shape that is accepted, break it and expect a
 * refusal. Question numbers and group numbers run in opposite directions, so the two must not be
 * mixed up.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screens/stepwise/design.h"
#include "screens/stepwise/rules.h"
#include "support/change_printer.h"
#include "support/stepwise_result_texts.h"

namespace screens::stepwise {

void PrintTo(const Change& c, std::ostream* os) {
    static constexpr std::string_view kActs[] = {"HideOptions",      "ShowOptions", "WritePrompt",
                                                 "ShowResultButton", "HideLink",    "WriteResult"};
    testing_printers::PrintChange(c, kActs, os);
}

namespace {

constexpr std::array<std::string_view, 10> kPrompts{"prompt 1", "prompt 2", "prompt 3", "prompt 4",
                                                    "prompt 5", "prompt 6", "prompt 7", "prompt 8",
                                                    "prompt 9", "prompt 10"};

// Question k's prompt is "prompt k", its right option at position k % 3.
constexpr std::array<shell::Question, 10> MakeBank() {
    std::array<shell::Question, 10> bank{};
    for (int k = 1; k <= 10; ++k) {
        bank[static_cast<std::size_t>(k - 1)] = {
            .number = k,
            .prompt = kPrompts[static_cast<std::size_t>(k - 1)],
            .options = {"a", "b", "c"},
            .correct = k % 3};
    }
    return bank;
}
constexpr auto kBank = MakeBank();

// What one click on the link writes and shows: the next question's prompt and options, and with
// the last one the result button in the link's place.
Changes Brings(int question) {
    // The prompt is written before the options are shown, and the comparison holds the rules to
    // that order. For question 10 the list grows from two changes to four.
    Changes changes{{Act::WritePrompt, question, "prompt " + std::to_string(question)},
                    {Act::ShowOptions, question}};
    if (question == kQuestions) {
        changes.push_back({Act::ShowResultButton});
        changes.push_back({Act::HideLink});
    }
    return changes;
}

// Question 1 needs no click, so nine clicks bring questions 2 to 10. The groups run the other way,
// question and group adding up to 11: the first click brings question 2 in group 9, the last
// brings question 10 in group 1.
TEST(StepwiseWalk, EachClickBringsTheNextQuestionAndItsGroup) {
    // The question each click brings, and the group that holds it.
    const std::array<std::array<int, 2>, 9> walk{{
        {2, 9},
        {3, 8},
        {4, 7},
        {5, 6},
        {6, 5},
        {7, 4},
        {8, 3},
        {9, 2},
        {10, 1},
    }};
    QuizState quiz(kBank);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const auto [question, group] = walk[i];
        EXPECT_EQ(quiz.NextQuestion(), Brings(question)) << "click " << i + 1;
        EXPECT_EQ(GroupOf(question), group);
        EXPECT_EQ(quiz.Clicks(), static_cast<int>(i + 1));
    }
}

TEST(StepwiseWalk, StopsAtTheLastQuestion) {
    QuizState quiz(kBank);
    for (int i = 0; i < 9; ++i) quiz.NextQuestion();
    // The ninth click brought question 10, so further clicks return no changes and are not
    // counted: Clicks() stays at 9.
    EXPECT_EQ(quiz.NextQuestion(), Changes{});
    EXPECT_EQ(quiz.NextQuestion(), Changes{});
    EXPECT_EQ(quiz.Clicks(), 9);
}

TEST(StepwiseResult, LineAndVerdictForEveryCount) {
    for (int count = 0; count <= 10; ++count) {
        EXPECT_EQ(ResultLine(count), kResultTexts[static_cast<std::size_t>(count)]) << count;
    }
}

TEST(StepwiseAnswer, EachGroupScoresItsOwnQuestion) {
    struct Case {
        const char* name;
        int question;
        int chosen;
        int cell;
    };
    // Answer takes the question's number, not its group's. Questions 1 and 10 both have position 1
    // right, so the telling pair is 3 and 8, right at 0 and 2: choosing 2 in question 3 would
    // score if the group's number were used, and must leave 0.
    const Case cases[] = {
        {"question 1 in group 10, right", 1, 1, 1},
        {"question 1 in group 10, wrong", 1, 0, 0},
        {"question 10 in group 1, right", 10, 1, 1},
        {"question 10 in group 1, wrong", 10, 2, 0},
        {"question 3 in group 8, right", 3, 0, 1},
        {"question 3 in group 8, right answer of question 8", 3, 2, 0},
    };
    for (const Case& c : cases) {
        QuizState quiz(kBank);
        EXPECT_EQ(quiz.Answer(c.question, c.chosen), (Changes{{Act::HideOptions, c.question}}))
            << c.name;
        EXPECT_EQ(quiz.Cell(c.question), c.cell) << c.name;
        EXPECT_EQ(quiz.CorrectCount(), c.cell) << c.name;
        EXPECT_TRUE(quiz.Answered(c.question)) << c.name;
    }
}

TEST(StepwiseAnswer, TheFirstChoiceStands) {
    struct Case {
        const char* name;
        int first, second;
        int cell;
    };
    // Question 2's right option is at position 2.
    const Case cases[] = {
        {"right, then wrong", 2, 0, 1},
        {"wrong, then right", 0, 2, 0},
    };
    for (const Case& c : cases) {
        QuizState quiz(kBank);
        quiz.Answer(2, c.first);
        EXPECT_EQ(quiz.Answer(2, c.second), Changes{}) << c.name;
        EXPECT_EQ(quiz.Cell(2), c.cell) << c.name;
        EXPECT_EQ(quiz.CorrectCount(), c.cell) << c.name;
        EXPECT_TRUE(quiz.Answered(2)) << c.name;
        EXPECT_FALSE(quiz.Answered(1)) << c.name;
    }
}

TEST(StepwiseAnswer, CountSumsTheCellsAfreshAndUnansweredCountsNought) {
    QuizState quiz(kBank);
    EXPECT_EQ(quiz.ShowResult(), (Changes{{Act::WriteResult, 0, ResultLine(0)}}));
    quiz.Answer(1, 1);  // right
    quiz.Answer(2, 0);  // wrong
    // Asked twice because a running total that added the cells again would give 2 the second time.
    EXPECT_EQ(quiz.CorrectCount(), 1);
    EXPECT_EQ(quiz.CorrectCount(), 1);
    quiz.Answer(3, 0);  // right
    // Questions 1 and 3 are right (1 % 3 = 1, 3 % 3 = 0) and question 2 is wrong, so both presses
    // must give the text for a count of 2.
    EXPECT_EQ(quiz.ShowResult(), (Changes{{Act::WriteResult, 0, ResultLine(2)}}));
    EXPECT_EQ(quiz.ShowResult(), (Changes{{Act::WriteResult, 0, ResultLine(2)}}));
}

constexpr std::array<std::string_view, 10> kGroupNames{
    "RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4", "RadioGroup5",
    "RadioGroup6", "RadioGroup7", "RadioGroup8", "RadioGroup9", "RadioGroup10"};

// A layout of the screen's shape: Label1, Label2, the ten groups in order, two buttons.
std::vector<Control> GoodLayout() {
    std::vector<Control> layout{
        {.name = "Label1", .role = Role::Prompt, .bounds = {16, 40, 600, 22}},
        {.name = "Label2", .role = Role::Link, .bounds = {16, 192, 170, 22}},
    };
    for (int n = 1; n <= 10; ++n) {
        // Groups 1 to 9 start at 88 and are 137 high, group 10 starts at 96 and is 129 high, so
        // all of them end at 225. They take tab orders 0 to 9, leaving 10 and 11 for the buttons.
        layout.push_back({.name = kGroupNames[static_cast<std::size_t>(n - 1)],
                          .role = Role::Group,
                          .bounds = {16, n == 10 ? 96 : 88, 625, n == 10 ? 129 : 137},
                          .tab_order = n - 1});
    }
    layout.push_back({.name = "Button1",
                      .role = Role::ResultButton,
                      .bounds = {16, 233, 289, 32},
                      .tab_order = 10});
    layout.push_back({.name = "Button2",
                      .role = Role::ExitButton,
                      .bounds = {544, 229, 97, 36},
                      .tab_order = 11});
    return layout;
}

// Returns a reference into the layout, so an edit through it changes the layout itself. A name
// that is not there throws, which stops the test at the case's own mistake.
Control& Named(std::vector<Control>& layout, std::string_view name) {
    for (Control& c : layout) {
        if (c.name == name) return c;
    }
    throw std::runtime_error("no " + std::string(name));
}

TEST(StepwiseLayout, AcceptsTheScreensShape) { EXPECT_TRUE(IsStepwiseLayout(GoodLayout())); }

TEST(StepwiseLayout, RejectsWhatTheScreenCannotShow) {
    using Edit = std::function<void(std::vector<Control>&)>;
    struct Case {
        const char* name;
        Edit change;
    };
    // Each edit is made to a layout that is otherwise accepted. In the case of the missing group,
    // index 5 is RadioGroup4, since two labels stand before the groups.
    const Case cases[] = {
        {"groups created out of order",
         [](auto& l) { std::swap(Named(l, "RadioGroup3"), Named(l, "RadioGroup4")); }},
        {"a group missing", [](auto& l) { l.erase(l.begin() + 5); }},
        {"a rear group 9 pixels above the front one",
         [](auto& l) {
             // Top and height change together, 87 + 138 = 225, so the group still ends where the
             // others do and only its start differs: 9 above group 10's 96, where the accepted
             // layout has 8.
             Named(l, "RadioGroup9").bounds.Top = 87;
             Named(l, "RadioGroup9").bounds.Height = 138;
         }},
        {"a group narrower", [](auto& l) { Named(l, "RadioGroup2").bounds.Width = 600; }},
        {"a group shifted sideways", [](auto& l) { Named(l, "RadioGroup2").bounds.Left = 17; }},
        {"a group ending lower", [](auto& l) { Named(l, "RadioGroup7").bounds.Height = 140; }},
        {"the link able to take the focus", [](auto& l) { Named(l, "Label2").tab_order = 12; }},
        {"a button outside the tab order",
         [](auto& l) { Named(l, "Button2").tab_order = kNoTabStop; }},
        {"two controls on one tab order", [](auto& l) { Named(l, "Button2").tab_order = 10; }},
        {"two result buttons", [](auto& l) { Named(l, "Button2").role = Role::ResultButton; }},
        {"a button of another name", [](auto& l) { Named(l, "Button1").name = "Button3"; }},
        {"the prompt under another name", [](auto& l) { Named(l, "Label1").name = "Label3"; }},
        {"a control of no size", [](auto& l) { Named(l, "Label2").bounds.Width = 0; }},
    };
    for (const Case& c : cases) {
        // A new layout for each case, so that the edits do not add up.
        auto layout = GoodLayout();
        c.change(layout);
        EXPECT_FALSE(IsStepwiseLayout(layout)) << c.name;
    }
}

constexpr MenuRow kMenu[] = {{.name = "N1", .caption = "Тест"},
                             {.name = "N2", .caption = "Выход", .parent = "N1"}};

TEST(StepwiseDesign, NeedsTenQuestions) {
    const auto layout = GoodLayout();
    Design design{.window = {}, .menu = kMenu, .styles = {}, .bank = kBank, .layout = layout};
    // Accepted first, so the refusal after the bank is cut to nine questions can only come from
    // the bank.
    EXPECT_TRUE(IsWellFormed(design));
    design.bank = std::span(kBank).first(9);
    EXPECT_FALSE(IsWellFormed(design));
}

// last(1) leaves N2 alone, and its parent N1 is then nowhere before it in the menu. The rest is
// the design accepted above, so the menu is what gets refused.
TEST(StepwiseDesign, NeedsEachMenuItemAfterItsDropDown) {
    const auto layout = GoodLayout();
    const Design design{.window = {},
                        .menu = std::span(kMenu).last(1),
                        .styles = {},
                        .bank = kBank,
                        .layout = layout};
    EXPECT_FALSE(IsWellFormed(design));
}

}  // namespace
}  // namespace screens::stepwise
