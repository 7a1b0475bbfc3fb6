#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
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
#include "shell/commands.h"
#include "shell/photograph.h"
#include "support/ui.h"

namespace {

using namespace forms;
using testing_ui::Find;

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
    std::string Mark() const { return Find<TLabel>(*form, "Label8")->Caption(); }
    TPageControl* Pages() const { return Find<TPageControl>(*form, "PageControl1"); }

    // As the pupil does it: the question's tab, then the button.
    void OpenPage(int question) {
        auto* bar = static_cast<QTabWidget*>(Pages()->Widget())->tabBar();
        testing_ui::ClickAt(*form, testing_ui::InWindow(bar, bar->tabRect(question - 1).center()));
    }
    void Choose(int button) {
        OpenPage((button - 1) / 4 + 1);
        testing_ui::Click(Button(button));
    }
    void Menu(const char* item) { testing_ui::TriggerMenu(*form, item); }

    std::string Panels() const {
        std::string s;
        for (int k = 1; k <= 6; ++k) {
            s += !Panel(k)->Visible() ? '-' : Panel(k)->Color() == clRed ? 'R' : 'P';
        }
        return s;
    }
    std::string Groups() const {
        std::string s;
        for (int k = 1; k <= 6; ++k) s += Group(k)->Visible() ? 'O' : '-';
        return s;
    }

    QRect OnWindow(const TRect& r) const {
        return {form->Surface()->mapTo(form->Window(), QPoint(r.Left, r.Top)),
                QSize(r.Width, r.Height)};
    }

    std::unique_ptr<Unit1::TForm1> form;
};

constexpr std::array<int, 6> kRightButtons{2, 6, 12, 13, 20, 21};

TEST_F(Spelling, StartsOnTheLastPageWithThePictureCovered) {
    EXPECT_EQ(form->Caption(), "Тестируемая программа");
    EXPECT_EQ(form->Color(), clMenu);
    EXPECT_EQ(form->Window()->pos(), QPoint(227, 139));
    EXPECT_EQ(form->ClientWidth(), 920);  // 928 x 480 outside, frame, title and menu bar off
    EXPECT_EQ(form->ClientHeight(), 434);
    EXPECT_EQ(Pages()->ActivePage()->Name(), "TabSheet6");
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
    EXPECT_EQ(captions(menu->Items()[1].get()), (std::vector<std::string>{"N8 Помощь"}));
}

// Each page as the pupil reads it: the tab, the prompt, the options from the top down.
struct PageText {
    std::string tab;
    std::string prompt;
    std::array<std::string, 4> options;
};

const PageText kPageTexts[] = {
    {"1 вопрос", "ж...-ш... пишется с буквой  ", {"ы", "и", "е", "и"}},
    {"2 вопрос",
     "после Ч и Щ пишутся гласные ...",
     {"\u0061, \u044e", "\u0430,\u0443", "ъ,ь", "Нет правильного ответа"}},
    {"3 вопрос",
     "\"Не\" с глаголами пишется ...",
     {"Вместе", "Через дефис", "Через запятую", "Раздельно"}},
    {"4 вопрос", "Вставьте пропущенную букву: \"серебря...ый\"", {"н", "нн", "л", "с"}},
    {"5 вопрос", "Выберите правильный вариант написания", {"Робота", "Робата", "Рабода", "Работа"}},
    {"6 вопрос", "Сколько всего падежей в русском языке?", {"6", "5", "7", "5"}},
};

