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

}  // namespace forms::detail
