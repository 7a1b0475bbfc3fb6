#include "forms/detail/screen_fit.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "forms/detail/form_window.h"
#include "forms/detail/frame_box.h"
#include "forms/detail/on_screen.h"
#include "forms/detail/option_button.h"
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

QMargins ManagersFrame(const QWidget* window, const QMargins& notional) {
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (shown == window->windowHandle() || !shown->isVisible() || shown->type() == Qt::Popup ||
            shown->type() == Qt::ToolTip)
            continue;
        const QMargins frame = shown->frameMargins();
        if (!frame.isNull()) return frame;
    }
    return notional;
}

void PlaceFrame(QWidget* window, QPoint at) {
    window->move(at);
    // A window resized after it was created has its position taken as the client area's, and
    // the window manager would hang its frame above and left of the point. The native window
    // takes the widget's size first: were they to differ, showing it would set its geometry
    // again, and the point would be the client area's once more.
    if (QWindow* handle = window->windowHandle()) {
        handle->resize(window->size());
        handle->setFramePosition(at);
    }
}

std::pair<bool, bool> ScrollBarsFor(QSize extent, QSize client) {
    const int bar = metrics::kScrollBarWidth;
    bool across = extent.width() > client.width();
    bool down = extent.height() > client.height();
    // A bar on one axis takes room the other axis may then lack.
    down = down || (across && extent.height() > client.height() - bar);
    across = across || (down && extent.width() > client.width() - bar);
    return {across, down};
}

namespace {
// The first question in tab order still open: its options' frame with its prompt, on the
// window's surface; empty when there is none.
QRect FirstOpenQuestion(const FormWindow* window, const std::vector<QWidget*>& focus_chain) {
    for (QWidget* w : focus_chain) {
        if (!dynamic_cast<OptionButton*>(w) || !TakesTabFocus(w)) continue;
        QWidget* frame = w->parentWidget();
        QRect question(frame->mapTo(window->surface, QPoint(0, 0)), frame->size());
        if (auto* box = dynamic_cast<FrameBox*>(frame);
            box && box->prompt && box->prompt->isVisible())
            question |=
                QRect(box->prompt->mapTo(window->surface, QPoint(0, 0)), box->prompt->size());
        return question;
    }
    return {};
}

// From `initial`, the least move that shows [start, start + length) whole where it fits, or its
// start where it does not.
void OpenAlong(QScrollBar* bar, int initial, int start, int length, int visible) {
    bar->setValue(initial);
    if (length <= 0) return;
    const int pos = bar->value();
    if (start < pos)
        bar->setValue(start);
    else if (length <= visible && start + length > pos + visible)
        bar->setValue(start + length - visible);
}
}  // namespace

void OpenFitted(FormWindow* window, QSize designed, QPoint initial,
                const std::vector<QWidget*>& focus_chain) {
    const QSize designed_client(designed.width(), designed.height() - window->MenuBarHeight());
    const auto [designed_across, designed_down] =
        ScrollBarsFor(window->surface->Extent(false), designed_client);
    const QRect question = FirstOpenQuestion(window, focus_chain);
    const QSize view = window->scroll->viewport()->size();
    // The other axis's new scroll bar may take room on one the window was not shrunk on.
    if (!designed_across)
        OpenAlong(window->scroll->horizontalScrollBar(), initial.x(), question.x(),
                  question.width(), view.width());
    if (!designed_down)
        OpenAlong(window->scroll->verticalScrollBar(), initial.y(), question.y(), question.height(),
                  view.height());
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
