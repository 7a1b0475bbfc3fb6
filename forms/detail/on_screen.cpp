/*
 * Puts widgets in reading order by their geometry and decides which of them Tab can reach.
 * TakesTabFocus() asks IsCovered() about the widget and its ancestors below the window, since a
 * covered container hides what it holds. PrepareOptions() numbers options in the order that
 * OptionButton::Siblings() gets from SortOnScreen(). Positions are relative to the parent, so
 * sorting suits widgets that share one.
 */
#include "forms/detail/on_screen.h"

#include <QRadioButton>
#include <QWidget>

#include <algorithm>

#include "forms/detail/label_widget.h"
#include "forms/detail/option_button.h"

namespace forms::detail {

void SortOnScreen(std::vector<QWidget*>& widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    // A row gathers what starts at most a few pixels below its first widget; each row left to
    // right.
    constexpr int kRowTolerance = 8;
    // Rows are measured from their first widget, not from the previous one: with tops 10, 17 and
    // 19 the limit is 18, so 19 opens a new row. The tolerance cannot go into the first sort's
    // comparison, which would then not be a consistent ordering.
    auto row = widgets.begin();
    while (row != widgets.end()) {
        const int top = (*row)->geometry().top();
        auto end = std::find_if(row + 1, widgets.end(), [&](const QWidget* w) {
            return w->geometry().top() > top + kRowTolerance;
        });
        std::stable_sort(row, end, [](const QWidget* a, const QWidget* b) {
            return a->geometry().left() < b->geometry().left();
        });
        row = end;
    }
}

namespace {
std::vector<const OptionButton*> OptionsWithin(const QWidget* w) {
    std::vector<const OptionButton*> options;
    for (const QRadioButton* r : w->findChildren<QRadioButton*>()) {
        // OptionButton declares no Q_OBJECT, so the search is for QRadioButton and the cast picks
        // out the options.
        if (auto* b = dynamic_cast<const OptionButton*>(r); b && !b->isHidden())
            options.push_back(b);
    }
    return options;
}

bool InsideOne(const QRect& r, const std::vector<QRect>& fronts) {
    // One front has to hold the whole rectangle; two that cover half each do not count.
    return std::any_of(fronts.begin(), fronts.end(), [&](const QRect& f) { return f.contains(r); });
}
}  // namespace

bool IsCovered(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow()) return false;
    // Later siblings lie in front.
    std::vector<QRect> fronts;
    bool behind = false;
    // Qt keeps children in stacking order, and raise() moves a widget to the end of this list.
    for (QObject* o : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!sibling) continue;
        if (sibling == w) {
            behind = true;
            continue;
        }
        if (behind && !sibling->isHidden() && !sibling->isWindow() &&
            !dynamic_cast<FocusRing*>(sibling))
            fronts.push_back(sibling->geometry());
    }
    if (fronts.empty()) return false;
    const auto options = OptionsWithin(w);
    if (options.empty()) return InsideOne(w->geometry(), fronts);
    return std::all_of(options.begin(), options.end(), [&](const OptionButton* b) {
        // Options may sit deeper than direct children, so they are mapped to the parent's
        // coordinates, which the fronts use.
        return InsideOne(QRect(b->mapTo(parent, QPoint(0, 0)), b->size()), fronts);
    });
}

bool TakesTabFocus(const QWidget* w) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) return false;
    for (const QWidget* a = w; a && !a->isWindow(); a = a->parentWidget()) {
        if (IsCovered(a)) return false;
    }
    return true;
}

void PrepareOptions(QWidget* window) {
    for (QRadioButton* r : window->findChildren<QRadioButton*>()) {
        auto* b = dynamic_cast<OptionButton*>(r);
        if (!b) continue;
        const auto siblings = b->Siblings();
        const auto at = std::find(siblings.begin(), siblings.end(), b);
        if (at == siblings.end()) continue;
        // The constructor gives the tab stop to the option created first; this moves it to the
        // first on screen, so it has to run after the options are placed.
        if (at == siblings.begin()) b->TakeTabStop();
        b->setAccessibleDescription(
            QStringLiteral("%1 из %2").arg(at - siblings.begin() + 1).arg(siblings.size()));
    }
}

}  // namespace forms::detail
