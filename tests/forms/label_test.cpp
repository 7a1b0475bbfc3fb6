#include <gtest/gtest.h>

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
