/*
 * Works the quiz through its window as a pupil would and compares the result with kProgram. The
 * fixture opens a new form for each test; Choose and Menu act on it, and Panels, Groups and Mark
 * read its state back as short strings. Questions count from 1 and options from 0, and ButtonAt
 * turns such a pair into a radio button's number. Answering hides the question's group, so a
 * second answer to it needs a restart or a new form, and the mark changes only when a result is
 * asked for or the test is finished or restarted.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "forms/metrics.h"
#include "program.h"
#include "shell/commands.h"
#include "shell/photograph.h"
#include "support/ui.h"

namespace graded_program {
namespace {

using namespace forms;
using testing_ui::Find;

const Expected& Program() { return kProgram; }
// Question q's options are RadioButton<4q-3> to RadioButton<4q>, from the top down.
int ButtonAt(int q, int option) { return kOptions * (q - 1) + 1 + option; }
// The array counts from 0 and questions from 1, hence the shift.
int RightOption(int q) { return Program().right[static_cast<std::size_t>(q - 1)]; }
// For question 3 with its right option at place 2 this is 4 * 2 + 1 + 2 = 11, RadioButton11.
int RightButton(int q) { return ButtonAt(q, RightOption(q)); }
// The topmost wrong option.
int WrongButton(int q) { return ButtonAt(q, RightOption(q) == 0 ? 1 : 0); }
std::vector<int> RightButtons() {
    std::vector<int> out;
    for (int q = 1; q <= kQuestions; ++q) out.push_back(RightButton(q));
    return out;
}

// What the pupil reaches through the window, by name as the design has it.
class Spelling : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Unit1::TForm1>();
        testing_ui::ShowAndActivate(*form);
    }

    TPanel* Panel(int k) const { return Find<TPanel>(*form, "Panel" + std::to_string(k)); }
    TGroupBox* Group(int k) const { return Find<TGroupBox>(*form, "GroupBox" + std::to_string(k)); }
    TRadioButton* Button(int n) const {
        return Find<TRadioButton>(*form, "RadioButton" + std::to_string(n));
    }
    // Label8 holds just the mark, and is empty until there is one; the words before it are in
    // Label7.
    std::string Mark() const { return Find<TLabel>(*form, "Label8")->Caption(); }
    TPageControl* Pages() const { return Find<TPageControl>(*form, "PageControl1"); }

    // As the pupil does it: the question's tab, then the button.
    void OpenPage(int question) {
        // The cast is unchecked, so the page control's widget has to be a QTabWidget. The tab's
        // rectangle is in the tab bar's coordinates and goes through InWindow before the click.
        auto* bar = static_cast<QTabWidget*>(Pages()->Widget())->tabBar();
        testing_ui::ClickAt(*form, testing_ui::InWindow(bar, bar->tabRect(question - 1).center()));
    }
    void Choose(int button) {
        // The option can be clicked only while its page is showing. Button 14 belongs to question
        // (14 - 1) / 4 + 1 = 4.
        OpenPage((button - 1) / 4 + 1);
        testing_ui::Click(Button(button));
    }
    void Menu(const char* item) { testing_ui::TriggerMenu(*form, item); }

    // One letter a tile, in order: '-' for uncovered, 'R' for red, 'P' for still covered in
    // another colour. Visibility is looked at first, so a tile that was red before it was
    // uncovered reads '-'.
    std::string Panels() const {
        std::string s;
        for (int k = 1; k <= 6; ++k) {
            s += !Panel(k)->Visible() ? '-' : Panel(k)->Color() == clRed ? 'R' : 'P';
        }
        return s;
    }
    // One letter a question: 'O' while its options can be chosen, '-' once the group is hidden.
    std::string Groups() const {
        std::string s;
        for (int k = 1; k <= 6; ++k) s += Group(k)->Visible() ? 'O' : '-';
        return s;
    }

    // Bounds are relative to the surface, while a grabbed picture starts at the window's corner,
    // above the menu bar. This shifts the one to the other, so it suits only controls that lie
    // directly on the surface.
    QRect OnWindow(const TRect& r) const {
        return {form->Surface()->mapTo(form->Window(), QPoint(r.Left, r.Top)),
                QSize(r.Width, r.Height)};
    }

    std::unique_ptr<Unit1::TForm1> form;
};

TEST_F(Spelling, StartsOnTheLastPageWithThePictureCovered) {
    EXPECT_EQ(form->Caption(), Program().caption);
    EXPECT_EQ(form->Color(), Program().color);
    EXPECT_EQ(form->Window()->pos(), Program().outer.topLeft());
    // The outer size less frame, title and menu bar.
    using namespace forms::metrics;
    EXPECT_EQ(form->ClientWidth(), Program().outer.width() - 2 * kSizeableBorder);
    EXPECT_EQ(form->ClientHeight(),
              Program().outer.height() - 2 * kSizeableBorder - kCaptionHeight - kMenuBarHeight);
    EXPECT_EQ(Pages()->ActivePage()->Name(), "TabSheet" + std::to_string(Program().first_page));
    EXPECT_EQ(Groups(), "OOOOOO");
    EXPECT_EQ(Panels(), "PPPPPP");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(Panel(k)->Caption(), std::to_string(k));
        EXPECT_EQ(Panel(k)->Color(), clBtnFace);
    }
    for (int n = 1; n <= 24; ++n) EXPECT_FALSE(Button(n)->Checked()) << "RadioButton" << n;
    EXPECT_EQ(Find<TLabel>(*form, "Label7")->Caption(), "Ваша оценка равна: ");
    EXPECT_EQ(Mark(), "");
    auto* scroll = form->Window()->findChild<QScrollArea*>();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

TEST_F(Spelling, MenuAsDesigned) {
    const TMainMenu* menu = form->Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Name(), "MainMenu1");
    // Joins each child's name and caption, so that one comparison covers names, captions, order
    // and number.
    auto captions = [](const TMenuItem* item) {
        std::vector<std::string> out;
        for (const auto& child : item->Items())
            out.push_back(child->Name() + " " + child->Caption());
        return out;
    };
    ASSERT_EQ(menu->Items().size(), 2u);
    EXPECT_EQ(menu->Items()[0]->Caption(), "Меню");
    EXPECT_EQ(captions(menu->Items()[0].get()),
              (std::vector<std::string>{"N5 Тест", "N2 Результат", "N3 Выход"}));
    EXPECT_EQ(captions(menu->Find("N5")), (std::vector<std::string>{"N6 Заново", "N7 Закончить"}));
    EXPECT_EQ(menu->Items()[1]->Caption(), "Справка");
    EXPECT_EQ(captions(menu->Items()[1].get()),
              (std::vector<std::string>{"N8 " + std::string(Program().help_item)}));
}

TEST_F(Spelling, PagesReadAsDesigned) {
    for (int q = 1; q <= 6; ++q) {
        SCOPED_TRACE(testing::Message() << "question " << q);
        const Page& want = Program().pages[static_cast<std::size_t>(q - 1)];
        auto* page = Pages()->Pages()[static_cast<std::size_t>(q - 1)];
        EXPECT_EQ(page->Caption(), std::to_string(q) + " вопрос");
        EXPECT_EQ(Find<TLabel>(*form, "Label" + std::to_string(q))->Caption(), want.prompt);
        std::vector<TRadioButton*> shown;
        for (TControl* c : Group(q)->Controls()) shown.push_back(dynamic_cast<TRadioButton*>(c));
        // A group lists its buttons in the order they were made, which need not be the order on
        // the screen, so they are sorted by height before they are compared from the top down.
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
        ASSERT_EQ(shown.size(), std::size_t{kOptions});
        for (std::size_t i = 0; i < kOptions; ++i) {
            EXPECT_EQ(shown[i]->Caption(), want.options[i]) << "option " << i;
            EXPECT_EQ(shown[i]->Name(), "RadioButton" + std::to_string(ButtonAt(q, int(i))));
        }
    }
    // An option may stand above the others though its button is made last.
    for (const Place& last : Program().made_last) {
        // The last entry in the group's list is the button made last.
        EXPECT_EQ(Group(last.question)->Controls().back()->Name(),
                  "RadioButton" + std::to_string(ButtonAt(last.question, last.option)));
    }
}

// Every option button through the window: only the right one uncovers its tile.
TEST_F(Spelling, EachButtonUncoversOrReddensItsOwnTile) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(testing::Message() << "RadioButton" << n);
        // Answers add up within a form, so each button gets a new one. The new form is built
        // before the old one is destroyed, and shown after.
        form = std::make_unique<Unit1::TForm1>();
        testing_ui::ShowAndActivate(*form);
        const int q = (n - 1) / 4 + 1;
        const bool right = n == RightButton(q);
        Choose(n);
        EXPECT_TRUE(Button(n)->Checked());
        std::string groups = "OOOOOO", panels = "PPPPPP";
        // Either answer closes the question's group; only the tile tells right from wrong.
        groups[q - 1] = '-';
        panels[q - 1] = right ? '-' : 'R';
        EXPECT_EQ(Groups(), groups);
        EXPECT_EQ(Panels(), panels);
        EXPECT_EQ(form->State().CorrectCount(), right ? 1 : 0);
        EXPECT_EQ(Pages()->ActivePage()->Name(), "TabSheet" + std::to_string(q));
    }
}

// Of two options with one caption, the one chosen decides by its place; the other then finds its
// question closed.
TEST_F(Spelling, TwinCaptionsAreToldApartByPlace) {
    // With no twins the loop would check nothing and the test would still pass.
    ASSERT_FALSE(Program().twins.empty());
    std::string panels = "PPPPPP";
    for (const Twins& twins : Program().twins) {
        SCOPED_TRACE(testing::Message() << "question " << twins.question);
        // A wrong one first: it must not borrow the right one's handler.
        const bool upper_right = twins.upper == RightOption(twins.question);
        // If the right option is the upper twin, the lower one is chosen first, and otherwise the
        // upper one. With twins at 0 and 2 and the right option at 0, first is place 2 and second
        // is place 0.
        const int first = ButtonAt(twins.question, upper_right ? twins.lower : twins.upper);
        const int second = ButtonAt(twins.question, upper_right ? twins.upper : twins.lower);
        Choose(first);
        panels[static_cast<std::size_t>(twins.question - 1)] = 'R';
        EXPECT_EQ(Panels(), panels);
        Choose(second);  // already closed: its group is hidden
        EXPECT_EQ(Panels(), panels);
        EXPECT_FALSE(Button(second)->Checked());
    }
    Menu("N2");
    // Wrong twins were chosen throughout and the right ones came too late, so nothing counts as
    // right and the mark is the lowest.
    EXPECT_EQ(Mark(), "2");
}

// The mark for every count of right answers, the rest answered wrong.
TEST_F(Spelling, MarkForEveryCount) {
    // Indexed by the number of right answers: none to three give "2", then four, five and six give
    // "3", "4" and "5".
    constexpr std::array<std::string_view, 7> kMarkFor{"2", "2", "2", "2", "3", "4", "5"};
    for (int right = 0; right <= 6; ++right) {
        SCOPED_TRACE(testing::Message() << right << " right");
        form = std::make_unique<Unit1::TForm1>();
        testing_ui::ShowAndActivate(*form);
        for (int q = 1; q <= 6; ++q) {
            const int good = RightButton(q);
            // A wrong button from the same question: the next one down, or the one above when the
            // right one is last. For 5 that is 6, and for 8 it is 7, as 9 would belong to the next
            // question.
            const int bad = good % 4 == 0 ? good - 1 : good + 1;
            Choose(q <= right ? good : bad);
        }
        Menu("N2");
        EXPECT_EQ(Mark(), kMarkFor[static_cast<std::size_t>(right)]);
    }
}

TEST_F(Spelling, ResultInMidTestLeavesQuestionsOpen) {
    Menu("N2");
    EXPECT_EQ(Mark(), "2");
    for (int q = 1; q <= 4; ++q) Choose(RightButton(q));
    EXPECT_EQ(Mark(), "2");  // until asked again
    Menu("N2");
    // Four right answers give 3. The two questions not yet answered stay open, so a fifth can
    // still raise the mark to 4.
    EXPECT_EQ(Mark(), "3");
    EXPECT_EQ(Groups(), "----OO");
    Choose(RightButton(5));
    EXPECT_EQ(Mark(), "3");
    Menu("N2");
    EXPECT_EQ(Mark(), "4");
}

TEST_F(Spelling, RedPanelStaysRedAfterRestart) {
    Choose(WrongButton(1));
    EXPECT_EQ(Panels(), "RPPPPP");
    Menu("N6");
    EXPECT_EQ(Groups(), "OOOOOO");
    EXPECT_EQ(Panels(), "RPPPPP");
    EXPECT_FALSE(Button(WrongButton(1))->Checked());
    EXPECT_EQ(Pages()->ActivePage()->Name(), "TabSheet1");  // restart keeps the page
    // The restart has opened the question again, so the right answer now uncovers the tile that
    // was red.
    Choose(RightButton(1));
    EXPECT_EQ(Panels(), "-PPPPP");
    Menu("N6");
    // Uncovering hides the tile without changing its colour, so a restart that shows it again
    // brings the red back.
    EXPECT_EQ(Panels(), "RPPPPP");
}

TEST_F(Spelling, FinishClosesOpenQuestions) {
    Choose(RightButton(1));
    Choose(WrongButton(2));
    // Finishing closes the questions still open but leaves their tiles covered and not red, as
    // they were never answered. One right answer makes the mark 2.
    Menu("N7");
    EXPECT_EQ(Groups(), "------");
    EXPECT_EQ(Panels(), "-RPPPP");
    EXPECT_EQ(Mark(), "2");
    // Where an option stood, a click reaches nothing.
    OpenPage(3);
    // The hidden button still knows its place, so the click lands where it stood; its page was
    // opened first so that the spot is really on view.
    testing_ui::ClickAt(*form, testing_ui::CentreInWindow(Button(RightButton(3))->Widget()));
    EXPECT_FALSE(Button(RightButton(3))->Checked());
    EXPECT_EQ(Panels(), "-RPPPP");
    Menu("N2");
    EXPECT_EQ(Mark(), "2");
}

TEST_F(Spelling, FinishThenResultGivesTheSameMark) {
    for (int q = 1; q <= 5; ++q) Choose(RightButton(q));
    QWidget* mark = Find<TLabel>(*form, "Label8")->Widget();
    Menu("N7");
    EXPECT_EQ(Mark(), "4");
    // A screen reader hears that the test is over, then the mark with its words.
    EXPECT_EQ(mark->accessibleName().toStdString(), "Тест закончен. Ваша оценка равна: 4");
    Menu("N2");
    EXPECT_EQ(Mark(), "4");
    EXPECT_EQ(mark->accessibleName().toStdString(), "Ваша оценка равна: 4");
}

TEST_F(Spelling, RestartAfterFinishStartsAfresh) {
    for (int q = 1; q <= 5; ++q) Choose(RightButton(q));
    Menu("N7");
    Menu("N6");
    EXPECT_EQ(Groups(), "OOOOOO");
    // These are plain covered tiles because no wrong answer was given before; a red one would have
    // stayed red.
    EXPECT_EQ(Panels(), "PPPPPP");
    EXPECT_EQ(Mark(), "");
    for (int n = 1; n <= 24; ++n) EXPECT_FALSE(Button(n)->Checked()) << "RadioButton" << n;
    // Had the five earlier answers still counted, this one would make six and the mark below would
    // be 5, not 2.
    Choose(RightButton(1));  // the same button as before answers again
    EXPECT_EQ(Panels(), "-PPPPP");
    Menu("N2");
    EXPECT_EQ(Mark(), "2");  // one right since the restart
}

TEST_F(Spelling, HelpBoxCentredAndModal) {
    Choose(WrongButton(1));
    bool modal = false;
    QRect box_frame;
    QString text, title;
    std::vector<QString> buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The second function looks at the box while it is open. What it sees is copied out and
    // checked afterwards, when the box may no longer exist.
    ASSERT_TRUE(testing_ui::WithNextMessageBox([&] { Menu("N8"); },
                                               [&](QMessageBox* box) {
                                                   modal = box->isModal() &&
                                                           QApplication::activeModalWidget() == box;
                                                   box_frame = box->frameGeometry();
                                                   text = box->text();
                                                   title = box->windowTitle();
                                                   icon = box->icon();
                                                   for (auto* b : box->buttons())
                                                       buttons.push_back(b->text());
                                               }));
    EXPECT_TRUE(modal);
    EXPECT_EQ(text.toStdString(), Program().help_text);
    EXPECT_EQ(title.toStdString(), "Information");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, (std::vector<QString>{"OK"}));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Two pixels allow for rounding when a box of odd size is centred.
    EXPECT_NEAR(box_frame.center().x(), screen.center().x(), 2);
    EXPECT_NEAR(box_frame.center().y(), screen.center().y(), 2);
    // Help changes nothing.
    EXPECT_EQ(Panels(), "RPPPPP");
    EXPECT_EQ(Mark(), "");
}

TEST_F(Spelling, ExitClosesTheWindow) {
    Menu("N3");
    // Closing hides the window but leaves the form, which the fixture still owns, so it can be
    // asked here.
    EXPECT_FALSE(form->Window()->isVisible());
}

// The photograph as the control should show it: decoded and stretched over the whole control.
QImage ExpectedPicture() {
    TJPEGImage photo;
    photo.LoadFromMemory(shell::Photograph());
    QImage image(Program().image, QImage::Format_RGB32);
    // Magenta marks any pixel the photograph would fail to cover, so a gap shows up as a
    // difference.
    image.fill(Qt::magenta);
    QPainter p(&image);
    // Smoothing has to match what the control does, because the comparison allows no differing
    // pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(image.rect(), photo.Image());
    return image;
}

TEST(SpellingPhotograph, EmbeddedColourPhotographOfTheDesignedSize) {
    TJPEGImage photo;
    photo.LoadFromMemory(shell::Photograph());
    ASSERT_FALSE(photo.Empty());
    EXPECT_EQ(photo.Width(), Program().photograph.width());
    EXPECT_EQ(photo.Height(), Program().photograph.height());
    // A photograph stored without its colours would pass the size checks, so colour is checked by
    // itself.
    EXPECT_FALSE(photo.Image().isGrayscale());
}

TEST_F(Spelling, SixRightAnswersShowTheWholePicture) {
    for (int n : RightButtons()) Choose(n);
    Menu("N2");
    EXPECT_EQ(Mark(), "5");
    EXPECT_EQ(Panels(), "------");

    const QRect area = OnWindow(Find<TImage>(*form, "Image1")->BoundsRect());
    // Stops the test unless both pictures have the same size, since the loop below reads the two
    // at the same coordinates.
    ASSERT_EQ(area.size(), Program().image);
    const QImage shown = testing_ui::Grab(*form).copy(area);
    const QImage want = ExpectedPicture();
    // The pixels are counted so that a bad picture gives one failure with a number, not one for
    // each pixel.
    int differing = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (shown.pixel(x, y) != want.pixel(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Spelling, WrongAnswerLeavesARedTile) {
    Choose(WrongButton(1));
    Choose(WrongButton(3));
    Choose(RightButton(5));
    const QImage shown = testing_ui::Grab(*form);
    const QColor red(255, 0, 0);
    for (int k : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "Panel" << k);
        // Inside the one-pixel bevel, away from the caption in the middle.
        const QRect tile = OnWindow(Panel(k)->BoundsRect()).adjusted(1, 1, -1, -1);
        int other = 0;
        for (int y = tile.top(); y <= tile.bottom(); ++y) {
            for (int x = tile.left(); x <= tile.right(); ++x) {
                // Skips a square of 23 x 23 pixels, 11 each way from the middle, where the tile's
                // number is drawn over the red.
                if (std::abs(x - tile.center().x()) < 12 && std::abs(y - tile.center().y()) < 12)
                    continue;
                if (shown.pixelColor(x, y) != red) ++other;
            }
        }
        EXPECT_EQ(other, 0);
    }
    // The tile of the right answer shows the picture.
    const QRect tile5 = OnWindow(Panel(5)->BoundsRect());
    const QImage want = ExpectedPicture();
    const QPoint in_picture =
        tile5.center() - OnWindow(Find<TImage>(*form, "Image1")->BoundsRect()).topLeft();
    // The same point is read from two pictures: by its place in the window from the grabbed one,
    // and by its distance from the image control's corner from the expected one.
    EXPECT_EQ(shown.pixel(tile5.center()), want.pixel(in_picture));
}

// For the README: at start, after some wrong answers, and after a full right run.
// Without a mouse: the tab row, Tab into the page's options in the order shown, arrows, Space;
// the focus comes back to the tab row, and the mark is read out with the words beside it.
TEST_F(Spelling, TheKeyboardAloneTakesTheQuiz) {
    using testing_ui::FocusWidget;
    using testing_ui::PressKey;
    // The page control passes its focus on to the tab row, so the row is the widget that has the
    // focus at the start.
    QWidget* tabs = Pages()->Widget()->focusProxy();
    ASSERT_EQ(FocusWidget(), tabs);
    // From page n it takes n - 1 presses to reach the first.
    for (int i = 1; i < Program().first_page; ++i) PressKey(*form, Qt::Key_Left);  // to page 1
    for (int q = 1; q <= 6; ++q) {
        ASSERT_EQ(Pages()->ActivePage()->Name(), "TabSheet" + std::to_string(q));
        PressKey(*form, Qt::Key_Tab);
        QWidget* option = FocusWidget();
        ASSERT_EQ(option->parentWidget(), Group(q)->Widget()) << "question " << q;
        // The topmost option first, whatever the order the buttons were made in.
        for (int n = 4 * q - 3; n <= 4 * q; ++n)
            EXPECT_LE(option->y(), Button(n)->Widget()->y()) << "question " << q;
        const int right = RightButton(q);
        // The arrows may only move the focus. If one of them chose an option, the group would
        // close and the check after the loop would fail. Four presses are the most a group of four
        // can need, so the loop ends even if the focus gets stuck.
        for (int i = 0; i < 4 && FocusWidget() != Button(right)->Widget(); ++i)
            PressKey(*form, Qt::Key_Down);
        ASSERT_EQ(FocusWidget(), Button(right)->Widget());
        PressKey(*form, Qt::Key_Space);
        EXPECT_FALSE(Group(q)->Visible());
        // The focused option disappears with its group, so the focus needs a new place. On the tab
        // row, the Right key below can open the next page.
        EXPECT_EQ(FocusWidget(), tabs);
        if (q < 6) PressKey(*form, Qt::Key_Right);
    }
    EXPECT_EQ(Panels(), "------");
    EXPECT_EQ(Find<TImage>(*form, "Image1")->Widget()->accessibleDescription().toStdString(),
              "Открыто фрагментов: 6 из 6");
    Menu("N2");
    EXPECT_EQ(Mark(), "5");
    QWidget* mark = Find<TLabel>(*form, "Label8")->Widget();
    // Asking for the result moves the focus to the mark, so a screen reader speaks it without a
    // search.
    EXPECT_EQ(FocusWidget(), mark);
    // Heard with the words shown before it.
    EXPECT_EQ(mark->accessibleName().toStdString(), "Ваша оценка равна: 5");
    // Restart empties the mark, and the focus leaves it for the tab row, which says so.
    Menu("N6");
    EXPECT_EQ(FocusWidget(), tabs);
    // Asked through the accessible interface, because the name heard joins the current tab, its
    // place in the row and the news of the restart.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tabs)->text(QAccessible::Name).toStdString(),
              "6 вопрос, 6 из 6. Тест начат заново. Открыто фрагментов: 0 из 6.");
}

TEST_F(Spelling, ThePictureTellsScreenReadersWhatIsOpenAndRed) {
    auto description = [&] {
        return Find<TImage>(*form, "Image1")->Widget()->accessibleDescription().toStdString();
    };
    EXPECT_EQ(description(), "Открыто фрагментов: 0 из 6");
    Choose(RightButton(1));
    Choose(WrongButton(2));
    // The part about red tiles is added once there is one; the description above, with none, ends
    // after the count of open ones.
    EXPECT_EQ(description(), "Открыто фрагментов: 1 из 6, красных: 1");
}

TEST_F(Spelling, Screenshots) {
    testing_ui::SaveScreenshot(*form, "quiz-spelling-start");
    Choose(RightButton(1));
    Choose(WrongButton(2));
    Choose(RightButton(3));
    Choose(WrongButton(4));
    Menu("N2");
    testing_ui::SaveScreenshot(*form, "quiz-spelling-wrong-answers");
    // Tiles 2 and 4 are still red after this restart, and the right answers that follow uncover
    // them as well.
    Menu("N6");
    for (int n : RightButtons()) Choose(n);
    Menu("N2");
    // Makes sure that the last picture really shows a full right run.
    EXPECT_EQ(Mark(), "5");
    testing_ui::SaveScreenshot(*form, "quiz-spelling-all-right");
}

}  // namespace
}  // namespace graded_program
