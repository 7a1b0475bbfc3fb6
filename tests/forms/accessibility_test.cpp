// What the form layer tells screen readers and lets the keyboard do, read through Qt's
// accessibility interfaces as the platform bridge reads them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/dialogs.h"
#include "forms/forms.h"
#include "support/ui.h"

namespace {

using namespace forms;
using namespace testing_ui;

constexpr std::array<std::string_view, 3> kItems{"первый", "второй", "третий"};

QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
QAccessibleInterface* Of(TControl* c) { return Of(c->Widget()); }
std::string Name(QAccessibleInterface* i) { return i->text(QAccessible::Name).toStdString(); }

std::vector<QWidget*> Options(TControl* group) {
    std::vector<QWidget*> options;
    for (QObject* o : group->Widget()->children()) {
        if (auto* b = qobject_cast<QRadioButton*>(o)) options.push_back(b);
    }
    return options;
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>("Form");
        form->SetCaption("Окно");
        form->SetBounds(100, 100, 600, 450);
        form->SetColor(clSkyBlue);
    }

    // A prompt and its options, the prompt created after the group as in some designs.
    TRadioGroup* Question(int top, std::string_view prompt_text, int tab_order) {
        auto* group = form->Create<TRadioGroup>(form.get(), "Group" + std::to_string(top));
        group->SetBounds(16, top + 24, 300, 90);
        group->SetItems(kItems);
        group->SetTabOrder(tab_order);
        auto* prompt = form->Create<TLabel>(form.get(), "Prompt" + std::to_string(top));
        prompt->SetBounds(16, top, 0, 0);
        prompt->SetCaption(prompt_text);
        prompt->SetFocusControl(group);
        return group;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(Accessibility, WindowsAreFramesAndDialogsNamedByTheirCaptions) {
    TForm dialog("Dialog");
    dialog.SetCaption("About");
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    dialog.SetClientSize(200, 100);
    EXPECT_EQ(Of(form->Window())->role(), QAccessible::Window);
    EXPECT_EQ(Name(Of(form->Window())), "Окно");
    EXPECT_EQ(Of(dialog.Window())->role(), QAccessible::Dialog);
    EXPECT_EQ(Name(Of(dialog.Window())), "About");
}

// A screen reader passes over a dialog's short loose labels ("1.0"): the dialog tells them as its
// description, in reading order, and its labels label it instead of standing loose. A main
// window's labels stay as they are.
TEST_F(Accessibility, ADialogTellsItsLabelsAsItsDescription) {
    TForm dialog("Dialog");
    dialog.SetCaption("About");
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    dialog.SetClientSize(300, 200);
    auto* panel = dialog.Create<TPanel>(&dialog, "Panel1");
    panel->SetBounds(8, 8, 280, 150);
    auto* second = dialog.Create<TLabel>(panel, "Second");
    second->SetBounds(8, 40, 20, 13);
    second->SetCaption("1.0");
    auto* first = dialog.Create<TLabel>(panel, "First");
    first->SetBounds(8, 16, 20, 13);
    first->SetCaption("Тест");
    auto* ok = dialog.Create<TButton>(&dialog, "OKButton");
    ok->SetBounds(100, 170, 75, 25);
    ok->SetCaption("OK");
    dialog.Show();

    EXPECT_EQ(Of(dialog.Window())->text(QAccessible::Description).toStdString(), "Тест 1.0");
    const auto relations = Of(first->Widget())->relations(QAccessible::Label);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), dialog.Window());

