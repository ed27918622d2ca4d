// The yardstick for the program's start-up: a Qt Widgets program that shows one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(634, 456);
    window.show();
    return QApplication::exec();
}
