// The same cases on every single-sheet program, each built into its own executable with the
// program's Unit1 and its expectations (program.h).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "Unit1.h"
#include "program.h"
#include "shell/startup.h"
#include "support/ui.h"

namespace sheet_program {

// Names the program in gtest's messages, in place of the pointer.
void PrintTo(const Expected* e, std::ostream* os) { *os << e->program; }

namespace {

using namespace forms;
using namespace testing_ui;

// Returns the first scroll area found under the window, or null if there is none. The callers here
// use the result unchecked, so they need a form whose window has one.
QScrollArea* Area(const TForm& form) { return form.Window()->findChild<QScrollArea*>(); }
// The viewport leaves out the scroll bars, so this is the room in which the sheet really shows and
// is smaller than the client area while the bars are up.
QSize ViewSize(const TForm& form) { return Area(form)->viewport()->size(); }
QPoint View(const TForm& form) { return {form.HorzScrollPosition(), form.VertScrollPosition()}; }

// Scrolls as a pupil would before clicking: the widget's middle to the middle of the view.
void ScrollToShow(TForm& form, QWidget* w) {
    // Sheet coordinates do not depend on how far the view is scrolled, so the same widget gives
    // the same target from any starting position.
    const QPoint centre = w->mapTo(form.Surface(), w->rect().center());
    const QSize view = ViewSize(form);
    // The raw difference is passed on. A centre at x 100 in a view 600 wide asks for -200.
    form.SetScrollPosition(centre.x() - view.width() / 2, centre.y() - view.height() / 2);
}

// Finds an option by counting only the radio buttons among the group's direct children, from 0 in
// child order. It goes by the real widgets, not by the captions, so options with equal texts stay
// apart.
QWidget* Option(TRadioGroup* group, int position) {
    int i = 0;
    for (QObject* o : group->Widget()->children()) {
        // The cast is tested before i++ runs, so a child that is no radio button does not use up a
        // position.
        if (auto* b = qobject_cast<QRadioButton*>(o); b && i++ == position) return b;
    }
    // gtest reports the exception as a failure of the running test, where a null result would be
    // dereferenced by the callers.
    throw std::runtime_error("no such option");
}

bool WhollyInView(const TForm& form, QWidget* w) {
    // Mapping to the viewport takes the current scroll into account. Touching an edge still counts
    // as inside: in a view 600 wide, a widget 100 wide passes at x 500 and fails at x 501.
    const QRect in_view(w->mapTo(Area(form)->viewport(), QPoint(0, 0)), w->size());
    return QRect(QPoint(0, 0), ViewSize(form)).contains(in_view);
}

// Gives each case a newly opened window and the helpers to answer, press and read it. Questions
// are numbered from 1 as in the controls' names, while option positions and the right vector start
// at 0, hence the question - 1 in the lookups.
class SheetProgram : public testing::TestWithParam<const Expected*> {
protected:
    void SetUp() override { Fresh(); }
    // Widget pointers taken before this call dangle after it. The explicit reset destroys the old
    // form before the new one is built; the assignment alone would have both alive for a moment.
    void Fresh() {
        form.reset();
        form = std::make_unique<Unit1::TForm1>();
        ShowAndActivate(*form);
    }
    const Expected& Want() const { return *GetParam(); }

