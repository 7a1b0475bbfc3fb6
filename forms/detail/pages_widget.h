#pragma once

#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace forms::detail {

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
    // Adds a tab without laying out the row: Qt lays out every tab on each insertion to find
    // the one under the mouse, measuring each caption again, where the row is laid out anew
    // when it is next shown or painted anyway.
    int AddTabUnplaced(QTabWidget* tabs, QWidget* page);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void tabInserted(int index) override;
    QSize tabSizeHint(int index) const override;

private:
    void Rename();

    bool unplaced_ = false;
    QStringList states_;
    QString news_;
};

class PagesWidget : public QTabWidget {
public:
    explicit PagesWidget(QWidget* parent);
    TabRow* Row() const { return static_cast<TabRow*>(tabBar()); }
    int AddPage(QWidget* page) { return Row()->AddTabUnplaced(this, page); }
};

}  // namespace forms::detail
