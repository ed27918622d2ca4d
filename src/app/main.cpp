#include "app/frm_main.h"
#include "app/simulated_generator.h"
#include "app/startup_settings.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "platform/message_boxes.h"
#include "platform/qt_clock.h"
#include "platform/qt_serial_port.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QStyleFactory>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mendora"));
    // Fusion draws the background colours the console relies on on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const QString line = commandLine();
    // "-Simulate" is a switch after a "-", so the settings file has no say in it.
    const bool simulate = StartupSettings::read(line, {}).simulate;

    QtClock clock;
    QtSerialPort serial;
    std::unique_ptr<SimulatedGenerator> generator;
    if (simulate)
        generator = std::make_unique<SimulatedGenerator>(&clock);
    IniFile ini;
    SettingsStore settings;
    QtMessageBoxes messages;
    SerialPort* port = generator ? generator->consoleEnd() : &serial;
    const Platform platform{&clock, port, &ini, &settings, &messages, programDirectory(), line};

    frmMain window(platform);
    messages.setParent(&window);
    // A message box still open must not keep the program alive after Goodbye.
    QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.load();
    if (generator)
        generator->showBeside(window);
    return QApplication::exec();
}
