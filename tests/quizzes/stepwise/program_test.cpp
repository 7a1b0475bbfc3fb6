// One step-by-step program driven through its window as a pupil would: compiled once per
// program, with that program's expectations.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Unit1.h"
#include "program.h"
#include "shell/Unit2.h"
#include "shell/commands.h"
#include "support/stepwise_result_texts.h"
#include "support/ui.h"

namespace {

using namespace testing_ui;
using screens::stepwise::GroupOf;

// Questions are numbered from 1, which leaves 0 free to mean that no question was found.
constexpr int kNone = 0;

// Questions count from 1 but the key array from 0, hence the shift; the option it returns counts
// from 0.
int Right(int question) { return Expected().key[static_cast<std::size_t>(question - 1)]; }
// Takes the option after the right one and wraps at the end: right option 2 of 3 gives 0, and 0 of
// 2 gives 1. A question needs at least two options, or this would return the right one.
int Wrong(int question) {
    return (Right(question) + 1) % Expected().options[static_cast<std::size_t>(question - 1)];
}

// Each test starts with a fresh, active form on question 1. QUIZ_SUITE is a macro that the build
// must define, since this source is compiled once per program.
class QUIZ_SUITE : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Unit1::TForm1>();
        ShowAndActivate(*form);
    }

    // The question whose options the pupil sees at the groups' common bottom rows, or kNone.
    int QuestionInView() const {
        // Probes one point near the bottom left of question 1's group. The bounds are relative to
        // the surface while childAt wants window coordinates, so the point is mapped first.
        const forms::TRect r = form->Group(1)->BoundsRect();
        const QPoint at =
            form->Surface()->mapTo(form->Window(), QPoint(r.Left + 60, r.Bottom() - 12));
        // childAt returns the innermost visible widget, which may be an option inside a group, so
        // the walk climbs the parents until it meets a group. With no widget at the point the loop
        // doesn't run.
        for (QWidget* w = form->Window()->childAt(at); w; w = w->parentWidget()) {
            for (int k = 1; k <= 10; ++k) {
                if (w == form->Group(k)->Widget()) return k;
            }
        }
        return kNone;
    }

    // Works while the link is visible, which is for nine clicks: the ninth brings up question 10
    // and hides it.
    void NextQuestion() { Click(form->Link()); }

    // Picks an option of the options in view, which must be question k's.
    void Answer(int k, int option) {
        // A failed ASSERT leaves only this helper, not the test that called it, so one wrong view
        // can bring further failures after it.
        ASSERT_EQ(QuestionInView(), k) << "question " << k << "'s options in view";
        ClickOption(form->Group(k), option);
        ASSERT_FALSE(form->Group(k)->Visible()) << "question " << k << " answered once";
    }

    // Every question in turn, the first `right` of them right, the others wrong.
    void AnswerInTurn(int right) {
        // With right = 7, questions 1 to 7 get their right option and 8 to 10 a wrong one. The
        // form must still be on question 1 with nothing answered. There is no link to click after
        // question 10.
        for (int k = 1; k <= 10; ++k) {
            Answer(k, k <= right ? Right(k) : Wrong(k));
            if (k < 10) NextQuestion();
        }
    }

    std::string Prompt() const { return form->Prompt()->Caption(); }
    // Takes the text from the form's own state, so comparing it with Prompt() shows that the right
    // question is on display, not that its wording is correct.
    std::string PromptOf(int k) const { return std::string(form->State().QuestionAt(k).prompt); }

    // Tests that need several forms replace this one; the assignment destroys the previous form
    // only after the new one is built.
    std::unique_ptr<Unit1::TForm1> form;
};