    auto* loose = form->Create<TLabel>(form.get(), "Loose");
    loose->SetCaption("Текст");
    EXPECT_TRUE(Of(form->Window())->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(Of(loose->Widget())->relations(QAccessible::Label).isEmpty());
}

TEST_F(Accessibility, ChildrenComeInTheOrderOnScreen) {
    // Created bottom first; buttons a few pixels apart in height still read as one row.
    auto* right = form->Create<TButton>(form.get(), "Right");
    right->SetCaption("Выход");
    right->SetBounds(400, 300, 80, 25);
    auto* left = form->Create<TButton>(form.get(), "Left");
    left->SetCaption("Результат");
    left->SetBounds(16, 304, 120, 25);
    Question(10, "Первый вопрос?", 0);
    form->CreateMenu("MainMenu1")->Add("N1", "Тест");
    ShowAndActivate(*form);

    QAccessibleInterface* window = Of(form->Window());
    ASSERT_GE(window->childCount(), 2);
    EXPECT_EQ(window->child(0)->role(), QAccessible::MenuBar);
    std::vector<std::string> names;
    QAccessibleInterface* surface = Of(form->Surface());
    for (int i = 0; i < surface->childCount(); ++i) names.push_back(Name(surface->child(i)));
    EXPECT_EQ(names,
              (std::vector<std::string>{"Первый вопрос?", "Первый вопрос?", "Результат", "Выход"}));
    for (int i = 0; i < surface->childCount(); ++i)
        EXPECT_EQ(surface->indexOfChild(surface->child(i)), i);
}

TEST_F(Accessibility, AGroupIsNamedByItsPromptAndEachOptionSaysItsPlace) {
    TRadioGroup* group = Question(10, "Первый вопрос?", 0);
    ShowAndActivate(*form);
    QAccessibleInterface* g = Of(group);
    EXPECT_EQ(g->role(), QAccessible::List);
    EXPECT_EQ(Name(g), "Первый вопрос?");
    const auto labels = g->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(Name(labels[0].first), "Первый вопрос?");

    const auto options = Options(group);
    for (std::size_t i = 0; i < options.size(); ++i) {
        QAccessibleInterface* o = Of(options[i]);
        EXPECT_EQ(o->role(), QAccessible::RadioButton);
        EXPECT_EQ(Name(o), std::string(kItems[i]));
        EXPECT_EQ(o->text(QAccessible::Description).toStdString(), std::to_string(i + 1) + " из 3");
        EXPECT_TRUE(o->state().checkable);
        EXPECT_FALSE(o->state().checked);
    }
}

// The order of the events themselves is read on the accessibility bus by the end-to-end suite;
// offscreen, Qt delivers none.
TEST_F(Accessibility, AChoiceIsTakenOnceTheOptionIsCheckedAndTheFocusMovesOn) {
    TRadioGroup* group = Question(10, "Первый вопрос?", 0);
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(16, 300, 100, 25);
    button->SetTabOrder(1);
    bool checked_when_chosen = false;
    // As the screens do: the focus goes on, then the group is hidden.
    group->OnClick = [&](TObject*) {
        checked_when_chosen = Of(Options(group)[0])->state().checked;
        button->SetFocus();
        group->SetVisible(false);
    };
    ShowAndActivate(*form);
    PressKey(*form, Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), Options(group)[0]);
    PressKey(*form, Qt::Key_Space);
    EXPECT_TRUE(checked_when_chosen);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(FocusWidget(), button->Widget());
}

TEST_F(Accessibility, AGroupCoveredByOneInFrontIsNotShowingAndTabPassesIt) {
    // Stacked as the step-by-step designs stack them: the later one in front, 4 px lower.
    TRadioGroup* behind = form->Create<TRadioGroup>(form.get(), "Behind");
    behind->SetBounds(16, 60, 300, 116);
    behind->SetItems(kItems);
    TRadioGroup* front = form->Create<TRadioGroup>(form.get(), "Front");
    front->SetBounds(16, 64, 300, 112);
    front->SetItems(kItems);
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(16, 300, 100, 25);
    ShowAndActivate(*form);

    EXPECT_TRUE(Of(behind)->state().invisible);
    EXPECT_TRUE(Of(Options(behind)[0])->state().invisible);
    EXPECT_FALSE(Of(front)->state().invisible);
    // Tab: the front group, the button, round again; never the covered one.
    for (int i = 0; i < 4; ++i) {
        PressKey(*form, Qt::Key_Tab);
        ASSERT_NE(FocusWidget(), nullptr);
        EXPECT_NE(FocusWidget()->parentWidget(), behind->Widget());
    }
    front->SetVisible(false);
    EXPECT_FALSE(Of(behind)->state().invisible);
    bool reached = false;
    for (int i = 0; i < 3; ++i) {
        PressKey(*form, Qt::Key_Tab);
        reached = reached || FocusWidget()->parentWidget() == behind->Widget();
    }
    EXPECT_TRUE(reached);
}

