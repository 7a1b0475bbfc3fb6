// The form layer's controls, driven through the window as a pupil would.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <array>
#include <memory>
#include <string_view>

#include "forms/dialogs.h"
#include "forms/forms.h"
#include "support/ui.h"

namespace {

using namespace forms;
using namespace testing_ui;

// The group has one option for each entry, so valid indices run 0 to 2. The tests below count on 2
// being the last row and on the first text being "первый".
constexpr std::array<std::string_view, 3> kItems{"первый", "второй", "третий"};

// GoogleTest builds a new fixture for each TEST_F, so each test starts with its own form and a
// click count of zero. A test adds controls to the form, calls Show, then sends input and reads
// back both the control's state and the count.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>("Form");
        form->SetBounds(100, 100, 500, 400);
        // The colour marks bare form surface: a pixel that is still sky blue was covered by no
        // control or picture.
        form->SetColor(clSkyBlue);
    }
    // Kept apart from SetUp so that a test can create its controls and set their tab order first;
    // which control gets the first focus is settled with the window already filled.
    void Show() { ShowAndActivate(*form); }

    // Makes the three-option group used by most group tests. The pointer returned is not for
    // deleting: the tests only borrow it while the form lives. Coordinates are relative to the
    // form, not the screen.
    TRadioGroup* Group(int left, int top, int width, int height) {
        auto* g = form->Create<TRadioGroup>(form.get(), "RadioGroup1");
        g->SetFont({.Name = "Times New Roman", .Height = 16, .Bold = true, .Color = clBlue});
        g->SetBounds(left, top, width, height);
        g->SetItems(kItems);
        // The handler writes to the fixture, so it may run only while the fixture exists. A test
        // that assigns OnClick again replaces this one and stops the counting.
        g->OnClick = [this](TObject*) { ++clicks; };
        return g;
    }

    std::unique_ptr<TForm> form;
    // Counts handler runs rather than clicks sent, so input that is swallowed leaves it unchanged.
    // The menu test adds 1, 10 or 100 so that the sum tells which handlers ran.
    int clicks = 0;
};

