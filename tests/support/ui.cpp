/*
 * Turns test gestures into Qt input and rendered windows into pixels. A click on a control becomes
 * a point in window coordinates, sent to the form's window handle, so Qt picks the receiving child
 * by position. That handle exists only once the native window does, so a form is shown before it
 * is clicked. Gestures process pending events before returning, which lets the next line of a test
 * see their queued effects.
 */
#include "support/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace testing_ui {

void ShowAndActivate(forms::TForm& form) {
    form.Show();
    QWidget* w = form.Window();
    MakeActive(w);
    if (!QTest::qWaitForWindowExposed(w)) throw std::runtime_error("window not exposed");
    (void)QTest::qWaitForWindowActive(w);
    QApplication::processEvents();
}

void MakeActive(QWidget* w) {
    w->activateWindow();
    // Deprecated from Qt 6.5, which offers no other call that activates at once.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(w);
    QT_WARNING_POP
}

QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }
QPoint CentreInWindow(QWidget* widget) { return InWindow(widget, widget->rect().center()); }

void ClickAt(forms::TForm& form, QPoint window_point) {
    QTest::mouseClick(form.Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, window_point);
    QApplication::processEvents();
}

void DoubleClickAt(forms::TForm& form, QPoint p) {
    // QTest sends the whole gesture: press, release, a press that arrives as a double-click,
    // release. A press of our own before it would make it a click and then a double-click.
    QTest::mouseDClick(form.Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

void Click(forms::TControl* control) {
    ClickAt(*control->Form(), CentreInWindow(control->Widget()));
}

void ClickOption(forms::TRadioGroup* group, int index) {
    int i = 0;
    for (QObject* o : group->Widget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->inherits("QRadioButton")) continue;
        // Only radio buttons advance the count, so other children don't shift the index. With a
        // layout, then two buttons, index 1 skips the layout, passes the first button at 0 and
        // clicks the second.
        if (i++ == index) {
            ClickAt(*group->Form(), CentreInWindow(w));
            return;
        }
    }
    throw std::runtime_error("no such option");
}

void PressKey(forms::TForm& form, int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // Focus may be nowhere or in another window; the key then goes to this form's window itself.
    if (!target || target->window() != form.Window()) target = form.Window();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

void TriggerMenu(forms::TForm& form, std::string_view item_name) {
    auto* item = Find<forms::TMenuItem>(form, item_name);
    item->Action()->trigger();
    QApplication::processEvents();
}

QImage Grab(forms::TForm& form) {
    QWidget* w = form.Window();
    QImage image(w->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    // A new QImage holds undefined pixels; after this fill, whatever the render leaves unpainted
    // shows as magenta.
    image.fill(Qt::magenta);
    w->render(&image);
    return image;
}

QColor SurfacePixel(forms::TForm& form, const QImage& grabbed, QPoint surface_point) {
    const QPoint p = form.Surface()->mapTo(form.Window(), surface_point);
    return grabbed.pixelColor(p);
}

QColor ToQColor(forms::TColor c) { return QColor(c.r, c.g, c.b); }

// `open` has to block in the box's own event loop, since the timers fire only while events are
// processed. The 10 ms poll stops before `inspect` runs, so events processed in there cannot start
// it twice. After 5 s the guard closes a message box that is still up, which lets `open` return.
bool WithNextMessageBox(const std::function<void()>& open,
                        const std::function<void(QMessageBox*)>& inspect) {
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer.stop();
        seen = true;
        inspect(box);
        box->button(QMessageBox::Ok)->click();
    });
    timer.start();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
    });
    guard.start(5000);
    open();
    return seen;
}

QWidget* FocusWidget() { return QApplication::focusWidget(); }

bool RunLoop(const std::function<void()>& loop, const std::function<void()>& inside) {
    bool timed_out = false;
    QTimer::singleShot(0, inside);
    // Being local, the guard dies with this call, so it cannot fire later into an unrelated loop
    // or write to a dead `timed_out`.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timed_out = true;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    loop();
    return !timed_out;
}

void SaveScreenshot(forms::TForm& form, std::string_view name) {
    const QString dir = qEnvironmentVariable("QUIZ_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    Grab(form).save(dir + QLatin1Char('/') + QString::fromUtf8(name.data(), name.size()) +
                    QStringLiteral(".png"));
}

}  // namespace testing_ui