TEST_F(QUIZ_SUITE, OpensOnQuestionOneWithTheExitButtonFocused) {
    EXPECT_EQ(form->Caption(), Expected().caption);
    EXPECT_EQ(form->ClientWidth(), Expected().client_width);
    EXPECT_EQ(form->ClientHeight(), Expected().client_height);
    EXPECT_TRUE(Prompt().starts_with("1 вопрос. ")) << Prompt();
    EXPECT_EQ(Prompt(), PromptOf(1));
    for (int k = 1; k <= 10; ++k) {
        // Group(k) goes by question number, while the component's name carries the number that
        // GroupOf(k) gives.
        EXPECT_EQ(form->Group(k)->Name(), "RadioGroup" + std::to_string(GroupOf(k))) << k;
        EXPECT_EQ(form->Group(k)->Visible(), k == 1) << k;
        // An index of -1 means that no option is chosen yet.
        EXPECT_EQ(form->Group(k)->ItemIndex(), -1) << k;
        EXPECT_EQ(static_cast<int>(form->Group(k)->Items().size()),
                  Expected().options[static_cast<std::size_t>(k - 1)])
            << k;
    }
    EXPECT_EQ(QuestionInView(), 1);
    EXPECT_TRUE(form->Link()->Visible());
    EXPECT_EQ(form->Link()->Caption(), "Следующий вопрос");
    EXPECT_EQ(form->ResultButton()->Name(), Expected().result_button);
    EXPECT_EQ(form->ResultButton()->Caption(), "Результат тестирования");
    EXPECT_FALSE(form->ResultButton()->Visible());
    EXPECT_EQ(form->ExitButton()->Name(), Expected().exit_button);
    EXPECT_EQ(form->ExitButton()->Caption(), "Выход");
    EXPECT_EQ(FocusWidget(), form->ExitButton()->Widget());
}

TEST_F(QUIZ_SUITE, LooksAsDesigned) {
    const QImage image = Grab(*form);
    // Counts the pixels within a control's bounds that have exactly the given colour; blended edge
    // pixels don't count. The checks ask for more than 100 so that they don't depend on the exact
    // shapes of the letters.
    auto count = [&](forms::TControl* c, QColor colour) {
        const forms::TRect r = c->BoundsRect();
        int n = 0;
        for (int y = r.Top; y < r.Bottom(); ++y) {
            for (int x = r.Left; x < r.Right(); ++x)
                n += SurfacePixel(*form, image, {x, y}) == colour;
        }
        return n;
    };
    const QColor sky(166, 202, 240), yellow(255, 255, 0), blue(0, 0, 255);
    EXPECT_EQ(SurfacePixel(*form, image, {2, 2}), sky);
    EXPECT_GT(count(form->Prompt(), yellow), 100);
    EXPECT_GT(count(form->Link(), yellow), 100);
    EXPECT_GT(count(form->Group(1), blue), 100);
    // Yellow belongs to the prompt and the link, so a single yellow pixel here means that the
    // group has the wrong text colour.
    EXPECT_EQ(count(form->Group(1), yellow), 0);
    // A group declared with another character set still draws our Unicode text in the same
    // font as the others, so its Cyrillic stays legible.
    for (int k = 2; k <= 10; ++k) {
        EXPECT_EQ(form->Group(k)->Widget()->font(), form->Group(1)->Widget()->font()) << k;
    }
}

// Skips every question without answering, so groups pile up and none is hidden. Click c, counted
// from 0, leads to question c + 2: the first shows question 2 and the last, c = 8, shows question
// 10 and swaps the link for the result button.
TEST_F(QUIZ_SUITE, TheWholeWalk) {
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE("click " + std::to_string(c + 1));
        NextQuestion();
        const int question = c + 2;
        EXPECT_TRUE(Prompt().starts_with(std::to_string(question) + " вопрос. ")) << Prompt();
        EXPECT_EQ(Prompt(), PromptOf(question));
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(form->Group(k)->Visible(), k <= question) << k;
        EXPECT_EQ(form->Link()->Visible(), c < 8);
        EXPECT_EQ(form->ResultButton()->Visible(), c == 8);
        // Nothing answered: question 1's options stay in front.
        EXPECT_EQ(QuestionInView(), 1);
    }
}