// Checks index and count together after each step: an index alone would not show a handler run
// twice, nor a count alone the wrong option.
TEST_F(Controls, RadioGroupRunsOnClickOnlyWhenTheChoiceChanges) {
    TRadioGroup* group = Group(10, 10, 300, 113);
    Show();
    // -1 means that no option is chosen; a group starts so even though it has items.
    EXPECT_EQ(group->ItemIndex(), -1);

    // The frame's corner and the caption strip above the first option are no answer.
    ClickAt(*form, InWindow(group->Widget(), {2, 2}));
    // Halfway across the 300-pixel width, but only 4 pixels down, so still above the options.
    ClickAt(*form, InWindow(group->Widget(), {150, 4}));
    // Level with the options, as 60 is about half of the 113-pixel height, yet one pixel from the
    // left edge and so on the frame.
    ClickAt(*form, InWindow(group->Widget(), {1, 60}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(group->ItemIndex(), -1);

    ClickOption(group, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group->ItemIndex(), 1);

    // A second click on the chosen option changes nothing.
    ClickOption(group, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group->ItemIndex(), 1);

    ClickOption(group, 2);
    // Going from option 1 to option 2 checks one button and unchecks another, but counts as one
    // change: 1 becomes 2, not 3.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(group->ItemIndex(), 2);
}

TEST_F(Controls, ClickAnywhereOnAnOptionRowChoosesIt) {
    TRadioGroup* group = Group(10, 10, 400, 113);
    Show();
    QWidget* row = nullptr;
    // There is no break, so the loop ends with the last radio button among the children. This
    // relies on the children standing in item order, which makes that row index 2.
    for (QObject* o : group->Widget()->children()) {
        if (o->inherits("QRadioButton")) row = static_cast<QWidget*>(o);
    }
    // Stops the test here if the group holds no radio buttons, since the row's size is read next.
    ASSERT_NE(row, nullptr);
    // Far right of the last row, well past its text.
    ClickAt(*form, InWindow(row, {row->width() - 3, row->height() / 2}));
    EXPECT_EQ(group->ItemIndex(), 2);
}

// Keeps focus and choice apart: arrows move only the focus, and an option is chosen by Space.
// Plain Qt radio buttons check the one an arrow key lands on, so a group that fell back on that
// behaviour would fail here.
TEST_F(Controls, ArrowKeysMoveTheFocusWithoutChoosing) {
    TRadioGroup* group = Group(10, 10, 300, 113);
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(10, 200, 100, 30);
    Show();

    // The window opens on the button, not on an option; Tab enters the group on its first
    // option without choosing it.
    EXPECT_EQ(FocusWidget(), button->Widget());
    // The button was created after the group, so Tab from it wraps round to the start of the tab
    // order.
    PressKey(*form, Qt::Key_Tab);
    std::vector<QWidget*> rows;
    for (QObject* o : group->Widget()->children()) {
        if (o->inherits("QRadioButton")) rows.push_back(static_cast<QWidget*>(o));
    }
    EXPECT_EQ(FocusWidget(), rows[0]);
    EXPECT_EQ(group->ItemIndex(), -1);

    // Enter chooses nothing either.
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return})
        PressKey(*form, key);
    // From row 0 the keys lead to 1, 2, 1 and 2, and Return stays there. Right therefore acts like
    // Down.
    EXPECT_EQ(FocusWidget(), rows[2]);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);

    // Round from the last option to the first, and the group is one tab stop, kept on the
    // option last focused.
    PressKey(*form, Qt::Key_Down);
    EXPECT_EQ(FocusWidget(), rows[0]);
    // Up from the first option wraps back to the last, so the group is left from row 2 and Backtab
    // has a place other than the first to return to.
    PressKey(*form, Qt::Key_Up);
    PressKey(*form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), button->Widget());
    PressKey(*form, Qt::Key_Backtab);
    // Nothing is chosen yet, so the group must remember the focused row itself; going by the
    // chosen option would give no row at all.
    EXPECT_EQ(FocusWidget(), rows[2]);

    PressKey(*form, Qt::Key_Space);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);

    // Moving on from a chosen option chooses nothing either.
    PressKey(*form, Qt::Key_Up);
    // The focus has left row 2, but the answer stays on it: the index follows the choice, not the
    // focus.
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AHiddenOptionTakesNoKeysEvenWhenTheyReachIt) {
    TRadioGroup* group = Group(10, 10, 300, 113);
    Show();
    ClickOption(group, 0);
    // Makes sure the first click landed; otherwise the unchanged count at the end would prove
    // nothing.
    ASSERT_EQ(clicks, 1);
    group->SetVisible(false);
    // Sent straight to an option, as keys for a window not yet active can be.
    QWidget* option = nullptr;
    // Ends on the last option, while option 0 is the chosen one. A Space that got through would
    // thus alter both the count and the index.
    for (QObject* o : group->Widget()->children()) {
        if (o->inherits("QRadioButton")) option = static_cast<QWidget*>(o);
    }
    // Goes to the option directly instead of through the form, so the normal routing of keys
    // cannot be what stops it; the hidden option has to refuse the key itself.
    QTest::keyClick(option, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(Controls, HiddenControlTakesNoInputAndKeepsItsState) {
    TRadioGroup* group = Group(10, 10, 300, 113);
    Show();
    ClickOption(group, 0);
    group->SetVisible(false);
    EXPECT_FALSE(group->Visible());
    // Worked out after hiding, since a hidden widget keeps its geometry. The click lands where the
    // group used to be.
    const QPoint where = CentreInWindow(group->Widget());
    ClickAt(*form, where);
    PressKey(*form, Qt::Key_Space);
    // The 1 comes from the click made while the group was visible; neither the later click nor
    // Space adds to it.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group->ItemIndex(), 0);
    group->SetVisible(true);
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(Controls, HidingTheFocusedControlLeavesTheFocusWithTheForm) {
    TRadioGroup* group = Group(10, 10, 300, 113);
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(10, 300, 100, 30);
    // Replaces the counting handler with one that hides the group from inside its own click, so
    // the control must stand being hidden while it is still handling the event.
    group->OnClick = [group](TObject*) { group->SetVisible(false); };
    Show();
    ClickOption(group, 1);
    EXPECT_FALSE(group->Visible());
    // Qt by default hands the focus of a widget being hidden to the next one in the tab chain,
    // here the button. A Space or Enter typed next would then press it unasked.
    EXPECT_NE(FocusWidget(), button->Widget());
}

TEST_F(Controls, LabelClicksOnceForADoubleClickAndSizesToItsText) {
    auto* label = form->Create<TLabel>(form.get(), "Label1");
    label->SetFont({.Name = "Times New Roman", .Height = 19, .Bold = true, .Color = clYellow});
    label->SetBounds(10, 10, 10, 10);
    label->SetCaption("Следующий вопрос");
    label->OnClick = [this](TObject*) { ++clicks; };
    Show();
    // The 10 by 10 set earlier no longer holds: the caption decides the size. The margins leave
    // room for small differences in font rendering, so widths from 158 to 182 pass.
    EXPECT_NEAR(label->Width(), 170, 12);
    EXPECT_NEAR(label->Height(), 22, 1);

    ClickAt(*form, CentreInWindow(label->Widget()));
    EXPECT_EQ(clicks, 1);
    DoubleClickAt(*form, CentreInWindow(label->Widget()));
    // A double click adds one, from 1 to 2, although the mouse is pressed twice.
    EXPECT_EQ(clicks, 2);

    const int wide = label->Width();
    label->SetCaption("Да");
    EXPECT_LT(label->Width(), wide);
    label->SetCaption("");
    EXPECT_EQ(label->Caption(), "");
    // An empty caption still leaves the label some width, so it does not shrink to nothing.
    EXPECT_GT(label->Width(), 0);
    EXPECT_EQ(label->Widget()->focusPolicy(), Qt::NoFocus);
}

// The panels cover 20 to 119 and 60 to 159 on both axes, so they share 60 to 119. The label starts
// at height 60 and its long text runs through that shared area.
TEST_F(Controls, LaterWindowedSiblingLiesInFrontAndLabelsBeneathThem) {
    auto* back = form->Create<TPanel>(form.get(), "Panel1");
    back->SetBounds(20, 20, 100, 100);
    back->SetColor(clBlue);
    auto* front = form->Create<TPanel>(form.get(), "Panel2");
    front->SetBounds(60, 60, 100, 100);
    front->SetColor(clRed);
    // Created last, yet drawn beneath both panels.
    auto* label = form->Create<TLabel>(form.get(), "Label1");
    label->SetFont({.Name = "Times New Roman", .Height = 40, .Bold = true, .Color = clBlack});
    label->SetBounds(0, 60, 0, 0);
    label->SetCaption("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
    Show();

    QImage image = Grab(*form);
    EXPECT_EQ(SurfacePixel(*form, image, {30, 30}), ToQColor(clBlue));
    // The deciding pixel: (80, 80) lies in both panels and in the label's band, so red here shows
    // the later panel in front. (30, 30) and (150, 150) each lie in one panel only.
    EXPECT_EQ(SurfacePixel(*form, image, {80, 80}), ToQColor(clRed));
    EXPECT_EQ(SurfacePixel(*form, image, {150, 150}), ToQColor(clRed));

    // Hiding and showing again keeps the order.
    front->SetVisible(false);
    back->SetVisible(false);
    back->SetVisible(true);
    front->SetVisible(true);
    // Grabbed anew, because the earlier image is a snapshot and would not show a changed order.
    image = Grab(*form);
    EXPECT_EQ(SurfacePixel(*form, image, {80, 80}), ToQColor(clRed));

    // A click where the panels overlap reaches the front one.
    QWidget* hit = form->Window()->childAt(CentreInWindow(front->Widget()) - QPoint(30, 30));
    // The front panel's centre is about (110, 110), and 30 less on each axis gives the overlap at
    // (80, 80). Input must follow the same order as painting.
    EXPECT_EQ(hit, front->Widget());
}

TEST_F(Controls, PanelRepaintsInPureRedAndKeepsItsCaption) {
    auto* panel = form->Create<TPanel>(form.get(), "Panel1");
    panel->SetBounds(20, 20, 57, 113);
    panel->SetCaption("3");
    Show();
    QImage image = Grab(*form);
    EXPECT_EQ(SurfacePixel(*form, image, {30, 30}), ToQColor(clBtnFace));
    // Changed once the window is already shown, so the panel has to repaint itself; the grab
    // before it recorded the default button-face colour.
    panel->SetColor(clRed);
    image = Grab(*form);
    EXPECT_EQ(SurfacePixel(*form, image, {30, 30}), ToQColor(clRed));
    // The panel reaches down to 132, so this point near its foot shows that the whole surface was
    // repainted.
    EXPECT_EQ(SurfacePixel(*form, image, {30, 120}), ToQColor(clRed));
    EXPECT_EQ(panel->Caption(), "3");
    // Caption pixels are not red: the number stays readable.
    bool dark = false;
    for (int y = 70; y < 84; ++y) {
        // The panel's centre is about (48, 76), where the caption is drawn, and the scan covers a
        // small box around it. Pure red has a red part of 255, so a value below 128 can only come
        // from the text.
        for (int x = 44; x < 54; ++x) dark |= SurfacePixel(*form, image, {x, y}).red() < 128;
    }
    EXPECT_TRUE(dark);
    EXPECT_EQ(panel->Widget()->focusPolicy(), Qt::NoFocus);
}

// The buttons exclude each other because they share the group box as parent. OnClick runs only for
// a button the user turns on, not for one turned off in its place or one set by code.
TEST_F(Controls, RadioButtonsOfOneParentExcludeEachOtherAndUncheckQuietly) {
    auto* box = form->Create<TGroupBox>(form.get(), "GroupBox1");
    box->SetBounds(10, 10, 300, 150);
    std::array<TRadioButton*, 3> buttons{};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = form->Create<TRadioButton>(box, "RadioButton" + std::to_string(i + 1));
        // Positions are relative to the box: the tops are 24, 48 and 72, so the 17-pixel rows do
        // not overlap.
        buttons[i]->SetBounds(16, 24 + 24 * i, 113, 17);
        buttons[i]->SetCaption(kItems[i]);
        buttons[i]->OnClick = [this](TObject*) { ++clicks; };
    }
    Show();
    Click(buttons[0]);
    EXPECT_TRUE(buttons[0]->Checked());
    EXPECT_EQ(clicks, 1);
    Click(buttons[0]);  // already checked
    EXPECT_EQ(clicks, 1);
    Click(buttons[2]);
    EXPECT_FALSE(buttons[0]->Checked());
    EXPECT_TRUE(buttons[2]->Checked());
    EXPECT_EQ(clicks, 2);
    // Leaves the whole set with nothing checked. Qt's own exclusive buttons refuse to have the
    // checked one cleared like this, so the control has to get round that.
    buttons[2]->SetChecked(false);
    EXPECT_FALSE(buttons[2]->Checked());
    EXPECT_EQ(clicks, 2);
    // Checked by code, then clicked: the pupil changed nothing, so nothing runs.
    buttons[1]->SetChecked(true);
    Click(buttons[1]);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ButtonAndMenuItemRunOnClick) {
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetBounds(10, 10, 100, 30);
    button->SetCaption("Выход");
    button->OnClick = [this](TObject*) { ++clicks; };
    TMainMenu* menu = form->CreateMenu("MainMenu1");
    TMenuItem* top = menu->Add("N1", "Тест");
    TMenuItem* item = top->Add("N2", "Результат");
    item->OnClick = [this](TObject*) { clicks += 10; };
    top->OnClick = [this](TObject*) { clicks += 100; };
    Show();

    Click(button);
    EXPECT_EQ(clicks, 1);
    PressKey(*form, Qt::Key_Space);
    PressKey(*form, Qt::Key_Return);
    // The click left the focus on the button, and Space and Return each press it once more: 1 + 1
    // + 1.
    EXPECT_EQ(clicks, 3);
    TriggerMenu(*form, "N2");
    // 3 + 10: only the chosen item's handler ran. With the top entry's handler as well the count
    // would be 113.
    EXPECT_EQ(clicks, 13);
    // The item sits under N1, so the search goes down into submenus.
    EXPECT_EQ(menu->Find("N2"), item);
    EXPECT_EQ(item->Action()->text().toStdString(), "Результат");
    EXPECT_TRUE(item->Action()->shortcut().isEmpty());
}

TEST_F(Controls, PageControlSwitchesPagesByTabAndKeyboard) {
    auto* pages = form->Create<TPageControl>(form.get(), "PageControl1");
    pages->SetBounds(8, 8, 400, 200);
    std::array<TTabSheet*, 3> sheet{};
    for (int i = 0; i < 3; ++i) {
        sheet[i] = form->Create<TTabSheet>(pages, "TabSheet" + std::to_string(i + 1));
        sheet[i]->SetCaption(std::to_string(i + 1) + " вопрос");
    }
    Show();
    // The first sheet added becomes the active page without any call to choose it.
    EXPECT_EQ(pages->ActivePage(), sheet[0]);
    EXPECT_EQ(sheet[1]->Caption(), "2 вопрос");
    auto* tabs = static_cast<QTabWidget*>(pages->Widget());
    // The rectangle is in the tab bar's own coordinates, so the click is mapped from the tab bar
    // and not from the page control.
    const QRect tab = tabs->tabBar()->tabRect(2);
    ClickAt(*form, InWindow(tabs->tabBar(), tab.center()));
    EXPECT_EQ(pages->ActivePage(), sheet[2]);
    PressKey(*form, Qt::Key_Left);
    // The click on the tab also gave the tab bar the focus, so Left steps from page 2 to page 1,
    // counting from 0.
    EXPECT_EQ(pages->ActivePage(), sheet[1]);
    pages->SetActivePage(sheet[0]);
    EXPECT_EQ(pages->ActivePage(), sheet[0]);
}

TEST_F(Controls, FirstFocusGoesToTheFirstTabStopInTabOrder) {
    auto* b1 = form->Create<TButton>(form.get(), "Button1");
    b1->SetBounds(10, 10, 100, 30);
    auto* b2 = form->Create<TButton>(form.get(), "Button2");
    b2->SetBounds(10, 50, 100, 30);
    // Reverses the order of creation, so neither that nor the position on the form can explain why
    // the second button comes first.
    b1->SetTabOrder(1);
    b2->SetTabOrder(0);
    Show();
    EXPECT_EQ(FocusWidget(), b2->Widget());
    PressKey(*form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), b1->Widget());
    PressKey(*form, Qt::Key_Tab);
    // With two tab stops, Tab from the last wraps to the first, and Backtab from the first wraps
    // to the last.
    EXPECT_EQ(FocusWidget(), b2->Widget());
    PressKey(*form, Qt::Key_Backtab);
    EXPECT_EQ(FocusWidget(), b1->Widget());
}

TEST(Forms, CloseOfTheMainFormEndsTheEventLoopOtherFormsOnlyHide) {
    TApplication app;
    app.Initialize("quiz-tests");
    struct Main : TForm {
        Main() : TForm("Form1") { SetBounds(50, 50, 300, 200); }
    };
    struct Other : TForm {
        Other() : TForm("AboutBox") { SetClientSize(200, 100); }
    };
    Main* main_form = nullptr;
    Other* other = nullptr;
    // Fills in the pointer passed to it. The first form created becomes the main form, so these
    // two calls must not be swapped.
    app.CreateForm(main_form);
    app.CreateForm(other);
    EXPECT_EQ(app.MainForm(), main_form);

    // Set as the last step inside the loop; it shows that the checks there were reached and not
    // skipped by a loop that ended early.
    bool ran_to_end = false;
    EXPECT_TRUE(RunLoop([&] { app.Run(); },
                        [&] {
                            other->Show();
                            // Kept above the main window, which stays usable beside it.
                            EXPECT_EQ(other->Window()->windowHandle()->transientParent(),
                                      main_form->Window()->windowHandle());
                            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                            other->Window()->move(321, 234);
                            other->Close();
                            EXPECT_FALSE(other->Window()->isVisible());
                            // The same object is shown again, so closing a form that is not the
                            // main one must only hide it and leave the pointer valid.
                            other->Show();
                            EXPECT_TRUE(other->Window()->isVisible());
                            // Asks the loop to end, but control still returns here, so the flag
                            // after it is set before Run comes back.
                            main_form->Close();
                            ran_to_end = true;
                        }));
    EXPECT_TRUE(ran_to_end);
    EXPECT_EQ(app.MainForm(), nullptr);
}

// A message box blocks its caller until it is closed, so each check passes two functions: one
// opens the box, the other looks at it while it is open.
TEST(Dialogs, InformationBoxesAreModalAndPlaced) {
    TForm form("Form1");
    form.SetBounds(500, 400, 300, 200);
    ShowAndActivate(form);

    EXPECT_TRUE(WithNextMessageBox(
        [] { MessageDlgPos("Текст", TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0, 300, 200); },
        [&](QMessageBox* box) {
            // Screen coordinates: the form stands at (500, 400), so a place counted from the form
            // would differ.
            EXPECT_EQ(box->pos(), QPoint(300, 200));
            EXPECT_EQ(box->windowTitle().toStdString(), "Information");
            EXPECT_EQ(box->text().toStdString(), "Текст");
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            // Guards the index below; it leaves only this inner function, not the whole test.
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons()[0]->text().toStdString(), "OK");
            EXPECT_TRUE(box->isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), box);
        }));

    EXPECT_TRUE(WithNextMessageBox(
        [] { MessageDlg("Помощь", TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0); },
        [&](QMessageBox* box) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // Without a given position the box is centred on the usable screen area, not on the
            // form. Two pixels are allowed for rounding of odd sizes.
            EXPECT_NEAR(box->frameGeometry().center().x(), screen.center().x(), 2);
            EXPECT_NEAR(box->frameGeometry().center().y(), screen.center().y(), 2);
        }));
}

}  // namespace

