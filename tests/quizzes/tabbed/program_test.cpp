// One tabbed quiz against what its design says: window, menu, bank, commands, and its photograph
// uncovered tile by tile. Compiled once per program, each with its own expectations.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "forms/metrics.h"
#include "program.h"
#include "shell/Unit2.h"
#include "shell/commands.h"
#include "shell/photograph.h"
#include "support/tabbed_ui.h"
#include "support/ui.h"

namespace tabbed_test {
namespace {

using namespace testing_ui;

const ProgramExpectations& Program() { return kProgram; }
// Questions count from 1 and the arrays from 0, so question 10 reads element 9. Valid k is 1 to
// 10: a k of 0 would turn into a huge index once cast. The result is a 0-based option position.
int Right(int k) { return Program().correct[static_cast<std::size_t>(k - 1)]; }
int OptionCount(int k) { return Program().options[static_cast<std::size_t>(k - 1)]; }
std::string Numbered(const char* kind, int n) { return kind + std::to_string(n); }
// The wording does not bend with the number: a count of 1 gives "1 правильных ответов из 10
// вопросов".
std::string ResultFor(int count) {
    return std::to_string(count) + " правильных ответов из 10 вопросов";
}

// Takes the direct children in child order. Callers use an index here as an option position, so
// that order has to be the order of the options.
std::vector<QRadioButton*> OptionButtons(forms::TRadioGroup* group) {
    std::vector<QRadioButton*> options;
    for (QObject* o : group->Widget()->children()) {
        if (auto* b = qobject_cast<QRadioButton*>(o)) options.push_back(b);
    }
    return options;
}

// The photograph as it should look once uncovered, in surface coordinates.
class ExpectedPhotograph {
public:
    // Decodes the photograph apart from the form, so the window is not compared with its own
    // drawing. Unless stretched, the picture keeps its own size and starts at the area's top left
    // corner.
    explicit ExpectedPhotograph(const forms::TImage* image) : area_(SurfaceRect(image)) {
        forms::TJPEGImage photo;
        photo.LoadFromMemory(shell::Photograph());
        picture_ = photo.Image();
        if (Program().stretched) {
            picture_ =
                picture_.scaled(area_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }

    // Worth asserting before pixels are compared: a null image has an empty rectangle, so At would
    // answer with the window colour everywhere.
    bool Decoded() const { return !picture_.isNull(); }
    QSize Size() const { return picture_.size(); }
    // The window colour where the photograph does not reach.
    QColor At(QPoint p) const {
        // From surface to picture coordinates: with the area's corner at (10, 20), surface point
        // (15, 20) is picture pixel (5, 0).
        const QPoint in = p - area_.topLeft();
        if (!picture_.rect().contains(in)) return ToQColor(forms::clSkyBlue);
        return picture_.pixelColor(in);
    }
    // Scaling by another route than the window's own differs a little from pixel to pixel.
    int Tolerance() const { return Program().stretched ? 48 : 0; }
    // Each channel is judged on its own and alpha is ignored. With a tolerance of 48, a wanted red
    // of 100 accepts 52 to 148; with 0 only the exact colour passes.
    bool Matches(QColor got, QPoint p) const {
        const QColor want = At(p);
        return std::abs(got.red() - want.red()) <= Tolerance() &&
               std::abs(got.green() - want.green()) <= Tolerance() &&
               std::abs(got.blue() - want.blue()) <= Tolerance();
    }
    QRect Area() const { return area_; }

private:
    QRect area_;
    QImage picture_;
};

// Every test gets a fresh fixture and so a form with nothing answered. The test bodies read the
// expectations through Program(), which is the same object the single parameter points to.
class TabbedProgram : public testing::TestWithParam<const ProgramExpectations*> {
protected:
    void SetUp() override { ShowAndActivate(*form); }
    // One test points this global at a box on its own stack, which is gone by now; clearing it
    // keeps the next test from finding a dangling pointer.
    void TearDown() override { Unit2::AboutBox = nullptr; }

    // Answers only. The result label is expected to change on request, so tests that look at the
    // count call ResultAfterRequest afterwards.
    void AnswerAllRight() {
        for (int k = 1; k <= 10; ++k) tabbed_test::AnswerThroughWindow(*form, k, Right(k));
    }

    std::unique_ptr<Unit1::TForm1> form = std::make_unique<Unit1::TForm1>();
};

TEST_P(TabbedProgram, WindowAndMenuAsDesigned) {
    EXPECT_EQ(form->Caption(), Program().caption);
    EXPECT_EQ(form->Window()->pos(), QPoint(Program().left, Program().top));
    using namespace forms::metrics;
    // The design gives outer sizes, so the border comes off both sides here; the height also loses
    // the title bar and the menu bar.
    EXPECT_EQ(form->ClientWidth(), Program().width - 2 * kSizeableBorder);
    EXPECT_EQ(form->ClientHeight(),
              Program().height - 2 * kSizeableBorder - kCaptionHeight - kMenuBarHeight);
    EXPECT_EQ(form->Color(), forms::clSkyBlue);

    struct Item {
        const char* name;
        std::string_view caption;
        std::vector<std::pair<const char*, std::string_view>> items;
    };
    const Item menu[] = {
        {"N1", "Тест", {{"N2", "Результат"}, {"N3", "Выход"}}},
        {"N4", "Помощь", {{"N5", Program().instructions_item}, {"N6", "О программе"}}},
    };
    const auto& top = Find<forms::TMainMenu>(*form, "MainMenu1")->Items();
    // Fatal on a mismatch, because the loop below indexes the expected menu by the position of the
    // real one. The inner size check guards the submenu in the same way.
    ASSERT_EQ(top.size(), std::size(menu));
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i]->Name(), menu[i].name);
        EXPECT_EQ(top[i]->Caption(), menu[i].caption);
        ASSERT_EQ(top[i]->Items().size(), menu[i].items.size());
        for (std::size_t j = 0; j < menu[i].items.size(); ++j) {
            EXPECT_EQ(top[i]->Items()[j]->Name(), menu[i].items[j].first);
            EXPECT_EQ(top[i]->Items()[j]->Caption(), menu[i].items[j].second);
        }
    }
}

TEST_P(TabbedProgram, LabelsAndButtonCarryTheirNamesAndFonts) {
    auto* result = Find<forms::TLabel>(*form, Numbered("Label", Program().result_label));
    // Comparing pointers ties the control's name to the form's accessor: both must lead to the
    // same object, not just to equal captions.
    EXPECT_EQ(result, form->ResultLabel());
    EXPECT_EQ(result->Parent(), form.get());
    EXPECT_EQ(result->Caption(), "");
    EXPECT_EQ(result->Widget()->font().pixelSize(), Program().result_font_px);
    EXPECT_TRUE(result->Widget()->font().bold());
    EXPECT_EQ(result->Widget()->palette().color(QPalette::WindowText), ToQColor(forms::clRed));
    for (int k = 1; k <= 10; ++k) {
        // If the first prompt were Label2, question 10 would have Label11.
        auto* prompt =
            Find<forms::TLabel>(*form, Numbered("Label", Program().first_prompt_label + k - 1));
        EXPECT_EQ(prompt, form->Prompt(k)) << k;
        EXPECT_EQ(prompt->Parent(), form->Page(k)) << k;
    }
    EXPECT_EQ(form->ExitButton(), Find<forms::TButton>(*form, "Button1"));
    EXPECT_EQ(form->ExitButton()->Caption(), "Выход");
    EXPECT_EQ(form->ExitButton()->Widget()->font().pixelSize(), Program().button_font_px);
    EXPECT_TRUE(form->ExitButton()->Widget()->font().bold());
}

TEST_P(TabbedProgram, PagesOfferTheirOptionsWrittenAsTheyStand) {
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(form->Group(k)->Items().size(), static_cast<std::size_t>(OptionCount(k)))
            << "page " << k;
    }
    for (auto [a, b] : Program().same_options) {
        EXPECT_EQ(form->Group(a)->Items(), form->Group(b)->Items()) << a << ", " << b;
        // Right reads the expectations, not the form. If both pages had the same right position,
        // mixing them up could pass unnoticed.
        EXPECT_NE(Right(a), Right(b));
    }
    for (const ExactText& t : Program().texts) {
        // An option of -1 stands for the prompt; any other value is a 0-based position in the
        // group.
        const std::string shown =
            t.option < 0 ? form->Prompt(t.question)->Caption()
                         : form->Group(t.question)->Items().at(static_cast<std::size_t>(t.option));
        EXPECT_EQ(shown, t.text) << "question " << t.question << ", option " << t.option;
    }
}

