#include "forms/detail/label_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

#include "forms/detail/contrast.h"
#include "forms/detail/surface.h"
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
    FitIfPending();
    auto_size_ = on;
    FitToText();
}

void LabelWidget::SetWordWrapOn(bool on) {
    FitIfPending();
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
    UnderlineLink();
}

// In high contrast a link is told by its line, not its colour; a line changes no width.
void LabelWidget::UnderlineLink() {
    if (!HighContrast() || !tab_stop_ || font().underline()) return;
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LabelWidget::Announce() {
    if (text().isEmpty() || !isVisible()) return;
    if (hasFocus()) {
        PlaceFocusRing();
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
    // A one-line label inside something hidden (a page not shown yet) is measured when it is
    // shown or its bounds are asked for: its size then is the same, and a page never opened
    // costs nothing. A wrapping label's width depends on the bounds it had, so it is fitted now.
    if (!wordWrap() && !isHidden() && !isVisibleTo(window())) {
        fit_pending_ = true;
        return;
    }
    Fit();
}

void LabelWidget::FitIfPending() {
    if (fit_pending_) Fit();
}

void LabelWidget::Fit() {
    fit_pending_ = false;
    // Measured once per change of what it shows: bounds set again need no new measurement.
    const Measured now{text(), font(), wordWrap(), wordWrap() ? width() : 0};
    if (measured_ != now) {
        measured_ = now;
        if (now.wrap) {
            // A word wider than the label widens it, as on the designs' platform, rather than
            // being cut. The words are found by hand: a regular expression would be compiled
            // at every start.
            int w = width();
            const QString& t = now.text;
            for (qsizetype end = 0, begin = 0; end <= t.size(); ++end) {
                if (end < t.size() && !t.at(end).isSpace()) continue;
                if (end > begin)
                    w = std::max(w, fontMetrics().horizontalAdvance(t.mid(begin, end - begin)));
                begin = end + 1;
            }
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
    if (e->type() == QEvent::FontChange) {
        UnderlineLink();
        FitToText();
    }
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

void LabelWidget::showEvent(QShowEvent* e) {
    FitIfPending();
    QLabel::showEvent(e);
}

// Labels whose words run into each other (a count and the verdict beside it) read as one text,
// and are marked as one: a ring around one alone would cross the other's words.
void LabelWidget::PlaceFocusRing() {
    if (!ring_) return;
    const int m = metrics::kFocusMarkWidth + 1;
    QRect words = geometry();
    for (bool grew = true; grew;) {
        grew = false;
        for (QObject* o : parentWidget()->children()) {
            auto* other = dynamic_cast<LabelWidget*>(o);
            if (!other || other == this || other->isHidden() || other->text().isEmpty()) continue;
            const QRect g = other->geometry();
            if (!words.contains(g) && words.adjusted(-m, -m, m, m).intersects(g)) {
                words |= g;
                grew = true;
            }
        }
    }
    ring_->setGeometry(RingAround(this, words));
}

QRect RingAround(const QWidget* w, const QRect& words) {
    const int m = metrics::kFocusMarkWidth + 1;
    // Whole where a container would cut it: drawn over the control's edge there instead. The
    // window's surface cuts only above and to the left, as it grows to hold the mark.
    QWidget* parent = w->parentWidget();
    QRect shown(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QWidget* a = parent; a && !a->isWindow(); a = a->parentWidget()) {
        const QPoint at = parent->mapFrom(a, QPoint(0, 0));
        if (dynamic_cast<Surface*>(a)) {
            shown &= QRect(at, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            break;
        }
        shown &= QRect(at, a->size());
    }
    return words.adjusted(-m, -m, m, m).intersected(shown);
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

}  // namespace forms::detail
