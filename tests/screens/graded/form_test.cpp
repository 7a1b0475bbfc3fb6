// The screen's behaviour on a window of its own, built from small tables like a program's.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <string>
#include <string_view>

#include "screens/graded/form.h"
#include "support/ui.h"

namespace {

using forms::TObject;
using screens::MenuRow;
using screens::graded::Control;
using enum screens::graded::Role;
using namespace testing_ui;

constexpr screens::Window kWindow{.caption = "Проверка", .bounds = {60, 40, 640, 400}};

// Two and three options, so that question 2's buttons start at RadioButton3.
constexpr shell::Question kBank[] = {
    {.number = 1, .prompt = "Первый", .options = {"да", "нет"}, .correct = 0},
    {.number = 2, .prompt = "Второй", .options = {"один", "два", "три"}, .correct = 2},
};

// RadioButton2 is made before RadioButton1 but stands below it.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label3", .role = MarkCaption, .bounds = {8, 230, 80, 20}, .font = forms::TFont{}, .text = "Оценка: "},
    {.name = "Label4", .role = Mark, .bounds = {8, 260, 20, 20}, .font = forms::TFont{}},
    {.name = "PageControl1", .role = Pages, .bounds = {8, 8, 300, 200}},
    {.name = "TabSheet1", .role = Page, .parent = "PageControl1", .question = 1},
    {.name = "Label1", .role = Prompt, .parent = "TabSheet1", .bounds = {8, 8, 100, 20}, .question = 1, .font = forms::TFont{}},
    {.name = "GroupBox1", .role = Box, .parent = "TabSheet1", .bounds = {8, 32, 200, 120}, .question = 1},
    {.name = "RadioButton2", .role = Option, .parent = "GroupBox1", .bounds = {16, 48, 100, 17}, .question = 1},
    {.name = "RadioButton1", .role = Option, .parent = "GroupBox1", .bounds = {16, 24, 100, 17}, .question = 1},
    {.name = "TabSheet2", .role = Page, .parent = "PageControl1", .question = 2},
    {.name = "Label2", .role = Prompt, .parent = "TabSheet2", .bounds = {8, 8, 100, 20}, .question = 2, .font = forms::TFont{}},
    {.name = "GroupBox2", .role = Box, .parent = "TabSheet2", .bounds = {8, 32, 200, 120}, .question = 2},
    {.name = "RadioButton3", .role = Option, .parent = "GroupBox2", .bounds = {16, 24, 100, 17}, .question = 2},
    {.name = "RadioButton4", .role = Option, .parent = "GroupBox2", .bounds = {16, 48, 100, 17}, .question = 2},
    {.name = "RadioButton5", .role = Option, .parent = "GroupBox2", .bounds = {16, 72, 100, 17}, .question = 2},
    {.name = "Image1", .role = Picture, .bounds = {320, 8, 101, 50}},
    {.name = "Panel1", .role = Cover, .bounds = {320, 8, 51, 50}, .question = 1},
    {.name = "Panel2", .role = Cover, .bounds = {370, 8, 51, 50}, .question = 2},
};
// clang-format on

// The result item is not a program's: the news must read its captions from this menu.
constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = "Оценки"},
    {.name = "N2", .caption = "Показать", .parent = "N1"},
    {.name = "N3", .caption = "Снова", .parent = "N1"},
};

constexpr screens::graded::Design kDesign{
    .window = kWindow,
    .bank = kBank,
    .layout = kLayout,
    .menu = kMenu,
    .opens_on = 2,
    .result_item = "N2",
};
static_assert(screens::graded::IsWellFormed(kDesign));

// No photograph; each option button answers its own question with its own position.
class TestForm : public screens::graded::GradedForm {
public:
    TestForm() : GradedForm(kDesign, {}) {
        for (int q = 1; q <= State().Questions(); ++q) {
            for (int n = State().FirstButton(q); n < State().FirstButton(q + 1); ++n) {
                OptionButton(n)->OnClick = [this, q, p = n - State().FirstButton(q)](TObject*) {
                    Answer(q, p);
                };
            }
        }
    }
};

class GradedScreen : public testing::Test {
protected:
    void SetUp() override { ShowAndActivate(form); }

    // As the pupil does it: the question's tab, then the button.
    void Choose(int question, int button) {
        auto* bar = static_cast<QTabWidget*>(form.Pages()->Widget())->tabBar();
        ClickAt(form, InWindow(bar, bar->tabRect(question - 1).center()));
        Click(form.OptionButton(button));
    }
    QWidget* Tabs() const { return form.Pages()->Widget()->focusProxy(); }
    std::string Heard(QWidget* w) const {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
    }

    TestForm form;
};

