/*
 * Checks the rules of a ten-question quiz as plain values: the result line, the answering state,
 * the tiles that cover a picture, the control layout and the menu. Answers go into a QuizState
 * built over one fixed bank, and the returned change lists are compared together with the count
 * and visibility left behind. Geometry and layout tests start from a value known to be accepted
 * and spoil one thing at a time. Questions count from 1 while options and arrays count from 0,
 * hence the many k - 1 lookups. The tables are constant and each test builds its own state, so no
 * test leans on another having run.
 */
#include "screens/tabbed/rules.h"
#include "screens/tabbed/design.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/change_printer.h"

namespace screens::tabbed {

// GoogleTest finds this through argument-dependent lookup, so it has to stay in a namespace
// associated with Change; moved elsewhere, failures would no longer show a readable act.
void PrintTo(const Change& c, std::ostream* os) {
    // PrintChange uses the act's numeric value as an index here, so the order must follow the Act
    // enumerators. An act past the end is printed as "act 3" rather than read out of bounds.
    static constexpr std::string_view kActs[] = {"HidePanel", "HideOptions", "WriteResult"};
    testing_printers::PrintChange(c, kActs, os);
}

namespace {

using picture::Tile;

// The noun does not bend with the number: 1 takes the same ending as 7, so a grammatical plural
// rule added to ResultLine would fail here.
TEST(TabbedRules, ResultLineIsTheCountFollowedByFixedWords) {
    const std::pair<int, const char*> cases[] = {
        {0, "0 правильных ответов из 10 вопросов"},
        {1, "1 правильных ответов из 10 вопросов"},
        {7, "7 правильных ответов из 10 вопросов"},
        {10, "10 правильных ответов из 10 вопросов"},
    };
    for (const auto& [count, line] : cases) EXPECT_EQ(ResultLine(count), line) << count;
}

// Options and right positions chosen so that first, middle and last positions all score, and
// two, three and four options all occur.
constexpr shell::Question kBank[] = {
    {.number = 1, .prompt = "q1", .options = {"a", "b"}, .correct = 0},
    {.number = 2, .prompt = "q2", .options = {"a", "b"}, .correct = 1},
    {.number = 3, .prompt = "q3", .options = {"a", "b", "c"}, .correct = 2},
    {.number = 4, .prompt = "q4", .options = {"a", "b", "c"}, .correct = 1},
    {.number = 5, .prompt = "q5", .options = {"a", "b", "c", "d"}, .correct = 3},
    {.number = 6, .prompt = "q6", .options = {"a", "b", "c", "d"}, .correct = 0},
    {.number = 7, .prompt = "q7", .options = {"a", "a", "a"}, .correct = 1},
    {.number = 8, .prompt = "q8", .options = {"a", "b", "c"}, .correct = 0},
    {.number = 9, .prompt = "q9", .options = {"a", "b", "c"}, .correct = 2},
    {.number = 10, .prompt = "q10", .options = {"a", "b", "c", "d"}, .correct = 2},
};
// Stops the build if an edit makes the bank unacceptable, before any test below can give a
// misleading result from it.
static_assert(IsTabbedBank(kBank));

// The right positions written out a second time, apart from kBank; entry k - 1 belongs to question
// k. Change the two together, or AllRight() and AllWrong() stop meaning what they say.
constexpr std::array<int, kQuestions> kRight = {0, 1, 2, 1, 3, 0, 1, 0, 2, 2};

// Gives option 0 unless that is the right one, then 1: question 1 (right 0) gives 1, question 2
// (right 1) gives 0. The result always exists because each question in kBank has at least two
// options.
int WrongFor(int k) { return kRight[static_cast<std::size_t>(k - 1)] == 0 ? 1 : 0; }

// The whole list expected from ShowResult: one change, with target 0 because the line belongs to
// no single question.
Changes ResultChange(int count) { return {{Act::WriteResult, 0, ResultLine(count)}}; }

// The question counts from 1, the option from 0, as QuizState::Answer takes them.
struct Choice {
    int question, option;
};

struct StateCase {
    const char* name;
    std::vector<Choice> choices;  // in the order the pupil makes them
    int count;
    // A subset of `answered`: a question answered wrongly loses its options but keeps its panel.
    std::set<int> uncovered;  // panels hidden
    std::set<int> answered;   // options hidden
};

// Without it GoogleTest would print the parameter as raw bytes in a failure message.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

std::vector<Choice> AllRight() {
    std::vector<Choice> all;
    for (int k = 1; k <= kQuestions; ++k)
        all.push_back({k, kRight[static_cast<std::size_t>(k - 1)]});
    return all;
}

std::vector<Choice> AllWrong() {
    std::vector<Choice> all;
    for (int k = 1; k <= kQuestions; ++k) all.push_back({k, WrongFor(k)});
    return all;
}

const std::set<int> kEvery = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class TabbedState : public testing::TestWithParam<StateCase> {};

// Replays the choices on a fresh state, then looks at all ten questions and not just those
// touched, so a choice that leaks into a neighbouring question is caught too.
TEST_P(TabbedState, ChoicesGiveCountAndVisibility) {
    const StateCase& c = GetParam();
    QuizState state(kBank);
    for (const Choice& choice : c.choices) state.Answer(choice.question, choice.option);
    EXPECT_EQ(state.CorrectCount(), c.count);
    EXPECT_EQ(state.ShowResult(), ResultChange(c.count));
    for (int k = 1; k <= kQuestions; ++k) {
        EXPECT_EQ(state.PanelShown(k), !c.uncovered.contains(k)) << "panel " << k;
        EXPECT_EQ(state.OptionsShown(k), !c.answered.contains(k)) << "options " << k;
        EXPECT_EQ(state.Answered(k), c.answered.contains(k)) << "question " << k;
    }
    // The set holds distinct questions, so answering one question twice cannot pass for two.
    EXPECT_EQ(state.AllAnswered(), c.answered.size() == kQuestions);
}

// In AnyOrder, 10, 6 and 2 are answered rightly and 3 wrongly (0 instead of 2), giving count 3
// with panel 3 still up. Question 7 has three equal texts, so a comparison by text would score
// option 0 as well; position 1 alone counts. The names become part of the test names and must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    TabbedRules, TabbedState,
    testing::Values(
        StateCase{"NothingAnswered", {}, 0, {}, {}}, StateCase{"OneRight", {{4, 1}}, 1, {4}, {4}},
        StateCase{"OneWrong", {{4, 0}}, 0, {}, {4}},
        StateCase{"RightInFirstPosition", {{1, 0}}, 1, {1}, {1}},
        StateCase{"RightInLastOfFour", {{5, 3}}, 1, {5}, {5}},
        StateCase{"SameTextOnlyPositionScores", {{7, 0}}, 0, {}, {7}},
        StateCase{"SameTextRightPosition", {{7, 1}}, 1, {7}, {7}},
        StateCase{"AllRight", AllRight(), 10, kEvery, kEvery},
        StateCase{"AllWrong", AllWrong(), 0, {}, kEvery},
        StateCase{"AnyOrder", {{10, 2}, {3, 0}, {6, 0}, {2, 1}}, 3, {10, 6, 2}, {10, 3, 6, 2}},
        StateCase{"RightThenWrongKeepsRight", {{3, 2}, {3, 0}}, 1, {3}, {3}},
        StateCase{"WrongThenRightStaysWrong", {{3, 0}, {3, 2}}, 0, {}, {3}},
        StateCase{
            "RightAnswerKeepsItsOneAfterOthers", {{9, 2}, {8, 1}, {1, 1}}, 1, {9}, {9, 8, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Question 2 scores, then 6 scores and 8 does not (2 chosen, 0 right), so the line goes 0, 1, 1,
// 2. A count that grew with each request would show at the repeated one.
TEST(TabbedRules, CountIsSummedAfreshOnEveryRequest) {
    QuizState state(kBank);
    EXPECT_EQ(state.ShowResult(), ResultChange(0));
    state.Answer(2, 1);
    EXPECT_EQ(state.ShowResult(), ResultChange(1));
    EXPECT_EQ(state.ShowResult(), ResultChange(1));  // asking again changes nothing
    state.Answer(6, 0);
    state.Answer(8, 2);
    EXPECT_EQ(state.ShowResult(), ResultChange(2));
}

// A right answer uncovers the tile before the options go; the options go last either way. A
// second answer of the same question is refused: no change, and cell and count stay.
TEST(TabbedRules, AnswerChangesTheWindowOnceAndTheFirstChoiceStands) {
    struct Case {
        const char* name;
        int question, first, second;
        Changes changes;
        bool panel_shown;
        int count;
    };
    const Case cases[] = {
        {"right then wrong", 3, 2, 0, {{Act::HidePanel, 3}, {Act::HideOptions, 3}}, false, 1},
        {"wrong then right", 3, 0, 2, {{Act::HideOptions, 3}}, true, 0},
        {"right then the same", 1, 0, 0, {{Act::HidePanel, 1}, {Act::HideOptions, 1}}, false, 1},
        {"wrong then the same", 10, 3, 3, {{Act::HideOptions, 10}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each row, since question 3 appears in two rows and its first choice
        // would otherwise block the second.
        QuizState state(kBank);
        EXPECT_EQ(state.Answer(c.question, c.first), c.changes);
        EXPECT_EQ(state.Answer(c.question, c.second), Changes{});
        EXPECT_TRUE(state.Answered(c.question));
        EXPECT_EQ(state.PanelShown(c.question), c.panel_shown);
        // With a single question answered its cell equals the total, so one expected number serves
        // both checks.
        EXPECT_EQ(state.Cell(c.question), c.count);
        EXPECT_EQ(state.CorrectCount(), c.count);
    }
}

// Two rows of five 11 x 11 tiles over a 51 x 21 picture at (100, 200): seams at x 110, 120,
// 130, 140 and y 210.
constexpr Tile kArea{.left = 100, .top = 200, .width = 51, .height = 21};
// Tiles are 11 wide but step by 10, so neighbours share one line of pixels. Index 6 is column 1,
// row 1: left 110, top 210, reaching x 120 and y 220. The last column ends at 140 + 11 = 151, the
// picture's right edge.
constexpr std::array<Tile, kQuestions> Grid() {
    std::array<Tile, kQuestions> tiles{};
    for (int i = 0; i < kQuestions; ++i) {
        tiles[static_cast<std::size_t>(i)] = {
            .left = 100 + 10 * (i % 5), .top = 200 + 10 * (i / 5), .width = 11, .height = 11};
    }
    return tiles;
}
constexpr auto kGrid = Grid();
// The unspoiled grid must be accepted, or the rejections below would prove nothing.
static_assert(IsCoverGrid(kArea, kGrid));

// Works on a copy, leaving kGrid intact for the next case. The template parameter hides the
// namespace's Change type inside this function.
template <class Change>
constexpr std::array<Tile, kQuestions> Changed(Change change) {
    auto tiles = kGrid;
    change(tiles);
    return tiles;
}

TEST(TabbedRules, CoverGridIsTwoRowsOfFiveOverThePictureExactly) {
    // These five tiles do cover a 51 x 11 picture exactly, so the missing second row is what must
    // get them refused.
    constexpr std::array<Tile, 5> one_row{kGrid[0], kGrid[1], kGrid[2], kGrid[3], kGrid[4]};
    EXPECT_FALSE(IsCoverGrid({100, 200, 51, 11}, one_row));

    // Tile 1 now starts at 111 while tile 0 ends at 110: no pixel is bare, but the shared column
    // is gone.
    constexpr auto gap = Changed([](auto& t) { t[1].left += 1; });
    EXPECT_FALSE(IsCoverGrid(kArea, gap));
    // The lower row moves to y 211, just below the upper row's last line at 210, so the shared
    // line is lost and the bottom runs one pixel past the picture.
    constexpr auto no_overlap = Changed([](auto& t) {
        for (int i = 5; i < 10; ++i) t[static_cast<std::size_t>(i)].top += 1;
    });
    EXPECT_FALSE(IsCoverGrid(kArea, no_overlap));
    // The same area stays covered; what breaks is the order, as the tile at index k - 1 must be
    // the one for question k, counted along the rows.
    constexpr auto column_major = Changed([](auto& t) { std::swap(t[1], t[5]); });
    EXPECT_FALSE(IsCoverGrid(kArea, column_major));

    EXPECT_FALSE(IsCoverGrid({100, 200, 52, 21}, kGrid));  // a pixel column left bare
    EXPECT_FALSE(IsCoverGrid({100, 200, 51, 20}, kGrid));  // reaching past the picture
    // Right size, wrong place: tile 0 sticks out on the left and pixel column 151 is bare.
    EXPECT_FALSE(IsCoverGrid({101, 200, 51, 21}, kGrid));
}

// `hidden` holds question numbers; `seen` and `covered` hold x, y points in the picture's own
// coordinates, which start at (100, 200).
struct SeenCase {
    const char* name;
    std::set<int> hidden;
    std::vector<std::pair<int, int>> seen, covered;
};

void PrintTo(const SeenCase& c, std::ostream* os) { *os << c.name; }

class TabbedUncovered : public testing::TestWithParam<SeenCase> {};

TEST_P(TabbedUncovered, PixelSeenOnlyWhenEveryPanelOverItIsHidden) {
    const SeenCase& c = GetParam();
    bool shown[kQuestions];
    // Turns the set of hidden panels, counted from 1, into the flags from 0 that line up with
    // kGrid.
    for (int k = 1; k <= kQuestions; ++k) shown[k - 1] = !c.hidden.contains(k);
    for (auto [x, y] : c.seen) EXPECT_TRUE(Uncovered(kGrid, shown, x, y)) << x << ", " << y;
    for (auto [x, y] : c.covered) EXPECT_FALSE(Uncovered(kGrid, shown, x, y)) << x << ", " << y;
}

// Pixel (110, 210) lies under panels 1, 2, 6 and 7, so hiding three of them still leaves it
// covered. (140, 205) is shared by 4 and 5, so hiding 5 is not enough. Points outside the picture
// have no panel over them and count as seen even with all panels shown.
INSTANTIATE_TEST_SUITE_P(
    TabbedRules, TabbedUncovered,
    testing::Values(
        SeenCase{"AllShown", {}, {}, {{100, 200}, {105, 205}, {150, 220}, {110, 210}}},
        SeenCase{"OnePanelGone", {1}, {{100, 200}, {109, 209}}, {{110, 205}, {105, 210}}},
        SeenCase{"BothSidesOfColumnSeam", {1, 2}, {{110, 205}, {119, 200}}, {{110, 210}}},
        SeenCase{"BothSidesOfRowSeam", {1, 6}, {{105, 210}, {100, 220}}, {{110, 210}}},
        SeenCase{"CrossingNeedsAllFour", {1, 2, 6}, {{110, 209}, {109, 210}}, {{110, 210}}},
        SeenCase{"CrossingUncovered", {1, 2, 6, 7}, {{110, 210}}, {{120, 205}, {121, 220}}},
        SeenCase{"LastColumn", {5, 10}, {{150, 200}, {150, 220}, {141, 210}}, {{140, 205}}},
        SeenCase{"OutsideThePicture", {}, {{99, 200}, {151, 210}, {120, 221}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace layout {

// This and the next three arrays run in parallel: entry k - 1 of each names a control of question
// k, which is how Good() ties page, prompt, options and panel together.
constexpr std::array<std::string_view, kQuestions> kPages{
    "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5",
    "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10"};
constexpr std::array<std::string_view, kQuestions> kPrompts{
    "Prompt1", "Prompt2", "Prompt3", "Prompt4", "Prompt5",
    "Prompt6", "Prompt7", "Prompt8", "Prompt9", "Prompt10"};
constexpr std::array<std::string_view, kQuestions> kGroups{
    "RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4", "RadioGroup5",
    "RadioGroup6", "RadioGroup7", "RadioGroup8", "RadioGroup9", "RadioGroup10"};
constexpr std::array<std::string_view, kQuestions> kPanels{"Panel1", "Panel2", "Panel3", "Panel4",
                                                           "Panel5", "Panel6", "Panel7", "Panel8",
                                                           "Panel9", "Panel10"};

// A layout of the screen's shape, the picture 101 x 51 under panels of 21 x 26.
std::vector<Control> Good() {
    // Row order matters to the tests below: the ten panels come last, the picture just before them
    // and the exit button before that. Rows added at the end would shift the cases that count back
    // from l.size().
    std::vector<Control> rows{
        {.name = "Label1", .role = Role::Result, .bounds = {300, 8, 0, 24}, .font = forms::TFont{}},
        {.name = "PageControl1", .role = Role::Pages, .bounds = {8, 8, 280, 200}, .tab_order = 0},
    };
    for (int k = 1; k <= kQuestions; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        rows.push_back(
            {.name = kPages[i], .role = Role::Page, .parent = "PageControl1", .question = k});
        rows.push_back({.name = kPrompts[i],
                        .role = Role::Prompt,
                        .parent = kPages[i],
                        .bounds = {8, 8, 100, 22},
                        .question = k});
        // Tab order 0 repeats on each page without a clash, because it counts among the controls
        // of one parent.
        rows.push_back({.name = kGroups[i],
                        .role = Role::Options,
                        .parent = kPages[i],
                        .bounds = {8, 40, 200, 100},
                        .tab_order = 0,
                        .question = k});
    }
    rows.push_back({.name = "Button1",
                    .role = Role::ExitButton,
                    .bounds = {300, 200, 80, 30},
                    .tab_order = 1,
                    .font = forms::TFont{}});
    rows.push_back({.name = "Image1", .role = Role::Picture, .bounds = {8, 240, 101, 51}});
    for (int k = 1; k <= kQuestions; ++k) {
        // Question 7 gives column 1, row 1, so its panel is at (28, 265). Steps of 20 and 25 under
        // sizes of 21 and 26 make neighbours overlap by one pixel, and the last panel ends at 109
        // and 291, the picture's own edges.
        const int column = (k - 1) % 5, row = (k - 1) / 5;
        rows.push_back({.name = kPanels[static_cast<std::size_t>(k - 1)],
                        .role = Role::Cover,
                        .bounds = {8 + 20 * column, 240 + 25 * row, 21, 26},
                        .question = k});
    }
    return rows;
}

// The reference points into `rows` and dies with any change that moves its elements. An unknown
// name throws, so a misspelt case fails instead of leaving the layout unspoiled.
Control& Named(std::vector<Control>& rows, std::string_view name) {
    for (Control& c : rows) {
        if (c.name == name) return c;
    }
    throw std::out_of_range(std::string(name));
}

TEST(TabbedLayout, AcceptsTheScreensShape) { EXPECT_TRUE(IsTabbedLayout(Good())); }

// Each case spoils one thing in a layout the test above accepts, so a refusal can be put down to
// that one thing.
TEST(TabbedLayout, RejectsWhatTheScreenCannotBuild) {
    using Change = std::function<void(std::vector<Control>&)>;
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"pages out of order",
         [](auto& l) {
             // The rows stay where they are and swap just their question numbers, so the fault
             // lies in the numbering and not in the row order.
             std::swap(Named(l, "TabSheet3").question, Named(l, "TabSheet4").question);
         }},
        {"a prompt on another page", [](auto& l) { Named(l, "Prompt2").parent = "TabSheet1"; }},
        {"options of no question", [](auto& l) { Named(l, "RadioGroup5").question = 0; }},
        {"options outside the page's tab order",
         [](auto& l) { Named(l, "RadioGroup5").tab_order = kNoTabStop; }},
        {"a prompt as a tab stop", [](auto& l) { Named(l, "Prompt5").tab_order = 1; }},
        {"a prompt with a font of its own",
         [](auto& l) { Named(l, "Prompt5").font = forms::TFont{}; }},
        {"a page off the page control", [](auto& l) { Named(l, "TabSheet2").parent = {}; }},
        {"a result label without its font", [](auto& l) { Named(l, "Label1").font.reset(); }},
        {"the exit button no tab stop",
         [](auto& l) { Named(l, "Button1").tab_order = kNoTabStop; }},
        {"a panel missing", [](auto& l) { l.pop_back(); }},
        {"panels out of order", [](auto& l) { std::swap(l[l.size() - 1], l[l.size() - 2]); }},
        {"a panel under another name", [](auto& l) { Named(l, "Panel4").name = "Cover4"; }},
        {"a panel off the grid", [](auto& l) { Named(l, "Panel7").bounds.Left += 1; }},
        {"something between picture and panels",
         [](auto& l) { std::swap(l[l.size() - 11], l[l.size() - 12]); }},
        {"two names alike", [](auto& l) { Named(l, "Prompt3").name = "Prompt2"; }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one fault cannot hide behind an earlier one.
        auto rows = Good();
        c.change(rows);
        EXPECT_FALSE(IsTabbedLayout(rows)) << c.name;
    }
}

}  // namespace layout

// The pupil who has answered everything is told to find the result under "Тест", "Результат".
TEST(TabbedMenu, HasTheResultItemTheScreenNames) {
    struct Case {
        const char* name;
        std::vector<MenuRow> rows;
        bool fits;
    };
    // The item must sit directly under "Тест" with its exact caption: a parent elsewhere, no
    // parent, a submenu between or one extra full stop each make it unfit.
    const Case cases[] = {
        {"as the programs have it",
         {{"N1", "Тест"}, {"N2", "Результат", "N1"}, {"N3", "Выход", "N1"}, {"N4", "Помощь"}},
         true},
        {"no result item", {{"N1", "Тест"}, {"N3", "Выход", "N1"}}, false},
        {"under another menu",
         {{"N1", "Тест"}, {"N4", "Помощь"}, {"N2", "Результат", "N4"}},
         false},
        {"on the menu bar", {{"N1", "Тест"}, {"N2", "Результат"}}, false},
        {"one level deeper",
         {{"N1", "Тест"}, {"N5", "Ещё", "N1"}, {"N2", "Результат", "N5"}},
         false},
        {"caption differs", {{"N1", "Тест"}, {"N2", "Результат.", "N1"}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasResultItem(c.rows), c.fits) << c.name;
}

}  // namespace
}  // namespace screens::tabbed
