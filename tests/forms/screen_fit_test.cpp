/*
 * Checks where windows, dialogs and message boxes land on the screen, how a menu bar takes its
 * height, and how forms, text, pictures and the icon look when enlarged. The fitting tests place a
 * form relative to Area(), show it, then compare Outer() or the scroll bars with the place the
 * design asks for; one calls FitInto directly with fixed rectangles. The scale factor goes into
 * the environment during static initialisation, before Qt reads it, and Factor() reads it back for
 * the scaling tests. The AtTwice tests share a fixture that draws one shown form at ratios 1 and 2
 * and compare pixels between the two images.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/detail/screen_fit.h"
#include "forms/dialogs.h"
#include "forms/forms.h"
#include "forms/metrics.h"
#include "support/ui.h"

// These run on several screens and scale factors (see CMakeLists.txt); every expectation is
// made from the screen's available area in logical pixels.
namespace {

// Set before main starts the toolkit: the factor this executable's runs are built for.
const bool kScaled = qputenv("QT_SCALE_FACTOR", QUIZ_SCALE_FACTOR);

using namespace forms;
using forms::detail::FitInto;

// A function and not a constant: the primary screen exists only once the application object does,
// which is later than static initialisation. The available geometry leaves out panels, so its
// origin need not be 0,0 and the tests add x() and y() to their positions.
QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window's bounds, the notional frame included, as the designs give them.
QRect Outer(const TForm& form, int border = metrics::kSizeableBorder) {
    // Only the size is grown by the frame; the position is taken as the widget reports it. With a
    // border of 4 and a caption of 19, a widget of 292 by 173 gives outer bounds of 300 by 200.
    // Dialogs pass their own border.
    const QWidget* w = form.Window();
    return {w->pos(),
            w->size().grownBy(QMargins(border, metrics::kCaptionHeight + border, border, border))};
}

// Each axis is fitted on its own, and moving comes before shrinking. A window at x 228 and 932
// wide would end at 1160, so it moves to 1024 - 932 = 92 and keeps its width. One 1568 wide cannot
// fit by moving, so it goes to the area's left edge and is cut to 1024, while its y of 122 stays.
TEST(ScreenFit, WhatLiesOutsideIsMovedInThenWhatIsTooLargeIsShrunk) {
    const QRect area(0, 24, 1024, 744);  // a panel above
    struct Case {
        const char* name;
        // Both rectangles are x, y, width, height. The area spans y from 24 to 768, so a window
        // 500 high that starts at 400 has to move up to 268.
        QRect outer, fitted;
    };
    const Case cases[] = {
        {"fits", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"beyond the right edge", {228, 100, 932, 500}, {92, 100, 932, 500}},
        {"beyond the bottom", {100, 400, 600, 500}, {100, 268, 600, 500}},
        {"above and left of the area", {-50, 0, 300, 200}, {0, 24, 300, 200}},
        {"wider than the area", {181, 122, 1568, 400}, {0, 122, 1024, 400}},
        {"taller than the area", {10, 300, 500, 1088}, {10, 24, 500, 744}},
        {"both", {362, 244, 1568, 1088}, {0, 24, 1024, 744}},
        {"exactly the area", {0, 24, 1024, 744}, {0, 24, 1024, 744}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitInto(c.outer, area), c.fitted) << c.name;
}

TEST(ScreenFit, AWindowTheScreenHoldsKeepsItsDesignedPlaceAndSize) {
    TForm form("Form1");
    form.SetBounds(Area().x() + 20, Area().y() + 30, 300, 200);
    testing_ui::ShowAndActivate(form);
    EXPECT_EQ(Outer(form), QRect(Area().x() + 20, Area().y() + 30, 300, 200));
}

TEST(ScreenFit, AWindowBeyondTheEdgesIsMovedInWholeAtItsSize) {
    TForm form("Form1");
    // The window starts 100 pixels short of the last column but is 300 wide, so most of it would
    // lie off the screen both across and down.
    form.SetBounds(Area().right() - 100, Area().bottom() - 50, 300, 200);
    testing_ui::ShowAndActivate(form);
    // QRect's right() and bottom() are the last pixels inside, not one past them, so a window 300
    // wide that touches the edge starts at right() - 299.
    EXPECT_EQ(Outer(form), QRect(Area().right() - 299, Area().bottom() - 199, 300, 200));
}

TEST(ScreenFit, AWindowLargerThanTheScreenIsShrunkAndScrollsToEveryControl) {
    TForm form("Form1");
    // Larger than the area both ways and also offset from its corner, so the result is right only
    // if the window is both moved and shrunk.
    const QSize designed = Area().size() + QSize(300, 200);
    form.SetBounds(Area().x() + 200, Area().y() + 100, designed.width(), designed.height());
    // The menu has to exist before the client size is read below, because its bar takes its height
    // out of the client area.
    TMainMenu* menu = form.CreateMenu("MainMenu1");
    menu->Add("N1", "Тест")->Add("N2", "Выход");
    // The designed client area, with a button in its far corner.
    const int client_w = form.ClientWidth(), client_h = form.ClientHeight();
    auto* far = form.Create<TButton>(&form, "Button1");
    // Leaves 5 pixels to the right of the button and 5 below it, so it is in reach only if the
    // scroll range covers the whole designed client area and not just the shrunken one.
    far->SetBounds(client_w - 80, client_h - 30, 75, 25);
    far->SetCaption("Выход");
    testing_ui::ShowAndActivate(form);

    EXPECT_EQ(Outer(form), Area());
    auto* scroll = form.Window()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    form.SetScrollPosition(scroll->horizontalScrollBar()->maximum(),
                           scroll->verticalScrollBar()->maximum());
    // The button's place as seen through the viewport, with the scrolling already counted in. The
    // contains() check then asks for the whole button, not just a corner of it.
    const QRect seen(far->Widget()->mapTo(scroll->viewport(), QPoint(0, 0)), far->Widget()->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(seen)) << "the far button stays out of reach";
}

TEST(ScreenFit, ACentredDialogLargerThanTheScreenFitsItToo) {
    TForm dialog("AboutBox");
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    dialog.SetPosition(TPosition::poScreenCenter);
    // Only the width is too large here. The two axes are therefore checked differently: the width
    // must become the area's, while the height still fits and must stay centred.
    dialog.SetClientSize(Area().width() + 100, 213);
    testing_ui::ShowAndActivate(dialog);
    const QRect outer = Outer(dialog, metrics::kDialogBorder);
    EXPECT_EQ(outer.left(), Area().left());
    EXPECT_EQ(outer.width(), Area().width());
    // One pixel of slack, as centring in whole pixels has to round when the sizes differ by an odd
    // number.
    EXPECT_NEAR(outer.center().y(), Area().center().y(), 1);
}

TEST(ScreenFit, AMessageBoxAtAPointNearTheCornerIsMovedOntoTheScreen) {
    TForm main_form("Form1");
    main_form.SetBounds(Area().x(), Area().y(), 200, 100);
    testing_ui::ShowAndActivate(main_form);
    QRect shown;
    const bool seen = testing_ui::WithNextMessageBox(
        [] {
            // The point asked for is 40 pixels from the right edge and 20 from the bottom, too
            // little room for a box holding this text.
            MessageDlgPos("Будьте внимательны при выборе варианта ответа!",
                          TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0, Area().right() - 40,
                          Area().bottom() - 20);
        },
        [&](QMessageBox* box) { shown = QRect(box->pos(), box->size()); });
    // Without this check a box that never appeared would leave the rectangle empty, and the
    // failure below would point at the wrong cause.
    ASSERT_TRUE(seen);
    EXPECT_TRUE(Area().contains(shown)) << "box at " << shown.x() << "," << shown.y() << " "
                                        << shown.width() << "x" << shown.height();
}

// A window shrunk to fit opens where its design opens, not scrolled to its focused button in the
// far corner: at its left, with the first open question whole where it fits, else from its
// start. The focus moving later brings the button into view.
TEST(ScreenFit, AShrunkWindowOpensOnItsFirstQuestionNotOnTheFocusedControl) {
    struct Case {
        const char* name;
        int question_left, question_width;
        int view_left;  // where the view opens; -1: where the question's right edge shows
    };
    // The questions are placed relative to the screen's width so that the cases hold on any
    // screen. In the last one the question runs from w - 200 to w + 100, past the right edge of a
    // view that is at most w wide, yet it is narrow enough to be shown whole.
    const int w = Area().width();
    const Case cases[] = {
        {"the question in view at the left", 40, 400, 0},
        {"the question wider than the view", 40, w + 100, 0},
        {"the question beyond the view's right edge", w - 200, 300, -1},
    };
    for (const Case& c : cases) {
        TForm form("Form1");
        form.SetBounds(Area().x(), Area().y() + 10, w + 300, 300);
        const int client_w = form.ClientWidth();
        auto* exit = form.Create<TButton>(&form, "Button2");
        exit->SetBounds(client_w - 100, 200, 91, 33);
        exit->SetCaption("Выход");
        // Tab order 0 gives the button the focus when the window opens. Following the focus would
        // scroll to the far right, which is the very thing the expected positions rule out.
        exit->SetTabOrder(0);
        auto* group = form.Create<TRadioGroup>(&form, "RadioGroup1");
        group->SetBounds(c.question_left, 48, c.question_width, 97);
        static constexpr std::string_view kItems[] = {"материальные модели",
                                                      "информационные модели"};
        group->SetItems(kItems);
        group->SetTabOrder(1);
        auto* prompt = form.Create<TLabel>(&form, "Label1");
        prompt->SetBounds(c.question_left, 24, 0, 0);
        prompt->SetCaption("1 вопрос.");
        // Ties the prompt to the group, so that the group counts as a question and not just as
        // another control.
        prompt->SetFocusControl(group);
        testing_ui::ShowAndActivate(form);
        ASSERT_EQ(testing_ui::FocusWidget(), exit->Widget()) << c.name;

        auto* scroll = form.Window()->findChild<QScrollArea*>();
        QScrollBar* across = scroll->horizontalScrollBar();
        const int view = scroll->viewport()->width();
        // For -1 the scroll value is the question's right edge less the view's width. On an area
        // 1024 wide the question ends at 824 + 300 = 1124, so a view of 1000 would open at 124.
        const int want = c.view_left >= 0 ? c.view_left
                                          : c.question_left + c.question_width - view;
        EXPECT_EQ(across->value(), want) << c.name;
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << c.name;

        // Tab to the question and back: the button comes into view.
        testing_ui::PressKey(form, Qt::Key_Tab);
        testing_ui::PressKey(form, Qt::Key_Backtab);
        ASSERT_EQ(testing_ui::FocusWidget(), exit->Widget()) << c.name;
        const QRect seen(exit->Widget()->mapTo(scroll->viewport(), QPoint(0, 0)),
                         exit->Widget()->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(seen)) << c.name;
    }
}

// A window that scrolls by design (a single sheet) keeps its designed opening when it is
// shrunk too: scrolled to show the focused button.
TEST(ScreenFit, AShrunkWindowThatScrollsByDesignStillOpensOnItsFocusedButton) {
    TForm form("Form1");
    form.SetBounds(Area().x(), Area().y(), Area().width() + 200, 300);
    auto* button = form.Create<TButton>(&form, "Button1");
    // Lies far below a window only 300 high, so it is out of the designed client area and can be
    // seen only after scrolling down.
    button->SetBounds(24, Area().height() + 400, 300, 33);
    button->SetCaption("Число правильных ответов");
    auto* far = form.Create<TButton>(&form, "Button2");
    // Stands 100 pixels beyond even the designed width, so the content overflows sideways too. A
    // view scrolled over to this button would lose the focused one, which starts at 24.
    far->SetBounds(Area().width() + 300, 10, 91, 33);
    far->SetCaption("Выход");
    testing_ui::ShowAndActivate(form);
    ASSERT_EQ(testing_ui::FocusWidget(), button->Widget());
    auto* scroll = form.Window()->findChild<QScrollArea*>();
    const QRect seen(button->Widget()->mapTo(scroll->viewport(), QPoint(0, 0)),
                     button->Widget()->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(seen));
}

TEST(MenuBar, KeepsTheDesignedHeightWhereItsFontFits) {
    TForm form("Form1");
    form.SetBounds(Area().x() + 10, Area().y() + 10, 400, 200);
    TMainMenu* menu = form.CreateMenu("MainMenu1");
    menu->Add("N1", "Тест")->Add("N2", "Выход");
    menu->Add("N3", "Помощь")->Add("N4", "Инструкция");
    testing_ui::ShowAndActivate(form);
    EXPECT_EQ(menu->Bar()->height(), metrics::kMenuBarHeight);
    // The client height is what the frame, the caption and the bar leave of the 200: first 200 - 8
    // - 19 = 173, then less the bar.
    EXPECT_EQ(form.ClientHeight(), 200 - 2 * metrics::kSizeableBorder - metrics::kCaptionHeight -
                                       metrics::kMenuBarHeight);
}

// As with a stand-in of other metrics: the bar grows so that no item goes behind the
// overflow button, and the client area below it keeps its designed size.
TEST(MenuBar, GrowsWithALargerFontAndKeepsEveryItem) {
    TForm form("Form1");
    form.SetBounds(Area().x() + 10, Area().y() + 10, 400, 200);
    TMainMenu* menu = form.CreateMenu("MainMenu1");
    menu->Add("N1", "Тест")->Add("N2", "Выход");
    menu->Add("N3", "Помощь")->Add("N4", "Инструкция");
    // Read while the bar still has its designed font, so that it can be compared with the height
    // after the bar has grown.
    const int client = form.ClientHeight();
    QFont large = menu->Bar()->font();
    large.setPixelSize(19);
    menu->Bar()->setFont(large);
    testing_ui::ShowAndActivate(form);

    EXPECT_GT(menu->Bar()->height(), metrics::kMenuBarHeight);
    EXPECT_EQ(form.ClientHeight(), client);
    for (const auto& item : menu->Items()) {
        // An item the bar has no room for gets an empty rectangle. The bottom is compared with
        // height - 1 because QRect counts its last row as inside.
        const QRect r = menu->Bar()->actionGeometry(item->Action());
        EXPECT_FALSE(r.isEmpty()) << item->Caption();
        EXPECT_LE(r.bottom(), menu->Bar()->height() - 1) << item->Caption();
    }
    for (const QToolButton* b : menu->Bar()->findChildren<QToolButton*>())
        EXPECT_FALSE(b->isVisible()) << "an overflow button shows";
}

// Falls back to 1 when the variable is missing or is not a number.
double Factor() {
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? f : 1.0;
}

TEST(Scaled, EveryWindowIsItsDesignedLogicalSizeTimesTheFactor) {
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), Factor());
    TForm form("Form1");
    form.SetBounds(Area().x() + 10, Area().y() + 10, 300, 200);
    testing_ui::ShowAndActivate(form);
    QWidget* w = form.Window();
    // Takes off the notional frame: 8 is two borders of 4, and 27 is those two plus the caption's
    // 19.
    EXPECT_EQ(w->size(), QSize(300 - 8, 200 - 27));
    EXPECT_DOUBLE_EQ(w->devicePixelRatioF(), Factor());
    // The widget's size is in logical pixels but a grab is in device pixels. At a factor of 1.5,
    // 292 by 173 becomes 438 by 260, the 259.5 being rounded.
    EXPECT_EQ(w->grab().size(), (QSizeF(w->size()) * Factor()).toSize());
}

// The desktop picks the icon's size for its scale; each is the bitmap's pixels made larger.
TEST(Scaled, TheIconStaysSharpAtTwiceAndThreeTimesItsSize) {
    // The two colours alternate from pixel to pixel, so any smoothing between neighbours changes
    // values and is counted as blurred.
    static constexpr TColor kColours[] = {clBlue, clYellow};
    std::vector<std::string> rows(32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) rows[y] += (x + y) % 2 ? '1' : '0';
    // The views point into the strings, so they are made only once the rows are complete;
    // appending afterwards could move the text they refer to.
    std::vector<std::string_view> views(rows.begin(), rows.end());
    TBitmap icon;
    icon.LoadFromRows(kColours, views);
    Application->SetIcon(icon);
    for (int factor : {2, 3}) {
        // A device pixel ratio of 1.0 makes the requested size a count of real pixels, 64 or 96 a
        // side, whatever the screen's factor is. Integer division then finds the source pixel: at
        // factor 2, x = 5 comes from column 2.
        const QImage big = QApplication::windowIcon().pixmap(QSize(32, 32) * factor, 1.0).toImage();
        ASSERT_EQ(big.size(), QSize(32, 32) * factor);
        int blurred = 0;
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                if (big.pixel(x, y) != icon.Image().pixel(x / factor, y / factor)) ++blurred;
        EXPECT_EQ(blurred, 0) << "at " << factor << " times";
    }
}

// The image holds ratio times as many pixels each way, and its device pixel ratio makes the
// painter map logical coordinates onto all of them. The fill gives the new image defined contents,
// in a colour the form does not use, so an unpainted spot stands out.
QImage Render(TForm& form, int ratio) {
    QWidget* w = form.Window();
    QImage image(w->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    w->render(&image);
    return image;
}

// A small window with what the programs draw: panels, a label, a button and pictures.
class AtTwice : public testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(Area().x() + 10, Area().y() + 10, 420, 200);
        form.SetColor(clSkyBlue);
        auto* panel = form.Create<TPanel>(&form, "Panel1");
        panel->SetBounds(8, 8, 57, 41);
        panel->SetCaption("1");
        label = form.Create<TLabel>(&form, "Label1");
        label->SetFont({.Name = "Times New Roman", .Height = 19, .Bold = true, .Color = clRed});
        // The width is given as 0 and the label is left to take it from its caption; the text test
        // reads it back to know where to look for ink.
        label->SetBounds(8, 64, 0, 22);
        label->SetCaption("Ваша оценка равна: ");
        auto* button = form.Create<TButton>(&form, "Button1");
        button->SetBounds(80, 8, 75, 25);
        button->SetCaption("Выход");
        // A one-pixel checkerboard: drawn larger, nearest-neighbour copies would show blocks.
        static constexpr TColor kColours[] = {clBlack, clWhite};
        std::vector<std::string> rows(16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) rows[y] += (x + y) % 2 ? '1' : '0';
        std::vector<std::string_view> views(rows.begin(), rows.end());
        TBitmap checker;
        checker.LoadFromRows(kColours, views);
        photo = form.Create<TImage>(&form, "Image1");
        photo->SetBounds(200, 8, 16, 16);
        photo->SetPicture(checker);
        testing_ui::ShowAndActivate(form);
        // Drawn after the window is shown, so both images have the same finished layout and differ
        // only in ratio.
        once = Render(form, 1);
        twice = Render(form, 2);
    }

    TForm form{"Form1"};
    TLabel* label = nullptr;
    TImage* photo = nullptr;
    QImage once, twice;
};

// Only pixels whose eight neighbours have the same colour are compared, since edges and letters
// are drawn anew at the larger size. A flat pixel at 10,20 must fill 20 to 21 by 40 to 41 in the
// larger image.
TEST_F(AtTwice, FlatAreasLieAtTwiceTheirPositionsAndSizes) {
    ASSERT_EQ(twice.size(), once.size() * 2);
    int compared = 0, differing = 0;
    // The outermost rows and columns are skipped because their neighbours would lie outside the
    // image.
    for (int y = 1; y + 1 < once.height(); ++y) {
        for (int x = 1; x + 1 < once.width(); ++x) {
            const QRgb c = once.pixel(x, y);
            bool flat = true;
            for (int dy = -1; dy <= 1 && flat; ++dy)
                for (int dx = -1; dx <= 1 && flat; ++dx) flat = once.pixel(x + dx, y + dy) == c;
            if (!flat) continue;
            ++compared;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (twice.pixel(2 * x + dx, 2 * y + dy) != c) ++differing;
        }
    }
    // Keeps the test from passing on next to nothing: for a window of 412 by 173 more than 35638
    // pixels must have been flat.
    EXPECT_GT(compared, once.width() * once.height() / 2);
    EXPECT_EQ(differing, 0);
}

// The smallest rectangle around the pixels that differ from the background, found by uniting
// one-pixel rectangles. It stays empty when nothing is drawn there.
QRect Ink(const QImage& image, const QRect& area, QRgb background) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(AtTwice, TextKeepsItsPlaceAndStaysSharp) {
    // The label's position counts from the form's surface, but the images start at the window's
    // corner, so the surface's offset is added.
    const QPoint at = form.Surface()->mapTo(form.Window(), QPoint(0, 0));
    const QRect box(at + QPoint(label->Left(), label->Top()),
                    QSize(label->Width(), label->Height()));
    const QRgb sky = testing_ui::ToQColor(clSkyBlue).rgb();
    const QRect small = Ink(once, box, sky);
    const QRect large = Ink(twice, QRect(box.topLeft() * 2, box.size() * 2), sky);
    ASSERT_FALSE(small.isEmpty());
    EXPECT_NEAR(large.left(), 2 * small.left(), 2);
    // A pixel at x covers 2x and 2x + 1 in the larger image, hence the + 1 for the right and
    // bottom edges. With small ink ending at 100, 201 is expected and 199 to 203 pass, which
    // leaves room for outlines rounding differently.
    EXPECT_NEAR(large.right(), 2 * small.right() + 1, 2);
    EXPECT_NEAR(large.top(), 2 * small.top(), 2);
    EXPECT_NEAR(large.bottom(), 2 * small.bottom() + 1, 2);
    // Drawn from outlines at the larger size: solid strokes, not a blur of the small text.
    int solid = 0, inked = 0;
    const QRgb red = testing_ui::ToQColor(clRed).rgb();
    for (int y = large.top(); y <= large.bottom(); ++y)
        for (int x = large.left(); x <= large.right(); ++x) {
            if (twice.pixel(x, y) == sky) continue;
            ++inked;
            if (twice.pixel(x, y) == red) ++solid;
        }
    // Pixels at the edges of strokes blend red with the sky, so they count as inked but not as
    // solid.
    EXPECT_GT(solid, inked / 3);
}

// Each 2 by 2 block of the larger image stands for one source pixel. The loops leave out the
// picture's outermost pixels and visit 14 by 14 = 196 blocks; plain copying would make all of them
// uniform, and fewer than 98 may be.
TEST_F(AtTwice, PhotographsAreSmoothedNotCopiedInBlocks) {
    const QPoint at = photo->Widget()->mapTo(form.Window(), QPoint(0, 0)) * 2;
    int blocks = 0, uniform = 0;
    for (int y = 2; y < 30; y += 2)
        for (int x = 2; x < 30; x += 2) {
            const QRgb c = twice.pixel(at.x() + x, at.y() + y);
            ++blocks;
            if (twice.pixel(at.x() + x + 1, at.y() + y) == c &&
                twice.pixel(at.x() + x, at.y() + y + 1) == c &&
                twice.pixel(at.x() + x + 1, at.y() + y + 1) == c)
                ++uniform;
        }
    EXPECT_LT(uniform, blocks / 2);
    // At its own size a photograph is drawn pixel for pixel.
    const QPoint one = photo->Widget()->mapTo(form.Window(), QPoint(0, 0));
    // The checkerboard's first row starts with '0', the palette's black, and goes on with '1', its
    // white.
    EXPECT_EQ(once.pixelColor(one), QColor(Qt::black));
    EXPECT_EQ(once.pixelColor(one + QPoint(1, 0)), QColor(Qt::white));
}

}  // namespace
