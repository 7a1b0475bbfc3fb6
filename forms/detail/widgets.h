#pragma once

// The Qt widgets behind the controls. Nothing outside forms/ includes this.

#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "forms/graphics.h"

class QMenuBar;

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

private:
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
};

// The focus mark of a label, drawn around it rather than over its tightly fitted text. It is no
// control: it takes no clicks, screen readers do not count it, and it brings no scroll bars (the
// surface only grows to hold it).
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class PanelWidget : public QFrame {
public:
    explicit PanelWidget(QWidget* parent);

    QString caption;
    QColor color;
    TBevelCut inner = TBevelCut::bvNone;
    TBevelCut outer = TBevelCut::bvRaised;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent);

    // Made into pixels when first drawn.
    TGraphic picture;
    bool stretch = false;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A frame whose line runs through the middle of an empty caption strip, so the strip above it
// shows only what lies behind.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent);
    int CaptionStrip() const;

    // The label that names the frame (its question's prompt), if any.
    QPointer<QLabel> prompt;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// An option button: its whole row is the hit area, the options of one parent exclude each other,
// and arrow keys move the focus to the neighbouring options without choosing. The options of one
// parent are one tab stop, the one last focused (at first the topmost).
class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent);
    // Clears the check in code, running nothing.
    void Uncheck();
    // The visible options of this one's parent, top to bottom.
    std::vector<OptionButton*> Siblings() const;
    // Makes this option its parent's tab stop.
    void TakeTabStop();

    // Runs once the option is checked and has said so to screen readers.
    std::function<void()> chosen;

protected:
    bool event(QEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void nextCheckState() override;

private:
    bool became_checked_ = false;
};

// A page of a page control.
class PageWidget : public QWidget {
public:
    using QWidget::QWidget;
};

// The row of tabs: Home and End go to the first and last page, as Left and Right go to the
// neighbours. Screen readers hear each tab by its caption, what its page has become, and its
// place; news told on the row is heard with the current tab until the page or the focus changes.
class TabRow : public QTabBar {
public:
    explicit TabRow(QWidget* parent);
    void SetCaption(int index, const QString& caption);
    void SetSpokenState(int index, const QString& state);
    void Tell(const QString& news);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void tabInserted(int index) override;

private:
    void Rename();

    QStringList states_;
    QString news_;
};

class PagesWidget : public QTabWidget {
public:
    explicit PagesWidget(QWidget* parent);
    TabRow* Row() const { return static_cast<TabRow*>(tabBar()); }
};

// Top to bottom, then left to right within a row (tops a few pixels apart); ties keep their order.
void SortOnScreen(std::vector<QWidget*>& widgets);

// Whether a visible widget is hidden behind siblings in front of it: all its option buttons (or,
// without any, the widget itself) lie within one of them.
bool IsCovered(const QWidget* w);

// Whether the widget is where Tab may go now: shown, enabled, uncovered, a tab stop.
bool TakesTabFocus(const QWidget* w);

// Sets "N из M" on every option button of the window, by its place among its siblings, and makes
// the topmost of each group its tab stop.
void PrepareOptions(QWidget* window);

void InstallAccessibility();

// Tells screen readers, once the key being handled is done, which menu item is highlighted, if a
// menu is open: Qt's own news of it can be followed by a focus move of its own (to the window's
// control while the bar changes drop-downs) or be missing (back from a submenu).
void TellHighlightedMenuItemLater();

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
};

}  // namespace forms::detail
