#include "forms/detail/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "forms/detail/qt.h"
#include "forms/detail/screen_fit.h"
#include "forms/metrics.h"

namespace forms::detail {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
}

void LabelWidget::SetAutoSize(bool on) {
    auto_size_ = on;
    FitToText();
}

void LabelWidget::SetWordWrapOn(bool on) {
    setWordWrap(on);
    FitToText();
}

void LabelWidget::SetCaption(const QString& text) {
    setText(text);
    FitToText();
}

void LabelWidget::SetTabStop(bool on) {
    tab_stop_ = on;
    // From the keyboard only: a click on a link leaves the focus where it was.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void LabelWidget::Announce() {
    if (text().isEmpty() || !isVisible()) return;
    if (hasFocus()) {
        // Already focused: the new text is the news, told as a change of the focused name.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    came_from_ = QApplication::focusWidget();
    setFocus(Qt::OtherFocusReason);
}

void LabelWidget::FitToText() {
    if (!auto_size_) return;
    // Measured once per change of what it shows: bounds set again need no new measurement.
    const Measured now{text(), font(), wordWrap(), wordWrap() ? width() : 0};
    if (measured_ != now) {
        measured_ = now;
        if (now.wrap) {
            // A word wider than the label widens it, as on the designs' platform, rather than
            // being cut.
            int w = width();
            static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
            for (const QString& word : now.text.split(kBlanks, Qt::SkipEmptyParts))
                w = std::max(w, fontMetrics().horizontalAdvance(word));
            fitted_ = QSize(w, std::max(heightForWidth(w), fontMetrics().height()));
        } else {
            // An empty caption keeps the room of one blank, so the label stays a clickable place.
            const QString shown = now.text.isEmpty() ? QStringLiteral(" ") : now.text;
            fitted_ = QSize(fontMetrics().horizontalAdvance(shown), fontMetrics().height());
        }
    }
    resize(fitted_);
}

void LabelWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

void LabelWidget::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
    pressed_ = false;
    if (click && clicked) clicked();
}

void LabelWidget::keyPressEvent(QKeyEvent* e) {
    const bool press =
        e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (tab_stop_ && press && !e->isAutoRepeat()) {
        if (clicked) clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void LabelWidget::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) FitToText();
}

void LabelWidget::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    if (!ring_) ring_ = new FocusRing(parentWidget());
    PlaceFocusRing();
    ring_->show();
    ring_->raise();
}

void LabelWidget::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    if (ring_) ring_->hide();
}

void LabelWidget::moveEvent(QMoveEvent* e) {
    QLabel::moveEvent(e);
    PlaceFocusRing();
}

void LabelWidget::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    PlaceFocusRing();
}

void LabelWidget::PlaceFocusRing() {
    if (!ring_) return;
    const int m = metrics::kFocusMarkWidth + 1;
    // Whole where a container would cut it: drawn over the label's edge there instead. The
    // window's surface cuts only above and to the left, as it grows to hold the mark.
    QWidget* parent = parentWidget();
    QRect shown(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QWidget* a = parent; a && !a->isWindow(); a = a->parentWidget()) {
        const QPoint at = parent->mapFrom(a, QPoint(0, 0));
        if (dynamic_cast<Surface*>(a)) {
            shown &= QRect(at, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            break;
        }
        shown &= QRect(at, a->size());
    }
    ring_->setGeometry(geometry().adjusted(-m, -m, m, m).intersected(shown));
}

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Given the parent, the style draws the mark against what lies behind: the parent's colour.
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, parentWidget());
}

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent), color(ToQColor(clBtnFace)) {
    setFocusPolicy(Qt::NoFocus);
    // It fills its whole rectangle, so what lies beneath it need not be drawn at all: a covered
    // photograph is not painted (nor decoded) before the first frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {
void DrawBevel(QPainter& p, QRect& r, TBevelCut cut) {
    if (cut == TBevelCut::bvNone) return;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor dark = ToQColor(clBtnShadow);
    const QColor top_left = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottom_right = cut == TBevelCut::bvRaised ? dark : light;
    p.setPen(top_left);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottom_right);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
}
}  // namespace

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color);
    QRect r = rect();
    DrawBevel(p, r, outer);
    DrawBevel(p, r, inner);
    if (!caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, caption);
    }
}

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageWidget::paintEvent(QPaintEvent*) {
    if (picture.Empty()) return;
    QPainter p(this);
    // Smooth under a scale factor too; at 1:1 the photograph's pixels are drawn as they are.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch) {
        p.drawImage(rect(), picture.Image());
    } else {
        p.drawImage(QPoint(0, 0), picture.Image());
    }
}

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
}

