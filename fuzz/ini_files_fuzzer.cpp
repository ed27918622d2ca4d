#include "fuzz_common.h"

#include "app/startup_settings.h"
#include "link/brontix_serial.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

// Any bytes as the generator options file "temp.ini" and as the start-up settings file
// "Mendora.ini": the link control's options, the main window's settings and the serial device
// names are read from them as the program reads them at start-up.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzApplication();
    return 0;
}

namespace {

struct Rig {
    QTemporaryDir home;
    VirtualClock clock;
    FakeSerialPort serial{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    std::unique_ptr<BrontixSerialV3_07_MDC1> link;
    qint64 written = 0;

    Rig() {
        qputenv("MENDORA_HOME", home.path().toLocal8Bit());
        qunsetenv("MENDORA_COM1");
        Platform platform{&clock, &serial, &ini, &store, &boxes, home.path(), QString()};
        link = std::make_unique<BrontixSerialV3_07_MDC1>(platform);
    }

    void write(const QString& name, QByteArrayView bytes) {
        QFile f(home.filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(bytes.data(), bytes.size());
        // Two inputs of one size written within the same tick would look like one unchanged
        // file to the INI reader's cache; every input gets a time of its own.
        ++written;
        f.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + written),
                      QFileDevice::FileModificationTime);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    rig.write(QStringLiteral("temp.ini"), bytes);
    rig.write(QStringLiteral("Mendora.ini"), bytes);

    BrontixSerialV3_07_MDC1& link = *rig.link;
    link.ReadInitConfiguration();
    const QStringList& extended = link.extendedPositions();
    if (extended.size() != 101)
        std::abort();
    for (const QString& value : extended)
        if (value.size() > 254)
            std::abort();

    const QString file = rig.home.filePath(QStringLiteral("Mendora.ini"));
    const StartupSettings s = StartupSettings::read(QString(), [&](const QString& key) {
        return rig.ini.read(file, QStringLiteral("CONFIG"), key, QString());
    });
    if (!s.settingsFileRead || s.positionerToCalibrate < 0 || s.positionerToCalibrate > 2)
        std::abort();
    if (s.sizeFromSettings && !s.fitToScreen && (s.windowWidth <= 0 || s.windowHeight <= 0))
        std::abort();
    for (int port = 1; port <= 6; ++port)
        (void)serialDeviceForPort(port);
    return 0;
}