TEST_F(Accessibility, ALabelThatIsATabStopIsALinkPressedFromTheKeyboardOnly) {
    auto* link = form->Create<TLabel>(form.get(), "Label2");
    link->SetBounds(16, 200, 0, 0);
    link->SetCaption("Дальше");
    int clicks = 0;
    link->OnClick = [&](TObject*) { ++clicks; };
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(16, 300, 100, 25);
    button->SetTabOrder(0);
    link->SetTabStop(true);
    link->SetTabOrder(1);
    ShowAndActivate(*form);
    EXPECT_EQ(Of(link)->role(), QAccessible::Link);

    ASSERT_EQ(FocusWidget(), button->Widget());
    PressKey(*form, Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), link->Widget());
    PressKey(*form, Qt::Key_Space);
    PressKey(*form, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    // A click presses it and leaves the focus where it was.
    button->SetFocus();
    Click(link);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(FocusWidget(), button->Widget());
}

TEST_F(Accessibility, AnAnnouncedLabelTakesTheFocusAndTabGoesOnFromBefore) {
    auto* first = form->Create<TButton>(form.get(), "First");
    first->SetBounds(16, 300, 100, 25);
    auto* second = form->Create<TButton>(form.get(), "Second");
    second->SetBounds(200, 300, 100, 25);
    auto* result = form->Create<TLabel>(form.get(), "Result");
    result->SetBounds(16, 10, 0, 0);
    ShowAndActivate(*form);
    ASSERT_EQ(FocusWidget(), first->Widget());

    result->Announce();  // nothing to say yet
    EXPECT_EQ(FocusWidget(), first->Widget());
    result->SetCaption("7 правильных ответов");
    result->Announce();
    EXPECT_EQ(FocusWidget(), result->Widget());
    EXPECT_EQ(Name(Of(result)), "7 правильных ответов");
    PressKey(*form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), second->Widget());

    result->Announce();
    PressKey(*form, Qt::Key_Backtab);
    EXPECT_EQ(FocusWidget(), second->Widget());
}

TEST_F(Accessibility, EscapeClosesADialogOnly) {
    TForm dialog("Dialog");
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    dialog.SetClientSize(200, 100);
    auto* ok = dialog.Create<TButton>(&dialog, "OKButton");
    ok->SetBounds(10, 10, 75, 25);
    ShowAndActivate(*form);
    dialog.Show();
    ShowAndActivate(dialog);
    PressKey(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.Window()->isVisible());
    PressKey(*form, Qt::Key_Escape);
    EXPECT_TRUE(form->Window()->isVisible());
}

TEST(MessageBoxes, EscapeDismissesThem) {
    bool escaped = false;
    // Escape once the box is up; should it stay, the fallback closes it and the test fails.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
        escaped = !box->isVisible();
    });
    QTimer::singleShot(3000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    MessageDlg("Будьте внимательны", TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0);
    EXPECT_TRUE(escaped);
}

TEST_F(Accessibility, F10OpensTheFirstMenu) {
    TMainMenu* menu = form->CreateMenu("MainMenu1");
    menu->Add("N1", "Тест")->Add("N2", "Результат");
    menu->Add("N3", "Помощь")->Add("N4", "О программе");
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(16, 300, 100, 25);
    ShowAndActivate(*form);
    PressKey(*form, Qt::Key_F10);
    auto* bar = form->Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text().toStdString(), "Тест");
    if (QMenu* open = bar->activeAction()->menu()) open->close();
}

