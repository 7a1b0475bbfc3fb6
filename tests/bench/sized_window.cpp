// The second floor: a stock Qt window of a program's size, with a menu bar of two menus and one
// label, built with the programs' own flags and the toolkit's stock font configuration.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("sized-window"));
    QMenu* test = window.menuBar()->addMenu(QStringLiteral("Тест"));
    test->addAction(QStringLiteral("Выход"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Помощь"));
    help->addAction(QStringLiteral("Инструкция"));
    help->addAction(QStringLiteral("О программе"));
    auto* label = new QLabel(QStringLiteral("Какая клавиша удаляет символ слева от курсора?"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(16);
    window.setCentralWidget(label);
    window.resize(780, 400);
    window.show();
    return QApplication::exec();
}