// Every option of the bank once: a fresh window for each position, that position chosen on every
// page that has it. Clicking afterwards where each page's other options stood changes nothing.
TEST_P(TabbedProgram, EachOptionUncoversItsTileExactlyWhenItIsTheRightOne) {
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        if (position > 0) {
            // An answered group is hidden and cannot be answered again, so each further position
            // needs a new window. The first pass uses the one SetUp has shown.
            form = std::make_unique<Unit1::TForm1>();
            ShowAndActivate(*form);
        }
        int right = 0;
        std::vector<std::pair<int, QPoint>> other_options;
        for (int k = 1; k <= 10; ++k) {
            // Pages may offer fewer than four options; for a page with three, the pass for
            // position 3 leaves it unanswered, with its panel in place.
            if (position >= OptionCount(k)) continue;
            // The page has to be open before the centres of its buttons are read, as it is laid
            // out only once shown.
            ClickTab(form->Pages(), k);
            const auto options = OptionButtons(form->Group(k));
            for (int i = 0; i < OptionCount(k); ++i) {
                // The spots are noted before answering, since the group is hidden afterwards and
                // its buttons can no longer be asked for a place on view.
                if (i != position) other_options.push_back({k, CentreInWindow(options[i])});
            }
            AnswerThroughWindow(*form, k, position);
            EXPECT_FALSE(form->Group(k)->Visible()) << "page " << k;
            EXPECT_EQ(form->Panel(k)->Visible(), position != Right(k)) << "page " << k;
            // Adds 1 for a match and 0 otherwise. If three pages have their right option at
            // position 2, the pass for position 2 ends with 3.
            right += position == Right(k);
        }
        EXPECT_EQ(ResultAfterRequest(*form), ResultFor(right));

        // The groups are gone, so these clicks land where options used to be. Neither a panel nor
        // the count may react, even when the spot belonged to the right option.
        for (auto [k, spot] : other_options) {
            ClickTab(form->Pages(), k);
            ClickAt(*form, spot);
            EXPECT_EQ(form->Panel(k)->Visible(), position != Right(k)) << "page " << k;
        }
        EXPECT_EQ(ResultAfterRequest(*form), ResultFor(right));
    }
}