TEST_F(QUIZ_SUITE, ASkippedQuestionStaysInFrontAndScoresItsOwnAnswer) {
    NextQuestion();
    EXPECT_EQ(Prompt(), PromptOf(2));
    // The test later gives question 2 the right option of question 1 and expects no point, which
    // proves something only if the two keys differ.
    ASSERT_NE(Right(1), Right(2));
    // The prompt already shows question 2, but the options in front are still those of question 1,
    // so the point must go to cell 1.
    Answer(1, Right(1));
    EXPECT_EQ(form->State().Cell(1), 1);
    EXPECT_EQ(form->State().Cell(2), 0);
    EXPECT_EQ(Prompt(), PromptOf(2));
    EXPECT_EQ(QuestionInView(), 2);
    Answer(2, Right(1));
    EXPECT_EQ(form->State().Cell(2), 0);
    // The link was clicked once, so question 3's group is still hidden and nothing lies at the
    // probed point.
    EXPECT_EQ(QuestionInView(), kNone);
}

// Groups of earlier questions lie in front of later ones, so each answer uncovers the next
// question's options while the prompt stays at question 10.
TEST_F(QUIZ_SUITE, NineClicksThenTenChoicesAnswerTheQuestionsInTurn) {
    for (int c = 0; c < 9; ++c) NextQuestion();
    EXPECT_EQ(Prompt(), PromptOf(10));
    EXPECT_FALSE(form->Link()->Visible());
    EXPECT_TRUE(form->ResultButton()->Visible());
    for (int k = 1; k <= 10; ++k) {
        Answer(k, Right(k));
        EXPECT_EQ(Prompt(), PromptOf(10));
    }
    EXPECT_EQ(QuestionInView(), kNone);
    Click(form->ResultButton());
    EXPECT_EQ(Prompt(), "10 правильных ответов из 10 вопросов. Отлично!");
}

// Both presses land on the link, yet only question 2 may appear. The single click that follows
// must then reach question 3, which shows that the link still works normally.
TEST_F(QUIZ_SUITE, ADoubleClickOnTheLinkMovesOnOnce) {
    DoubleClickAt(*form, CentreInWindow(form->Link()->Widget()));
    EXPECT_EQ(Prompt(), PromptOf(2));
    EXPECT_TRUE(form->Group(2)->Visible());
    EXPECT_FALSE(form->Group(3)->Visible());
    NextQuestion();
    EXPECT_EQ(Prompt(), PromptOf(3));
}

// Covers the mouse only; pressing the link from the keyboard does move the focus.
TEST_F(QUIZ_SUITE, TheLinkTakesNoFocus) {
    NextQuestion();
    EXPECT_EQ(FocusWidget(), form->ExitButton()->Widget());
}

TEST_F(QUIZ_SUITE, TheResultForEveryCount) {
    // Drops the form from SetUp, as each count needs one with no answers.
    form.reset();
    for (int right = 0; right <= 10; ++right) {
        SCOPED_TRACE(std::to_string(right) + " right");
        form = std::make_unique<Unit1::TForm1>();
        ShowAndActivate(*form);
        AnswerInTurn(right);
        Click(form->ResultButton());
        // The table is indexed by the number of right answers, so it needs eleven entries, 0 to
        // 10.
        EXPECT_EQ(Prompt(), kResultTexts[static_cast<std::size_t>(right)]);
    }
}

// The ninth pass answers question 9 and moves on to question 10, which brings up the result
// button. Question 10 stays unanswered and the result is 9.
TEST_F(QUIZ_SUITE, AnUnansweredQuestionCountsLikeAWrongOne) {
    for (int k = 1; k <= 9; ++k) {
        Answer(k, Right(k));
        NextQuestion();
    }
    Click(form->ResultButton());
    EXPECT_EQ(Prompt(), kResultTexts[9]);
}

TEST_F(QUIZ_SUITE, TheResultIsSummedAfreshOnEveryClick) {
    // The result button appears only with question 10, so all nine clicks come first even though
    // just two questions get answered.
    for (int c = 0; c < 9; ++c) NextQuestion();
    Answer(1, Right(1));
    Click(form->ResultButton());
    EXPECT_EQ(Prompt(), kResultTexts[1]);
    // A total carried over from the first click would now read 2 instead of 1.
    Click(form->ResultButton());
    EXPECT_EQ(Prompt(), kResultTexts[1]);
    Answer(2, Right(2));
    // Answering alone doesn't refresh the result; the old text stays until the button is clicked
    // again.
    EXPECT_EQ(Prompt(), kResultTexts[1]);
    Click(form->ResultButton());
    EXPECT_EQ(Prompt(), kResultTexts[2]);
}

