#include "forms/dialogs.h"

#include <QMessageBox>

#include "forms/detail/qt.h"
#include "forms/detail/screen_fit.h"
#include "forms/metrics.h"

namespace forms {

namespace {
// Fitted once it has taken its size, which it does as it is shown.
class InformationBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        const int border = metrics::kDialogBorder;
        detail::FitToScreen(this,
                            QMargins(border, metrics::kCaptionHeight + border, border, border));
    }
};

int ShowInformation(std::string_view message, const QPoint* at) {
    InformationBox box(QMessageBox::Information, QStringLiteral("Information"),
                       detail::ToQString(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (at) box.move(*at);
    box.exec();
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
