// The screen's behaviour on a window of its own, built from small tables like a program's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "screens/tabbed/form.h"
#include "support/tabbed_ui.h"
#include "support/ui.h"

namespace {

using forms::Bind;
using forms::TObject;
using screens::tabbed::Control;
using enum screens::tabbed::Role;
using screens::tabbed::Tile;
using namespace testing_ui;
using namespace tabbed_test;

constexpr screens::Window kWindow{.caption = "Проверка", .bounds = {60, 40, 720, 480}};

// Question 1 has two options, question 3 four and the others three, so groups of unequal length
// get built. The right positions count from 0.
constexpr shell::Question kBank[] = {
    {.number = 1, .prompt = "Первый", .options = {"да", "нет"}, .correct = 0},
    {.number = 2, .prompt = "Второй", .options = {"один", "два", "три"}, .correct = 2},
    {.number = 3, .prompt = "Третий", .options = {"а", "б", "в", "г"}, .correct = 3},
    {.number = 4, .prompt = "Четвёртый", .options = {"а", "б", "в"}, .correct = 1},
    {.number = 5, .prompt = "Пятый", .options = {"а", "б", "в"}, .correct = 0},
    {.number = 6, .prompt = "Шестой", .options = {"а", "б", "в"}, .correct = 2},
    {.number = 7, .prompt = "Седьмой", .options = {"а", "б", "в"}, .correct = 1},
    {.number = 8, .prompt = "Восьмой", .options = {"а", "б", "в"}, .correct = 0},
    {.number = 9, .prompt = "Девятый", .options = {"а", "б", "в"}, .correct = 1},
    {.number = 10, .prompt = "Десятый", .options = {"а", "б", "в"}, .correct = 2},
};
// The .correct values of kBank in the same order, question k at index k - 1: question 3 gives 3,
// its fourth option. The two tables have to be changed together.
constexpr std::array<int, 10> kRight = {0, 2, 3, 1, 0, 2, 1, 0, 1, 2};

// Unequal columns and rows, as the programs have.
constexpr Tile kPicture{.left = 8, .top = 240, .width = 197, .height = 101};
// Neighbouring panels share one line of pixels. Panel 1 spans x 8 to 40 and panel 2 starts at 40;
// the upper row spans y 240 to 290 and the lower starts at 290. The outer edges meet the
// picture's: 160 + 45 = 8 + 197 and 290 + 51 = 240 + 101. kLayout repeats these bounds for Image1
// and the panels, and the pixel test reckons with this table, so both must agree.
constexpr Tile kPanels[] = {
    {8, 240, 33, 51}, {40, 240, 41, 51}, {80, 240, 41, 51}, {120, 240, 41, 51}, {160, 240, 45, 51},
    {8, 290, 33, 51}, {40, 290, 41, 51}, {80, 290, 41, 51}, {120, 290, 41, 51}, {160, 290, 45, 51},
};
static_assert(screens::tabbed::IsCoverGrid(kPicture, kPanels));

// The picture and panels as above.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Result, .bounds = {240, 250, 0, 24}, .font = screens::looks::Result(21)},
    {.name = "PageControl1", .role = Pages, .bounds = {8, 8, 600, 200}, .tab_order = 0},
    {.name = "TabSheet1", .role = Page, .parent = "PageControl1", .question = 1},
    {.name = "Label2", .role = Prompt, .parent = "TabSheet1", .bounds = {8, 8, 100, 22}, .question = 1},
    {.name = "RadioGroup1", .role = Options, .parent = "TabSheet1", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 1},
    {.name = "TabSheet2", .role = Page, .parent = "PageControl1", .question = 2},
    {.name = "Label3", .role = Prompt, .parent = "TabSheet2", .bounds = {8, 8, 100, 22}, .question = 2},
    {.name = "RadioGroup2", .role = Options, .parent = "TabSheet2", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 2},
    {.name = "TabSheet3", .role = Page, .parent = "PageControl1", .question = 3},
    {.name = "Label4", .role = Prompt, .parent = "TabSheet3", .bounds = {8, 8, 100, 22}, .question = 3},
    {.name = "RadioGroup3", .role = Options, .parent = "TabSheet3", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 3},
    {.name = "TabSheet4", .role = Page, .parent = "PageControl1", .question = 4},
    {.name = "Label5", .role = Prompt, .parent = "TabSheet4", .bounds = {8, 8, 100, 22}, .question = 4},
    {.name = "RadioGroup4", .role = Options, .parent = "TabSheet4", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 4},
    {.name = "TabSheet5", .role = Page, .parent = "PageControl1", .question = 5},
    {.name = "Label6", .role = Prompt, .parent = "TabSheet5", .bounds = {8, 8, 100, 22}, .question = 5},
    {.name = "RadioGroup5", .role = Options, .parent = "TabSheet5", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 5},
    {.name = "TabSheet6", .role = Page, .parent = "PageControl1", .question = 6},
    {.name = "Label7", .role = Prompt, .parent = "TabSheet6", .bounds = {8, 8, 100, 22}, .question = 6},
    {.name = "RadioGroup6", .role = Options, .parent = "TabSheet6", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 6},
    {.name = "TabSheet7", .role = Page, .parent = "PageControl1", .question = 7},
    {.name = "Label8", .role = Prompt, .parent = "TabSheet7", .bounds = {8, 8, 100, 22}, .question = 7},
    {.name = "RadioGroup7", .role = Options, .parent = "TabSheet7", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 7},
    {.name = "TabSheet8", .role = Page, .parent = "PageControl1", .question = 8},
    {.name = "Label9", .role = Prompt, .parent = "TabSheet8", .bounds = {8, 8, 100, 22}, .question = 8},
    {.name = "RadioGroup8", .role = Options, .parent = "TabSheet8", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 8},
    {.name = "TabSheet9", .role = Page, .parent = "PageControl1", .question = 9},
    {.name = "Label10", .role = Prompt, .parent = "TabSheet9", .bounds = {8, 8, 100, 22}, .question = 9},
    {.name = "RadioGroup9", .role = Options, .parent = "TabSheet9", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 9},
    {.name = "TabSheet10", .role = Page, .parent = "PageControl1", .question = 10},
    {.name = "Label11", .role = Prompt, .parent = "TabSheet10", .bounds = {8, 8, 100, 22}, .question = 10},
    {.name = "RadioGroup10", .role = Options, .parent = "TabSheet10", .bounds = {8, 40, 300, 113}, .tab_order = 0, .question = 10},
    {.name = "Button1", .role = ExitButton, .bounds = {560, 380, 120, 40}, .tab_order = 1, .font = screens::looks::TimesBold(21, forms::clWindowText)},
    {.name = "Image1", .role = Picture, .bounds = {8, 240, 197, 101}},
    {.name = "Panel1", .role = Cover, .bounds = {8, 240, 33, 51}, .question = 1},
    {.name = "Panel2", .role = Cover, .bounds = {40, 240, 41, 51}, .question = 2},
    {.name = "Panel3", .role = Cover, .bounds = {80, 240, 41, 51}, .question = 3},
    {.name = "Panel4", .role = Cover, .bounds = {120, 240, 41, 51}, .question = 4},
    {.name = "Panel5", .role = Cover, .bounds = {160, 240, 45, 51}, .question = 5},
    {.name = "Panel6", .role = Cover, .bounds = {8, 290, 33, 51}, .question = 6},
    {.name = "Panel7", .role = Cover, .bounds = {40, 290, 41, 51}, .question = 7},
    {.name = "Panel8", .role = Cover, .bounds = {80, 290, 41, 51}, .question = 8},
    {.name = "Panel9", .role = Cover, .bounds = {120, 290, 41, 51}, .question = 9},
    {.name = "Panel10", .role = Cover, .bounds = {160, 290, 45, 51}, .question = 10},
};
// clang-format on

