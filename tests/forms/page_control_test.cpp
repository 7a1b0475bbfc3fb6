#include <gtest/gtest.h>

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <string>
#include <vector>

#include "forms/forms.h"
#include "support/ui.h"

namespace forms {
namespace {

using namespace testing_ui;

// More tabs than the control is wide: the row scrolls with arrows, and Tab still goes straight
// from the tabs to the next control.
TEST(PageControl, ScrollArrowsOfALongTabRowAreNoTabStops) {
    TForm form("Form1");
    form.SetBounds(0, 0, 400, 300);
    auto* pages = form.Create<TPageControl>(&form, "PageControl1");
    pages->SetBounds(8, 8, 200, 150);
    for (int k = 1; k <= 10; ++k) {
        auto* page = form.Create<TTabSheet>(pages, "TabSheet" + std::to_string(k));
        page->SetCaption(std::to_string(k) + " вопрос");
    }
    auto* button = form.Create<TButton>(&form, "Button1");
    button->SetBounds(8, 200, 75, 25);
    ShowAndActivate(form);

    auto* bar = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    auto* right = bar->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"));
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->isVisible());

    EXPECT_EQ(FocusWidget(), bar);
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), button->Widget());
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), bar);

    ClickAt(form, CentreInWindow(right));  // the arrows still scroll by mouse
    EXPECT_EQ(FocusWidget(), bar);
}

class PageForm : public TForm {
public:
    PageForm() : TForm("Form1") { SetBounds(100, 100, 600, 400); }

    // Six pages in 377 pixels, as the designs have them.
    TPageControl* DesignedPages() {
        auto* pages = Create<TPageControl>(this, "PageControl1");
        pages->SetBounds(8, 8, 377, 249);
        for (int k = 1; k <= 6; ++k) {
            auto* page = Create<TTabSheet>(pages, "TabSheet" + std::to_string(k));
            page->SetCaption(std::to_string(k) + " вопрос");
        }
        return pages;
    }
};

