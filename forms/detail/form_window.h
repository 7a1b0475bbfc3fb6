#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include "forms/detail/surface.h"

class QMenuBar;
class QScrollArea;

namespace forms::detail {

// What a form window asks of the form it shows, given by the form so that this layer needs
// nothing above it.
struct FormHooks {
    std::function<void()> first_shown;
    std::function<void()> close_requested;
    // Clicks the form's default button if it is shown; false when there is none to click.
    std::function<bool()> press_default;
    // The form's focusable widgets in tab order.
    std::function<void(std::vector<QWidget*>&)> focus_chain;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(FormHooks hooks);
    ~FormWindow() override;

    QMenuBar* menu_bar = nullptr;
    QScrollArea* scroll = nullptr;
    Surface* surface = nullptr;

    void SetMenuBar(QMenuBar* bar);
    int MenuBarHeight() const;
    void EnsureVisible(QWidget* w);
    void ScrollBy(int pages);
    void ScrollToEnd(bool end, bool both_axes);
    void UpdateExtent();
    void UpdateScrollBars();

    // The widget a pointer press last took the focus from, if that press moved it within this
    // window and nothing has moved it since.
    QWidget* FocusBeforePress() const { return focus_before_press_; }
    // While set, a move of the focus leaves the view where it is.
    bool hold_view = false;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Tab goes through the form's tab order, skipping what cannot take the focus now.
    bool focusNextPrevChild(bool next) override;

private:
    FormHooks hooks_;
    QMetaObject::Connection focus_changed_;
    QPointer<QWidget> focus_before_press_;
};

}  // namespace forms::detail
