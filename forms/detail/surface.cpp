/*
 * Measures how far the visible child widgets reach and calls extent_changed when that may have
 * changed: a child is added or removed or, seen through the event filter put on child widgets,
 * moved, resized, shown or hidden.
 */
#include "forms/detail/surface.h"

#include <QChildEvent>

#include "forms/detail/label_widget.h"

namespace forms::detail {

Surface::Surface(QWidget* parent) : QWidget(parent) {}

QSize Surface::Extent(bool with_marks) const {
    QSize extent(1, 1);
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isHidden() || (!with_marks && dynamic_cast<FocusRing*>(w))) continue;
        const QRect g = w->geometry();
        // Measured from the surface's origin: a child at (10, 20) sized 30 by 40 needs 40 by 60.
        extent = extent.expandedTo(QSize(g.x() + g.width(), g.y() + g.height()));
    }
    return extent;
}

void Surface::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    if (e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(this);
    if ((e->added() || e->removed()) && extent_changed) extent_changed();
}

bool Surface::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (extent_changed) extent_changed();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace forms::detail
