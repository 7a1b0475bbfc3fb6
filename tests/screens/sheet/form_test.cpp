// The single-sheet screen on a small sheet of its own, driven through the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "screens/form.h"
#include "screens/sheet/form.h"
#include "shell/commands.h"
#include "support/ui.h"

namespace {

using namespace forms;
using namespace testing_ui;
using namespace screens::sheet;
using enum Role;

// The right options stand at positions 0, 2 and 3, and the tests below click these numbers
// directly: option 0 is right in question 1 but wrong in question 2. Question 3 has a fourth
// option, and its group in kLayout is taller to hold it, 89 against 73.
constexpr shell::Question kBank[] = {
    {.number = 1, .prompt = "Первый вопрос", .options = {"да", "нет", "может быть"}, .correct = 0},
    {.number = 2, .prompt = "Второй вопрос", .options = {"да", "нет", "может быть"}, .correct = 2},
    {.number = 3,
     .prompt = "Третий вопрос",
     .options = {"один", "два", "три", "четыре"},
     .correct = 3},
};
static_assert(shell::IsWellFormed(kBank));

constexpr TFont kButtonFont{.Name = "Times New Roman", .Height = 19, .Bold = true};

// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Prompt, .bounds = {16, 8, 120, 22}, .question = 1},
    {.name = "Label2", .role = Prompt, .bounds = {16, 112, 120, 22}, .question = 2},
    {.name = "Label3", .role = Prompt, .bounds = {16, 216, 120, 22}, .question = 3},
    {.name = "Label4", .role = CountLabel, .bounds = {448, 340, 5, 24}},
    {.name = "Label5", .role = VerdictLabel, .bounds = {472, 340, 5, 24}},
    {.name = "RadioGroup1", .role = Options, .bounds = {16, 32, 400, 73}, .tab_order = 0, .question = 1},
    {.name = "RadioGroup2", .role = Options, .bounds = {16, 136, 400, 73}, .tab_order = 1, .question = 2},
    {.name = "RadioGroup3", .role = Options, .bounds = {16, 240, 400, 89}, .tab_order = 2, .question = 3},
    {.name = "Button1", .role = CountButton, .bounds = {16, 340, 417, 25}, .tab_order = 3, .font = kButtonFont},
    {.name = "Button2", .role = ExitButton, .bounds = {600, 346, 97, 25}, .tab_order = 4, .font = kButtonFont},
};
// clang-format on
static_assert(LayoutFits(kLayout, kBank));

// A rule of the sheet's own, so that each band shows which way the count went.
constexpr Band kBands[] = {{3, " все"}, {1, " часть"}, {0, " ни одного"}};

// The whole sheet fits the window, so that every control can be clicked where it stands.
constexpr Design kDesign{
    .window = {.caption = "Лист", .bounds = {100, 100, 716, 600}},
    .bank = kBank,
    .layout = kLayout,
    .rule = kBands,
};

// SheetForm holds the behaviour; each handler only passes on which question was clicked or which
// command was given. The number given to Answer is the question's number in kBank, counted from 1,
// and must agree with the .question of the group in kLayout that the handler is bound to.
class TSheet : public SheetForm {
public:
    explicit TSheet(const Design& design = kDesign);
    void RadioGroup1Click(TObject*) { Answer(1); }
    void RadioGroup2Click(TObject*) { Answer(2); }
    void RadioGroup3Click(TObject*) { Answer(3); }
    void Button1Click(TObject*) { ShowResult(); }
    void Button2Click(TObject*) { shell::Exit(*this); }
};

// Pairs a control's name with the method its click runs. The three groups and two buttons are
// here; the five labels take no handler. A control renamed in kLayout has to be renamed here as
// well.
constexpr screens::Handler<TSheet> kHandlers[] = {
    {"RadioGroup1", &TSheet::RadioGroup1Click}, {"RadioGroup2", &TSheet::RadioGroup2Click},
    {"RadioGroup3", &TSheet::RadioGroup3Click}, {"Button1", &TSheet::Button1Click},
    {"Button2", &TSheet::Button2Click},
};
static_assert(screens::HandlersFit<Role, TSheet>(kLayout, {}, kHandlers));

