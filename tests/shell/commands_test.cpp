// The common commands and the About box, on a real window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <string>
#include <utility>

#include "forms/forms.h"
#include "shell/Unit2.h"
#include "shell/commands.h"
#include "shell/icon.h"
#include "support/ui.h"

namespace {

using namespace forms;
using namespace testing_ui;

// One About box for the whole run, as a program has.
class Commands : public ::testing::Test {
protected:
    // The box outlives each test, so its position carries over to the next. ShowAbout takes no
    // argument, so the global has to be set before a test calls it.
    static void SetUpTestSuite() {
        about = new Unit2::TAboutBox;
        Unit2::AboutBox = about;
    }
    static void TearDownTestSuite() {
        // Cleared before the delete, so the global never points at a destroyed box.
        Unit2::AboutBox = nullptr;
        delete about;
    }
    void SetUp() override {
        main_form = std::make_unique<TForm>("Form1");
        main_form->SetBounds(600, 500, 300, 200);
        ShowAndActivate(*main_form);
    }
    static Unit2::TAboutBox* about;
    std::unique_ptr<TForm> main_form;
};
Unit2::TAboutBox* Commands::about = nullptr;

QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST_F(Commands, InstructionsAppearAtTheirPointWhereverTheMainWindowIs) {
    for (QPoint main_at : {QPoint(0, 0), QPoint(700, 500)}) {
        main_form->Window()->move(main_at);
        ShowAndActivate(*main_form);
        const bool shown = WithNextMessageBox(shell::ShowInstructions, [&](QMessageBox* box) {
            EXPECT_EQ(box->pos(), QPoint(300, 200));
            // A child of the window it blocks, so that no desktop can stack it behind that one.
            ASSERT_TRUE(box->windowHandle());
            EXPECT_EQ(box->windowHandle()->transientParent(),
                      main_form->Window()->windowHandle());
            EXPECT_EQ(box->text().size(), 90);
            // Written out: the programs' tests compare with the shell's text, this pins it.
            EXPECT_EQ(box->text().toStdString(),
                      "Будьте внимательны при выборе варианта ответа!"
                      "Повторный выбор ответа на вопрос недоступен!");
            EXPECT_EQ(box->windowTitle().toStdString(), "Information");
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            EXPECT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(QApplication::activeModalWidget(), box);
            // The blocked window given the focus (a click on it) hands it back to the box.
            main_form->Window()->activateWindow();
            QApplication::processEvents();
            EXPECT_EQ(QGuiApplication::focusWindow(), box->windowHandle());
        });
        EXPECT_TRUE(shown);
    }
}

// Relies on no earlier test having shown the shared box, because only its first showing is
// centred.
TEST_F(Commands, AboutBoxIsOneModelessWindowFirstCentredThenWhereLeft) {
    QWidget* box = about->Window();
    shell::ShowAbout();
    QApplication::processEvents();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the About box must not be modal";
    EXPECT_NEAR(box->geometry().center().x(), Screen().center().x(), 4);
    // geometry() leaves out the window frame, so a title bar can push this centre down; hence more
    // room here than across.
    EXPECT_NEAR(box->geometry().center().y(), Screen().center().y(), 12);

    // A second About raises the same box; there is never another.
    main_form->Window()->activateWindow();
    shell::ShowAbout();
    QApplication::processEvents();
    // Counts visible windows by title, since looking at the known box alone would not reveal a
    // second one.
    int about_windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == QStringLiteral("About")) ++about_windows;
    }
    EXPECT_EQ(about_windows, 1);

    // Moved while open, then closed: the next showing must keep (40, 60) and not centre the box
    // again.
    box->move(40, 60);
    Click(about->OKButton);
    EXPECT_FALSE(box->isVisible());
    shell::ShowAbout();
    QApplication::processEvents();
    EXPECT_EQ(box->pos(), QPoint(40, 60));

    // Enter presses the default OK button; the main window stays usable meanwhile.
    PressKey(*about, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(Commands, AboutBoxHasItsDesignedWindowAndControls) {
    EXPECT_EQ(about->Caption(), "About");
    EXPECT_EQ(about->ClientWidth(), 298);
    EXPECT_EQ(about->ClientHeight(), 213);
    struct Place {
        TControl* control;
        TRect bounds;
    };
    for (const Place& p :
         {Place{about->Panel1, {8, 8, 281, 161}}, Place{about->ProgramIcon, {8, 8, 65, 57}},
          Place{about->OKButton, {111, 180, 75, 25}}}) {
        EXPECT_EQ(p.control->BoundsRect(), p.bounds) << p.control->Name();
    }
    // The labels size themselves to their texts (their widths: the label-width tests); each stays
    // where designed, all one line high.
    struct LabelPlace {
        TLabel* label;
        int left, top;
    };
    const int line = about->Version->Height();
    for (const LabelPlace& p :
         {LabelPlace{about->ProductName, 88, 16}, LabelPlace{about->Version, 88, 40},
          LabelPlace{about->Copyright, 8, 80}, LabelPlace{about->Comments, 8, 104}}) {
        const TRect got = p.label->BoundsRect();
        EXPECT_EQ(QPoint(got.Left, got.Top), QPoint(p.left, p.top))
            << p.label->Name() << ": designed at (" << p.left << ", " << p.top << ")";
        EXPECT_LT(got.Height, 2 * line) << p.label->Name() << " takes more than one line";
    }
    EXPECT_LE(line, 13);
    // Comments wraps its words; its one word keeps one line.
    auto* comments = dynamic_cast<QLabel*>(about->Comments->Widget());
    ASSERT_NE(comments, nullptr);
    EXPECT_TRUE(comments->wordWrap());
    EXPECT_EQ(about->Version->Caption(), "1.0");
    EXPECT_EQ(about->Comments->Caption(), "Comments");
    EXPECT_EQ(about->OKButton->Caption(), "OK");
    EXPECT_TRUE(about->OKButton->Default());
    EXPECT_FALSE(about->Copyright->Caption().empty());
    EXPECT_EQ(about->Copyright->Caption().find('\n'), std::string::npos);

    const TBitmap& icon = shell::ApplicationIcon();
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) colours.insert(icon.Image().pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16);
}

