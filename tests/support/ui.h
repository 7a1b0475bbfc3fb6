#pragma once

// Helpers for tests that drive real widgets: find a control by name, click and type through
// the window (so hit-testing decides who gets the event), and read rendered pixels.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "support/qt_printers.h"

class QWidget;
class QMessageBox;

namespace testing_ui {

template <class T>
T* Find(const forms::TForm& form, std::string_view name) {
    auto* found = dynamic_cast<T*>(form.FindComponent(name));
    if (!found) throw std::runtime_error("no control named " + std::string(name));
    return found;
}

// Shows the form and waits until it is exposed and active.
void ShowAndActivate(forms::TForm& form);
// Makes `w` the active window at once, as a window system does before it sends it keys (the
// offscreen platform activates nothing by itself after a box closes).
void MakeActive(QWidget* w);

// Point of a widget's centre (or of `at`, relative to the widget) in its window's coordinates.
QPoint InWindow(QWidget* widget, QPoint at);
QPoint CentreInWindow(QWidget* widget);

void ClickAt(forms::TForm& form, QPoint window_point);
void DoubleClickAt(forms::TForm& form, QPoint window_point);
void Click(forms::TControl* control);
// Clicks the middle of option `index`'s row.
void ClickOption(forms::TRadioGroup* group, int index);
void PressKey(forms::TForm& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TriggerMenu(forms::TForm& form, std::string_view item_name);

// The window rendered at device pixel ratio 1, as RGB32.
QImage Grab(forms::TForm& form);
// A pixel of the form's client surface (surface coordinates), as rendered in the window.
QColor SurfacePixel(forms::TForm& form, const QImage& grabbed, QPoint surface_point);
QColor ToQColor(forms::TColor c);

// Runs `inspect` on the next modal message box once it is up, then dismisses it with OK.
// Returns false if no box came up.
bool WithNextMessageBox(const std::function<void()>& open,
                        const std::function<void(QMessageBox*)>& inspect);

QWidget* FocusWidget();

// Runs `loop`, an event loop that should end by itself (TApplication::Run, RunProgram), with
// `inside` queued as its first event. A loop still running after 10 s is ended; returns false
// then.
bool RunLoop(const std::function<void()>& loop, const std::function<void()>& inside);

// With QUIZ_SCREENSHOT_DIR set (scripts/screenshots), saves the rendered window there as
// <name>.png; otherwise does nothing.
void SaveScreenshot(forms::TForm& form, std::string_view name);

}  // namespace testing_ui