TEST_F(QUIZ_SUITE, EachQuestionScoresOnlyWithItsRightOption) {
    form.reset();
    for (const Scoring& s : Expected().scoring) {
        SCOPED_TRACE("question " + std::to_string(s.question) + ", option " +
                     std::to_string(s.option));
        form = std::make_unique<Unit1::TForm1>();
        ShowAndActivate(*form);
        // Answers everything before the question under test correctly, which brings its options
        // into view and gives a known base score.
        for (int k = 1; k < s.question; ++k) {
            Answer(k, Right(k));
            NextQuestion();
        }
        Answer(s.question, s.option);
        // For question 9 the base is 8, so a scoring option gives 9 and any other leaves 8. The
        // count is read from the state because the result button may not be visible yet.
        EXPECT_EQ(form->State().CorrectCount(), s.question - 1 + (s.scores ? 1 : 0));
    }
}

TEST_F(QUIZ_SUITE, OptionsReadAsDesigned) {
    for (const OptionTexts& t : Expected().texts) {
        const auto items = form->Group(t.question)->Items();
        // Must stop the test on a mismatch, since the loop below indexes both lists by the size of
        // the first.
        ASSERT_EQ(items.size(), t.texts.size()) << "question " << t.question;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i], t.texts[i]) << "question " << t.question << ", option " << i;
        }
    }
}

// Compares three grabs: before question 2's group is shown, with it behind question 1's, and after
// question 1 is answered. They must be taken in that order, as each step changes the window.
TEST_F(QUIZ_SUITE, TheGroupBehindShowsOnlyAnEmptyStrip) {
    const forms::TRect front = form->Group(1)->BoundsRect();
    const forms::TRect back = form->Group(2)->BoundsRect();
    // The strip is the part of the back group that sticks out above the front one. When it is 0
    // the groups start at the same row and the strip loop has nothing to check.
    ASSERT_EQ(front.Top - back.Top, Expected().strip);
    const QImage before = Grab(*form);
    NextQuestion();
    // Without this guard the checks below could pass simply because the second group never
    // appeared.
    ASSERT_TRUE(form->Group(2)->Visible());
    const QImage after = Grab(*form);
    const QColor window = ToQColor(form->Color());
    for (int y = back.Top; y < front.Top; ++y) {
        for (int x = back.Left; x < back.Right(); ++x) {
            ASSERT_EQ(SurfacePixel(*form, after, {x, y}), window) << "strip at " << x << "," << y;
        }
    }
    // Question 1's group hides the one behind it completely.
    for (int y = front.Top; y < front.Bottom(); ++y) {
        for (int x = front.Left; x < front.Right(); ++x) {
            ASSERT_EQ(SurfacePixel(*form, after, {x, y}), SurfacePixel(*form, before, {x, y}))
                << "at " << x << "," << y;
        }
    }
    // Answered, it uncovers question 2's options.
    Answer(1, Right(1));
    const QImage answered = Grab(*form);
    int changed = 0;
    for (int y = front.Top; y < front.Bottom(); ++y) {
        for (int x = front.Left; x < front.Right(); ++x) {
            // Adds 1 for each pixel that differs. Some may match by chance, so the test asks for
            // more than 100 changes rather than a full repaint.
            changed += SurfacePixel(*form, answered, {x, y}) != SurfacePixel(*form, after, {x, y});
        }
    }
    EXPECT_GT(changed, 100);
}

TEST_F(QUIZ_SUITE, EnterOrSpaceOnTheFocusedExitButtonCloses) {
    form.reset();
    // Each key closes the window, so each needs a form of its own.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        form = std::make_unique<Unit1::TForm1>();
        ShowAndActivate(*form);
        ASSERT_EQ(FocusWidget(), form->ExitButton()->Widget());
        PressKey(*form, key);
        EXPECT_FALSE(form->Window()->isVisible());
    }
}

