/*
 * Keeps the name that screen readers hear for each tab in step with its caption, state and place,
 * plus any news. The setters store their part and call Rename(), which rebuilds every name because
 * one more tab changes the total in all of them. A state can be set only after its tab is added,
 * as tabInserted() makes the room for it.
 */
#include "forms/detail/pages_widget.h"

#include <QAccessible>
#include <QKeyEvent>

namespace forms::detail {

TabRow::TabRow(QWidget* parent) : QTabBar(parent) {
    connect(this, &QTabBar::currentChanged, this, [this] {
        news_.clear();
        Rename();
    });
}

void TabRow::SetCaption(int index, const QString& caption) {
    setTabText(index, caption);
    Rename();
}

void TabRow::SetSpokenState(int index, const QString& state) {
    if (index < 0 || index >= states_.size()) return;
    states_[index] = state;
    Rename();
}

void TabRow::Tell(const QString& news) {
    news_ = news;
    // The name has to hold the news before the event or the focus move makes a screen reader read
    // it.
    Rename();
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

int TabRow::AddTabUnplaced(QTabWidget* tabs, QWidget* page) {
    // Only a hidden row skips measuring; a visible one needs real tab sizes at once.
    unplaced_ = !isVisible();
    const int index = tabs->addTab(page, QString());
    // Cleared before the text is set again, so that the next layout gets real sizes from
    // tabSizeHint().
    unplaced_ = false;
    // What was laid out meanwhile is thrown away.
    setTabText(index, tabText(index));
    return index;
}

QSize TabRow::tabSizeHint(int index) const {
    return unplaced_ ? QSize() : QTabBar::tabSizeHint(index);
}

void TabRow::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Home || e->key() == Qt::Key_End) && count() > 0 &&
        e->modifiers() == Qt::NoModifier) {
        setCurrentIndex(e->key() == Qt::Key_Home ? 0 : count() - 1);
        return;
    }
    QTabBar::keyPressEvent(e);
}

void TabRow::focusOutEvent(QFocusEvent* e) {
    QTabBar::focusOutEvent(e);
    if (!news_.isEmpty()) {
        news_.clear();
        Rename();
    }
}

void TabRow::tabInserted(int index) {
    QTabBar::tabInserted(index);
    // Inserting at the same index keeps the states of later tabs aligned with them.
    states_.insert(index, QString());
    Rename();
}

// "3 вопрос, отвечен, 3 из 10": the caption, the page's state, the place; the current tab also
// carries the news.
void TabRow::Rename() {
    // Qt changes the current tab while a tab is being inserted, before tabInserted() runs.
    if (states_.size() != count()) return;
    for (int i = 0; i < count(); ++i) {
        QString name = tabText(i);
        if (!states_[i].isEmpty()) name += QStringLiteral(", ") + states_[i];
        name += QStringLiteral(", %1 из %2").arg(i + 1).arg(count());
        if (i == currentIndex() && !news_.isEmpty()) name += QStringLiteral(". ") + news_;
        setAccessibleTabName(i, name);
    }
}

// The row is installed before any page is added, as Qt requires, and Row() relies on it for its
// cast.
PagesWidget::PagesWidget(QWidget* parent) : QTabWidget(parent) { setTabBar(new TabRow(this)); }

}  // namespace forms::detail
