#include "app/frm_main.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "platform/message_boxes.h"
#include "platform/qt_clock.h"
#include "platform/qt_serial_port.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mendora"));
    // Fusion draws the background colours the console relies on on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QtClock clock;
    QtSerialPort serial;
    IniFile ini;
    SettingsStore settings;
    QtMessageBoxes messages;
    const Platform platform{&clock,       &serial, &ini, &settings, &messages, programDirectory(),
                            commandLine()};

    frmMain window(platform);
    messages.setParent(&window);
    // A message box still open must not keep the program alive after Goodbye.
    QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.load();
    return QApplication::exec();
}
