#include "forms/detail/option_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

#include "forms/detail/on_screen.h"

namespace forms::detail {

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

// The click, and so the choice, comes out of the release.
void OptionButton::mouseReleaseEvent(QMouseEvent* e) {
    const bool outer = std::exchange(releasing_, true);
    QRadioButton::mouseReleaseEvent(e);
    releasing_ = outer;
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

}  // namespace forms::detail
