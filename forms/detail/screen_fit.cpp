#include "forms/detail/screen_fit.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "forms/detail/widgets.h"
#include "forms/metrics.h"

namespace forms::detail {

QRect FitInto(QRect outer, const QRect& area) {
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
    outer.setRight(std::min(outer.right(), area.right()));
    outer.setBottom(std::min(outer.bottom(), area.bottom()));
    return outer;
}

void FitToScreen(QWidget* window, const QMargins& frame) {
    const QRect outer = QRect(window->pos(), window->size())
                            .marginsAdded(frame)
                            .translated(frame.left(), frame.top());
    QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect fitted = FitInto(outer, screen->availableGeometry());
    if (fitted == outer) return;
    window->move(fitted.topLeft());
    window->resize(fitted.marginsRemoved(frame).size());
}

void FitMenuBar(FormWindow* window) {
    QMenuBar* bar = window->menu_bar;
    if (!bar) return;
    const int needed = std::max(metrics::kMenuBarHeight, bar->sizeHint().height());
    const int now = bar->maximumHeight();
    if (needed == now) return;
    bar->setFixedHeight(needed);
    window->resize(window->width(), window->height() + needed - now);
}

}  // namespace forms::detail
