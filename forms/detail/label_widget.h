#pragma once

// A label and the focus mark drawn around it.

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

namespace forms::detail {

// A label drawn on its parent's surface; clicks on release, and the second press of a
// double-click is no click. A label that is a tab stop is a link: Space or Enter clicks it.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
    void SetAutoSize(bool on);
    void SetWordWrapOn(bool on);
    void SetCaption(const QString& text);
    void FitToText();
    // Fits a label whose measuring waits for it to be shown, now.
    void FitIfPending();
    void SetTabStop(bool on);
    bool IsLink() const { return tab_stop_; }
    // Takes the keyboard focus so that screen readers read the text. It is no tab stop: Tab goes
    // on from the control that had the focus before.
    void Announce();
    QWidget* CameFrom() const { return came_from_; }

    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Fit();
    void UnderlineLink();
    void PlaceFocusRing();

    bool auto_size_ = true;
    bool pressed_ = false;
    bool tab_stop_ = false;
    QPointer<QWidget> came_from_;
    QWidget* ring_ = nullptr;

    struct Measured {
        QString text;
        QFont font;
        bool wrap = false;
        int width = 0;  // only when wrapping
        bool operator==(const Measured&) const = default;
    };
    std::optional<Measured> measured_;
    QSize fitted_;
    bool fit_pending_ = false;
};

// Where a ring around `words` (in w's parent) stands: 1 px clear of them, whole where a container
// would cut it.
QRect RingAround(const QWidget* w, const QRect& words);

// The focus mark of a label, drawn around it rather than over
// its tightly fitted text. It is no control: it takes no clicks, screen readers do not count it,
// and it brings no scroll bars (the surface only grows to hold it).
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace forms::detail