int FrameBox::CaptionStrip() const { return fontMetrics().height(); }

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int y = CaptionStrip() / 2;
    const QRect r(0, y, width() - 2, height() - y - 2);
    p.setPen(ToQColor(clBtnShadow));
    p.drawRect(r);
    p.setPen(ToQColor(clBtnHighlight));
    p.drawRect(r.translated(1, 1));
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    bool first = true;
    for (QObject* o : parent->children()) {
        if (o != this && dynamic_cast<OptionButton*>(o)) first = false;
    }
    setFocusPolicy(first ? Qt::StrongFocus : Qt::ClickFocus);
    // The choice is taken on the click that follows the check: by then Qt has told screen
    // readers the option is checked, before the choice moves the focus on.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(became_checked_, false) && isVisible() && chosen) chosen();
    });
}

// Only a click or Space comes here, never a check by code, so only the pupil's choice counts.
void OptionButton::nextCheckState() {
    const bool was_checked = isChecked();
    QRadioButton::nextCheckState();
    became_checked_ = !was_checked && isChecked();
}

void OptionButton::Uncheck() {
    // Qt keeps the checked button of an exclusive set checked; only code may clear it.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
    became_checked_ = false;
    // Nothing chosen any more: the group is entered at its first option again.
    if (focusPolicy() == Qt::StrongFocus && !hasFocus()) {
        const auto siblings = Siblings();
        if (!siblings.empty()) siblings.front()->TakeTabStop();
    }
}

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
    Rename();
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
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

PagesWidget::PagesWidget(QWidget* parent) : QTabWidget(parent) { setTabBar(new TabRow(this)); }

void SortOnScreen(std::vector<QWidget*>& widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    // A row gathers what starts at most a few pixels below its first widget; each row left to
    // right.
    constexpr int kRowTolerance = 8;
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

std::vector<OptionButton*> OptionButton::Siblings() const {
    std::vector<QWidget*> found;
    for (QObject* o : parentWidget()->children()) {
        if (auto* b = dynamic_cast<OptionButton*>(o); b && !b->isHidden()) found.push_back(b);
    }
    SortOnScreen(found);
    std::vector<OptionButton*> options;
    for (QWidget* w : found) options.push_back(static_cast<OptionButton*>(w));
    return options;
}

void OptionButton::TakeTabStop() {
    for (OptionButton* b : Siblings()) {
        if (b != this) b->setFocusPolicy(Qt::ClickFocus);
    }
    setFocusPolicy(Qt::StrongFocus);
}

void OptionButton::focusInEvent(QFocusEvent* e) {
    TakeTabStop();
    QRadioButton::focusInEvent(e);
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

bool OptionButton::event(QEvent* e) {
    // A hidden option takes no input, even where the keys of a window not yet active still
    // reach the focus it had: an answered question's options must never score again.
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (!isVisible()) {
                e->ignore();
                return true;
            }
            break;
        default:
            break;
    }
    return QRadioButton::event(e);
}

void OptionButton::keyPressEvent(QKeyEvent* e) {
    int step = 0;
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            QRadioButton::keyPressEvent(e);
            return;
    }
    const std::vector<OptionButton*> options = Siblings();
    const auto it = std::find(options.begin(), options.end(), this);
    if (options.size() < 2 || it == options.end()) return;
    const auto n = static_cast<std::ptrdiff_t>(options.size());
    const auto at = ((it - options.begin()) + step + n) % n;
    options[static_cast<std::size_t>(at)]->setFocus(Qt::OtherFocusReason);
}

namespace {
std::vector<const OptionButton*> OptionsWithin(const QWidget* w) {
    std::vector<const OptionButton*> options;
    for (const QRadioButton* r : w->findChildren<QRadioButton*>()) {
        if (auto* b = dynamic_cast<const OptionButton*>(r); b && !b->isHidden())
            options.push_back(b);
    }
    return options;
}

bool InsideOne(const QRect& r, const std::vector<QRect>& fronts) {
    return std::any_of(fronts.begin(), fronts.end(), [&](const QRect& f) { return f.contains(r); });
}
}  // namespace

bool IsCovered(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow()) return false;
    // Later siblings lie in front.
    std::vector<QRect> fronts;
    bool behind = false;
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
        if (at == siblings.begin()) b->TakeTabStop();
        b->setAccessibleDescription(
            QStringLiteral("%1 из %2").arg(at - siblings.begin() + 1).arg(siblings.size()));
    }
}

Surface::Surface(QWidget* parent) : QWidget(parent) {}

QSize Surface::Extent(bool with_marks) const {
    QSize extent(1, 1);
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isHidden() || (!with_marks && dynamic_cast<FocusRing*>(w))) continue;
        const QRect g = w->geometry();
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
    focus_changed_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* old, QWidget* now) {
                                 if (old && now && old->window() == now->window())
                                     EnsureVisible(now);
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

namespace {
void TellHighlightedMenuItem() {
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
    if (!w || w == surface || !surface->isAncestorOf(w)) return;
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