TSheet::TSheet(const Design& design) : SheetForm(design) {
    // Runs once SheetForm's constructor is done with the design and before the form is shown, so
    // the handlers are in place for the first click.
    screens::BindHandlers<TSheet>(*this, kHandlers);
}

// Fixture that gives each test its own shown window, then reads and clicks it through the control
// names of kLayout. No answer or count carries over from one test to the next.
class Screen : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TSheet>();
        ShowAndActivate(*form);
    }
    // k is the question number from 1 to 3, so Group(2) looks for RadioGroup2 while its question
    // is kBank[1].
    TRadioGroup* Group(int k) { return Find<TRadioGroup>(*form, "RadioGroup" + std::to_string(k)); }
    std::string CountText() { return Find<TLabel>(*form, "Label4")->Caption(); }
    std::string VerdictText() { return Find<TLabel>(*form, "Label5")->Caption(); }
    void PressCount() { Click(Find<TButton>(*form, "Button1")); }

    // Keyed by name, so two snapshots can be compared as whole maps and a moved control shows up
    // under its own name. Every name in kLayout must resolve to a TControl, because the result of
    // the cast is used at once.
    std::map<std::string, TRect> Bounds() {
        std::map<std::string, TRect> bounds;
        for (const Control& c : kLayout) {
            bounds[std::string(c.name)] =
                dynamic_cast<TControl*>(form->FindComponent(c.name))->BoundsRect();
        }
        return bounds;
    }

    std::unique_ptr<TSheet> form;
};

// Painted text has blended edges, so a pixel counts as near when its red, green and blue
// differences add up to less than 60. Against pure blue (0, 0, 255), a pixel of (20, 20, 240)
// differs by 20 + 20 + 15 = 55 and matches; (20, 20, 235) differs by 60 and does not. Both ends of
// the area are included, as QRect's right and bottom are its last column and row.
bool HasPixelNear(const QImage& image, QRect area, QColor want) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                    std::abs(c.blue() - want.blue()) <
                60)
                return true;
        }
    }
    return false;
}

// Maps the widget's own corner into the window's coordinates, so the area can be looked up in an
// image grabbed from the window, however deep the widget is nested.
QRect InWindowRect(TForm& form, TControl* c) {
    return {c->Widget()->mapTo(form.Window(), QPoint(0, 0)), c->Widget()->size()};
}

TEST_F(Screen, StartsWithEveryGroupOpenAndBothLabelsBlank) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(Group(k)->Widget()->isVisible()) << "group " << k;
        EXPECT_EQ(Group(k)->ItemIndex(), -1);
        EXPECT_EQ(Group(k)->Items().size(), kBank[k - 1].Options().size());
        EXPECT_EQ(Find<TLabel>(*form, "Label" + std::to_string(k))->Caption(), kBank[k - 1].prompt);
    }
    EXPECT_EQ(Group(3)->Items()[3], "четыре");
    // Blank, each label keeps the room of one blank.
    for (const char* name : {"Label4", "Label5"}) {
        auto* label = Find<TLabel>(*form, name);
        EXPECT_EQ(label->Caption(), "");
        // Left is taken from the label itself, so this checks the top, width and height from
        // kLayout and not where the label starts.
        EXPECT_EQ(label->BoundsRect(), (TRect{label->Left(), 340, 5, 24})) << name;
    }
    EXPECT_EQ(Find<TButton>(*form, "Button1")->Caption(), "Число правильных ответов");
    EXPECT_EQ(Find<TButton>(*form, "Button2")->Caption(), "Выход");
    // The focus starts on the count button although its tab order is 3, after the three groups.
    EXPECT_EQ(FocusWidget(), Find<TButton>(*form, "Button1")->Widget());

    const QImage shown = Grab(*form);
    EXPECT_TRUE(HasPixelNear(shown, InWindowRect(*form, Find<TLabel>(*form, "Label1")),
                             ToQColor(clYellow)));
    EXPECT_TRUE(HasPixelNear(shown, InWindowRect(*form, Group(1)), ToQColor(clBlue)));
    EXPECT_EQ(SurfacePixel(*form, shown, {600, 10}), ToQColor(clSkyBlue));
}

