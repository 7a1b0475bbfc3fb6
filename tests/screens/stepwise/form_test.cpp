// The step-by-step screen on a small design of its own, driven through the window.

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "screens/form.h"
#include "screens/stepwise/form.h"
#include "shell/commands.h"
#include "support/ui.h"

namespace {

using namespace forms;
using namespace testing_ui;
using namespace screens::stepwise;
using screens::Handler;
using screens::MenuRow;

// Question k's right option is at position k % 3; its options name the question, so that a group
// showing another question's options gives itself away.
constexpr std::array<shell::Question, kQuestions> MakeBank() {
    // The texts are string literals, which last as long as the program, so views taken from these
    // local arrays stay good after the function returns.
    constexpr std::array<std::string_view, kQuestions> prompts{
        "Вопрос 1", "Вопрос 2", "Вопрос 3", "Вопрос 4", "Вопрос 5",
        "Вопрос 6", "Вопрос 7", "Вопрос 8", "Вопрос 9", "Вопрос 10"};
    constexpr std::array<std::string_view, kQuestions> firsts{"1а", "2а", "3а", "4а", "5а",
                                                              "6а", "7а", "8а", "9а", "10а"};
    std::array<shell::Question, kQuestions> bank{};
    for (int k = 1; k <= kQuestions; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // k counts from 1, the array and the option positions from 0. Question 1 gets its right
        // option at 1, question 2 at 2, question 3 at 0, which is "3а", and question 10 at 1
        // again.
        bank[i] = {
            .number = k, .prompt = prompts[i], .options = {firsts[i], "б", "в"}, .correct = k % 3};
    }
    return bank;
}
constexpr auto kBank = MakeBank();

// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Role::Prompt, .bounds = {16, 16, 300, 22}},
    {.name = "Label2", .role = Role::Link, .bounds = {16, 160, 170, 22}},
    {.name = "RadioGroup1", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 0},
    {.name = "RadioGroup2", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 1},
    {.name = "RadioGroup3", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 2},
    {.name = "RadioGroup4", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 3},
    {.name = "RadioGroup5", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 4},
    {.name = "RadioGroup6", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 5},
    {.name = "RadioGroup7", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 6},
    {.name = "RadioGroup8", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 7},
    {.name = "RadioGroup9", .role = Role::Group, .bounds = {16, 40, 400, 105}, .tab_order = 8},
    {.name = "RadioGroup10", .role = Role::Group, .bounds = {16, 48, 400, 97}, .tab_order = 9},
    {.name = "Button1", .role = Role::ResultButton, .bounds = {16, 200, 250, 33}, .tab_order = 10},
    {.name = "Button2", .role = Role::ExitButton, .bounds = {320, 200, 97, 33}, .tab_order = 11},
};
// clang-format on

// Captions of the design's own, not the programs', so that a menu the screen made up shows.
constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = "Файл"},
    {.name = "N2", .caption = "Закрыть", .parent = "N1"},
    {.name = "N3", .caption = "Справка"},
};

constexpr Design kDesign{
    .window = {.caption = "Шаги", .bounds = {100, 100, 460, 320}},
    .menu = kMenu,
    .styles = {.font = {.Name = "Times New Roman", .Height = 19, .Bold = true},
               .labels = clYellow,
               .groups = clBlue,
               .buttons = clWindowText},
    .bank = kBank,
    .layout = kLayout,
};
static_assert(IsWellFormed(kDesign));

// One handler per control, paired with it by name in kHandlers below. The groups run against the
// questions, so the handler of RadioGroup n answers question 11 - n: RadioGroup1 passes 10,
// RadioGroup10 passes 1. A handler with the wrong number would score a question that is not on
// show.
class TSteps : public StepwiseForm {
public:
    TSteps();
    void Label2Click(TObject*) { NextQuestion(); }
    void RadioGroup1Click(TObject*) { Answer(10); }
    void RadioGroup2Click(TObject*) { Answer(9); }
    void RadioGroup3Click(TObject*) { Answer(8); }
    void RadioGroup4Click(TObject*) { Answer(7); }
    void RadioGroup5Click(TObject*) { Answer(6); }
    void RadioGroup6Click(TObject*) { Answer(5); }
    void RadioGroup7Click(TObject*) { Answer(4); }
    void RadioGroup8Click(TObject*) { Answer(3); }
    void RadioGroup9Click(TObject*) { Answer(2); }
    void RadioGroup10Click(TObject*) { Answer(1); }
    void Button1Click(TObject*) { ShowResult(); }
    void N2Click(TObject*) { shell::Exit(*this); }
};

// clang-format off
constexpr Handler<TSteps> kHandlers[] = {
    {"Label2", &TSteps::Label2Click},
    {"RadioGroup1", &TSteps::RadioGroup1Click}, {"RadioGroup2", &TSteps::RadioGroup2Click},
    {"RadioGroup3", &TSteps::RadioGroup3Click}, {"RadioGroup4", &TSteps::RadioGroup4Click},
    {"RadioGroup5", &TSteps::RadioGroup5Click}, {"RadioGroup6", &TSteps::RadioGroup6Click},
    {"RadioGroup7", &TSteps::RadioGroup7Click}, {"RadioGroup8", &TSteps::RadioGroup8Click},
    {"RadioGroup9", &TSteps::RadioGroup9Click}, {"RadioGroup10", &TSteps::RadioGroup10Click},
    {"Button1", &TSteps::Button1Click}, {"N2", &TSteps::N2Click},
};
// clang-format on
static_assert(screens::HandlersFit<Role, TSteps>(kLayout, kMenu, kHandlers));