// A focus mark at least 2 px wide that stands out: dark on the light faces and window colour.
TEST_F(Accessibility, FocusMarksAreSolidAndTwoPixelsWide) {
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetCaption("Выход");
    button->SetBounds(16, 300, 100, 30);
    TRadioGroup* group = Question(10, "Первый вопрос?", 1);
    ShowAndActivate(*form);
    ASSERT_EQ(FocusWidget(), button->Widget());

    auto dark = [](const QColor& c) { return c.lightnessF() < 0.2; };
    QImage shot = Grab(*form);
    const TRect b = button->BoundsRect();
    for (int d = 3; d < 5; ++d) {  // both pixel columns of the mark, inside the face
        EXPECT_TRUE(dark(SurfacePixel(*form, shot, {b.Left + d, b.Top + b.Height / 2})));
        EXPECT_TRUE(dark(SurfacePixel(*form, shot, {b.Left + b.Width / 2, b.Top + d})));
    }
    PressKey(*form, Qt::Key_Backtab);
    QWidget* option = Options(group)[0];
    ASSERT_EQ(FocusWidget(), option);
    shot = Grab(*form);
    int dark_rows = 0;
    // Through the option's text, which the mark surrounds.
    const QPoint mid = option->mapTo(form->Surface(), QPoint(30, 0));
    for (int y = 0; y < option->height(); ++y)
        dark_rows += dark(SurfacePixel(*form, shot, {mid.x(), mid.y() + y})) ? 1 : 0;
    EXPECT_GE(dark_rows, 4);  // top and bottom edges, two rows each
}

// A label's focus mark keeps all four edges where the label is the lowest control of the window,
// sits at the edge of a panel, or ends a sheet that scrolls both ways.
TEST_F(Accessibility, ALabelsFocusMarkIsWholeOnScreen) {
    enum class Where { LowestOnTheWindow, AtAPanelsEdge, EndOfAScrollingSheet };
    const std::pair<Where, const char*> cases[] = {
        {Where::LowestOnTheWindow, "the lowest control of the window"},
        {Where::AtAPanelsEdge, "at the bottom left of a panel"},
        {Where::EndOfAScrollingSheet, "the end of a sheet scrolling both ways"},
    };
    for (const auto& [where, name] : cases) {
        SCOPED_TRACE(name);
        SetUp();
        auto* button = form->Create<TButton>(form.get(), "Button1");
        button->SetBounds(16, 300, 100, 25);
        TWinControl* parent = form.get();
        QPoint at{150, 330};
        if (where == Where::AtAPanelsEdge) {
            auto* panel = form->Create<TPanel>(form.get(), "Panel1");
            panel->SetBounds(150, 200, 120, 80);
            panel->SetColor(clSkyBlue);
            parent = panel;
            at = {0, 56};
        } else if (where == Where::EndOfAScrollingSheet) {
            button->SetBounds(16, 816, 900, 25);
            at = {448, 820};
        }
        auto* label = form->Create<TLabel>(parent, "Label1");
        label->SetFont({.Name = "Times New Roman", .Height = 21, .Bold = true, .Color = clRed});
        label->SetBounds(at.x(), at.y(), 0, 0);
        label->SetCaption("3");
        ShowAndActivate(*form);
        label->Announce();
        ASSERT_EQ(FocusWidget(), label->Widget());

        const QImage shot = Grab(*form);
        QWidget* w = label->Widget();
        const QRect r(w->mapTo(form->Surface(), QPoint(0, 0)), w->size());
        auto dark = [&](int x, int y) {
            const QPoint window = form->Surface()->mapTo(form->Window(), QPoint(x, y));
            // Only what the window shows counts: not what lies under a scroll bar.
            QWidget* top = form->Window()->childAt(window);
            if (!top || !(top == form->Surface() || form->Surface()->isAncestorOf(top)))
                return false;
            return SurfacePixel(*form, shot, {x, y}).lightnessF() < 0.2;
        };
        const int m = 4;
        auto any_dark = [&](int x0, int y0, int x1, int y1) {
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    if (dark(x, y)) return true;
            return false;
        };
        const QPoint c = r.center();
        EXPECT_TRUE(any_dark(c.x(), r.top() - m, c.x(), r.top() + 2)) << "top edge";
        EXPECT_TRUE(any_dark(c.x(), r.bottom() - 2, c.x(), r.bottom() + m)) << "bottom edge";
        EXPECT_TRUE(any_dark(r.left() - m, c.y(), r.left() + 2, c.y())) << "left edge";
        EXPECT_TRUE(any_dark(r.right() - 2, c.y(), r.right() + m, c.y())) << "right edge";
    }
}