TEST_F(Spelling, PagesReadAsDesigned) {
    for (int q = 1; q <= 6; ++q) {
        SCOPED_TRACE(testing::Message() << "question " << q);
        const PageText& want = kPageTexts[q - 1];
        auto* page = Pages()->Pages()[static_cast<std::size_t>(q - 1)];
        EXPECT_EQ(page->Caption(), want.tab);
        EXPECT_EQ(Find<TLabel>(*form, "Label" + std::to_string(q))->Caption(), want.prompt);
        std::vector<TRadioButton*> shown;
        for (TControl* c : Group(q)->Controls()) shown.push_back(dynamic_cast<TRadioButton*>(c));
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
        ASSERT_EQ(shown.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(shown[i]->Caption(), want.options[i]) << "option " << i;
            EXPECT_EQ(shown[i]->Name(), "RadioButton" + std::to_string(4 * (q - 1) + 1 + int(i)));
        }
    }
    // "a, ю" stands topmost though its button is made last.
    EXPECT_EQ(Group(2)->Controls().back()->Name(), "RadioButton5");
}

// Every option button through the window: only the right one uncovers its tile.
TEST_F(Spelling, EachButtonUncoversOrReddensItsOwnTile) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(testing::Message() << "RadioButton" << n);
        form = std::make_unique<Unit1::TForm1>();
        testing_ui::ShowAndActivate(*form);
        const int q = (n - 1) / 4 + 1;
        const bool right =
            std::find(kRightButtons.begin(), kRightButtons.end(), n) != kRightButtons.end();
        Choose(n);
        EXPECT_TRUE(Button(n)->Checked());
        std::string groups = "OOOOOO", panels = "PPPPPP";
        groups[q - 1] = '-';
        panels[q - 1] = right ? '-' : 'R';
        EXPECT_EQ(Groups(), groups);
        EXPECT_EQ(Panels(), panels);
        EXPECT_EQ(form->State().CorrectCount(), right ? 1 : 0);
        EXPECT_EQ(Pages()->ActivePage()->Name(), "TabSheet" + std::to_string(q));
    }
}

TEST_F(Spelling, TwinCaptionsAreToldApartByPlace) {
    Choose(4);  // the second "и"
    EXPECT_EQ(Panels(), "RPPPPP");
    Choose(22);  // the first "5"
    Choose(24);  // already closed: its group is hidden
    EXPECT_EQ(Panels(), "RPPPPR");
    EXPECT_FALSE(Button(24)->Checked());
    Menu("N2");
    EXPECT_EQ(Mark(), "2");
}