// The designs' six pages: every tab shows, none scrolled away.
TEST(PageControl, DesignedTabsFitInOneRow) {
    PageForm form;
    auto* pages = form.DesignedPages();
    pages->SetActivePage(pages->Pages().back());
    ShowAndActivate(form);

    auto* bar = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    EXPECT_GE(bar->tabRect(0).left(), 0);
    EXPECT_LE(bar->tabRect(5).right(), pages->Width() - 1);
    for (auto* arrow : bar->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
}

// Pages added before the window is shown lay out their tabs as a stock tab widget given the same
// captions does, the last one too when its caption is never set, and so do pages added later,
// while the control is hidden too (its row keeps its size, so nothing else lays it out again).
TEST(PageControl, TabsAddedBeforeOrAfterShowingLieWhereAStockRowPutsThem) {
    PageForm form;
    auto* pages = form.DesignedPages();
    auto* uncaptioned = form.Create<TTabSheet>(pages, "TabSheet7");
    (void)uncaptioned;
    ShowAndActivate(form);
    auto* bar = static_cast<QTabWidget*>(pages->Widget())->tabBar();

    auto expect_stock_rects = [&](const char* when) {
        QTabWidget stock;
        stock.setFont(pages->Widget()->font());
        stock.resize(pages->Widget()->size());
        for (int i = 0; i < bar->count(); ++i) stock.addTab(new QWidget, bar->tabText(i));
        stock.setCurrentIndex(bar->currentIndex());
        stock.show();
        for (int i = 0; i < bar->count(); ++i) {
            EXPECT_EQ(bar->tabRect(i), stock.tabBar()->tabRect(i)) << when << ", tab " << i;
        }
    };
    expect_stock_rects("before showing");
    auto* late = form.Create<TTabSheet>(pages, "TabSheet8");
    late->SetCaption("8 вопрос");
    expect_stock_rects("after showing");
    pages->SetVisible(false);
    form.Create<TTabSheet>(pages, "TabSheet9");
    pages->SetVisible(true);
    expect_stock_rects("added while hidden");
}

// Prompts stand straight on the pages, so a page shows its window's colour behind them.
TEST(PageControl, PagesShowTheWindowColour) {
    PageForm form;
    form.SetColor(clSkyBlue);
    auto* pages = form.Create<TPageControl>(&form, "PageControl1");
    pages->SetBounds(8, 8, 377, 249);
    auto* page = form.Create<TTabSheet>(pages, "TabSheet1");
    page->SetCaption("1 вопрос");
    ShowAndActivate(form);
    const QImage image = Grab(form);
    const QPoint inside = page->Widget()->mapTo(form.Window(), QPoint(20, 20));
    EXPECT_EQ(image.pixelColor(inside), testing_ui::ToQColor(clSkyBlue));
}

// The focused tab's mark is solid and 2 px wide, and a column of the tab's face keeps it off the
// caption on both sides, however narrow the designs' tabs are.
TEST(PageControl, FocusMarkOfTheSelectedTabKeepsOffItsCaption) {
    PageForm form;
    auto* pages = form.DesignedPages();
    ShowAndActivate(form);
    auto* bar = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    ASSERT_EQ(FocusWidget(), bar);

    for (int tab = 0; tab < bar->count(); ++tab) {
        bar->setCurrentIndex(tab);
        const QImage shot = Grab(form);
        const QRect r(bar->mapTo(form.Window(), bar->tabRect(tab).topLeft()),
                      bar->tabRect(tab).size());
        auto dark = [&](int x, int y) { return shot.pixelColor(x, y).lightnessF() < 0.2; };
        const int mid = r.center().y();
        int left = r.left();
        while (left < r.right() && !dark(left, mid)) ++left;
        int right = r.right();
        while (right > left && !dark(right, mid)) --right;
        int top = r.top();
        while (top < r.bottom() && !dark(r.center().x(), top)) ++top;
        int bottom = r.bottom();
        while (bottom > top && !dark(r.center().x(), bottom)) --bottom;
        ASSERT_GT(right - left, 20) << "no mark on tab " << tab;
        ASSERT_GT(bottom - top, 8) << "no mark on tab " << tab;
        // The face is near white, shaded from top to bottom; the caption's pixels are darker.
        auto face = [&](int x, int y) { return shot.pixelColor(x, y).lightness() >= 240; };
        for (int y = top; y <= bottom; ++y) {
            for (int d : {0, 1}) {
                EXPECT_TRUE(dark(left + d, y)) << "tab " << tab << " row " << y;
                EXPECT_TRUE(dark(right - d, y)) << "tab " << tab << " row " << y;
            }
            if (y < top + 2 || y > bottom - 2) continue;
            EXPECT_TRUE(face(left + 2, y)) << "tab " << tab << " row " << y;
            EXPECT_TRUE(face(right - 2, y)) << "tab " << tab << " row " << y;
        }
    }
}

// What a screen reader hears of each tab: its caption, its page's state and its place; news
// told on the row rides with the current tab until the page or the focus changes.
TEST(PageControl, TabsTellTheirStateAndPlaceAndNewsUntilThePupilMovesOn) {
    TForm form("Form1");
    form.SetBounds(0, 0, 400, 300);
    auto* pages = form.Create<TPageControl>(&form, "PageControl1");
    pages->SetBounds(8, 8, 300, 150);
    std::vector<TTabSheet*> sheets;
    for (int k = 1; k <= 3; ++k) {
        sheets.push_back(form.Create<TTabSheet>(pages, "TabSheet" + std::to_string(k)));
        sheets.back()->SetCaption(std::to_string(k) + " вопрос");
    }
    auto* button = form.Create<TButton>(&form, "Button1");
    button->SetBounds(8, 200, 75, 25);
    ShowAndActivate(form);
    auto* bar = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(bar);
    auto tab = [&](int i) { return row->child(i)->text(QAccessible::Name).toStdString(); };

    EXPECT_EQ(tab(0), "1 вопрос, 1 из 3");
    sheets[0]->SetSpokenState("отвечен");
    EXPECT_EQ(tab(0), "1 вопрос, отвечен, 1 из 3");
    EXPECT_EQ(row->text(QAccessible::Name).toStdString(), "1 вопрос, отвечен, 1 из 3");

    button->SetFocus();
    pages->Tell("Новость.");
    EXPECT_EQ(FocusWidget(), bar);
    EXPECT_EQ(tab(0), "1 вопрос, отвечен, 1 из 3. Новость.");
    EXPECT_EQ(tab(1), "2 вопрос, 2 из 3");

    PressKey(form, Qt::Key_End);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(tab(0), "1 вопрос, отвечен, 1 из 3");
    PressKey(form, Qt::Key_Home);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);

    pages->Tell("Ещё.");
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), button->Widget());
    EXPECT_EQ(tab(0), "1 вопрос, отвечен, 1 из 3");

    sheets[1]->SetCaption("Другой");
    EXPECT_EQ(tab(1), "Другой, 2 из 3");
}

}  // namespace
}  // namespace forms