// The control's name serves the failure message; the function does the actual work on whichever
// form it is given.
struct Command {
    const char* control;
    std::function<void(Unit1::TForm1&)> use;
};

TEST_P(TabbedProgram, ExitCommandsCloseTheWindow) {
    const Command exits[] = {
        {"N3", [](Unit1::TForm1& f) { TriggerMenu(f, "N3"); }},
        {"Button1", [](Unit1::TForm1& f) { Click(Find<forms::TButton>(f, "Button1")); }},
    };
    for (const Command& c : exits) {
        // The first command closes its window, so each one gets a window of its own.
        form = std::make_unique<Unit1::TForm1>();
        ShowAndActivate(*form);
        c.use(*form);
        EXPECT_FALSE(form->Window()->isVisible()) << c.control;
    }
}

TEST_P(TabbedProgram, InstructionsAndAboutLeaveTheAnswersAlone) {
    AnswerThroughWindow(*form, 1, Right(1));
    // Puts a count of 1 on the label, which the checks further down rely on finding unchanged.
    ResultAfterRequest(*form);

    QString text;
    QPoint at;
    // Text and position are copied inside the callback, while the box is still there to be read.
    EXPECT_TRUE(WithNextMessageBox([&] { TriggerMenu(*form, "N5"); },
                                   [&](QMessageBox* box) {
                                       text = box->text();
                                       at = box->pos();
                                   }));
    EXPECT_EQ(text.toStdString(), shell::kInstructions);
    EXPECT_EQ(at, QPoint(300, 200));

    Unit2::TAboutBox about;
    // The menu command is to show this box, so the pointer is set before N6 is triggered.
    Unit2::AboutBox = &about;
    TriggerMenu(*form, "N6");
    EXPECT_TRUE(about.Window()->isVisible());
    // The about box must not be modal, otherwise it would block the answer given next.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    AnswerThroughWindow(*form, 2, Right(2));  // the main window still answers
    EXPECT_FALSE(form->Panel(1)->Visible());
    EXPECT_FALSE(form->Panel(2)->Visible());
    // Question 2 is answered but no result has been asked for, so the label still says 1; the
    // request on the next line brings it to 2.
    EXPECT_EQ(form->ResultLabel()->Caption(), ResultFor(1));
    EXPECT_EQ(ResultAfterRequest(*form), ResultFor(2));
}

