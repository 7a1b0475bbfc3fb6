#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <string>

#include "forms/forms.h"
#include "support/ui.h"

namespace {

using namespace forms;

class PageForm : public TForm {
public:
    PageForm() : TForm("Form1") { SetBounds(100, 100, 600, 400); }
};

// Six pages in 377 pixels, as the designs have them: every tab shows, none scrolled away.
TEST(PageControl, DesignedTabsFitInOneRow) {
    PageForm form;
    auto* pages = form.Create<TPageControl>(&form, "PageControl1");
    pages->SetBounds(8, 8, 377, 249);
    for (int k = 1; k <= 6; ++k) {
        auto* page = form.Create<TTabSheet>(pages, "TabSheet" + std::to_string(k));
        page->SetCaption(std::to_string(k) + " вопрос");
    }
    pages->SetActivePage(pages->Pages().back());
    testing_ui::ShowAndActivate(form);

    auto* bar = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    EXPECT_GE(bar->tabRect(0).left(), 0);
    EXPECT_LE(bar->tabRect(5).right(), pages->Width() - 1);
    for (auto* arrow : bar->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
}

}  // namespace
