/*
 * Exercises TLabel in real forms: how mouse presses become clicks, that a click leaves the
 * keyboard focus alone, and how the label sizes itself to its caption. The click tests build the
 * small OneLabel form, show it and then send input through the testing_ui helpers. The sizing
 * tests build their own forms and compare the label's bounds with widths measured in the label's
 * current font, or with a twin label in view, so they do not depend on which fonts are installed.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>

#include "forms/forms.h"
#include "support/ui.h"

namespace {

using namespace forms;

// The label starts with no size and gets its extent from the caption, so it has an area to click
// only if sizing works.
class OneLabel : public TForm {
public:
    OneLabel() : TForm("OneLabel") {
        SetBounds(100, 100, 300, 200);
        label = Create<TLabel>(this, "Label1");
        label->SetBounds(10, 10, 0, 0);
        label->SetCaption("Следующий вопрос");
        // The handler captures this, so it counts on the very form it was set up in.
        label->OnClick = [this](TObject*) { ++clicks; };
    }
    TLabel* label;
    int clicks = 0;
};

TEST(Label, AClickThroughTheWindowIsOneClick) {
    OneLabel form;
    testing_ui::ShowAndActivate(form);
    testing_ui::Click(form.label);
    EXPECT_EQ(form.clicks, 1);
}

// The second press of a double-click is no click.
TEST(Label, ADoubleClickIsOneClick) {
    OneLabel form;
    testing_ui::ShowAndActivate(form);
    testing_ui::DoubleClickAt(form, testing_ui::CentreInWindow(form.label->Widget()));
    EXPECT_EQ(form.clicks, 1);
    // A single click afterwards must count again, which shows that the ignored second press leaves
    // nothing behind.
    testing_ui::Click(form.label);
    EXPECT_EQ(form.clicks, 2);
}

TEST(Label, TakesNoFocus) {
    OneLabel form;
    auto* button = form.Create<TButton>(&form, "Button1");
    button->SetBounds(10, 100, 100, 30);
    testing_ui::ShowAndActivate(form);
    // Asserted first, because the check after the click means nothing unless the button had the
    // focus to lose.
    ASSERT_EQ(testing_ui::FocusWidget(), button->Widget());
    testing_ui::Click(form.label);
    EXPECT_EQ(testing_ui::FocusWidget(), button->Widget());
}

}  // namespace

// A wrapping label keeps its width and grows downwards, but a word wider than the label is
// shown whole, as the About box's "Comments" is.
TEST(Label, AWrappingLabelWidensOnlyForAWordTooWideForIt) {
    // TForm is found without its namespace because the using-directive in the unnamed namespace
    // above reaches the rest of the file.
    TForm form("Form1");
    form.SetBounds(100, 100, 300, 200);
    auto* label = form.Create<TLabel>(&form, "Comments");
    label->SetWordWrap(true);
    label->SetBounds(8, 8, 49, 13);
    label->SetCaption("Comments");
    // Measured in the widget's own font, since the word may be narrower or wider than 49 depending
    // on the font in use.
    const int word = label->Widget()->fontMetrics().horizontalAdvance(QStringLiteral("Comments"));
    EXPECT_EQ(label->Width(), std::max(49, word));

    // The same label is reused, so the width it took for the long word must not stick. The width
    // has to be exactly 60, which requires each word of the new caption to fit in it, and a height
    // above one line shows that the text did wrap.
    label->SetBounds(8, 8, 60, 13);
    label->SetCaption("один два три четыре пять");
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GT(label->Height(), label->Widget()->fontMetrics().height());
}

// The widest word counts wherever it stands and whatever blanks part it from the others.
TEST(Label, AWrappingLabelFindsItsWidestWordAmongAnyBlanks) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"first", "Информационные да"},
        {"in the middle", "да Информационные да"},
        {"last", "да да Информационные"},
        {"blanks around", "  да\tИнформационные\n\nда  "},
    };
    // Each case gets a new form, so no width is carried over. The starting width of 30 has to be
    // less than the long word, or the label would have no reason to widen.
    for (const auto& c : cases) {
        TForm form("Form1");
        form.SetBounds(100, 100, 300, 200);
        auto* label = form.Create<TLabel>(&form, "Comments");
        label->SetWordWrap(true);
        label->SetBounds(8, 8, 30, 13);
        label->SetCaption(c.text);
        const int word =
            label->Widget()->fontMetrics().horizontalAdvance(QStringLiteral("Информационные"));
        EXPECT_EQ(label->Width(), word) << c.name;
    }
}

// A label inside something hidden (a page not yet shown) is measured only when shown or asked
// for its bounds; whatever was done to it meanwhile, it then has the size a label in view got.
TEST(Label, ALabelOutOfViewTakesTheSizeItWouldHaveHadInView) {
    using Steps = void (*)(TLabel*);
    // The order of the steps is what matters. With sizing turned off, for example, the size must
    // stay the one "Да" gave, although the longer caption is already set by the time the hidden
    // label is measured.
    const struct {
        const char* name;
        Steps steps;
    } cases[] = {
        {"caption, then font",
         [](TLabel* l) {
             l->SetCaption("Следующий вопрос");
             l->SetFont({.Name = "Times New Roman", .Height = 19});
         }},
        {"font, then caption",
         [](TLabel* l) {
             l->SetFont({.Name = "Times New Roman", .Height = 19, .Bold = true});
             l->SetCaption("Следующий вопрос");
         }},
        {"bounds after the caption",
         [](TLabel* l) {
             l->SetCaption("Следующий вопрос");
             l->SetBounds(8, 8, 5, 5);
         }},
        {"sizing turned off after a caption",
         [](TLabel* l) {
             l->SetCaption("Да");
             l->SetAutoSize(false);
             l->SetCaption("Следующий вопрос");
         }},
        {"wrapping turned on after a caption",
         [](TLabel* l) {
             l->SetBounds(8, 8, 30, 13);
             l->SetCaption("Информационные да");
             l->SetWordWrap(true);
         }},
    };
    for (const auto& c : cases) {
        // Both ways of ending the delay are tried: asking for the bounds while the label is still
        // hidden, and showing it without having asked.
        for (const bool asked_first : {true, false}) {
            TForm form("Form1");
            form.SetBounds(100, 100, 400, 300);
            auto* in_view = form.Create<TPanel>(&form, "Panel1");
            in_view->SetBounds(0, 0, 200, 300);
            auto* out_of_view = form.Create<TPanel>(&form, "Panel2");
            out_of_view->SetBounds(200, 0, 200, 300);
            // Hidden before its label is created, so that label is never in view while the steps
            // run. The panels are equal in size and both labels get the same bounds and steps,
            // which leaves visibility as the only difference.
            out_of_view->SetVisible(false);
            auto* seen = form.Create<TLabel>(in_view, "Label1");
            auto* unseen = form.Create<TLabel>(out_of_view, "Label2");
            for (TLabel* l : {seen, unseen}) {
                l->SetBounds(8, 8, 0, 0);
                c.steps(l);
            }
            testing_ui::ShowAndActivate(form);
            if (asked_first) {
                EXPECT_EQ(unseen->Width(), seen->Width()) << c.name;
                EXPECT_EQ(unseen->Height(), seen->Height()) << c.name;
            }
            out_of_view->SetVisible(true);
            // The widget's size is read directly, because asking the label for its width could
            // itself bring about the measuring that showing is meant to cause.
            EXPECT_EQ(unseen->Widget()->size(), seen->Widget()->size())
                << c.name << (asked_first ? ", asked first" : ", shown first");
        }
    }
}
