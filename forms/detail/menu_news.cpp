/*
 * Reports the highlighted menu item to screen readers as focus on a child of its menu or bar, from
 * a zero-delay timer that fires once control is back in the event loop.
 */
#include "forms/detail/menu_news.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace forms::detail {

namespace {
void TellHighlightedMenuItem() {
    // An open popup's item comes first; the bar is asked only when no popup has one.
    QWidget* owner = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* item = owner ? static_cast<QMenu*>(owner)->activeAction() : nullptr;
    if (!item) {
        QWidget* window = QApplication::activeWindow();
        auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
        // Only the keyboard's highlight: a pointer passing over the bar moves no focus.
        if (!bar || !bar->activeAction() || !bar->hasFocus()) return;
        owner = bar;
        item = bar->activeAction();
    }
    QAccessibleEvent event(owner, QAccessible::Focus);
    event.setChild(static_cast<int>(owner->actions().indexOf(item)));
    QAccessible::updateAccessibility(&event);
}
}  // namespace

void TellHighlightedMenuItemLater() { QTimer::singleShot(0, qApp, &TellHighlightedMenuItem); }

}  // namespace forms::detail