TEST_F(QUIZ_SUITE, TabVisitsTheQuestionInViewTheButtonsAndTheLink) {
    // What Tab reaches, from the exit button round to it again.
    auto cycle = [&] {
        std::vector<QWidget*> seen;
        QWidget* exit = form->ExitButton()->Widget();
        EXPECT_EQ(FocusWidget(), exit);
        // The focus starts on the exit button, so Tab must be pressed once before the comparison.
        // The limit of 20 ends the loop if the focus never comes back.
        do {
            PressKey(*form, Qt::Key_Tab);
            seen.push_back(FocusWidget());
        } while (FocusWidget() != exit && seen.size() < 20);
        return seen;
    };
    std::vector<QWidget*> seen = cycle();
    // One stop in the open group, the link and the exit button: a group counts as a single tab
    // stop however many options it has.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), form->Link()->Widget()), 1);
    // The open question comes first, then the link that skips it.
    EXPECT_EQ(seen[0]->parentWidget(), form->Group(1)->Widget());
    EXPECT_EQ(seen[1], form->Link()->Widget());

    // Nine clicks on the link: question 1's options lie in front of all the others, which are
    // covered and so out of Tab's way; the result button takes the link's place.
    for (int c = 0; c < 9; ++c) NextQuestion();
    seen = cycle();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), form->ResultButton()->Widget()), 1);
    // The order of the first two stops is left open here; whichever isn't a button must belong to
    // question 1's group.
    for (QWidget* w : seen) {
        if (w != form->ResultButton()->Widget() && w != form->ExitButton()->Widget()) {
            EXPECT_EQ(w->parentWidget(), form->Group(1)->Widget());
        }
    }
    // Backtab goes the other way round.
    PressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
    // The cycle ended on the exit button, the last entry, so going back must reach the entry
    // before it, seen[1] of three.
    EXPECT_EQ(FocusWidget(), seen[seen.size() - 2]);
}

TEST_F(QUIZ_SUITE, SkippingFromTheKeyboardReadsTheNewPromptThenTabReachesTheOptionsInView) {
    // The first Tab enters question 1's options and the second reaches the link.
    PressKey(*form, Qt::Key_Tab);
    PressKey(*form, Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), form->Link()->Widget());
    PressKey(*form, Qt::Key_Space);
    EXPECT_EQ(Prompt(), PromptOf(2));
    // With question 1 still in front there are no new options to go to, so the focus moves to the
    // prompt.
    EXPECT_EQ(FocusWidget(), form->Prompt()->Widget());
    // Question 1's options still lie in front: Tab goes on from the link, past the exit button.
    PressKey(*form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), form->ExitButton()->Widget());
    PressKey(*form, Qt::Key_Tab);
    ASSERT_NE(FocusWidget(), nullptr);
    EXPECT_EQ(FocusWidget()->parentWidget(), form->Group(1)->Widget());
}

TEST_F(QUIZ_SUITE, TheKeyboardAloneTakesTheQuiz) {
    QWidget* exit = form->ExitButton()->Widget();
    ASSERT_EQ(FocusWidget(), exit);
    // Tab from the exit button enters question 1's options, a tab stop on their own.
    PressKey(*form, Qt::Key_Tab);
    for (int k = 1; k <= 10; ++k) {
        QWidget* group = form->Group(k)->Widget();
        // The focus sits on an option, which is a child of the group, so the parent is compared.
        ASSERT_EQ(FocusWidget()->parentWidget(), group) << "question " << k;
        // The focus enters on option 0, so Right(k) presses of Down reach the right one: two
        // presses for option 2, none for option 0.
        for (int i = 0; i < Right(k); ++i) PressKey(*form, Qt::Key_Down);
        EXPECT_EQ(form->Group(k)->ItemIndex(), -1) << "arrows choose nothing";
        PressKey(*form, Qt::Key_Space);
        EXPECT_FALSE(form->Group(k)->Visible());
        if (k < 10) {
            // On to the link, which Enter presses; the focus goes on to the next options.
            ASSERT_EQ(FocusWidget(), form->Link()->Widget()) << "after question " << k;
            // Odd questions use Enter and even ones Space, so both keys are tried on the link.
            PressKey(*form, k % 2 ? Qt::Key_Return : Qt::Key_Space);
            EXPECT_EQ(Prompt(), PromptOf(k + 1));
        }
    }
    ASSERT_EQ(FocusWidget(), form->ResultButton()->Widget());
    PressKey(*form, Qt::Key_Space);
    EXPECT_EQ(Prompt(), kResultTexts[10]);
    // The result is read out with the focus on it; Tab goes on from the result button.
    EXPECT_EQ(FocusWidget(), form->Prompt()->Widget());
    PressKey(*form, Qt::Key_Tab);
    EXPECT_NE(FocusWidget(), form->Prompt()->Widget());
    EXPECT_TRUE(FocusWidget() == exit || FocusWidget() == form->ResultButton()->Widget());
}

