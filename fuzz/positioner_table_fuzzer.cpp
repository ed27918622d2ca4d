#include "fuzz_common.h"

#include "console/mendora_console.h"
#include "console/flow/positioner_table.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <memory>

// Any text as the remote positioner's calibration table reply: the parser keeps its promises
// (one entry per field ended by ",", at most eight), and the console's remote screen shows
// every field it took as the number it took.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzApplication();
    return 0;
}

namespace {

// Building a console costs far more than any input; one serves the whole run.
struct Rig {
    QTemporaryDir home;
    VirtualClock clock;
    FakeSerialPort serial{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    QWidget host;
    ctrMendoraConsole* console = nullptr;
    std::array<QLabel*, 8> labels{};

    Rig() {
        Platform platform{&clock, &serial, &ini, &store, &boxes, home.path(), QString()};
        console = new ctrMendoraConsole(platform, &host);
        console->buildPositionerScreens();
        // Reply order: PT1 parameter, PT1 reading, PT2 parameter, ...
        const char* const replyOrder[] = {"LblParam1", "LblValue1", "LblParam2", "LblValue2",
                                          "LblParam3", "lblValue3", "LblParam4", "LblValue4"};
        for (int i = 0; i < 8; ++i) {
            labels[i] = console->findChild<QLabel*>(QString::fromLatin1(replyOrder[i]));
            if (!labels[i])
                std::abort();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    // The link hands the reply on as Latin-1 text, one byte one character.
    const QString reply =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QList<std::optional<qint16>> fields = console::parseRemoteCalibrationTable(reply);
    const qsizetype ended = std::min<qsizetype>(reply.count(QLatin1Char(',')), 8);
    if (fields.size() != ended)
        std::abort();

    emit rig.console->BrontixSerial()->events()->URSCalibrationGet(reply);
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i] && rig.labels[i]->text() != QString::number(*fields[i]))
            std::abort();
    return 0;
}
