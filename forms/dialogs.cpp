#include "forms/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>
#include <QWindow>

#include <optional>

#include "forms/detail/qt.h"
#include "forms/detail/screen_fit.h"
#include "forms/forms.h"
#include "forms/metrics.h"

namespace forms {

namespace {
// Placed by its outer frame, at the given point or centred on the screen, and fitted to the
// screen once it has taken its size, which it does as it is shown.
class InformationBox : public QMessageBox {
public:
    InformationBox(std::string_view message, const QPoint* at, QWidget* owner)
        : QMessageBox(QMessageBox::Information, QStringLiteral("Information"),
                      detail::ToQString(message), QMessageBox::Ok, owner),
          at_(at ? std::optional<QPoint>(*at) : std::nullopt) {}

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        const int border = metrics::kDialogBorder;
        const QMargins frame = detail::ManagersFrame(
            this, QMargins(border, metrics::kCaptionHeight + border, border, border));
        // With neither a point nor a primary screen, this stays at QPoint's default of (0, 0).
        QPoint corner;
        if (at_) {
            corner = *at_;
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Centring uses the size with the frame added: an outer width of 324 in an area 1024
            // wide starting at 0 gives x = (1024 - 324) / 2 = 350.
            const QSize outer = size().grownBy(frame);
            corner = QPoint(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2);
        }
        move(corner);
        detail::FitToScreen(this, frame);
        detail::PlaceFrame(this, pos());
    }

private:
    std::optional<QPoint> at_;
};

// The window the box blocks, whose child it is: a box of no window's is stacked on its own, and
// a compositor or window manager may then put it behind the window it blocks, which takes no
// key or click while it waits.
QWidget* BlockedWindow() {
    if (TForm* main = Application->MainForm(); main && main->Window()->isVisible())
        return main->Window();
    QWidget* active = QApplication::activeWindow();
    return active ? active->window() : nullptr;
}

int ShowInformation(std::string_view message, const QPoint* at) {
    InformationBox box(message, at, BlockedWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A click on the blocked window may give it the keyboard (sway, mutter): the box takes it
    // back, so that Escape or Enter still reach it; only the box in front, or two would take
    // it from each other for good.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow* now) {
        if (now && now != box.windowHandle() && box.isVisible() &&
            QApplication::activeModalWidget() == &box) {
            box.raise();
            box.activateWindow();
        }
    });
    box.exec();
    // The style keeps images of each box's button under keys no later box draws with again: some
    // 18 KB an opening, up to the cache's limit of 10 MB.
    QPixmapCache::clear();
    return mrOk;
}
}  // namespace

int MessageDlg(std::string_view message, TMsgDlgType, TMsgDlgBtn, int) {
    return ShowInformation(message, nullptr);
}

int MessageDlgPos(std::string_view message, TMsgDlgType, TMsgDlgBtn, int, int x, int y) {
    const QPoint at(x, y);
    return ShowInformation(message, &at);
}

}  // namespace forms