TEST_F(QUIZ_SUITE, TheMenuCommands) {
    const auto* menu = form->Menu();
    ASSERT_EQ(menu->Items().size(), 2u);
    EXPECT_EQ(menu->Items()[0]->Caption(), "Тест");
    EXPECT_EQ(menu->Find("N2")->Caption(), "Выход");
    EXPECT_EQ(menu->Items()[1]->Caption(), "Помощь");
    EXPECT_EQ(menu->Find("N4")->Caption(), "Инструкция");
    EXPECT_EQ(menu->Find("N5")->Caption(), "О программе");
    for (const auto& item : menu->Items()) {
        // An item without a visible place on the menu bar has an empty rectangle.
        EXPECT_FALSE(menu->Bar()->actionGeometry(item->Action()).isEmpty()) << item->Caption();
    }

    NextQuestion();
    Answer(1, Right(1));
    std::string shown;
    // The text is copied while the box is open; if no box appears, the call must not report
    // success and the string stays empty.
    EXPECT_TRUE(WithNextMessageBox([&] { TriggerMenu(*form, "N4"); },
                                   [&](QMessageBox* box) { shown = box->text().toStdString(); }));
    EXPECT_EQ(shown, shell::kInstructions);

    Unit2::TAboutBox about;
    // The menu command uses this global, which here points to a local box. It must be cleared
    // again before the box goes out of scope, or it would dangle.
    Unit2::AboutBox = &about;
    TriggerMenu(*form, "N5");
    EXPECT_TRUE(about.Window()->isVisible());
    Unit2::AboutBox = nullptr;

    // Neither changed the quiz.
    EXPECT_EQ(Prompt(), PromptOf(2));
    EXPECT_EQ(form->State().CorrectCount(), 1);
    EXPECT_EQ(QuestionInView(), 2);

    TriggerMenu(*form, "N2");
    EXPECT_FALSE(form->Window()->isVisible());
}

TEST_F(QUIZ_SUITE, ClosingTheMainWindowEndsTheProgram) {
    // The program's own global form is used here instead of the fixture's, so that the
    // application's real loop is what ends.
    form.reset();
    forms::Application->CreateForm(Unit1::Form1);
    bool enter_pressed = false;
    const bool ended = RunLoop([] { forms::Application->Run(); },
                               [&] {
                                   ShowAndActivate(*Unit1::Form1);
                                   PressKey(*Unit1::Form1, Qt::Key_Return);
                                   // Set only after the key press, to tell a loop that ended
                                   // because of Enter from one that ended before it.
                                   enter_pressed = true;
                               });
    // Clears the global so that no later code in this process reaches the form through it.
    Unit1::Form1 = nullptr;
    EXPECT_TRUE(enter_pressed);
    EXPECT_TRUE(ended) << "Enter on the exit button did not end the program";
}

TEST_F(QUIZ_SUITE, Screenshots) {
    SaveScreenshot(*form, std::string(Expected().program) + "-start");
    NextQuestion();
    SaveScreenshot(*form, std::string(Expected().program) + "-skipped");
    // The first form has already moved on to question 2 with question 1 unanswered, while
    // AnswerInTurn needs a fresh start.
    form = std::make_unique<Unit1::TForm1>();
    ShowAndActivate(*form);
    AnswerInTurn(10);
    Click(form->ResultButton());
    SaveScreenshot(*form, std::string(Expected().program) + "-result");
    EXPECT_EQ(Prompt(), kResultTexts[10]);
}

}  // namespace