    TRadioGroup* Group(int question) {
        return Find<TRadioGroup>(*form, "RadioGroup" + std::to_string(question));
    }
    // Scrolls on every answer, even if the option is already in view. Cases about the view staying
    // put therefore call LookAt and ClickOption themselves.
    void Choose(int question, int position) {
        ScrollToShow(*form, Option(Group(question), position));
        ClickOption(Group(question), position);
    }
    // Takes the next position, wrapping round at the end: with four options, right 1 gives 2 and
    // right 3 gives 0. The group needs at least two options for the result to be wrong.
    int Wrong(int question) {
        const int right = Want().right[static_cast<std::size_t>(question - 1)];
        return (right + 1) % static_cast<int>(Group(question)->Items().size());
    }
    // The first `count` questions right, every other one wrong.
    void AnswerRight(int count) {
        // Answers every question, so it needs a window in which none is answered yet: an answered
        // group is hidden and cannot be clicked again. With three questions and count 1 the first
        // is right and the other two wrong; count 0 makes all of them wrong.
        for (int q = 1; q <= Want().questions; ++q) {
            Choose(q, q <= count ? Want().right[static_cast<std::size_t>(q - 1)] : Wrong(q));
        }
    }
    void Press(std::string_view button) {
        auto* b = Find<TButton>(*form, button);
        ScrollToShow(*form, b->Widget());
        Click(b);
    }
    std::string CountText() { return Find<TLabel>(*form, Want().count_label)->Caption(); }
    std::string VerdictText() { return Find<TLabel>(*form, Want().verdict_label)->Caption(); }
    // The name must be that of an existing control, since the cast's result is used unchecked.
    QWidget* Widget(std::string_view name) {
        return dynamic_cast<TControl*>(form->FindComponent(name))->Widget();
    }
    // Tells which button the program opens on. When this is false, the cases take the focused one
    // to be the exit button.
    bool FocusIsCountButton() const { return Want().focused == Want().count_button; }

    std::unique_ptr<Unit1::TForm1> form;
};

TEST_P(SheetProgram, WindowAsDesigned) {
    EXPECT_EQ(form->Caption(), Want().caption);
    EXPECT_EQ(form->Window()->pos(), Want().outer.topLeft());
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), Want().client);
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_EQ(form->Color(), clSkyBlue);

    // Both bars at the designed size; each ranges over the sheet less the view.
    EXPECT_TRUE(Area(*form)->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Area(*form)->verticalScrollBar()->isVisible());
    const QSize view = ViewSize(*form);
    // Each visible bar takes 16 pixels, the vertical one from the width and the horizontal one
    // from the height: a client area of 640x480 leaves a view of 624x464.
    EXPECT_EQ(view, Want().client - QSize(16, 16));
    const QSize sheet = form->Surface()->size();
    EXPECT_EQ(Area(*form)->horizontalScrollBar()->maximum(), sheet.width() - view.width());
    EXPECT_EQ(Area(*form)->verticalScrollBar()->maximum(), sheet.height() - view.height());

    EXPECT_EQ(sheet.height(), Want().sheet.height());
    auto* widest = dynamic_cast<TControl*>(form->FindComponent(Want().widest));
    ASSERT_NE(widest, nullptr);
    // Compared with the control's actual right edge, so it holds exactly even where a label's text
    // measures differently from the design. The designed width is checked separately below, for a
    // label within 3 %: 1000 accepts 970 to 1030.
    EXPECT_EQ(sheet.width(), widest->BoundsRect().Right());
    if (dynamic_cast<TLabel*>(widest)) {
        // A prompt's width is its text's in our serif, a little narrower than the designed one.
        EXPECT_NEAR(sheet.width(), Want().sheet.width(), Want().sheet.width() * 0.03);
    } else {
        EXPECT_EQ(sheet.width(), Want().sheet.width());
    }
}

TEST_P(SheetProgram, OpensOnTheFocusedButtonAtTheFootOfTheSheet) {
    EXPECT_EQ(FocusWidget(), Widget(Want().focused));
    EXPECT_EQ(View(*form), Want().view);
    EXPECT_TRUE(WhollyInView(*form, Widget(Want().focused)));
    EXPECT_EQ(CountText(), "");
    EXPECT_EQ(VerdictText(), "");
    for (int q = 1; q <= Want().questions; ++q) {
        EXPECT_TRUE(Group(q)->Visible());
        // -1 stands for no option chosen.
        EXPECT_EQ(Group(q)->ItemIndex(), -1);
    }
}

TEST_P(SheetProgram, ScreenshotsOfStartAndAllRight) {
    SaveScreenshot(*form, std::string(Want().program) + "-start");
    AnswerRight(Want().questions);
    Press(Want().count_button);
    // By now every group is hidden, so this also shows that hidden questions still count.
    EXPECT_EQ(CountText(), std::to_string(Want().questions));
    EXPECT_EQ(VerdictText(), " Отлично!");
    for (int q = 1; q <= Want().questions; ++q) EXPECT_FALSE(Group(q)->Visible());
    SaveScreenshot(*form, std::string(Want().program) + "-result");
}

