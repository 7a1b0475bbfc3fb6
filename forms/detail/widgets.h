#pragma once

// The Qt widgets behind the controls. Nothing outside forms/ includes this.

#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QWidget>

#include <functional>

#include "forms/controls.h"

class QMenuBar;

namespace forms {
class TForm;
}

namespace forms::detail {

// A label drawn on its parent's surface; clicks on release, and the second press of a
// double-click is no click.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
    void SetAutoSize(bool on);
    void SetWordWrapOn(bool on);
    void SetCaption(const QString& text);
    void FitToText();

    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool auto_size_ = true;
    bool pressed_ = false;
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

    QImage picture;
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

protected:
    void paintEvent(QPaintEvent* e) override;
};

// An option button: its whole row is the hit area, the options of one parent exclude each other,
// and arrow keys move the focus to the neighbouring options without choosing.
class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent);
    // A chosen option becomes a tab stop.
    void MarkChosen(bool chosen);
    // Clears the check in code, running nothing.
    void Uncheck();

    std::function<void()> chosen;

protected:
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
};

void InstallAccessibility();

// The client surface of a form: reports the extent of its visible children.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent);
    QSize Extent() const;
    std::function<void()> extent_changed;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void childEvent(QChildEvent* e) override;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm* form);
    ~FormWindow() override;

    QMenuBar* menu_bar = nullptr;
    QScrollArea* scroll = nullptr;
    Surface* surface = nullptr;

    void SetMenuBar(QMenuBar* bar);
    void EnsureVisible(QWidget* w);
    void UpdateExtent();
    void UpdateScrollBars();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TForm* form_;
    QMetaObject::Connection focus_changed_;
};

}  // namespace forms::detail
