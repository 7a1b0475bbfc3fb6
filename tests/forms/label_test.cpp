#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>

#include "forms/forms.h"
#include "support/ui.h"

namespace {

using namespace forms;

class OneLabel : public TForm {
public:
    OneLabel() : TForm("OneLabel") {
        SetBounds(100, 100, 300, 200);
        label = Create<TLabel>(this, "Label1");
        label->SetBounds(10, 10, 0, 0);
        label->SetCaption("Следующий вопрос");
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
    testing_ui::Click(form.label);
    EXPECT_EQ(form.clicks, 2);
}

TEST(Label, TakesNoFocus) {
    OneLabel form;
    auto* button = form.Create<TButton>(&form, "Button1");
    button->SetBounds(10, 100, 100, 30);
    testing_ui::ShowAndActivate(form);
    ASSERT_EQ(testing_ui::FocusWidget(), button->Widget());
    testing_ui::Click(form.label);
    EXPECT_EQ(testing_ui::FocusWidget(), button->Widget());
}

}  // namespace

// A wrapping label keeps its width and grows downwards, but a word wider than the label is
// shown whole, as the About box's "Comments" is.
TEST(Label, AWrappingLabelWidensOnlyForAWordTooWideForIt) {
    TForm form("Form1");
    form.SetBounds(100, 100, 300, 200);
    auto* label = form.Create<TLabel>(&form, "Comments");
    label->SetWordWrap(true);
    label->SetBounds(8, 8, 49, 13);
    label->SetCaption("Comments");
    const int word = label->Widget()->fontMetrics().horizontalAdvance(QStringLiteral("Comments"));
    EXPECT_EQ(label->Width(), std::max(49, word));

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
