#include "forms/dialogs.h"

#include <QMessageBox>

#include "forms/detail/qt.h"

namespace forms {

namespace {
int ShowInformation(std::string_view message, const QPoint* at) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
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