TEST_F(GradedScreen, ControlsByQuestionNumberAndButtonsThroughTheBank) {
    for (int q = 1; q <= 2; ++q) {
        SCOPED_TRACE(testing::Message() << "question " << q);
        const std::string k = std::to_string(q);
        EXPECT_EQ(form.Page(q), Find<forms::TTabSheet>(form, "TabSheet" + k));
        EXPECT_EQ(form.Page(q)->Caption(), k + " вопрос");
        EXPECT_EQ(form.Prompt(q), Find<forms::TLabel>(form, "Label" + k));
        EXPECT_EQ(form.Prompt(q)->Caption(), kBank[q - 1].prompt);
        EXPECT_EQ(form.Box(q), Find<forms::TGroupBox>(form, "GroupBox" + k));
        EXPECT_EQ(form.Panel(q), Find<forms::TPanel>(form, "Panel" + k));
        EXPECT_EQ(form.Panel(q)->Caption(), k);
    }
    constexpr std::string_view kCaptions[] = {"да", "нет", "один", "два", "три"};
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "RadioButton" + std::to_string(n);
        EXPECT_EQ(form.OptionButton(n), Find<forms::TRadioButton>(form, name));
        EXPECT_EQ(form.OptionButton(n)->Caption(), kCaptions[n - 1]) << name;
    }
    EXPECT_EQ(form.Pages(), Find<forms::TPageControl>(form, "PageControl1"));
    EXPECT_EQ(form.Pages()->ActivePage(), form.Page(2));
    EXPECT_EQ(form.Picture(), Find<forms::TImage>(form, "Image1"));
    EXPECT_EQ(form.MarkLabel(), Find<forms::TLabel>(form, "Label4"));
    EXPECT_EQ(form.MarkLabel()->Caption(), "");
}

TEST_F(GradedScreen, MenuBuiltFromTheDesignsRows) {
    const forms::TMainMenu* menu = form.Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Name(), "MainMenu1");
    ASSERT_EQ(menu->Items().size(), 1u);
    EXPECT_EQ(menu->Items()[0]->Caption(), "Оценки");
    ASSERT_NE(menu->Find("N3"), nullptr);
    EXPECT_EQ(menu->Find("N2")->Caption(), "Показать");
    EXPECT_EQ(menu->Find("N3")->Caption(), "Снова");
}

// A second answer of an answered question, as a stray click would bring it, and an answer after
// the finish command leave every control as it was.
TEST_F(GradedScreen, TheFirstAnswerStandsInTheWindow) {
    Choose(1, 1);  // right
    form.Answer(1, 1);
    EXPECT_FALSE(form.Panel(1)->Visible());
    EXPECT_NE(form.Panel(1)->Color(), forms::clRed);
    EXPECT_FALSE(form.Box(1)->Visible());

    Choose(2, 3);  // wrong
    form.Answer(2, 2);
    EXPECT_TRUE(form.Panel(2)->Visible());
    EXPECT_EQ(form.Panel(2)->Color(), forms::clRed);
    EXPECT_EQ(form.State().CorrectCount(), 1);

    form.Restart();
    form.Finish();
    form.Answer(2, 2);
    EXPECT_FALSE(form.Box(2)->Visible());
    EXPECT_TRUE(form.Panel(2)->Visible());
    EXPECT_EQ(form.State().CorrectCount(), 0);
    EXPECT_EQ(form.MarkLabel()->Caption(), "2");
}

// By keyboard, each answer is told on the tab row; the last one says where the result is, in the
// captions of the design's own menu.
TEST_F(GradedScreen, TheLastAnswerTellsWhereTheResultIs) {
    ASSERT_EQ(FocusWidget(), Tabs());
    PressKey(form, Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), form.OptionButton(3)->Widget());
    PressKey(form, Qt::Key_Space);  // wrong
    EXPECT_EQ(FocusWidget(), Tabs());
    EXPECT_EQ(Heard(Tabs()),
              "2 вопрос, отвечен, фрагмент красный, 2 из 2. Открыто фрагментов: 0 из 2, "
              "красных: 1.");
    PressKey(form, Qt::Key_Left);
    PressKey(form, Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), form.OptionButton(1)->Widget());  // the topmost, though made last
    PressKey(form, Qt::Key_Space);                             // right
    EXPECT_EQ(Heard(Tabs()),
              "1 вопрос, отвечен, фрагмент открыт, 1 из 2. Открыто фрагментов: 1 из 2, "
              "красных: 1. Все вопросы отвечены. Результат: меню «Оценки», пункт «Показать».");
}

// The finish command closes what is open; its mark says so, a later result does not.
TEST_F(GradedScreen, FinishClosesTheOpenPagesAndSaysSo) {
    Choose(1, 1);
    form.Finish();
    EXPECT_FALSE(form.Box(2)->Visible());
    EXPECT_EQ(form.MarkLabel()->Caption(), "2");
    EXPECT_EQ(Heard(form.MarkLabel()->Widget()), "Тест закончен. Оценка: 2");
    form.ShowResult();
    EXPECT_EQ(Heard(form.MarkLabel()->Widget()), "Оценка: 2");
    PressKey(form, Qt::Key_Backtab);
    ASSERT_EQ(FocusWidget(), Tabs());
    PressKey(form, Qt::Key_Right);
    EXPECT_EQ(Heard(Tabs()), "2 вопрос, закрыт, 2 из 2");
    // The page answered before the finish still says what its answer did, as its tile shows.
    PressKey(form, Qt::Key_Left);
    EXPECT_TRUE(Heard(Tabs()).starts_with("1 вопрос, отвечен, фрагмент "));
}

}  // namespace