// Prompts, options and the longest result line are read whole, in one line, where they stand.
TEST_P(TabbedProgram, EveryTextFitsWhereItStands) {
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(testing::Message() << "page " << k);
        ClickTab(form->Pages(), k);  // a page is laid out once it is shown
        const QRect page = form->Page(k)->Widget()->rect();
        const QRect prompt = SurfaceRect(form->Prompt(k));
        EXPECT_TRUE(page.contains(prompt)) << prompt.right() << " past " << page.right();
        EXPECT_FALSE(prompt.intersects(SurfaceRect(form->Group(k))));
        for (QRadioButton* option : OptionButtons(form->Group(k))) {
            QStyleOptionButton look;
            look.initFrom(option);
            // Room taken by the round mark and the gap after it. With 13 px and 6 px, a text 100
            // px wide needs a button of at least 119 px.
            const int indicator =
                option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &look, option) +
                option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &look, option);
            const int text = QFontMetrics(option->font()).horizontalAdvance(option->text());
            EXPECT_LE(indicator + text, option->width()) << option->text().toStdString();
            EXPECT_LE(option->geometry().right(), form->Group(k)->Width());
        }
    }

    // Ten right answers give the longest line, as 10 is the only count with two digits.
    AnswerAllRight();
    ResultAfterRequest(*form);
    const QRect result = SurfaceRect(form->ResultLabel());
    EXPECT_TRUE(QRect(0, 0, form->ClientWidth(), form->ClientHeight()).contains(result));
    // The three pointers have different types, so the list names their common base; a bare braced
    // list would not compile here.
    for (const forms::TControl* other : std::initializer_list<const forms::TControl*>{
             form->Picture(), form->Pages(), form->ExitButton()}) {
        EXPECT_FALSE(result.intersects(SurfaceRect(other))) << other->Name();
    }
    // A scrolled window could bring a text into view that does not fit at the start, so both
    // positions must still be zero.
    EXPECT_EQ(form->HorzScrollPosition(), 0);
    EXPECT_EQ(form->VertScrollPosition(), 0);
}