// The base takes the design before this body runs, so the handlers are attached to a form that is
// already built.
TSteps::TSteps() : StepwiseForm(kDesign) { screens::BindHandlers<TSteps>(*this, kHandlers); }

// GoogleTest makes a new fixture for each test, so no answers carry over between tests. The form
// sits behind a pointer, so a test that needs a fresh quiz midway can put a new one in its place.
class StepwiseScreen : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TSteps>();
        ShowAndActivate(*form);
    }
    int Right(int k) const { return k % 3; }
    // One further round the three positions than Right(k), so the two differ for each k: question
    // 2 gives 2 and 0, question 3 gives 0 and 1.
    int Wrong(int k) const { return (k + 1) % 3; }

    std::unique_ptr<TSteps> form;
};

TEST_F(StepwiseScreen, BuildsTheMenuOfTheDesign) {
    const TMainMenu* menu = form->Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items().size(), 2u);
    EXPECT_EQ(menu->Items()[0]->Caption(), "Файл");
    ASSERT_EQ(menu->Items()[0]->Items().size(), 1u);
    EXPECT_EQ(menu->Items()[0]->Items()[0].get(), form->FindComponent("N2"));
    EXPECT_EQ(menu->Items()[0]->Items()[0]->Caption(), "Закрыть");
    EXPECT_EQ(menu->Items()[1]->Caption(), "Справка");
    EXPECT_TRUE(menu->Items()[1]->Items().empty());
    // Comes last because choosing N2 runs shell::Exit, which leaves the window hidden.
    TriggerMenu(*form, "N2");
    EXPECT_FALSE(form->Window()->isVisible());
}

TEST_F(StepwiseScreen, EachQuestionHasTheGroupNumberedElevenLess) {
    // Before anything is answered, the group found by name must be the one the form gives for
    // question k, and its first option must carry that number, as "7а" for question 7 in
    // RadioGroup4.
    for (int k = 1; k <= kQuestions; ++k) {
        EXPECT_EQ(form->Group(k), form->FindComponent("RadioGroup" + std::to_string(11 - k))) << k;
        EXPECT_EQ(form->Group(k)->Items().front(), std::to_string(k) + "а") << k;
    }
    // Each question in turn, right when odd: its own group takes the choice and scores it.
    for (int k = 1; k <= kQuestions; ++k) {
        ClickOption(form->Group(k), k % 2 ? Right(k) : Wrong(k));
        EXPECT_TRUE(form->State().Answered(k)) << k;
        // The cell holds 1 for a right answer and 0 for a wrong one, so it equals k % 2. Questions
        // 1, 3, 5, 7 and 9 are answered right, which makes the total of 5 below.
        EXPECT_EQ(form->State().Cell(k), k % 2) << k;
        EXPECT_FALSE(form->Group(k)->Visible()) << k;
        // The link moves on to the next question. There is none after the tenth, and the link
        // gives way to the result button there.
        if (k < kQuestions) Click(form->Link());
    }
    EXPECT_EQ(form->State().CorrectCount(), 5);
}

// Whatever brings an answered question's options back in front of the pupil, the first choice
// stands: the state takes no second answer, so the window changes nothing either.
TEST_F(StepwiseScreen, AnAnsweredQuestionTakesNoSecondChoice) {
    struct Case {
        const char* name;
        int first, second, count;
    };
    // Right(1) is 1 and Wrong(1) is 2. Question 1 is the one question answered, so the same number
    // serves as its cell and as the total.
    const Case cases[] = {
        {"right, then wrong", Right(1), Wrong(1), 1},
        {"wrong, then right", Wrong(1), Right(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case; the first case's answer would otherwise already stand when the
        // second begins.
        form = std::make_unique<TSteps>();
        ShowAndActivate(*form);
        ClickOption(form->Group(1), c.first);
        ASSERT_FALSE(form->Group(1)->Visible());
        // Answering hid the group, so it is shown again by hand to let a second click land.
        form->Group(1)->SetVisible(true);
        ClickOption(form->Group(1), c.second);
        // Without this check the lines below would also pass if the click had missed the group.
        EXPECT_EQ(form->Group(1)->ItemIndex(), c.second) << "the click reached the group";
        EXPECT_EQ(form->State().Cell(1), c.count);
        EXPECT_EQ(form->State().CorrectCount(), c.count);
        EXPECT_EQ(form->Prompt()->Caption(), "Вопрос 1");
        // Nine clicks lead from question 1 to question 10, where the result button appears. The
        // questions passed over add nothing to the count.
        for (int n = 0; n < 9; ++n) Click(form->Link());
        Click(form->ResultButton());
        EXPECT_EQ(form->Prompt()->Caption(), ResultLine(c.count));
    }
}

}  // namespace