TEST_F(Screen, ChoiceHidesItsGroupAtOnceRightOrWrongAndMovesNothing) {
    const auto before = Bounds();
    ClickOption(Group(1), 0);  // right
    EXPECT_FALSE(Group(1)->Visible());
    ClickOption(Group(2), 0);  // wrong
    EXPECT_FALSE(Group(2)->Visible());
    EXPECT_TRUE(Group(3)->Visible());
    // Nothing tells which was right until the count is asked for.
    EXPECT_EQ(CountText(), "");
    EXPECT_EQ(VerdictText(), "");
    EXPECT_EQ(Bounds(), before);

    // An empty band of the window's colour is left where a group stood.
    const QImage shown = Grab(*form);
    // The first two points lie inside group 1, which covers y from 32 to 104, and the third inside
    // group 2, from 136 to 208.
    for (QPoint p : {QPoint(30, 50), QPoint(200, 70), QPoint(400, 200)}) {
        EXPECT_EQ(SurfacePixel(*form, shown, p), ToQColor(clSkyBlue)) << p.x() << "," << p.y();
    }
    // The prompts stay.
    EXPECT_TRUE(Find<TLabel>(*form, "Label1")->Visible());
    EXPECT_TRUE(Find<TLabel>(*form, "Label2")->Visible());

    PressCount();
    EXPECT_EQ(CountText(), "1");
    EXPECT_EQ(VerdictText(), " часть");
}

// A click sends the focus back where the press found it; only where that was in the answered
// group itself does it go on to the next open question, as after a key.
TEST_F(Screen, AClickAnswerGivesTheFocusBackWhereThePressFoundIt) {
    PressKey(*form, Qt::Key_Tab);  // from the count button to the exit button, to question 1
    PressKey(*form, Qt::Key_Tab);
    QWidget* in_first = FocusWidget();
    ASSERT_EQ(in_first->parentWidget(), Group(1)->Widget());
    ClickOption(Group(3), 0);
    EXPECT_EQ(FocusWidget(), in_first);

    // Question 3 is already answered and the focus now sits in the group being hidden, so it must
    // move on to group 2, the one still open.
    ClickOption(Group(1), 2);
    EXPECT_FALSE(Group(1)->Visible());
    EXPECT_EQ(FocusWidget()->parentWidget(), Group(2)->Widget());
}

// The sheet refuses a second choice itself: a group shown again takes a click, but its cell keeps
// the first choice and the window is left as it is.
TEST_F(Screen, SecondChoiceOfAnAnsweredQuestionIsRefused) {
    ClickOption(Group(1), 0);  // right
    ClickOption(Group(2), 0);  // wrong
    // Showing the groups directly changes only the controls; the state still holds both questions
    // as answered. A refused choice brings no new hiding, so the groups stay visible below.
    for (int k : {1, 2}) Group(k)->SetVisible(true);
    ClickOption(Group(1), 1);
    ClickOption(Group(2), 2);
    EXPECT_TRUE(Group(1)->Visible());
    EXPECT_TRUE(Group(2)->Visible());
    EXPECT_EQ(form->State().Answers().Cell(1), 1);
    EXPECT_EQ(form->State().Answers().Cell(2), 0);
    PressCount();
    EXPECT_EQ(CountText(), "1");
    EXPECT_EQ(VerdictText(), " часть");
}