TEST_P(SheetProgram, VerdictAtEachBandEdge) {
    // Before any answer, as with every answer wrong.
    Press(Want().count_button);
    EXPECT_EQ(CountText(), "0");
    EXPECT_EQ(VerdictText(), " Плохо! Учите!");
    // Each row needs its own window, because the answers given for the row before have hidden
    // their groups.
    for (const auto& [count, verdict] : Want().band_edges) {
        SCOPED_TRACE(testing::Message() << count << " right");
        Fresh();
        AnswerRight(count);
        Press(Want().count_button);
        EXPECT_EQ(CountText(), std::to_string(count));
        EXPECT_EQ(VerdictText(), verdict);
    }
}

TEST_P(SheetProgram, EnterOrSpaceRightAfterStartPressesTheFocusedButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        Fresh();
        PressKey(*form, key);
        if (FocusIsCountButton()) {
            EXPECT_TRUE(form->Window()->isVisible());
            // No question is answered yet, so a press that reached the count button shows 0 and
            // the lowest verdict, where the labels were empty before.
            EXPECT_EQ(CountText(), "0");
            EXPECT_EQ(VerdictText(), " Плохо! Учите!");
        } else {
            EXPECT_FALSE(form->Window()->isVisible());
        }
    }
}

TEST_P(SheetProgram, TabReachesEveryOpenQuestionAndBothButtons) {
    QWidget* first = Widget(Want().focused);
    ASSERT_EQ(FocusWidget(), first);
    // Round from the opening button to it again: each question once, as one stop, and both
    // buttons; whatever comes into focus is brought wholly into view.
    std::vector<QWidget*> seen;
    // The body must run before the test, since the focus starts on first and a plain while would
    // stop at once. The limit of 40 ends the walk if the focus never comes back.
    do {
        PressKey(*form, Qt::Key_Tab);
        seen.push_back(FocusWidget());
        // An option as wide as a long group cannot be; it starts at the view's left edge.
        if (FocusWidget()->width() <= ViewSize(*form).width()) {
            EXPECT_TRUE(WhollyInView(*form, FocusWidget()))
                << FocusWidget()->parentWidget()->objectName().toStdString();
        }
    } while (FocusWidget() != first && seen.size() < 40);
    // One stop a question and the two buttons, with first itself recorded last: 10 questions give
    // 12 stops.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(Want().questions + 2));
    for (int q = 1; q <= Want().questions; ++q) {
        // The stop is a radio button whose parent is the group's widget. A count of 2 would mean
        // that Tab walks through the options one by one, 0 that it skips the question.
        EXPECT_EQ(
            std::count_if(seen.begin(), seen.end(),
                          [&](QWidget* w) { return w->parentWidget() == Group(q)->Widget(); }),
            1)
            << "question " << q;
    }
    // Backtab goes back the same way.
    PressKey(*form, Qt::Key_Backtab);
    // The last entry is first itself, so the one before it is where Backtab from first must land.
    EXPECT_EQ(FocusWidget(), seen[seen.size() - 2]);
    // Puts the focus back on first, which the Esc and click checks below start from.
    PressKey(*form, Qt::Key_Tab);

    // Neither is a cancel button: Esc does nothing at all.
    PressKey(*form, Qt::Key_Escape);
    EXPECT_TRUE(form->Window()->isVisible());
    EXPECT_EQ(FocusWidget(), first);
    EXPECT_EQ(CountText(), "");

    // An answered question is out of the way; a click's choice leaves the focus where it was.
    Choose(1, Want().right[0]);
    ASSERT_EQ(FocusWidget(), first);
    seen.clear();
    do {
        PressKey(*form, Qt::Key_Tab);
        seen.push_back(FocusWidget());
    } while (FocusWidget() != first && seen.size() < 40);
    // One stop fewer than in the first round, as question 1 is now hidden: 10 questions give 11.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Want().questions + 1));
}