constexpr screens::MenuRow kMenu[] = {
    {.name = "N1", .caption = screens::looks::kTestMenu},
    {.name = "N2", .caption = screens::looks::kResultItem, .parent = "N1"},
};

constexpr screens::tabbed::Design kDesign{
    .window = kWindow,
    .menu = kMenu,
    .bank = kBank,
    .layout = kLayout,
};
static_assert(screens::tabbed::IsWellFormed(kDesign));

// No photograph: an empty picture lets the window colour show where no panel is, which tells
// covered from uncovered pixels exactly.
class TestForm : public screens::tabbed::TabbedForm {
public:
    TestForm() : TabbedForm(kDesign, {}) {
        // k is captured by value, since the loop variable is gone long before a click comes. The
        // groups can be reached here because the base constructor has already run.
        for (int k = 1; k <= 10; ++k) Group(k)->OnClick = [this, k](TObject*) { Answer(k); };
        Find<forms::TMenuItem>(*this, "N2")->OnClick = Bind(this, &TestForm::N2Click);
    }
    void N2Click(TObject*) { ShowResult(); }
};

// GoogleTest builds a new fixture for each test, and with it a new form with nothing answered. The
// form is a member, so it is complete before SetUp shows it; the focus and pixel checks need it
// shown and active.
class TabbedScreen : public testing::Test {
protected:
    void SetUp() override { ShowAndActivate(form); }
    TestForm form;
};

