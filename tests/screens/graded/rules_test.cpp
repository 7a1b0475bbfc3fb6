/*
 * Checks a graded quiz without a window: the mark for a count, the changes each command reports,
 * the state that runs of commands leave behind, and the layouts a design check accepts or refuses.
 * QuizState is driven by Answer, ShowResult, Finish and Restart. Some tests compare the returned
 * Changes, order included, while the scenario table compares what the queries say at the end of a
 * run. The quiz tests share one bank with a right and a wrong option for each question. The layout
 * tests start from one good layout and spoil a single thing at a time.
 */
#include "screens/graded/rules.h"
#include "screens/graded/design.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace screens::graded {

// GoogleTest finds this overload through the namespace of Change, so a failed comparison of
// Changes shows readable names. The table is indexed by the numeric value of the act, so its order
// must follow the declaration of Act, and a new act needs its name at the matching place. For
// example, {WriteMark, 0, "2"} prints as WriteMark(0, "2").
void PrintTo(const Change& c, std::ostream* os) {
    static constexpr const char* kActs[] = {
        "HideOptions",   "CloseOptions", "ShowOptions", "HidePanel",  "ShowPanel",
        "PaintPanelRed", "Uncheck",      "CountRight",  "ClearCount", "WriteMark"};
    *os << kActs[static_cast<int>(c.act)] << "(" << c.target;
    // The quotes keep an empty text visible, such as the blank mark that Restart writes.
    if (c.act == Act::WriteMark) *os << ", \"" << c.text << "\"";
    *os << ")";
}

