#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <array>
#include <string_view>

#include "forms/forms.h"
#include "support/ui.h"

namespace {

using namespace forms;
using testing_ui::Grab;
using testing_ui::SurfacePixel;

constexpr TFont kFont{.Name = "Times New Roman", .Height = 19, .Bold = true, .Color = clBlue};

// Two groups on one rectangle; the later one, with no options, lies in front.
class StackedGroups : public TForm {
public:
    StackedGroups() : TForm("Stacked") {
        SetBounds(100, 100, 320, 200);
        SetColor(clSkyBlue);
        back = Create<TRadioGroup>(this, "Back");
        back->SetFont(kFont);
        back->SetBounds(10, 10, 250, 110);
        constexpr std::array<std::string_view, 3> items{"WWWWWWWW", "MMMMMMMM", "########"};
        back->SetItems(items);
        front = Create<TRadioGroup>(this, "Front");
        front->SetFont(kFont);
        front->SetBounds(10, 10, 250, 110);
    }
    TRadioGroup* back;
    TRadioGroup* front;
};

// A radio group is opaque in its parent's colour: whatever lies behind it stays hidden,
// its empty caption strip included.
TEST(RadioGroup, HidesTheControlsBehindItInItsParentsColour) {
    StackedGroups form;
    testing_ui::ShowAndActivate(form);
    const QImage image = Grab(form);
    const QColor window = testing_ui::ToQColor(clSkyBlue);
    const int strip_end = 10 + 8;  // above the frame line
    for (int y = 10; y < strip_end; ++y) {
        for (int x = 10; x < 260; ++x) {
            ASSERT_EQ(SurfacePixel(form, image, {x, y}), window) << "strip at " << x << "," << y;
        }
    }
    // Inside the frame lines, where the back group's options stand.
    for (int y = 34; y < 110; ++y) {
        for (int x = 14; x < 255; ++x) {
            ASSERT_EQ(SurfacePixel(form, image, {x, y}), window) << "inside at " << x << "," << y;
        }
    }
}

TEST(RadioGroup, ShowsWhatLiesBehindOnceHidden) {
    StackedGroups form;
    testing_ui::ShowAndActivate(form);
    form.front->SetVisible(false);
    QApplication::processEvents();
    const QImage image = Grab(form);
    int blue = 0;
    for (int y = 34; y < 110; ++y) {
        for (int x = 14; x < 255; ++x) {
            if (SurfacePixel(form, image, {x, y}) == QColor(0, 0, 255)) ++blue;
        }
    }
    EXPECT_GT(blue, 100);
}

}  // namespace