// The menus as a screen reader meets them from the keyboard: the items of the bar and of the
// drop-downs, focusable, which of them hold a menu and whether it is open, and after each key the
// one item reported focused is the one highlighted. (That it is also the focus told last is heard
// under a real screen reader: offscreen, Qt sends no accessibility events.)
TEST_F(Accessibility, MenusSayWhichItemIsHighlightedAndWhetherItsMenuIsOpen) {
    TMainMenu* menu = form->CreateMenu("MainMenu1");
    TMenuItem* test = menu->Add("N1", "Тест");
    test->Add("N2", "Ещё раз")->Add("N3", "Заново");
    test->Add("N4", "Результат");
    TMenuItem* help = menu->Add("N5", "Помощь");
    int about_clicks = 0;
    help->Add("N6", "О программе")->OnClick = [&](TObject*) { ++about_clicks; };
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(16, 300, 100, 25);
    ShowAndActivate(*form);
    auto* bar = form->Window()->findChild<QMenuBar*>();

    ASSERT_EQ(Of(bar)->childCount(), 2);
    QAccessibleInterface* bar_item = Of(bar)->child(0);
    EXPECT_EQ(bar_item->role(), QAccessible::MenuItem);
    EXPECT_EQ(Name(bar_item), "Тест");
    EXPECT_TRUE(bar_item->state().expandable);
    EXPECT_TRUE(bar_item->state().collapsed);
    EXPECT_EQ(Of(bar)->indexOfChild(Of(bar)->child(1)), 1);

    // The names of the items reported focused, the bar's and the open drop-downs'.
    auto focused = [&] {
        std::vector<std::string> names;
        std::vector<QAccessibleInterface*> todo{Of(bar)};
        while (!todo.empty()) {
            QAccessibleInterface* i = todo.back();
            todo.pop_back();
            for (int k = 0; k < i->childCount(); ++k) {
                QAccessibleInterface* c = i->child(k);
                if (c->state().focused) names.push_back(Name(c));
                if (!c->state().invisible) todo.push_back(c);
            }
        }
        return names;
    };
    auto press = [&](Qt::Key key) {
        if (QWidget* open = QApplication::activePopupWidget())
            QTest::keyClick(open, key);
        else
            PressKey(*form, key);
        QCoreApplication::processEvents();
    };
    struct Step {
        Qt::Key key;
        std::vector<std::string> focused;
    };
    const Step steps[] = {
        {Qt::Key_F10, {"Тест"}},     {Qt::Key_Right, {"О программе"}},
        {Qt::Key_Left, {"Ещё раз"}}, {Qt::Key_Right, {"Заново"}},
        {Qt::Key_Left, {"Ещё раз"}}, {Qt::Key_Down, {"Результат"}},
        {Qt::Key_Escape, {"Тест"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        press(step.key);
        std::vector<std::string> now = focused();
        // The item that opened a drop-down stays highlighted under it, and only the drop-down's
        // item counts.
        if (now.size() > 1) now.erase(now.begin(), now.end() - 1);
        EXPECT_EQ(now, step.focused);
        if (step.key == Qt::Key_F10) {
            EXPECT_TRUE(bar_item->state().expanded);
            EXPECT_TRUE(bar_item->state().focusable);
            ASSERT_EQ(bar_item->childCount(), 1);
            QAccessibleInterface* dropdown = bar_item->child(0);
            EXPECT_EQ(dropdown->role(), QAccessible::PopupMenu);
            EXPECT_EQ(Name(dropdown), "Тест");
            EXPECT_EQ(dropdown->childCount(), 2);
            EXPECT_EQ(dropdown->parent()->object(), bar_item->object());
        }
    }
    EXPECT_TRUE(bar_item->state().collapsed);

    // Enter on the highlighted item still runs it.
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    press(Qt::Key_Return);
    EXPECT_EQ(about_clicks, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