namespace {

// The place in the array is the count of right answers: 0 to 3 give "2", 4 gives "3", 5 gives "4"
// and 6 gives "5". The streamed count tells which step of the loop failed.
TEST(SchoolMark, FixedCountsForEveryCount) {
    constexpr std::array<std::string_view, 7> kMarkFor{"2", "2", "2", "2", "3", "4", "5"};
    for (int count = 0; count < static_cast<int>(kMarkFor.size()); ++count) {
        EXPECT_EQ(SchoolMark(count), kMarkFor[static_cast<std::size_t>(count)])
            << "count " << count;
    }
}

// Six questions of uneven length, so that button numbers cannot follow from 4 per question.
// The right options: 2nd, 1st, 2nd, 3rd, 4th, 1st.
constexpr std::array<shell::Question, 6> kBank{{
    {.number = 1, .prompt = "q1", .options = {"a", "b", "c", "d"}, .correct = 1},
    {.number = 2, .prompt = "q2", .options = {"a", "b", "c", "d"}, .correct = 0},
    {.number = 3, .prompt = "q3", .options = {"a", "b"}, .correct = 1},
    {.number = 4, .prompt = "q4", .options = {"a", "b", "c"}, .correct = 2},
    {.number = 5, .prompt = "q5", .options = {"a", "b", "c", "d"}, .correct = 3},
    {.number = 6, .prompt = "q6", .options = {"a", "b", "c", "d"}, .correct = 0},
}};
// Evaluated while compiling, so a slip in the bank stops the build instead of showing up as a
// puzzling test failure.
static_assert(shell::IsWellFormed(kBank));
// Both arrays hold zero-based option positions and are indexed by question number minus one.
// kRight repeats the bank's .correct values, so the two must be changed together. Each kWrong
// entry has to differ from kRight and still exist in its question: question 3 has two options, so
// with 1 right its wrong one can only be 0.
constexpr std::array<int, 6> kRight{1, 0, 1, 2, 3, 0};
constexpr std::array<int, 6> kWrong{0, 3, 0, 1, 2, 1};

// Tries the counter by itself, with no quiz around it. Clear comes after two counts, so a Clear
// that merely took one away would fail.
TEST(GradedQuiz, RightAnswerCounterCountsAndClears) {
    RightAnswerCounter counter;
    EXPECT_EQ(counter.CorrectCount(), 0);
    counter.CountRight();
    counter.CountRight();
    EXPECT_EQ(counter.CorrectCount(), 2);
    counter.Clear();
    EXPECT_EQ(counter.CorrectCount(), 0);
}

// A question's first button is one more than the number of options before it. With 4, 4, 2, 3, 4
// and 4 options the firsts are 1, 5, 9, 11, 14 and 18, and the last question ends at 18 + 3 = 21,
// the total.
TEST(GradedQuiz, ButtonsNumberedThroughTheBank) {
    const QuizState quiz(kBank);
    constexpr std::array<int, 6> kFirst{1, 5, 9, 11, 14, 18};
    for (int q = 1; q <= 6; ++q) EXPECT_EQ(quiz.FirstButton(q), kFirst[q - 1]) << "question " << q;
    EXPECT_EQ(quiz.Buttons(), 21);
}

// Builds one change per target, both ends included, with the text left at its default. A range
// whose start is past its end gives an empty list.
Changes Sequence(Act act, int from, int to) {
    Changes changes;
    for (int i = from; i <= to; ++i) changes.push_back({act, i});
    return changes;
}

// Appends the parts in the order given, so an expected list reads as the phases of a command.
// Changes is compared element by element, so a phase out of place fails the test.
Changes Join(std::initializer_list<Changes> parts) {
    Changes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One quiz is carried through the whole test, so each expectation rests on the commands before it.
// A right answer hides the options and the panel and then counts, while a wrong one paints the
// panel first, hides the options and counts nothing. The result then stands at one right answer,
// which gives the mark "2".
TEST(GradedQuiz, EachCommandInItsOrder) {
    QuizState quiz(kBank);
    EXPECT_EQ(quiz.Answer(2, kRight[1]),
              (Changes{{Act::HideOptions, 2}, {Act::HidePanel, 2}, {Act::CountRight}}));
    EXPECT_EQ(quiz.Answer(3, kWrong[2]), (Changes{{Act::PaintPanelRed, 3}, {Act::HideOptions, 3}}));
    EXPECT_EQ(quiz.ShowResult(), (Changes{{Act::WriteMark, 0, "2"}}));
    // Finish reports CloseOptions for all six questions, including 2 and 3, whose options an
    // answer had already hidden, and then writes the mark.
    EXPECT_EQ(quiz.Finish(), Join({Sequence(Act::CloseOptions, 1, 6), {{Act::WriteMark, 0, "2"}}}));
    // The act targets questions in some phases and buttons in others: options and panels run from
    // 1 to 6, but Uncheck runs over the 21 buttons of the bank.
    EXPECT_EQ(quiz.Restart(), Join({{{Act::ClearCount}},
                                    Sequence(Act::ShowOptions, 1, 6),
                                    Sequence(Act::Uncheck, 1, 21),
                                    {{Act::WriteMark, 0, ""}},
                                    Sequence(Act::ShowPanel, 1, 6)}));
}

// Covers both ways a question closes. Question 1 is closed by its own answer, question 2 by Finish
// without ever being answered.
TEST(GradedQuiz, ClosedQuestionTakesNoAnswer) {
    QuizState quiz(kBank);
    quiz.Answer(1, kRight[0]);
    EXPECT_TRUE(quiz.Answer(1, kRight[0]).empty());
    EXPECT_TRUE(quiz.Answer(1, kWrong[0]).empty());
    quiz.Finish();
    // The right option is offered here on purpose: had it been taken, the count below would be 2
    // instead of 1.
    EXPECT_TRUE(quiz.Answer(2, kRight[1]).empty());
    EXPECT_EQ(quiz.CorrectCount(), 1);
    // The wrong answer to question 1 came after the right one and was refused, so it must not have
    // painted the panel.
    EXPECT_FALSE(quiz.PanelRed(1));
}

// The first choice stands: a second answer, right or wrong, changes nothing and reports nothing,
// until the restart opens the question again.
TEST(GradedQuiz, FirstAnswerStands) {
    // The last three fields describe the state after both answers, and they follow from the first
    // alone. Wrong then right, for instance, leaves the panel shown and red with a count of 0.
    struct Case {
        const char* name;
        int first, second;
        bool panel_shown, panel_red;
        std::int32_t count;
    };
    const Case cases[] = {
        {"right then wrong", kRight[2], kWrong[2], false, false, 1},
        {"wrong then right", kWrong[2], kRight[2], true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizState quiz(kBank);
        EXPECT_FALSE(quiz.Answer(3, c.first).empty());
        EXPECT_TRUE(quiz.Answered(3));
        EXPECT_EQ(quiz.Answer(3, c.second), Changes{});
        EXPECT_EQ(quiz.PanelShown(3), c.panel_shown);
        EXPECT_EQ(quiz.PanelRed(3), c.panel_red);
        EXPECT_EQ(quiz.CorrectCount(), c.count);
        // The choice refused before the restart is offered again after it, so the only difference
        // between the refusal and the acceptance is the restart itself.
        quiz.Restart();
        EXPECT_FALSE(quiz.Answered(3));
        EXPECT_FALSE(quiz.Answer(3, c.second).empty()) << "open again after the restart";
    }
}

// Being answered does not depend on being right: five wrong answers leave one question to go, and
// the sixth answer, a right one, completes the set.
TEST(GradedQuiz, AllAnsweredOnlyByAnswers) {
    QuizState quiz(kBank);
    for (int q = 1; q <= 5; ++q) quiz.Answer(q, kWrong[static_cast<std::size_t>(q - 1)]);
    EXPECT_FALSE(quiz.AllAnswered());
    quiz.Answer(6, kRight[5]);
    EXPECT_TRUE(quiz.AllAnswered());
    quiz.Restart();
    // After the restart only question 1 is answered before Finish closes the rest. This separates
    // closed from answered: question 2 is closed, yet Answered(2) stays false and so does
    // AllAnswered.
    quiz.Answer(1, kRight[0]);
    quiz.Finish();  // closed unanswered is not answered
    EXPECT_FALSE(quiz.AllAnswered());
    EXPECT_TRUE(quiz.Answered(1));
    EXPECT_FALSE(quiz.Answered(2));
}

// A scenario is a run of commands; the state after it, one character a question:
//   groups: 'O' open (its options shown), '-' closed
//   panels: 'P' shown, 'R' shown red, '-' hidden, 'r' hidden, red beneath
struct Command {
    // ShowResult, Finish and Restart concern the whole quiz, so they leave question at 0. Right
    // and Wrong need a number from 1 to 6.
    enum Kind { Right, Wrong, ShowResult, Finish, Restart } kind;
    int question = 0;
};

// The count is the running number of right answers and the mark is the text last written, so the
// two may disagree. In MarkStaysUntilAskedAgain a fifth right answer follows the result, which
// leaves count 5 beside the mark "3".
struct Scenario {
    const char* name;
    std::vector<Command> run;
    std::string groups;
    std::string panels;
    std::int32_t count;
    std::string_view mark;
};

// Without this GoogleTest would print the raw bytes of the struct in its messages.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

using C = Command;

// To trace one row, take FinishClosesOpenQuestionsAndKeepsPanels: the right answer hides panel 1,
// the wrong one turns panel 2 red, and Finish closes every group but touches no panel. That leaves
// "------" and "-RPPPP", count 1 and mark "2". Several rows follow the red colour, which a restart
// keeps: a later right answer hides the panel with the red beneath it, and the next restart shows
// it red again.
const Scenario kScenarios[] = {
    {"AtStart", {}, "OOOOOO", "PPPPPP", 0, ""},
    {"ResultBeforeAnyAnswer", {{C::ShowResult}}, "OOOOOO", "PPPPPP", 0, "2"},
    {"AllRight",
     {{C::Right, 1},
      {C::Right, 2},
      {C::Right, 3},
      {C::Right, 4},
      {C::Right, 5},
      {C::Right, 6},
      {C::ShowResult}},
     "------",
     "------",
     6,
     "5"},
    {"FiveRight",
     {{C::Right, 1},
      {C::Right, 2},
      {C::Right, 3},
      {C::Wrong, 4},
      {C::Right, 5},
      {C::Right, 6},
      {C::ShowResult}},
     "------",
     "---R--",
     5,
     "4"},
    {"WrongTurnsRedAndStaysShown", {{C::Wrong, 2}}, "O-OOOO", "PRPPPP", 0, ""},
    {"RedStaysRedAfterRestart", {{C::Wrong, 2}, {C::Restart}}, "OOOOOO", "PRPPPP", 0, ""},
    {"RightAfterRestartHidesRedPanel",
     {{C::Wrong, 2}, {C::Restart}, {C::Right, 2}},
     "O-OOOO",
     "PrPPPP",
     1,
     ""},
    {"RedAgainAfterSecondRestart",
     {{C::Wrong, 2}, {C::Restart}, {C::Right, 2}, {C::Restart}},
     "OOOOOO",
     "PRPPPP",
     0,
     ""},
    {"ResultMidTestLeavesOpenQuestionsOpen",
     {{C::Right, 1}, {C::Right, 2}, {C::Right, 3}, {C::Right, 4}, {C::ShowResult}},
     "----OO",
     "----PP",
     4,
     "3"},
    {"MarkStaysUntilAskedAgain",
     {{C::Right, 1}, {C::Right, 2}, {C::Right, 3}, {C::Right, 4}, {C::ShowResult}, {C::Right, 5}},
     "-----O",
     "-----P",
     5,
     "3"},
    {"FinishClosesOpenQuestionsAndKeepsPanels",
     {{C::Right, 1}, {C::Wrong, 2}, {C::Finish}},
     "------",
     "-RPPPP",
     1,
     "2"},
    {"FinishThenResultSameMark",
     {{C::Right, 1},
      {C::Right, 2},
      {C::Right, 3},
      {C::Right, 4},
      {C::Right, 5},
      {C::Finish},
      {C::ShowResult}},
     "------",
     "-----P",
     5,
     "4"},
    {"RestartAfterFinish",
     {{C::Right, 1}, {C::Wrong, 2}, {C::Right, 3}, {C::Finish}, {C::Restart}},
     "OOOOOO",
     "PRPPPP",
     0,
     ""},
    {"CountStartsAfreshAfterRestart",
     {{C::Right, 1},
      {C::Right, 2},
      {C::Right, 3},
      {C::Right, 4},
      {C::Restart},
      {C::Right, 5},
      {C::Finish}},
     "------",
     "PPPP-P",
     1,
     "2"},
};

// Holds no state of its own; each scenario runs as a separate test on a new quiz.
class GradedScenario : public testing::TestWithParam<Scenario> {};

TEST_P(GradedScenario, EndsInState) {
    const Scenario& s = GetParam();
    QuizState quiz(kBank);
    for (const Command& c : s.run) {
        // For commands that leave question at 0 this wraps round to a huge index. Only the Right
        // and Wrong cases read it, so a new case that uses it must come with a real question
        // number.
        const auto i = static_cast<std::size_t>(c.question - 1);
        switch (c.kind) {
            case C::Right:
                quiz.Answer(c.question, kRight[i]);
                break;
            case C::Wrong:
                quiz.Answer(c.question, kWrong[i]);
                break;
            case C::ShowResult:
                quiz.ShowResult();
                break;
            case C::Finish:
                quiz.Finish();
                break;
            case C::Restart:
                quiz.Restart();
                break;
        }
    }
    // The state is read back through the queries, one character a question, so a mismatch shows at
    // a glance which question went wrong. The red flag is asked for hidden panels too, which is
    // how 'r' differs from '-'.
    std::string groups, panels;
    for (int q = 1; q <= quiz.Questions(); ++q) {
        groups += quiz.Open(q) ? 'O' : '-';
        panels +=
            quiz.PanelShown(q) ? (quiz.PanelRed(q) ? 'R' : 'P') : (quiz.PanelRed(q) ? 'r' : '-');
    }
    EXPECT_EQ(groups, s.groups);
    EXPECT_EQ(panels, s.panels);
    EXPECT_EQ(quiz.CorrectCount(), s.count);
    EXPECT_EQ(quiz.Mark(), s.mark);
}

// The scenario's name becomes part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GradedQuiz, GradedScenario, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// Two questions of two and three options, so that RadioButton3 is question 2's first.
constexpr std::array<shell::Question, 2> kTwo{{
    {.number = 1, .prompt = "q1", .options = {"a", "b"}, .correct = 0},
    {.number = 2, .prompt = "q2", .options = {"a", "b", "c"}, .correct = 2},
}};

// A layout of the screen's shape for kTwo: the picture 101 x 50 under two panels side by side.
std::vector<Control> GoodLayout() {
    // Some of the edits below reach rows by position, so the order here matters: row 6 is
    // RadioButton2, row 9 is Label2 and row 10 is GroupBox2. RadioButton2 stands before
    // RadioButton1 to show that the options of a box may come in any order. The two panels overlap
    // by one column, and the second ends at 370 + 51 = 421, exactly where the picture does (320 +
    // 101).
    return {
        {.name = "Label3", .role = Role::MarkCaption, .font = forms::TFont{}, .text = "Оценка: "},
        {.name = "Label4", .role = Role::Mark, .font = forms::TFont{}},
        {.name = "PageControl1", .role = Role::Pages, .bounds = {8, 8, 300, 200}},
        {.name = "TabSheet1", .role = Role::Page, .parent = "PageControl1", .question = 1},
        {.name = "Label1",
         .role = Role::Prompt,
         .parent = "TabSheet1",
         .question = 1,
         .font = forms::TFont{}},
        {.name = "GroupBox1", .role = Role::Box, .parent = "TabSheet1", .question = 1},
        {.name = "RadioButton2", .role = Role::Option, .parent = "GroupBox1", .question = 1},
        {.name = "RadioButton1", .role = Role::Option, .parent = "GroupBox1", .question = 1},
        {.name = "TabSheet2", .role = Role::Page, .parent = "PageControl1", .question = 2},
        {.name = "Label2",
         .role = Role::Prompt,
         .parent = "TabSheet2",
         .question = 2,
         .font = forms::TFont{}},
        {.name = "GroupBox2", .role = Role::Box, .parent = "TabSheet2", .question = 2},
        {.name = "RadioButton3", .role = Role::Option, .parent = "GroupBox2", .question = 2},
        {.name = "RadioButton4", .role = Role::Option, .parent = "GroupBox2", .question = 2},
        {.name = "RadioButton5", .role = Role::Option, .parent = "GroupBox2", .question = 2},
        {.name = "Image1", .role = Role::Picture, .bounds = {320, 8, 101, 50}},
        {.name = "Panel1", .role = Role::Cover, .bounds = {320, 8, 51, 50}, .question = 1},
        {.name = "Panel2", .role = Role::Cover, .bounds = {370, 8, 51, 50}, .question = 2},
    };
}

// The reference points into the vector, so it must not be used after rows are inserted or erased.
// An unknown name throws, so a mistyped edit fails loudly instead of leaving the layout unspoiled.
Control& Named(std::vector<Control>& rows, std::string_view name) {
    for (Control& c : rows) {
        if (c.name == name) return c;
    }
    throw std::out_of_range(std::string(name));
}

constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = "Тест"},
    {.name = "N2", .caption = "Оценка", .parent = "N1"},
};

// The defaults describe a design that passes, so a caller replaces just the part under test. The
// bank is always kTwo, which is why a layout has to describe two questions.
bool Fits(const std::vector<Control>& rows, int opens_on = 2, std::span<const MenuRow> menu = kMenu,
          std::string_view result_item = "N2") {
    return IsWellFormed(Design{.window = {},
                               .bank = kTwo,
                               .layout = rows,
                               .menu = menu,
                               .opens_on = opens_on,
                               .result_item = result_item});
}

// Both pages are tried as the opening one, since page numbers run from 1 to 2 here.
TEST(GradedLayout, AcceptsTheScreensShape) {
    EXPECT_TRUE(Fits(GoodLayout()));
    EXPECT_TRUE(Fits(GoodLayout(), 1));
}

// Every edit is applied to a new copy of the good layout, which the test above shows to be
// accepted. A refusal therefore comes from that edit alone.
TEST(GradedLayout, RejectsWhatTheScreenCannotBuild) {
    using Edit = std::function<void(std::vector<Control>&)>;
    struct Case {
        const char* name;
        Edit change;
    };
    const Case cases[] = {
        {"an option made twice", [](auto& l) { Named(l, "RadioButton1").name = "RadioButton2"; }},
        {"an option missing", [](auto& l) { l.erase(l.begin() + 6); }},
        {"an option of the next question",
         [](auto& l) { Named(l, "RadioButton2").name = "RadioButton6"; }},
        {"an option in another box",
         [](auto& l) { Named(l, "RadioButton4").parent = "GroupBox1"; }},
        {"a box on another page", [](auto& l) { Named(l, "GroupBox2").parent = "TabSheet1"; }},
        {"pages out of order",
         [](auto& l) {
             // Only the question numbers change places; the names and the rows stay, so the first
             // page row now claims question 2.
             std::swap(Named(l, "TabSheet1").question, Named(l, "TabSheet2").question);
         }},
        {"a prompt without its font", [](auto& l) { Named(l, "Label2").font.reset(); }},
        {"a prompt missing", [](auto& l) { l.erase(l.begin() + 9); }},
        {"a prompt after its box", [](auto& l) { std::swap(l[9], l[10]); }},
        {"two prompts on a page",
         [](auto& l) {
             // This is a copy, not a reference, because the insertion below may move the rows. It
             // lands at position 10, between Label2 and GroupBox2, with a name of its own, so the
             // doubled prompt is what breaks the layout and not a doubled name.
             Control extra = Named(l, "Label2");
             extra.name = "Label5";
             l.insert(l.begin() + 10, extra);
         }},
        {"a prompt and box on the window before the pages",
         [](auto& l) {
             // Neither row names a parent or a question, and both stand ahead of the page control.
             l.insert(l.begin(), {{.name = "Label5", .role = Role::Prompt, .font = forms::TFont{}},
                                  {.name = "GroupBox3", .role = Role::Box}});
         }},
        {"the mark's caption without its text", [](auto& l) { Named(l, "Label3").text = {}; }},
        {"a panel missing", [](auto& l) { l.pop_back(); }},
        {"a panel off the picture", [](auto& l) { Named(l, "Panel2").bounds.Width = 50; }},
        {"a panel under another name", [](auto& l) { Named(l, "Panel2").name = "Cover2"; }},
        {"something after the panels",
         [](auto& l) {
             l.push_back({.name = "Label5", .role = Role::Mark, .font = forms::TFont{}});
         }},
    };
    for (const Case& c : cases) {
        auto rows = GoodLayout();
        c.change(rows);
        EXPECT_FALSE(Fits(rows)) << c.name;
    }
    // These cases keep the layout good and spoil one of the other arguments: an opening page
    // outside 1 to 2, then a result item that is not in the menu or that has no parent, as N1 has
    // none.
    EXPECT_FALSE(Fits(GoodLayout(), 0)) << "opens on no page";
    EXPECT_FALSE(Fits(GoodLayout(), 3)) << "opens on a page past the last";
    EXPECT_FALSE(Fits(GoodLayout(), 2, kMenu, "N3")) << "a result item the menu lacks";
    EXPECT_FALSE(Fits(GoodLayout(), 2, kMenu, "N1")) << "a result item on the menu bar";
    // N2 names N1 as its parent, but no row for N1 comes before it.
    constexpr MenuRow kOrphan[] = {{.name = "N2", .caption = "Оценка", .parent = "N1"}};
    EXPECT_FALSE(Fits(GoodLayout(), 2, kOrphan)) << "a menu item before its drop-down";
}

}  // namespace
}  // namespace screens::graded
