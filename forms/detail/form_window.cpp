#include "forms/detail/form_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

#include "forms/detail/frame_box.h"
#include "forms/detail/label_widget.h"
#include "forms/detail/menu_news.h"
#include "forms/detail/on_screen.h"
#include "forms/detail/screen_fit.h"
#include "forms/metrics.h"

namespace forms::detail {

namespace {
// Scrolls only as the form asks: no keys of its own, and no extra scrolling on Tab.
class ScrollView : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};
}  // namespace

FormWindow::FormWindow(FormHooks hooks) : QWidget(nullptr), hooks_(std::move(hooks)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scroll = new ScrollView(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
        bar->setSingleStep(metrics::kScrollIncrement);
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    scroll->viewport()->setAutoFillBackground(true);
    surface = new Surface(nullptr);
    surface->setAutoFillBackground(true);
    surface->setFocusPolicy(Qt::NoFocus);
    surface->extent_changed = [this] { UpdateExtent(); };
    scroll->setWidget(surface);
    layout->addWidget(scroll);
    // Only a move of the focus within the window scrolls: the window's own focus coming back as
    // the window is activated (first of all as it opens) leaves the view where it is.
    focus_changed_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            const bool within = old && now && old->window() == now->window();
            focus_before_press_ =
                within && QGuiApplication::mouseButtons() != Qt::NoButton ? old : nullptr;
            if (within) EnsureVisible(now);
        });
}

// ~QWidget moves the focus off the dying children and hides them, and ~QObject would drop the
// connection only after that: without this, both handlers would run on a window already half
// destroyed.
FormWindow::~FormWindow() {
    disconnect(focus_changed_);
    surface->extent_changed = nullptr;
}

void FormWindow::SetMenuBar(QMenuBar* bar) {
    menu_bar = bar;
    bar->setFixedHeight(metrics::kMenuBarHeight);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    // Going from one drop-down to the next, the bar gives the keyboard focus back to the window's
    // control for a moment, and screen readers would speak that control instead of the
    // highlighted item: once the key is handled, the item is told as focused again.
    connect(bar, &QMenuBar::hovered, this, &TellHighlightedMenuItemLater);
    // F10 opens the first menu, as on the desktops the pupils know.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
    });
}

int FormWindow::MenuBarHeight() const { return menu_bar ? menu_bar->maximumHeight() : 0; }

void FormWindow::UpdateExtent() {
    // The surface also holds a focus mark that stands out past the controls, so that it is not
    // cut; the scroll bars are decided by the controls alone.
    const QSize extent = surface->Extent(true);
    if (extent != surface->size()) surface->resize(extent);
    UpdateScrollBars();
}

// Decided here rather than left to the scroll area, which settles its bars only in later
// events: a view placed before then would be measured without them.
void FormWindow::UpdateScrollBars() {
    const auto [across, down] = ScrollBarsFor(surface->Extent(false), scroll->size());
    scroll->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void FormWindow::EnsureVisible(QWidget* w) {
    if (hold_view || !w || w == surface || !surface->isAncestorOf(w)) return;
    auto on_surface = [this](const QWidget* c) {
        return QRect(c->mapTo(surface, QPoint(0, 0)), c->size());
    };
    const QSize view = scroll->viewport()->size();
    // An option reached from the keyboard comes into view with its question where that fits, else
    // with its whole group. Under a pressed mouse button only the option moves, the least, so
    // that it stays under the pointer for the click.
    QRect control = on_surface(w);
    if (dynamic_cast<LabelWidget*>(w)) {
        // With the focus mark around it.
        const int m = metrics::kFocusMarkWidth + 1;
        control = control.adjusted(-m, -m, m, m) & QRect(QPoint(0, 0), surface->size());
    }
    std::vector<QRect> wider{control};
    auto* frame = dynamic_cast<FrameBox*>(w->parentWidget());
    if (frame && QGuiApplication::mouseButtons() == Qt::NoButton) {
        wider.push_back(on_surface(frame));
        if (frame->prompt) wider.push_back(wider.back().united(on_surface(frame->prompt)));
    }
    // On each axis the least move that shows the widest of these that fits, then the control
    // itself; a control too large is aligned with the start.
    auto along = [](QScrollBar* bar, int start, int length, int visible) {
        const int pos = bar->value();
        if (length > visible || start < pos)
            bar->setValue(start);
        else if (start + length > pos + visible)
            bar->setValue(start + length - visible);
    };
    auto axis = [&](QScrollBar* bar, int visible, auto start, auto length) {
        for (auto it = wider.rbegin(); it != wider.rend(); ++it) {
            if (length(*it) <= visible) {
                along(bar, start(*it), length(*it), visible);
                break;
            }
        }
        along(bar, start(wider.front()), length(wider.front()), visible);
    };
    axis(
        scroll->horizontalScrollBar(), view.width(), [](const QRect& r) { return r.x(); },
        [](const QRect& r) { return r.width(); });
    axis(
        scroll->verticalScrollBar(), view.height(), [](const QRect& r) { return r.y(); },
        [](const QRect& r) { return r.height(); });
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UpdateScrollBars();
}

void FormWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) hooks_.first_shown();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    hooks_.close_requested();
}

void FormWindow::ScrollBy(int pages) {
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(bar->value() + pages * bar->pageStep());
}

void FormWindow::ScrollToEnd(bool end, bool both_axes) {
    QScrollBar* down = scroll->verticalScrollBar();
    down->setValue(end ? down->maximum() : down->minimum());
    if (both_axes) {
        QScrollBar* across = scroll->horizontalScrollBar();
        across->setValue(end ? across->maximum() : across->minimum());
    }
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (hooks_.press_default()) return;
            break;
        case Qt::Key_Escape:
            // A dialog closes on Escape; a main window does nothing.
            if (isWindow() && windowType() == Qt::Dialog) {
                close();
                return;
            }
            break;
        case Qt::Key_PageUp:
            ScrollBy(-1);
            return;
        case Qt::Key_PageDown:
            ScrollBy(1);
            return;
        case Qt::Key_Home:
            ScrollToEnd(false, ctrl);
            return;
        case Qt::Key_End:
            ScrollToEnd(true, ctrl);
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(e);
}

bool FormWindow::focusNextPrevChild(bool next) {
    std::vector<QWidget*> chain;
    hooks_.focus_chain(chain);
    QWidget* focused = QApplication::focusWidget();
    // From a label that announced something, Tab goes on as from the control before it.
    bool from_label = false;
    if (auto* label = dynamic_cast<LabelWidget*>(focused); label && label->CameFrom()) {
        focused = label->CameFrom();
        from_label = true;
    }
    const auto n = static_cast<std::ptrdiff_t>(chain.size());
    std::ptrdiff_t at = -1;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        QWidget* w = chain[static_cast<std::size_t>(i)];
        if (w == focused || (focused && w->focusProxy() == focused)) at = i;
    }
    if (at < 0 && !next) at = n;
    // Back from the label is the control before it.
    if (from_label && !next && at >= 0 && at < n) ++at;
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        const std::ptrdiff_t i = ((at + (next ? step : -step)) % n + n) % n;
        QWidget* w = chain[static_cast<std::size_t>(i)];
        if (TakesTabFocus(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace forms::detail