// A pupil scrolls only to bring an option wholly into view; one wider than the view is shown
// from its left edge, where a press on it would put the view anyway.
void LookAt(TForm& form, QWidget* option) {
    // Leaves the scroll position alone when nothing needs to move, so most of a run can pass
    // without any scrolling by the test.
    if (WhollyInView(form, option)) return;
    const QPoint at = option->mapTo(form.Surface(), QPoint(0, 0));
    const QSize view = ViewSize(form);
    // In a view 600 wide, an option 700 wide at x 50 gives 50, its own left edge; one 200 wide at
    // x 500 is centred, 500 + 100 - 300 = 300.
    const int left =
        option->width() > view.width() ? at.x() : at.x() + option->width() / 2 - view.width() / 2;
    form.SetScrollPosition(left, at.y() + option->height() / 2 - view.height() / 2);
}

TEST_P(SheetProgram, AClickAnswerLeavesTheViewAndTheFocusWhereTheyWere) {
    for (const bool upwards : {true, false}) {
        SCOPED_TRACE(upwards ? "from the foot of the sheet upwards" : "from the top down");
        Fresh();
        // Taken anew in each pass, because Fresh has destroyed the widgets of the one before.
        QWidget* focused = FocusWidget();
        for (int i = 0; i < Want().questions; ++i) {
            const int q = upwards ? Want().questions - i : i + 1;
            LookAt(*form, Option(Group(q), Wrong(q)));
            // Recorded after LookAt, so that only movement caused by the click itself can make the
            // comparison fail.
            const QPoint view = View(*form);
            ClickOption(Group(q), Wrong(q));
            ASSERT_FALSE(Group(q)->Visible()) << "question " << q;
            EXPECT_EQ(View(*form), view) << "question " << q;
            EXPECT_EQ(FocusWidget(), focused) << "question " << q;
        }
    }
}

TEST_P(SheetProgram, TheKeyboardAloneTakesTheQuiz) {
    // Into the first question; each choice takes the focus on to the next open one, the last
    // to the count button.
    auto question_in_focus = [&] {
        // Returns the number of the question holding the focus, or 0 when the focus is on
        // something else, such as a button.
        for (int q = 1; q <= Want().questions; ++q) {
            if (FocusWidget()->parentWidget() == Group(q)->Widget()) return q;
        }
        return 0;
    };
    while (question_in_focus() == 0) PressKey(*form, Qt::Key_Tab);
    for (int answered = 0; answered < Want().questions; ++answered) {
        // The question is read from the focus, not from the loop counter, so the case does not
        // depend on the order in which the groups take the focus.
        const int q = question_in_focus();
        ASSERT_NE(q, 0) << "after " << answered << " answers";
        if (Group(q)->Width() <= ViewSize(*form).width()) {
            EXPECT_TRUE(WhollyInView(*form, Group(q)->Widget())) << "question " << q;
        }
        // Starts from the first option, so right position 2 takes two Downs and position 0 none.
        // Down must only move between options and Space must give the answer; if Down answered,
        // the remaining keys would go to the next question.
        for (int i = 0; i < Want().right[static_cast<std::size_t>(q - 1)]; ++i)
            PressKey(*form, Qt::Key_Down);
        PressKey(*form, Qt::Key_Space);
        EXPECT_FALSE(Group(q)->Visible());
    }
    ASSERT_EQ(FocusWidget(), Widget(Want().count_button));
    PressKey(*form, Qt::Key_Space);
    EXPECT_EQ(CountText(), std::to_string(Want().questions));
    // Read out with the focus on it; Tab goes on as from the count button.
    EXPECT_EQ(FocusWidget(), Widget(Want().count_label));
    // Heard with the verdict shown beside it.
    EXPECT_EQ(Widget(Want().count_label)->accessibleName().toStdString(),
              CountText() + VerdictText());
    PressKey(*form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), Widget(Want().exit_button));
}

