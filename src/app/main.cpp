#include <QApplication>
#include <QMainWindow>
#include <QStyleFactory>

// The program's entry. Until the service console exists this shows the bare main window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mendora"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brontix Generator Service  Application"));
    window.resize(634, 456);
    window.show();
    return QApplication::exec();
}
