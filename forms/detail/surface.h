#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

namespace forms::detail {

// The client surface of a form: reports the extent of its visible children.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent);
    // Of the visible controls, and with the focus marks shown if `with_marks`.
    QSize Extent(bool with_marks) const;
    std::function<void()> extent_changed;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void childEvent(QChildEvent* e) override;
};

}  // namespace forms::detail