// The mark for every count of right answers, the rest answered wrong.
TEST_F(Spelling, MarkForEveryCount) {
    constexpr std::array<std::string_view, 7> kMarkFor{"2", "2", "2", "2", "3", "4", "5"};
    for (int right = 0; right <= 6; ++right) {
        SCOPED_TRACE(testing::Message() << right << " right");
        form = std::make_unique<Unit1::TForm1>();
        testing_ui::ShowAndActivate(*form);
        for (int q = 1; q <= 6; ++q) {
            const int good = kRightButtons[static_cast<std::size_t>(q - 1)];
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
    for (int q = 1; q <= 4; ++q) Choose(kRightButtons[static_cast<std::size_t>(q - 1)]);
    EXPECT_EQ(Mark(), "2");  // until asked again
    Menu("N2");
    EXPECT_EQ(Mark(), "3");
    EXPECT_EQ(Groups(), "----OO");
    Choose(20);
    EXPECT_EQ(Mark(), "3");
    Menu("N2");
    EXPECT_EQ(Mark(), "4");
}

TEST_F(Spelling, RedPanelStaysRedAfterRestart) {
    Choose(1);
    EXPECT_EQ(Panels(), "RPPPPP");
    Menu("N6");
    EXPECT_EQ(Groups(), "OOOOOO");
    EXPECT_EQ(Panels(), "RPPPPP");
    EXPECT_FALSE(Button(1)->Checked());
    EXPECT_EQ(Pages()->ActivePage()->Name(), "TabSheet1");  // restart keeps the page
    Choose(2);
    EXPECT_EQ(Panels(), "-PPPPP");
    Menu("N6");
    EXPECT_EQ(Panels(), "RPPPPP");
}

TEST_F(Spelling, FinishClosesOpenQuestions) {
    Choose(2);
    Choose(5);
    Menu("N7");
    EXPECT_EQ(Groups(), "------");
    EXPECT_EQ(Panels(), "-RPPPP");
    EXPECT_EQ(Mark(), "2");
    // Where an option stood, a click reaches nothing.
    OpenPage(3);
    testing_ui::ClickAt(*form, testing_ui::CentreInWindow(Button(12)->Widget()));
    EXPECT_FALSE(Button(12)->Checked());
    EXPECT_EQ(Panels(), "-RPPPP");
    Menu("N2");
    EXPECT_EQ(Mark(), "2");
}

TEST_F(Spelling, FinishThenResultGivesTheSameMark) {
    for (int q = 1; q <= 5; ++q) Choose(kRightButtons[static_cast<std::size_t>(q - 1)]);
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
    for (int q = 1; q <= 5; ++q) Choose(kRightButtons[static_cast<std::size_t>(q - 1)]);
    Menu("N7");
    Menu("N6");
    EXPECT_EQ(Groups(), "OOOOOO");
    EXPECT_EQ(Panels(), "PPPPPP");
    EXPECT_EQ(Mark(), "");
    for (int n = 1; n <= 24; ++n) EXPECT_FALSE(Button(n)->Checked()) << "RadioButton" << n;
    Choose(2);  // the same button as before answers again
    EXPECT_EQ(Panels(), "-PPPPP");
    Menu("N2");
    EXPECT_EQ(Mark(), "2");  // one right since the restart
}

TEST_F(Spelling, HelpBoxCentredAndModal) {
    Choose(1);
    bool modal = false;
    QRect box_frame;
    QString text, title;
    std::vector<QString> buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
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
    EXPECT_EQ(text.toStdString(),
              "Если ответить правильно на все вопросы то откроется вся картинка");
    EXPECT_EQ(title.toStdString(), "Information");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, (std::vector<QString>{"OK"}));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(box_frame.center().x(), screen.center().x(), 2);
    EXPECT_NEAR(box_frame.center().y(), screen.center().y(), 2);
    // Help changes nothing.
    EXPECT_EQ(Panels(), "RPPPPP");
    EXPECT_EQ(Mark(), "");
}

TEST_F(Spelling, ExitClosesTheWindow) {
    Menu("N3");
    EXPECT_FALSE(form->Window()->isVisible());
}

// The photograph as the control should show it: decoded and stretched over 337 x 313.
QImage ExpectedPicture() {
    TJPEGImage photo;
    photo.LoadFromMemory(shell::Photograph());
    QImage image(337, 313, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(image.rect(), photo.Image());
    return image;
}

TEST(SpellingPhotograph, EmbeddedColourPhotographOfTheDesignedSize) {
    TJPEGImage photo;
    photo.LoadFromMemory(shell::Photograph());
    ASSERT_FALSE(photo.Empty());
    EXPECT_EQ(photo.Width(), 434);
    EXPECT_EQ(photo.Height(), 438);
    EXPECT_FALSE(photo.Image().isGrayscale());
}

TEST_F(Spelling, SixRightAnswersShowTheWholePicture) {
    for (int n : kRightButtons) Choose(n);
    Menu("N2");
    EXPECT_EQ(Mark(), "5");
    EXPECT_EQ(Panels(), "------");

    const QRect area = OnWindow(Find<TImage>(*form, "Image1")->BoundsRect());
    ASSERT_EQ(area.size(), QSize(337, 313));
    const QImage shown = testing_ui::Grab(*form).copy(area);
    const QImage want = ExpectedPicture();
    int differing = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (shown.pixel(x, y) != want.pixel(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Spelling, WrongAnswerLeavesARedTile) {
    Choose(4);
    Choose(9);
    Choose(20);
    const QImage shown = testing_ui::Grab(*form);
    const QColor red(255, 0, 0);
    for (int k : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "Panel" << k);
        // Inside the one-pixel bevel, away from the caption in the middle.
        const QRect tile = OnWindow(Panel(k)->BoundsRect()).adjusted(1, 1, -1, -1);
        int other = 0;
        for (int y = tile.top(); y <= tile.bottom(); ++y) {
            for (int x = tile.left(); x <= tile.right(); ++x) {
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
    EXPECT_EQ(shown.pixel(tile5.center()), want.pixel(in_picture));
}

// For the README: at start, after some wrong answers, and after a full right run.
// Without a mouse: the tab row, Tab into the page's options in the order shown, arrows, Space;
// the focus comes back to the tab row, and the mark is read out with the words beside it.
TEST_F(Spelling, TheKeyboardAloneTakesTheQuiz) {
    using testing_ui::FocusWidget;
    using testing_ui::PressKey;
    QWidget* tabs = Pages()->Widget()->focusProxy();
    ASSERT_EQ(FocusWidget(), tabs);
    for (int i = 0; i < 5; ++i) PressKey(*form, Qt::Key_Left);  // back to the first page
    for (int q = 1; q <= 6; ++q) {
        ASSERT_EQ(Pages()->ActivePage()->Name(), "TabSheet" + std::to_string(q));
        PressKey(*form, Qt::Key_Tab);
        QWidget* option = FocusWidget();
        ASSERT_EQ(option->parentWidget(), Group(q)->Widget()) << "question " << q;
        // The topmost option first, whatever the order the buttons were made in.
        for (int n = 4 * q - 3; n <= 4 * q; ++n)
            EXPECT_LE(option->y(), Button(n)->Widget()->y()) << "question " << q;
        const int right = kRightButtons[static_cast<std::size_t>(q - 1)];
        for (int i = 0; i < 4 && FocusWidget() != Button(right)->Widget(); ++i)
            PressKey(*form, Qt::Key_Down);
        ASSERT_EQ(FocusWidget(), Button(right)->Widget());
        PressKey(*form, Qt::Key_Space);
        EXPECT_FALSE(Group(q)->Visible());
        EXPECT_EQ(FocusWidget(), tabs);
        if (q < 6) PressKey(*form, Qt::Key_Right);
    }
    EXPECT_EQ(Panels(), "------");
    EXPECT_EQ(Find<TImage>(*form, "Image1")->Widget()->accessibleDescription().toStdString(),
              "Открыто фрагментов: 6 из 6");
    Menu("N2");
    EXPECT_EQ(Mark(), "5");
    QWidget* mark = Find<TLabel>(*form, "Label8")->Widget();
    EXPECT_EQ(FocusWidget(), mark);
    // Heard with the words shown before it.
    EXPECT_EQ(mark->accessibleName().toStdString(), "Ваша оценка равна: 5");
    // Restart empties the mark, and the focus leaves it for the tab row, which says so.
    Menu("N6");
    EXPECT_EQ(FocusWidget(), tabs);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tabs)->text(QAccessible::Name).toStdString(),
              "6 вопрос, 6 из 6. Тест начат заново. Открыто фрагментов: 0 из 6.");
}

TEST_F(Spelling, ThePictureTellsScreenReadersWhatIsOpenAndRed) {
    auto description = [&] {
        return Find<TImage>(*form, "Image1")->Widget()->accessibleDescription().toStdString();
    };
    EXPECT_EQ(description(), "Открыто фрагментов: 0 из 6");
    Choose(2);  // right
    Choose(5);  // wrong
    EXPECT_EQ(description(), "Открыто фрагментов: 1 из 6, красных: 1");
}

TEST_F(Spelling, Screenshots) {
    testing_ui::SaveScreenshot(*form, "quiz-spelling-start");
    Choose(2);
    Choose(5);
    Choose(12);
    Choose(14);
    Menu("N2");
    testing_ui::SaveScreenshot(*form, "quiz-spelling-wrong-answers");
    Menu("N6");
    for (int n : kRightButtons) Choose(n);
    Menu("N2");
    EXPECT_EQ(Mark(), "5");
    testing_ui::SaveScreenshot(*form, "quiz-spelling-all-right");
}

}  // namespace