TEST_F(Screen, CountButtonWritesAfreshOnEveryPress) {
    PressCount();
    EXPECT_EQ(CountText(), "0");
    EXPECT_EQ(VerdictText(), " ни одного");
    const TRect blank_count = Find<TLabel>(*form, "Label4")->BoundsRect();
    EXPECT_GT(blank_count.Width, 5);  // sized to "0"

    // A second press with no new answers must replace the texts; appending would leave "00" in the
    // label.
    PressCount();
    EXPECT_EQ(CountText(), "0");
    EXPECT_EQ(VerdictText(), " ни одного");

    // Options 3 and 2 are right for questions 3 and 2, so the count is 2: under 3 and at least 1,
    // the middle band.
    ClickOption(Group(3), 3);
    ClickOption(Group(2), 2);
    PressCount();
    EXPECT_EQ(CountText(), "2");
    EXPECT_EQ(VerdictText(), " часть");

    ClickOption(Group(1), 0);
    PressCount();
    EXPECT_EQ(CountText(), "3");
    EXPECT_EQ(VerdictText(), " все");

    const QImage shown = Grab(*form);
    EXPECT_TRUE(
        HasPixelNear(shown, InWindowRect(*form, Find<TLabel>(*form, "Label5")), ToQColor(clRed)));
}

struct MissCase {
    const char* name;
    QPoint at;  // in the group; negative coordinates count from the far edge
};
void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

// Screen already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Misses : public Screen, public testing::WithParamInterface<MissCase> {};

TEST_P(Misses, ClickOnTheFrameOrTheCaptionStripIsNoAnswer) {
    TRadioGroup* group = Group(1);
    QPoint at = GetParam().at;
    // Turns a far-edge offset into a group coordinate: with group 1 at 400 by 73, -2 becomes 398
    // across or 71 down, one pixel in from the last column or row.
    if (at.x() < 0) at.setX(group->Width() + at.x());
    if (at.y() < 0) at.setY(group->Height() + at.y());
    ClickAt(*form, InWindow(group->Widget(), at));
    EXPECT_TRUE(group->Visible());
    EXPECT_EQ(group->ItemIndex(), -1);
    PressCount();
    EXPECT_EQ(CountText(), "0");
}

INSTANTIATE_TEST_SUITE_P(Screen, Misses,
                         testing::Values(MissCase{"TopLeftCorner", {1, 1}},
                                         MissCase{"CaptionStrip", {200, 4}},
                                         MissCase{"LeftFrameLine", {1, 45}},
                                         MissCase{"RightFrameLine", {-2, 45}},
                                         MissCase{"BottomFrameLine", {200, -2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, ExitButtonClosesTheWindow) {
    Click(Find<TButton>(*form, "Button2"));
    EXPECT_FALSE(form->Window()->isVisible());
}

// Compares two forms side by side, one from the unchanged design and one with other fonts. Neither
// is shown, as only the widgets' fonts are read.
TEST(ScreenLook, GroupsWithoutAFontOfTheirOwnTakeTheWindows) {
    constexpr TFont kWindowFont{.Name = "Times New Roman", .Height = 14, .Color = clBlue};
    Design design = kDesign;
    design.window.font = kWindowFont;
    // With no font for the options, the groups fall back to the window's: 14 and not bold, against
    // 16 and bold in the unchanged design.
    design.options_font = std::nullopt;
    TSheet own;
    TSheet taking(design);
    const QFont own_font = Find<TRadioGroup>(own, "RadioGroup1")->Widget()->font();
    EXPECT_EQ(own_font.pixelSize(), 16);
    EXPECT_TRUE(own_font.bold());
    const QFont taken = Find<TRadioGroup>(taking, "RadioGroup1")->Widget()->font();
    EXPECT_EQ(taken.pixelSize(), 14);
    EXPECT_FALSE(taken.bold());
    // The prompts and the buttons keep their own fonts whatever the window's.
    EXPECT_EQ(Find<TLabel>(taking, "Label1")->Widget()->font().pixelSize(), 19);
    EXPECT_EQ(Find<TButton>(taking, "Button1")->Widget()->font().pixelSize(), 19);
    EXPECT_EQ(own.Window()->font().pixelSize(), 11);
}

}  // namespace
