// A form's automatic scrolling: bars where the surface is larger than the client area, arrow and
// trough steps, thumb dragging, the extent as the limit, and the move that shows a focused control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <ostream>
#include <string>

#include "forms/forms.h"
#include "forms/metrics.h"
#include "support/ui.h"

namespace {

using namespace forms;
using namespace testing_ui;

// Both bars are taken to have this one thickness: it comes off the view's width beside a vertical
// bar and off its height above a horizontal one.
constexpr int kBar = metrics::kScrollBarWidth;

// A client area whose view, with both bars shown, is 300 x 200.
constexpr QSize kClient{300 + kBar, 200 + kBar};

// The search goes through the window's descendants and gives null where there is no scroll area;
// Bar uses the result unchecked, so the form must have one.
QScrollArea* ScrollArea(const TForm& form) { return form.Window()->findChild<QScrollArea*>(); }
QScrollBar* Bar(const TForm& form, Qt::Orientation axis) {
    QScrollArea* area = ScrollArea(form);
    return axis == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
}
// This is the position the form reports. Some tests also check Surface()->pos(), which is its
// negative, so that the number and the picture can't drift apart.
QPoint View(const TForm& form) { return {form.HorzScrollPosition(), form.VertScrollPosition()}; }

// The size given includes the room the bars take. With kClient the view is 300 x 200 only while
// both bars show; without bars it is larger by kBar each way.
std::unique_ptr<TForm> FormWithClient(QSize client) {
    auto form = std::make_unique<TForm>("Form1");
    form->SetClientSize(client.width(), client.height());
    form->SetColor(clSkyBlue);
    return form;
}

// The order of calls matters: the tests count on the first button added to take the focus when the
// form is shown.
TButton* AddButton(TForm& form, const std::string& name, QRect r) {
    auto* b = form.Create<TButton>(&form, name);
    b->SetBounds(r.x(), r.y(), r.width(), r.height());
    return b;
}

// A surface 1000 x 725: the focus starts on a button in the top-left corner.
std::unique_ptr<TForm> LargeSheet() {
    auto form = FormWithClient(kClient);
    AddButton(*form, "Button1", {10, 10, 80, 25});
    // This button sets the extent: its edges are at 990 + 10 = 1000 and 715 + 10 = 725. With a 300
    // x 200 view the furthest position is therefore 1000 - 300 = 700 across and 725 - 200 = 525
    // down, the limits that the cases below rely on.
    AddButton(*form, "Corner", {990, 715, 10, 10});
    return form;
}

// Finds where the style draws an arrow, the thumb or a stretch of trough, in the bar's own
// coordinates, as QTest's mouse calls expect. QScrollBar's own initStyleOption is protected, so
// the option is filled by hand from the bar's present state. The answer holds only until the value
// or range changes, as the thumb and both troughs move with them.
QRect SubControl(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // initFrom copies what is common to widgets and knows nothing of orientation, so the state
    // flag that styles look at is added here.
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

struct BarsCase {
    const char* name;
    QSize surface;
    bool horizontal, vertical;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const BarsCase& c, std::ostream* os) { *os << c.name; }

class ScrollBars : public testing::TestWithParam<BarsCase> {};

TEST_P(ScrollBars, ShowOnEachAxisWhereTheSurfaceIsLarger) {
    const BarsCase& c = GetParam();
    auto form = FormWithClient(kClient);
    // One button ending at the surface's far corner is enough to give the surface its size: for
    // 500 x 100 it stands at 490, 90.
    AddButton(*form, "Button1", {c.surface.width() - 10, c.surface.height() - 10, 10, 10});
    ShowAndActivate(*form);
    EXPECT_EQ(Bar(*form, Qt::Horizontal)->isVisible(), c.horizontal);
    EXPECT_EQ(Bar(*form, Qt::Vertical)->isVisible(), c.vertical);
    const QSize view = ScrollArea(*form)->viewport()->size();
    // The bars cross over: a vertical bar narrows the view and a horizontal one lowers it. For
    // "Wider" the view is 300 + kBar by 200, so the horizontal maximum is 500 - 300 - kBar and the
    // vertical one, 100 - 200, is held at 0.
    EXPECT_EQ(view, kClient - QSize(c.vertical ? kBar : 0, c.horizontal ? kBar : 0));
    EXPECT_EQ(Bar(*form, Qt::Horizontal)->maximum(), std::max(0, c.surface.width() - view.width()));
    EXPECT_EQ(Bar(*form, Qt::Vertical)->maximum(), std::max(0, c.surface.height() - view.height()));
}

// "FitsExactly" pins the boundary: a surface as large as the client area gets no bar, so the size
// has to be exceeded, not just reached.
INSTANTIATE_TEST_SUITE_P(
    Scrolling, ScrollBars,
    testing::Values(BarsCase{"Fits", {200, 100}, false, false},
                    BarsCase{"FitsExactly", kClient, false, false},
                    BarsCase{"Wider", {500, 100}, true, false},
                    BarsCase{"Taller", {200, 400}, false, true},
                    // The vertical bar takes room the surface then lacks across.
                    BarsCase{"TallerAndWiderThanTheRestLeft", {310, 400}, true, true},
                    BarsCase{"Both", {1000, 725}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    Qt::Orientation axis;
    QStyle::SubControl part;
    // The bar's value before the click and after it, the latter already held within the range.
    int from, to;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class ScrollSteps : public testing::TestWithParam<StepCase> {};

TEST_P(ScrollSteps, ArrowsMoveEightPixelsTheTroughOneView) {
    const StepCase& c = GetParam();
    auto form = LargeSheet();
    ShowAndActivate(*form);
    QScrollBar* bar = Bar(*form, c.axis);
    // The value is set before the part is measured, because the trough's rectangles depend on
    // where the thumb stands. Measured first, the click could land on the thumb instead.
    bar->setValue(c.from);
    const QRect part = SubControl(bar, c.part);
    // A trough has no area on the side where the thumb touches the end. The centre of an empty
    // rectangle would send the click to some other part, and the case would test the wrong thing.
    ASSERT_FALSE(part.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, part.center());
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), c.to);
    // The surface moves with the bar.
    const QPoint at = form->Surface()->pos();
    // Scrolling moves the surface the opposite way: at value 108 its top is at -108 in the
    // viewport.
    EXPECT_EQ(c.axis == Qt::Horizontal ? -at.x() : -at.y(), c.to);
}

// Troughs step by the view's length on their own axis, 200 down or 300 across. Two cases are cut
// short by the range: 4 - 8 stops at 0, and 400 + 200 stops at 525.
INSTANTIATE_TEST_SUITE_P(
    Scrolling, ScrollSteps,
    testing::Values(
        StepCase{"DownArrow", Qt::Vertical, QStyle::SC_ScrollBarAddLine, 100, 108},
        StepCase{"UpArrow", Qt::Vertical, QStyle::SC_ScrollBarSubLine, 100, 92},
        StepCase{"UpArrowAtTop", Qt::Vertical, QStyle::SC_ScrollBarSubLine, 4, 0},
        StepCase{"RightArrow", Qt::Horizontal, QStyle::SC_ScrollBarAddLine, 0, 8},
        StepCase{"LeftArrow", Qt::Horizontal, QStyle::SC_ScrollBarSubLine, 20, 12},
        StepCase{"TroughBelowThumb", Qt::Vertical, QStyle::SC_ScrollBarAddPage, 0, 200},
        StepCase{"TroughAboveThumb", Qt::Vertical, QStyle::SC_ScrollBarSubPage, 525, 325},
        StepCase{"TroughNearTheEnd", Qt::Vertical, QStyle::SC_ScrollBarAddPage, 400, 525},
        StepCase{"TroughRightOfThumb", Qt::Horizontal, QStyle::SC_ScrollBarAddPage, 0, 300},
        StepCase{"TroughLeftOfThumb", Qt::Horizontal, QStyle::SC_ScrollBarSubPage, 700, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scrolling, DraggingTheThumbMovesTheViewOnlyOnRelease) {
    auto form = LargeSheet();
    ShowAndActivate(*form);
    QScrollBar* bar = Bar(*form, Qt::Vertical);
    const QPoint grip = SubControl(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    // The move reports no button as changed but the left one as held, which is how the bar knows
    // it for a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, 40)),
                     QPointF(bar->mapToGlobal(grip + QPoint(0, 40))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QApplication::processEvents();
    // The thumb's own position has to have moved, or the zeros that follow would also pass when
    // the drag had not taken hold at all.
    EXPECT_GT(bar->sliderPosition(), 0);
    EXPECT_EQ(View(*form).y(), 0);
    EXPECT_EQ(form->Surface()->pos(), QPoint(0, 0));

    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 40));
    QApplication::processEvents();
    // How far 40 pixels of thumb travel scroll depends on the style's trough length, so only the
    // direction is checked, and that form, bar and surface agree.
    EXPECT_GT(View(*form).y(), 0);
    EXPECT_EQ(View(*form).y(), bar->sliderPosition());
    EXPECT_EQ(form->Surface()->pos(), QPoint(0, -View(*form).y()));
}

TEST(Scrolling, TheViewNeverPassesTheExtent) {
    // No tab stop, so no focus moves the view.
    auto form = FormWithClient(kClient);
    auto* corner = form->Create<TLabel>(form.get(), "Label1");
    // With automatic sizing the label would take its size from its caption, and the extent would
    // no longer end at 1000 x 725.
    corner->SetAutoSize(false);
    corner->SetBounds(990, 715, 10, 10);
    // A position asked for before the form is shown may lie past the end; once shown, it has to
    // come out as 700, 525.
    form->SetScrollPosition(5000, 5000);
    ShowAndActivate(*form);
    EXPECT_EQ(View(*form), QPoint(700, 525));

    // The axes are limited separately: -10 rises to 0 while 9999 falls to 525.
    form->SetScrollPosition(-10, 9999);
    EXPECT_EQ(View(*form), QPoint(0, 525));

    // Made larger, the window reduces the position so that the surface still fills the view.
    form->SetScrollPosition(700, 525);
    // The view grows to 600 x 400, so the limits fall to 1000 - 600 = 400 and 725 - 400 = 325,
    // below the position just set.
    form->SetClientSize(600 + kBar, 400 + kBar);
    QApplication::processEvents();
    EXPECT_EQ(View(*form), QPoint(400, 325));
    EXPECT_EQ(form->Surface()->pos(), QPoint(-400, -325));

    // Large enough for the whole surface, it shows no bars and the surface's origin.
    form->SetClientSize(1000, 725);
    QApplication::processEvents();
    // Both limits are now zero. The bars have to go together: one left standing would take room
    // from the view and so call for the other.
    EXPECT_EQ(View(*form), QPoint(0, 0));
    EXPECT_FALSE(Bar(*form, Qt::Horizontal)->isVisible());
    EXPECT_FALSE(Bar(*form, Qt::Vertical)->isVisible());
}

TEST(Scrolling, TheWheelScrollsTheSheetDown) {
    auto form = LargeSheet();
    ShowAndActivate(*form);
    // Over a control, from which the wheel travels up to the scroll area.
    TButton* over = Find<TButton>(*form, "Button1");
    // A point in the button's own coordinates, inside its 80 x 25.
    const QPointF at(20, 10);
    QWheelEvent notch(at, over->Widget()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system: a sent event would not travel.
    QSpontaneKeyEvent::setSpontaneous(&notch);
    // sendEvent would clear the spontaneous mark set above, so notify is called directly. One
    // notch is an angle of 120, negative for scrolling down, and moves three lines by Qt's
    // default.
    qApp->notify(over->Widget(), &notch);
    QApplication::processEvents();
    EXPECT_EQ(View(*form), QPoint(0, 3 * metrics::kScrollIncrement));
}

// The view is the scroll position before the focus moves and want the one after it; the control's
// rectangle is on the surface, so it doesn't depend on either.
struct FocusCase {
    const char* name;
    QPoint view;
    QRect control;
    QPoint want;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class FocusScroll : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusScroll, MovesTheLeastThatShowsTheWholeControl) {
    const FocusCase& c = GetParam();
    auto form = LargeSheet();
    // Added after Button1, so the form opens with the focus there and setFocus below is a real
    // change of focus.
    TButton* target = AddButton(*form, "Target", c.control);
    ShowAndActivate(*form);
    form->SetScrollPosition(c.view.x(), c.view.y());
    // The starting position must have been taken as given. Had it been limited to the range, the
    // case would start from somewhere else.
    ASSERT_EQ(View(*form), c.view);
    target->Widget()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(View(*form), c.want);
}

// A control past the far edge brings its far edge to the view's: 190 + 25 - 200 = 15 for
// "PartlyBelow", and 600 + 80 - 300 = 380 across for "FarOffOnBothAxes". One before the near edge
// brings its near edge there, as 290. One too large to fit shows its top-left corner, 100, 100,
// from whichever side it is reached.
INSTANTIATE_TEST_SUITE_P(
    Scrolling, FocusScroll,
    testing::Values(FocusCase{"WhollyInView", {0, 0}, {50, 50, 80, 25}, {0, 0}},
                    FocusCase{"TouchingTheFarEdges", {0, 0}, {220, 175, 80, 25}, {0, 0}},
                    FocusCase{"PartlyBelow", {0, 0}, {50, 190, 80, 25}, {0, 15}},
                    FocusCase{"PartlyRight", {0, 0}, {250, 50, 80, 25}, {30, 0}},
                    FocusCase{"PartlyAbove", {0, 300}, {50, 290, 80, 25}, {0, 290}},
                    FocusCase{"PartlyLeft", {400, 0}, {390, 50, 80, 25}, {390, 0}},
                    FocusCase{"FarOffOnBothAxes", {0, 0}, {600, 500, 80, 25}, {380, 325}},
                    FocusCase{"LargerThanTheView", {0, 0}, {100, 100, 400, 250}, {100, 100}},
                    FocusCase{"LargerAndAboveLeft", {500, 400}, {100, 100, 400, 250}, {100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    QPoint initial;
    QRect first_tab_stop;
    QPoint want;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class FirstShow : public testing::TestWithParam<StartCase> {};

TEST_P(FirstShow, OpensAtTheInitialPositionThenShowsTheFocusedControl) {
    const StartCase& c = GetParam();
    auto form = FormWithClient(kClient);
    // Created first, so this is the button that has the focus when the window opens.
    AddButton(*form, "Button1", c.first_tab_stop);
    AddButton(*form, "Corner", {990, 715, 10, 10});
    form->SetScrollPosition(c.initial.x(), c.initial.y());
    ShowAndActivate(*form);
    EXPECT_EQ(FocusWidget(), Find<TButton>(*form, "Button1")->Widget());
    EXPECT_EQ(View(*form), c.want);
}

// The initial position is limited first and moved for the focus second. In
// "InitialPastTheEndIsClamped" 600 becomes 525, where the view spans 525 to 725 and already holds
// the button at 600 to 625, so it stays. In "FocusAboveTheInitialPosition" the button at 10 pulls
// the view up from 300 to 10.
INSTANTIATE_TEST_SUITE_P(
    Scrolling, FirstShow,
    testing::Values(StartCase{"FocusInTheFarCorner", {0, 0}, {900, 700, 100, 25}, {700, 525}},
                    StartCase{
                        "FocusInViewAtTheInitialPosition", {0, 300}, {10, 400, 80, 25}, {0, 300}},
                    StartCase{"InitialPastTheEndIsClamped", {0, 600}, {10, 600, 80, 25}, {0, 525}},
                    StartCase{"FocusAboveTheInitialPosition", {0, 300}, {10, 10, 80, 25}, {0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scrolling, ClickOnAPartlyVisibleButtonScrollsItIntoViewAndPressesIt) {
    auto form = LargeSheet();
    TButton* target = AddButton(*form, "Target", {50, 190, 80, 25});
    int clicks = 0;
    target->OnClick = [&](TObject*) { ++clicks; };
    ShowAndActivate(*form);
    // Near the bottom of its visible part, so that a view that moves early leaves the release
    // outside the button.
    ClickAt(*form, InWindow(form->Surface(), {90, 198}));
    EXPECT_EQ(FocusWidget(), target->Widget());
    // The button ends at 190 + 25 = 215, which is 15 below the view's bottom edge.
    EXPECT_EQ(View(*form), QPoint(0, 15));
    EXPECT_EQ(clicks, 1);
}

TEST(Scrolling, ClickOnAPartlyVisibleOptionChoosesIt) {
    auto form = LargeSheet();
    auto* group = form->Create<TRadioGroup>(form.get(), "RadioGroup1");
    group->SetBounds(20, 120, 250, 100);
    constexpr std::string_view items[] = {"один", "два", "три"};
    group->SetItems(items);
    // Starts at a value no option has. The handler reads ItemIndex itself, so a final 2 shows both
    // that OnClick ran and that the choice was already made by then.
    int chosen = -1;
    group->OnClick = [&](TObject*) { chosen = group->ItemIndex(); };
    ShowAndActivate(*form);
    // The last option's row ends below the view's bottom edge at 200.
    ClickAt(*form, InWindow(form->Surface(), {60, 198}));
    EXPECT_EQ(chosen, 2);
}

}  // namespace