TEST_P(SheetProgram, PageKeysAndHomeEndScrollTheSheet) {
    const int bottom = Area(*form)->verticalScrollBar()->maximum();
    // The window opens with the view at its designed start position, so the page keys are first
    // given a known origin on both axes.
    PressKey(*form, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(View(*form), QPoint(0, 0));
    PressKey(*form, Qt::Key_PageDown);
    // A page is one view height, cut off at the end of the range: with a view of 400 and a bottom
    // of 300 the result is 300. One PageUp gets back to 0 in either case.
    EXPECT_EQ(form->VertScrollPosition(), std::min(bottom, ViewSize(*form).height()));
    PressKey(*form, Qt::Key_PageUp);
    EXPECT_EQ(form->VertScrollPosition(), 0);
    PressKey(*form, Qt::Key_End);
    EXPECT_EQ(form->VertScrollPosition(), bottom);
    PressKey(*form, Qt::Key_Home);
    EXPECT_EQ(form->VertScrollPosition(), 0);
}

TEST_P(SheetProgram, HidingEveryGroupMovesNothingAndKeepsTheScrollRanges) {
    std::map<std::string, TRect> before;
    auto others = [&] {
        std::map<std::string, TRect> bounds;
        // Covers the prompts, Label1 onwards, and two labels after them: 10 questions give Label1
        // to Label12.
        for (int i = 1; i <= Want().questions + 2; ++i) {
            const std::string name = "Label" + std::to_string(i);
            bounds[name] = Find<TLabel>(*form, name)->BoundsRect();
        }
        for (const char* name : {"Button1", "Button2"})
            bounds[name] = Find<TButton>(*form, name)->BoundsRect();
        return bounds;
    };
    before = others();
    const QSize sheet = form->Surface()->size();
    const int across = Area(*form)->horizontalScrollBar()->maximum();
    const int down = Area(*form)->verticalScrollBar()->maximum();

    // Mixes right and wrong answers, as both must hide their group: 7 questions give 3 right and 4
    // wrong. The count button is not pressed, since new texts in the result labels could change
    // their bounds.
    AnswerRight(Want().questions / 2);
    for (int q = 1; q <= Want().questions; ++q) EXPECT_FALSE(Group(q)->Visible()) << q;
    EXPECT_EQ(others(), before);
    EXPECT_EQ(form->Surface()->size(), sheet);
    EXPECT_EQ(Area(*form)->horizontalScrollBar()->maximum(), across);
    EXPECT_EQ(Area(*form)->verticalScrollBar()->maximum(), down);
}

TEST_P(SheetProgram, QuestionsWithRepeatedTextsScoreApart) {
    if (Want().twins.empty()) GTEST_SKIP() << "no texts repeat in this program";
    for (const auto& [a, b] : Want().twins) {
        const int right_a = Want().right[static_cast<std::size_t>(a - 1)];
        const int right_b = Want().right[static_cast<std::size_t>(b - 1)];
        // The case rests on this: if both questions had the same right position, an answer
        // credited to the wrong one could not be told from a correct score.
        ASSERT_NE(right_a, right_b);
        const auto prompt = [&](int q) {
            return Find<TLabel>(*form, "Label" + std::to_string(q))->Caption();
        };
        EXPECT_TRUE(prompt(a) == prompt(b) || Group(a)->Items() == Group(b)->Items());

        // Both orders are tried, so a mix-up that favours either question shows.
        for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
            SCOPED_TRACE(testing::Message() << "question " << first << " first");
            Fresh();
            const int right_first = first == a ? right_a : right_b;
            Choose(first, right_first);
            EXPECT_FALSE(Group(first)->Visible());
            EXPECT_TRUE(Group(second)->Visible());
            Press(Want().count_button);
            EXPECT_EQ(CountText(), "1");
            // The other's right position is wrong here.
            Choose(second, right_first);
            Press(Want().count_button);
            // With right positions 0 and 2, choosing 0 in both questions must score 1. A program
            // that judged the second by the first's answer would show 2.
            EXPECT_EQ(CountText(), "1");
        }
    }
}

