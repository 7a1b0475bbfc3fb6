#include "forms/detail/program_icon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace forms::detail {

// Installed under the program's name in the hicolor theme: the small sizes only, which is all a
// task bar shows, found by path, where the toolkit's theme lookup would read the themes' indexes
// at every start.
QIcon InstalledIcon() {
    QIcon icon;
    const QString file =
        QStringLiteral("/apps/") + QCoreApplication::applicationName() + QStringLiteral(".png");
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const QString folder = QStringLiteral("/icons/hicolor/%1x%1").arg(size);
        for (const QString& root : data) {
            if (QFileInfo::exists(root + folder + file)) {
                icon.addFile(root + folder + file, QSize(size, size));
                break;
            }
        }
    }
    return icon;
}

}  // namespace forms::detail