TEST_P(TabbedProgram, TenRightAnswersUncoverTheWholePhotograph) {
    const ExpectedPhotograph photo(form->Picture());
    ASSERT_TRUE(photo.Decoded());
    AnswerAllRight();
    EXPECT_EQ(ResultAfterRequest(*form), ResultFor(10));

    const QImage image = Grab(*form);
    const QRect area = photo.Area();
    long mismatches = 0, total_difference = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor got = SurfacePixel(*form, image, {x, y});
            const QColor want = photo.At({x, y});
            total_difference += std::abs(got.red() - want.red()) +
                                std::abs(got.green() - want.green()) +
                                std::abs(got.blue() - want.blue());
            // The counter moves only for a pixel that fails, thanks to the short circuit. The
            // first five are reported one by one and the rest are only counted.
            if (!photo.Matches(got, {x, y}) && ++mismatches <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Averages over three channels per pixel: an area of 100 by 50 has 15000 values, so a total of
    // 30000 gives 2.0, the limit when stretched. This catches a slight shift over the whole
    // picture that the tolerance per pixel lets through.
    const double mean = double(total_difference) / (3.0 * area.width() * area.height());
    EXPECT_LE(mean, Program().stretched ? 2.0 : 0.0);
}

// The one-pixel seam between a gone panel and a shown neighbour keeps the neighbour's edge.
TEST_P(TabbedProgram, SeamNextToAShownPanelStaysCovered) {
    const ExpectedPhotograph photo(form->Picture());
    // Only panel 1 goes; its neighbours 2 to the right and 6 below stay shown and own the seams.
    AnswerThroughWindow(*form, 1, Right(1));
    const QImage image = Grab(*form);
    const QRect gone = SurfaceRect(form->Panel(1));
    const int column_seam = form->Panel(2)->Left();
    const int row_seam = form->Panel(6)->Top();
    // Neighbouring panels overlap by one pixel. QRect::right() is the last column inside, so a
    // panel at 0 that is 50 wide ends at 49, and the next must start at 49 too.
    ASSERT_EQ(column_seam, gone.right());
    ASSERT_EQ(row_seam, gone.bottom());

    const QColor edge = ToQColor(forms::clBtnHighlight);  // a raised panel's top and left edges
    // Starts one row below the panel's top and stops short of the row seam. The corner where the
    // two seams cross is in neither loop.
    for (int y = gone.top() + 1; y < row_seam; ++y) {
        EXPECT_EQ(SurfacePixel(*form, image, {column_seam, y}), edge) << "seam at y " << y;
        EXPECT_TRUE(
            photo.Matches(SurfacePixel(*form, image, {column_seam - 1, y}), {column_seam - 1, y}))
            << "photograph at y " << y;
    }
    for (int x = gone.left() + 1; x < column_seam; ++x) {
        EXPECT_EQ(SurfacePixel(*form, image, {x, row_seam}), edge) << "seam at x " << x;
        EXPECT_TRUE(photo.Matches(SurfacePixel(*form, image, {x, row_seam - 1}), {x, row_seam - 1}))
            << "photograph at x " << x;
    }
}

// Panels 5 and 10 cover the picture's last columns; a photograph narrower than the picture
// leaves the window colour there.
TEST_P(TabbedProgram, LastColumnShowsPhotographThenWindowColour) {
    const ExpectedPhotograph photo(form->Picture());
    AnswerThroughWindow(*form, 5, Right(5));
    AnswerThroughWindow(*form, 10, Right(10));
    const QImage image = Grab(*form);
    const QRect area = photo.Area();
    const QColor window = ToQColor(forms::clSkyBlue);
    // Panel4 is still shown and covers the column it shares with Panel5, so the uncovered part
    // begins one pixel further right.
    const int first = form->Panel(5)->Left() + 1;  // its left edge is Panel4's seam
    int window_columns = 0;
    for (int x = first; x <= area.right(); ++x) {
        int window_pixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor got = SurfacePixel(*form, image, {x, y});
            EXPECT_TRUE(photo.Matches(got, {x, y})) << "pixel (" << x << ", " << y << ")";
            window_pixels += got == window;
        }
        // A column counts only if it has the window colour from top to bottom, so single
        // photograph pixels of that colour do not add to the number.
        if (window_pixels == area.height()) ++window_columns;
    }
    // For a picture area 300 px wide and a photograph of 290, ten columns must keep the window
    // colour; a stretched photograph leaves none.
    EXPECT_EQ(window_columns, Program().stretched ? 0 : area.width() - photo.Size().width());
}

// Each shot shows what its name says: every panel over the photograph and no result, then the
// photograph uncovered and the full count.
TEST_P(TabbedProgram, ScreenshotsOfStartAndAllRight) {
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(form->Panel(k)->Visible()) << "panel " << k;
    EXPECT_EQ(form->ResultLabel()->Caption(), "");
    SaveScreenshot(*form, std::string(Program().name) + "-start");
    AnswerAllRight();
    // Fixes the page seen in the second shot, whichever one the answering ended on.
    ClickTab(form->Pages(), 1);
    EXPECT_EQ(ResultAfterRequest(*form), ResultFor(10));
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(form->Panel(k)->Visible()) << "panel " << k;
    SaveScreenshot(*form, std::string(Program().name) + "-all-right");
}

INSTANTIATE_TEST_SUITE_P(Tabbed, TabbedProgram, testing::Values(&kProgram), [](const auto& info) {
    std::string name(info.param->name);
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
    // "quiz-name" becomes "quiz_name".
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace tabbed_test
