// The floor the programs' start-up is measured against: a bare Qt window with one label, built
// with the programs' own flags.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Тест"));
    label.setWindowTitle(QStringLiteral("bare-window"));
    label.resize(320, 120);
    label.show();
    return QApplication::exec();
}
