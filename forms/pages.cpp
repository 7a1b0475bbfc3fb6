// The page control and its pages.
#include "forms/controls.h"

#include <QTabBar>
#include <QToolButton>

#include <algorithm>

#include "forms/detail/pages_widget.h"
#include "forms/detail/qt.h"

namespace forms {

using detail::ToQString;
using detail::ToStdString;

namespace {
detail::PagesWidget* AsTabs(QWidget* w) { return static_cast<detail::PagesWidget*>(w); }
QWidget* NewTabs(TWinControl* parent) {
    auto* tabs = new detail::PagesWidget(parent->Surface());
    tabs->setFocusPolicy(Qt::TabFocus);
    // The arrows that scroll a row of tabs too long for the control are no tab stops.
    for (auto* arrow : tabs->tabBar()->findChildren<QToolButton*>()) {
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    return tabs;
}
}  // namespace

TPageControl::TPageControl(TWinControl* parent, std::string_view name)
    : TPageControl(parent, name, NewTabs(parent)) {}

TPageControl::TPageControl(TWinControl* parent, std::string_view name, QWidget* widget)
    : TWinControl(parent, name, widget, widget) {}

// Called from TControl's constructor, when a page is not yet a TTabSheet: the page adds itself
// once whole.
void TPageControl::Adopt(TControl*, Kind) {}

void TPageControl::AddPage(TTabSheet* page) {
    AsTabs(Widget())->AddPage(page->Widget());
    pages_.push_back(page);
}

TTabSheet* TPageControl::ActivePage() const {
    const int i = AsTabs(Widget())->currentIndex();
    return i < 0 ? nullptr : pages_[static_cast<std::size_t>(i)];
}

void TPageControl::SetActivePage(TTabSheet* page) {
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it != pages_.end())
        AsTabs(Widget())->setCurrentIndex(static_cast<int>(it - pages_.begin()));
}

void TPageControl::Tell(std::string_view news) { AsTabs(Widget())->Row()->Tell(ToQString(news)); }

void TPageControl::CollectFocusChain(std::vector<QWidget*>& chain) const {
    chain.push_back(Widget());
    for (TTabSheet* page : pages_) static_cast<const TControl*>(page)->CollectFocusChain(chain);
}

namespace {
// A page shows its window's colour: the designs put coloured prompts straight on the pages, and on
// a grey page yellow text cannot be read.
QWidget* NewPage(TPageControl* parent) {
    auto* page = new detail::PageWidget(parent->Widget());
    page->setAutoFillBackground(true);
    return page;
}
}  // namespace

TTabSheet::TTabSheet(TPageControl* parent, std::string_view name)
    : TTabSheet(parent, name, NewPage(parent)) {}

TTabSheet::TTabSheet(TPageControl* parent, std::string_view name, QWidget* widget)
    : TWinControl(parent, name, widget, widget), page_control_(parent) {
    page_control_->AddPage(this);
}

std::string TTabSheet::Caption() const {
    auto* tabs = AsTabs(page_control_->Widget());
    return ToStdString(tabs->tabText(tabs->indexOf(Widget())));
}

void TTabSheet::SetCaption(std::string_view caption) {
    auto* tabs = AsTabs(page_control_->Widget());
    tabs->Row()->SetCaption(tabs->indexOf(Widget()), ToQString(caption));
}

void TTabSheet::SetSpokenState(std::string_view state) {
    auto* tabs = AsTabs(page_control_->Widget());
    tabs->Row()->SetSpokenState(tabs->indexOf(Widget()), ToQString(state));
}

}  // namespace forms