TEST_P(SheetProgram, TextsKeepTheirBlanksQuotesAndSpelling) {
    for (const ExactText& t : Want().exact) {
        SCOPED_TRACE(std::string(t.control));
        if (t.item < 0) {
            EXPECT_EQ(Find<TLabel>(*form, t.control)->Caption(), t.text);
        } else {
            // A position past the end makes at() throw, which fails the case instead of reading
            // outside the list.
            EXPECT_EQ(Find<TRadioGroup>(*form, t.control)->Items().at(std::size_t(t.item)), t.text);
        }
    }
    EXPECT_EQ(Find<TButton>(*form, Want().count_button)->Caption(), "Число правильных ответов");
    EXPECT_EQ(Find<TButton>(*form, Want().exit_button)->Caption(), "Выход");
}

TEST_P(SheetProgram, ControlsStandWhereDesigned) {
    for (const Placed& p : Want().placed) {
        auto* control = dynamic_cast<TControl*>(form->FindComponent(p.control));
        ASSERT_NE(control, nullptr) << p.control;
        EXPECT_EQ(QPoint(control->Left(), control->Top()), p.at) << p.control;
    }
    const QObjectList stacked = form->Surface()->children();
    for (const auto& [earlier, later] : Want().created_before) {
        SCOPED_TRACE(std::string(earlier) + " before " + std::string(later));
        // Qt appends a child to its parent's list as it is created and stacks later siblings on
        // top, so a smaller index means created earlier and lying underneath.
        EXPECT_LT(stacked.indexOf(Widget(earlier)), stacked.indexOf(Widget(later)));
        EXPECT_LT(dynamic_cast<TControl*>(form->FindComponent(earlier))->TabOrder(),
                  dynamic_cast<TControl*>(form->FindComponent(later))->TabOrder());
    }
}

// The real start-up, in this process: the event loop runs until the exit button ends it.
class SheetProgramRun : public testing::TestWithParam<const Expected*> {};

TEST_P(SheetProgramRun, KeysAloneEndTheProgram) {
    const Expected& want = *GetParam();
    bool keys_sent = false;
    // Starts at a value that the check for 0 below rejects, so a run that never returns a code
    // cannot pass.
    int exit_code = -1;
    EXPECT_TRUE(RunLoop([&] { exit_code = shell::RunProgram("quiz-test", Unit1::Form1); },
                        [&] {
                            ShowAndActivate(*Unit1::Form1);
                            // From the count button, Return shows the result and Tab then moves on
                            // to the exit button. A program that opens on the exit button needs
                            // neither key.
                            if (want.focused == want.count_button) {
                                PressKey(*Unit1::Form1, Qt::Key_Return);
                                EXPECT_EQ(Find<TLabel>(*Unit1::Form1, want.count_label)->Caption(),
                                          "0");
                                PressKey(*Unit1::Form1, Qt::Key_Tab);
                            }
                            // Set before the last key, as that key ends the program. Together with
                            // the exit code it shows that the loop ended after the keys were
                            // reached and not before.
                            keys_sent = true;
                            // Enter on the exit button.
                            PressKey(*Unit1::Form1, Qt::Key_Return);
                        }));
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(keys_sent);
    EXPECT_EQ(Unit1::Form1, nullptr);
}

// Builds the case's suffix from the program's name, dropping each hyphen and raising the letter
// after it: "one-two" becomes "OneTwo". gtest does not accept hyphens in parameterised test names.
std::string TestName(const testing::TestParamInfo<const Expected*>& info) {
    std::string name;
    bool upper = true;
    for (char c : info.param->program) {
        if (c == '-') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

// One parameter is enough, since each executable is linked with a single kProgram. Its address is
// passed, so the fixtures read the expectations in place.
INSTANTIATE_TEST_SUITE_P(Sheet, SheetProgram, testing::Values(&kProgram), TestName);
INSTANTIATE_TEST_SUITE_P(Sheet, SheetProgramRun, testing::Values(&kProgram), TestName);

}  // namespace
}  // namespace sheet_program