TEST_F(TabbedScreen, StartsWithEveryTileCoveredAndPageOneOpen) {
    EXPECT_EQ(form.Caption(), "Проверка");
    EXPECT_EQ(form.Pages()->ActivePage(), form.Page(1));
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(form.Page(k)->Caption(), std::to_string(k) + " вопрос");
        EXPECT_EQ(form.Page(k), Find<forms::TTabSheet>(form, "TabSheet" + std::to_string(k)));
        // Label1 is the result line, so the prompts start one later: question k's prompt is
        // Label(k + 1), which is Label11 for question 10.
        EXPECT_EQ(form.Prompt(k), Find<forms::TLabel>(form, "Label" + std::to_string(k + 1)));
        EXPECT_EQ(form.Prompt(k)->Caption(), kBank[k - 1].prompt);
        EXPECT_EQ(form.Prompt(k)->Parent(), form.Page(k));
        EXPECT_EQ(form.Group(k)->Parent(), form.Page(k));
        EXPECT_TRUE(form.Group(k)->Visible());
        EXPECT_EQ(form.Group(k)->ItemIndex(), -1);
        EXPECT_EQ(form.Group(k)->Items().size(), kBank[k - 1].Options().size());
        EXPECT_TRUE(form.Panel(k)->Visible());
        EXPECT_EQ(form.Panel(k)->Caption(), std::to_string(k));
        EXPECT_EQ(form.Panel(k)->Color(), forms::clBtnFace);
    }
    EXPECT_EQ(form.ResultLabel(), Find<forms::TLabel>(form, "Label1"));
    EXPECT_EQ(form.ResultLabel()->Caption(), "");
}

TEST_F(TabbedScreen, TabGoesFromTheTabsToThePagesOptionsAndTheExitButton) {
    QWidget* tabs = form.Pages()->Widget()->focusProxy();  // the row of tabs
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(FocusWidget(), tabs);
    PressKey(form, Qt::Key_Tab);
    ASSERT_NE(FocusWidget(), nullptr);
    // The focus sits on one of the option buttons, a child of the group's widget, so the parent is
    // what gets compared.
    EXPECT_EQ(FocusWidget()->parentWidget(), form.Group(1)->Widget());
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), form.ExitButton()->Widget());
    // From the exit button Tab comes round to the row of tabs, and the back-tab below crosses the
    // same join in reverse. Labels, picture and panels are not stops on the way.
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), tabs);
    PressKey(form, Qt::Key_Backtab);
    EXPECT_EQ(FocusWidget(), form.ExitButton()->Widget());
}

TEST_F(TabbedScreen, KeyboardAloneAnswersAndTheFocusReturnsToTheTabs) {
    QWidget* tabs = form.Pages()->Widget()->focusProxy();
    PressKey(form, Qt::Key_Right);  // to page 2
    EXPECT_EQ(form.Pages()->ActivePage(), form.Page(2));
    PressKey(form, Qt::Key_Tab);
    // Down moves the focus from the first option to the second without choosing it, hence the -1
    // on the next line; Space then chooses position 1.
    PressKey(form, Qt::Key_Down);
    EXPECT_EQ(form.Group(2)->ItemIndex(), -1);
    PressKey(form, Qt::Key_Space);
    EXPECT_EQ(form.Group(2)->ItemIndex(), 1);
    EXPECT_FALSE(form.Group(2)->Visible());
    // The option that had the focus has just been hidden with its group. The focus goes to the row
    // of tabs, so the keyboard still has somewhere to act from.
    EXPECT_EQ(FocusWidget(), tabs);
    EXPECT_EQ(form.Pages()->ActivePage(), form.Page(2));
    // The answered page has nothing to stop at: Tab goes on to the exit button.
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), form.ExitButton()->Widget());
}