// A dialog frame: the pupil cannot make it larger or smaller, nor maximise it.
TEST_F(Commands, AboutBoxKeepsItsSize) {
    shell::ShowAbout();
    QApplication::processEvents();
    QWidget* box = about->Window();
    const QSize designed = box->size();
    EXPECT_EQ(box->minimumSize(), designed);
    EXPECT_EQ(box->maximumSize(), designed);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
    box->resize(designed + QSize(40, 30));
    QApplication::processEvents();
    EXPECT_EQ(box->size(), designed);
    Click(about->OKButton);
}

// OK is the default button: Enter presses it wherever the focus is in the box, after a click on
// any of its controls or with the focus on the box itself.
TEST_F(Commands, EnterPressesOkWhereverTheFocusIs) {
    QWidget* box = about->Window();
    const std::pair<const char*, TControl*> clicked[] = {
        {"nothing", nullptr},
        {"the panel", about->Panel1},
        {"the icon", about->ProgramIcon},
        {"the product name", about->ProductName},
        {"the version", about->Version},
        {"the copyright", about->Copyright},
        {"the comments", about->Comments},
    };
    for (const auto& [what, control] : clicked) {
        SCOPED_TRACE(std::string("after a click on ") + what);
        shell::ShowAbout();
        ShowAndActivate(*about);
        if (control) Click(control);
        ASSERT_TRUE(box->isVisible());
        PressKey(*about, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
    }
    // And with the focus on the button itself, Enter of the keypad too.
    shell::ShowAbout();
    ShowAndActivate(*about);
    about->OKButton->SetFocus();
    PressKey(*about, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(Commands, ExitClosesTheMainWindow) {
    shell::Exit(*main_form);
    // Exit leaves the form object alive, as the fixture owns it, so its window can still be asked.
    EXPECT_FALSE(main_form->Window()->isVisible());
}

}  // namespace