namespace {

TEST_F(Controls, ImageDrawsAtItsOwnSizeOrStretched) {
    TBitmap red;
    constexpr std::array<TColor, 1> palette{clRed};
    // Two rows of two characters make a 2 by 2 picture, and each 0 picks palette entry 0, the red.
    constexpr std::array<std::string_view, 2> rows{"00", "00"};
    red.LoadFromRows(palette, rows);
    auto* own = form->Create<TImage>(form.get(), "Image1");
    own->SetBounds(10, 10, 20, 20);
    own->SetPicture(red);
    auto* stretched = form->Create<TImage>(form.get(), "Image2");
    stretched->SetBounds(40, 10, 20, 20);
    stretched->SetPicture(red);
    stretched->SetStretch(true);
    Show();
    const QImage image = Grab(*form);
    EXPECT_EQ(SurfacePixel(*form, image, {10, 10}), ToQColor(clRed));
    EXPECT_EQ(SurfacePixel(*form, image, {11, 11}), ToQColor(clRed));
    // Unstretched, the picture covers only 10 and 11 on each axis of its 20-pixel box; from 12 on
    // the form shows through.
    EXPECT_EQ(SurfacePixel(*form, image, {12, 10}), ToQColor(clSkyBlue));
    EXPECT_EQ(SurfacePixel(*form, image, {10, 29}), ToQColor(clSkyBlue));
    EXPECT_EQ(SurfacePixel(*form, image, {40, 10}), ToQColor(clRed));
    // The last pixel of the stretched box, as 40 + 19 is 59 and 10 + 19 is 29; (60, 30) is the
    // first one outside it.
    EXPECT_EQ(SurfacePixel(*form, image, {59, 29}), ToQColor(clRed));
    EXPECT_EQ(SurfacePixel(*form, image, {60, 30}), ToQColor(clSkyBlue));
}

TEST_F(Controls, EveryControlTellsScreenReadersItsRoleAndText) {
    auto* label = form->Create<TLabel>(form.get(), "Label1");
    label->SetCaption("Модем - это:");
    auto* button = form->Create<TButton>(form.get(), "Button1");
    button->SetCaption("Выход");
    auto* panel = form->Create<TPanel>(form.get(), "Panel1");
    panel->SetCaption("7");
    auto* image = form->Create<TImage>(form.get(), "Image1");
    TRadioGroup* group = Group(10, 200, 300, 113);
    auto* pages = form->Create<TPageControl>(form.get(), "PageControl1");
    auto* sheet = form->Create<TTabSheet>(pages, "TabSheet1");
    sheet->SetCaption("1 вопрос");
    Show();

    struct Expect {
        QWidget* widget;
        QAccessible::Role role;
        const char* text;
    };
    QWidget* first_option = nullptr;
    for (QObject* o : group->Widget()->children()) {
        // Keeps the first match, unlike the loops above that keep the last, because the expected
        // name is that of the first item.
        if (!first_option && o->inherits("QRadioButton")) first_option = static_cast<QWidget*>(o);
    }
    for (const Expect& e : {Expect{label->Widget(), QAccessible::StaticText, "Модем - это:"},
                            Expect{button->Widget(), QAccessible::Button, "Выход"},
                            Expect{panel->Widget(), QAccessible::Pane, "7"},
                            Expect{image->Widget(), QAccessible::Graphic, ""},
                            Expect{group->Widget(), QAccessible::List, ""},
                            Expect{first_option, QAccessible::RadioButton, "первый"}}) {
        // Qt owns the interface it returns, so it is not deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.widget);
        ASSERT_NE(a, nullptr) << e.widget->objectName().toStdString();
        EXPECT_EQ(a->role(), e.role) << e.widget->metaObject()->className();
        // An empty text means that only the role is checked, as for the image and the group, which
        // were given no caption.
        if (*e.text) {
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), e.text);
        }
    }
    auto* tabs = static_cast<QTabWidget*>(pages->Widget());
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::PageTabList);
    // A tab's name is its caption followed by its place among the tabs, so a second sheet would
    // change this text.
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name).toStdString(), "1 вопрос, 1 из 1");
}

}  // namespace