// option is a position counted from 0, and right says whether kBank holds it as the correct one;
// the two must be kept in step by hand.
struct AnswerCase {
    const char* name;
    int question, option;
    bool right;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class TabbedAnswer : public TabbedScreen, public testing::WithParamInterface<AnswerCase> {};

TEST_P(TabbedAnswer, HidesTheOptionsAndUncoversTheTileOnlyWhenRight) {
    const AnswerCase& c = GetParam();
    AnswerThroughWindow(form, c.question, c.option);
    EXPECT_FALSE(form.Group(c.question)->Visible());
    EXPECT_TRUE(form.Prompt(c.question)->Visible());
    EXPECT_EQ(form.Panel(c.question)->Visible(), !c.right);
    EXPECT_EQ(form.Pages()->ActivePage(), form.Page(c.question));
    // Answering opens no message box, which would show up as the active modal window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The other nine questions keep their panels and options, so a mix-up between a question's
    // number and an index would show here.
    for (int k = 1; k <= 10; ++k) {
        if (k == c.question) continue;
        EXPECT_TRUE(form.Panel(k)->Visible()) << k;
        EXPECT_TRUE(form.Group(k)->Visible()) << k;
    }
    // One question has been answered in a new window, so the count is 1 or 0.
    EXPECT_EQ(ResultAfterRequest(form), screens::tabbed::ResultLine(c.right ? 1 : 0));
}

// The cases take the first and last positions of groups with two, three and four options, and a
// middle one. The last argument makes each case's name part of the test's name, which GoogleTest
// limits to letters, digits and underscores and wants unique.
INSTANTIATE_TEST_SUITE_P(TabbedScreen, TabbedAnswer,
                         testing::Values(AnswerCase{"FirstOfTwoRight", 1, 0, true},
                                         AnswerCase{"SecondOfTwoWrong", 1, 1, false},
                                         AnswerCase{"LastOfFourRight", 3, 3, true},
                                         AnswerCase{"FirstOfFourWrong", 3, 0, false},
                                         AnswerCase{"MiddleRight", 7, 1, true},
                                         AnswerCase{"LastPageWrong", 10, 0, false},
                                         AnswerCase{"LastPageRight", 10, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabbedScreen, AnsweredPageShowsItsPromptAloneAndTakesNoSecondChoice) {
    // Found before the question is answered, because the spot is needed after the options are
    // hidden. The lambda is called at once: it opens page 2 and then hands the button to
    // CentreInWindow.
    const QPoint right_option = CentreInWindow([&] {
        ClickTab(form.Pages(), 2);
        int i = 0;
        for (QObject* o : form.Group(2)->Widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // The counter moves on only for radio buttons, because && stops at anything else,
            // including a child that is not a widget. kRight[1] is 2, so the third radio button is
            // returned.
            if (w && w->inherits("QRadioButton") && i++ == kRight[1]) return w;
        }
        throw std::runtime_error("no option");
    }());
    ClickOption(form.Group(2), 0);  // wrong

    // Leaves the page and comes back, since showing a page again must not bring its hidden options
    // back into view.
    ClickTab(form.Pages(), 5);
    ClickTab(form.Pages(), 2);
    EXPECT_TRUE(form.Prompt(2)->Visible());
    EXPECT_FALSE(form.Group(2)->Visible());
    ClickAt(form, right_option);  // where the right option stood
    DoubleClickAt(form, right_option);
    EXPECT_TRUE(form.Panel(2)->Visible());
    EXPECT_EQ(form.Group(2)->ItemIndex(), 0);
    EXPECT_EQ(ResultAfterRequest(form), screens::tabbed::ResultLine(0));
}

// Were the hidden options to take a click after all, the first choice would still stand: the
// state takes no second answer, so the window changes nothing either.
TEST_F(TabbedScreen, AnAnsweredQuestionTakesNoSecondChoice) {
    struct Case {
        const char* name;
        int question, first, second;
        bool panel_shown;
        int count;  // right answers so far: the cases run on one window
    };
    // Question 3 is answered right with 3 and then given 0; the total becomes 1. Question 4 is
    // answered wrong with 0 and then given its right option, 1; the total stays at 1, carried over
    // from the first case.
    const Case cases[] = {
        {"right, then wrong", 3, kRight[2], 0, false, 1},
        {"wrong, then right", 4, 0, kRight[3], true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerThroughWindow(form, c.question, c.first);
        ASSERT_FALSE(form.Group(c.question)->Visible());
        // Read after the first choice and compared after the second, so the check does not depend
        // on what the cell holds for right or wrong.
        const auto cell = form.State().Cell(c.question);
        form.Group(c.question)->SetVisible(true);
        ClickOption(form.Group(c.question), c.second);
        EXPECT_EQ(form.Group(c.question)->ItemIndex(), c.second) << "the click reached the group";
        EXPECT_EQ(form.Panel(c.question)->Visible(), c.panel_shown);
        EXPECT_EQ(form.State().Cell(c.question), cell);
        EXPECT_EQ(form.State().CorrectCount(), c.count);
        EXPECT_EQ(ResultAfterRequest(form), screens::tabbed::ResultLine(c.count));
    }
}

TEST_F(TabbedScreen, ResultLineIsWrittenOnRequestOnly) {
    EXPECT_EQ(ResultAfterRequest(form), "0 правильных ответов из 10 вопросов");
    const int left = form.ResultLabel()->Left();
    // The width with a one-digit count, kept for the comparison at the end, when the number has
    // grown to 10.
    const int narrow = form.ResultLabel()->Width();

    AnswerThroughWindow(form, 4, kRight[3]);
    // Not refreshed until asked again.
    EXPECT_EQ(form.ResultLabel()->Caption(), "0 правильных ответов из 10 вопросов");
    // The wording is the same for each count tried here, so just the number changes between 0, 1
    // and 10. Asking again without a new answer gives the same line.
    EXPECT_EQ(ResultAfterRequest(form), "1 правильных ответов из 10 вопросов");
    EXPECT_EQ(ResultAfterRequest(form), "1 правильных ответов из 10 вопросов");

    // Question 4 is already answered and its options are hidden, so it is passed over.
    for (int k = 1; k <= 10; ++k) {
        if (k != 4) AnswerThroughWindow(form, k, kRight[k - 1]);
    }
    EXPECT_EQ(ResultAfterRequest(form), "10 правильных ответов из 10 вопросов");
    EXPECT_EQ(form.ResultLabel()->Left(), left);  // grows to the right
    EXPECT_GT(form.ResultLabel()->Width(), narrow);
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(form.Panel(k)->Visible()) << k;
    // The loop ended on question 10, and answering leaves the page open.
    EXPECT_EQ(form.Pages()->ActivePage(), form.Page(10));
}

struct CoverCase {
    const char* name;
    std::set<int> right;  // questions answered right; their panels go
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class TabbedCover : public TabbedScreen, public testing::WithParamInterface<CoverCase> {};

// Every pixel of the picture area: the window colour shows exactly where no shown panel lies.
TEST_P(TabbedCover, PixelShowsThroughOnlyWhereEveryPanelOverItIsGone) {
    for (int k : GetParam().right) AnswerThroughWindow(form, k, kRight[k - 1]);
    // Read from the form instead of worked out from the right answers. Panel k is at index k - 1,
    // the order kPanels has.
    bool shown[10];
    for (int k = 1; k <= 10; ++k) shown[k - 1] = form.Panel(k)->Visible();
    const QImage image = Grab(form);
    const QColor window = ToQColor(forms::clSkyBlue);
    int mismatches = 0;
    for (int y = kPicture.top; y < kPicture.Bottom(); ++y) {
        for (int x = kPicture.left; x < kPicture.Right(); ++x) {
            const bool seen = SurfacePixel(form, image, {x, y}) == window;
            // The expected side comes from Uncovered, given the panels still shown. Each mismatch
            // is counted, but it is reported only while the raised count is below 10, so at most
            // nine pixels are named and a badly drawn window does not flood the output.
            if (seen != screens::tabbed::Uncovered(kPanels, shown, x, y) && ++mismatches < 10) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") " << (seen ? "seen" : "covered");
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The seams decide these cases. With panel 1 gone, column 40 stays under panel 2 and row 290 under
// panel 6. With 1 and 2 gone, column 40 opens above row 290. Panels 3 and 8 together open row 290
// from x 81 to 119, between the columns shared with their neighbours. The pixel (40, 290) lies
// under panels 1, 2, 6 and 7, so it shows when the last of the four goes and not before.
INSTANTIATE_TEST_SUITE_P(
    TabbedScreen, TabbedCover,
    testing::Values(CoverCase{"NoneGone", {}}, CoverCase{"OneGoneSeamsStay", {1}},
                    CoverCase{"UpperOfTwoAtASeamGone", {2}}, CoverCase{"NeighboursInARow", {1, 2}},
                    CoverCase{"NeighboursInAColumn", {3, 8}},
                    CoverCase{"CrossingStillCovered", {1, 2, 6}},
                    CoverCase{"CrossingUncovered", {1, 2, 6, 7}}, CoverCase{"LastColumn", {5, 10}},
                    CoverCase{"AllGone", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
