#include "fuzz_common.h"
#include "link_bytes_format.h"

#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdlib>
#include <memory>

// The whole link control fed arbitrary bytes as if from the generator: receiver, dispatcher and
// every reply handler, with virtual time passing between chunks so that timers (poll, retries,
// blinking, repeats) run in between. The input format is in link_bytes_format.h; the "ST"
// phase replies inside the data take the control through every phase.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzApplication();
    return 0;
}

namespace {

// One control for the whole run: building its panel costs far more than any input. Each input
// starts with the generator's power-up report, which resets the model and the panel, and ends
// with time enough for every queue and sequence to run out and that report once more, so inputs
// hardly depend on each other.
struct Rig {
    QTemporaryDir home;
    VirtualClock clock;
    FakeSerialPort serial{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    std::unique_ptr<BrontixSerialV3_07_MDC1> link;

    Rig() {
        Platform platform{&clock, &serial, &ini, &store, &boxes, home.path(), QString()};
        link = std::make_unique<BrontixSerialV3_07_MDC1>(platform);
        // The panel too, as a shown control has it: its controls show every read.
        link->panel();
        // As the console has it: events on, the status poll running, and the two replies the
        // console takes itself in the parent table.
        link->setEventEnabled(true);
        link->setStatusUpdateEnable(true);
        for (const char* key : {"PDK", "URS"})
            link->AddParentMessage(link.get(), QStringLiteral("console"), QString::fromLatin1(key),
                                   [](const QString&) {});
        link->setPortOpen(true);
    }
};

// The traffic window takes its text a piece at a time; whatever came in, it must hold, block for
// block, what setting the link's traffic text in full would give.
void checkTrafficWindow(const BrontixSerialV3_07_MDC1& link) {
    const QTextDocument* shown = link.panel().txtDebugComm->document();
    QTextDocument full;
    full.setPlainText(QString(link.debugText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QTextBlock a = shown->begin();
    QTextBlock b = full.begin();
    for (; a.isValid() && b.isValid(); a = a.next(), b = b.next())
        if (a.text() != b.text())
            std::abort();
    if (a.isValid() || b.isValid())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    VirtualClock& clock = rig.clock;
    FakeSerialPort& serial = rig.serial;
    BrontixSerialV3_07_MDC1& link = *rig.link;
    if (!serial.isOpen())
        link.setPortOpen(true);

    std::size_t i = 0;
    const std::uint8_t options = size > 0 ? data[i++] : 0;
    link.setReducedCommandCineAndDSI(options & linkfuzz::ReducedCommands);
    link.setDebugActive(options & linkfuzz::DebugWindow);
    link.setHandshaking(options & linkfuzz::Handshaking);
    link.setHURemaining(options & linkfuzz::HURemaining);
    link.setStatusRequestinFluoro(!(options & linkfuzz::NoStatusInFluoro));
    serial.push(QByteArrayLiteral("\x03ST1\r\x03"));

    const std::size_t loseAt = options & linkfuzz::LoseLine ? (size + i) / 2 : size;
    bool lost = false;
    while (i < size) {
        if (!lost && i >= loseAt) {
            serial.pull();
            lost = true;
        }
        const std::uint8_t control = data[i++];
        const std::size_t length = std::min<std::size_t>(linkfuzz::lengthOf(control), size - i);
        serial.push(
            QByteArray(reinterpret_cast<const char*>(data + i), static_cast<qsizetype>(length)));
        i += length;
        clock.advance(linkfuzz::stepOf(control));
        if (serial.writes().size() > 4096)
            serial.clearWrites();
    }
    // Long enough for the no-answer rule, a full send queue and every sequence to run out.
    clock.advance(45000);
    if (link.DebugActive())
        checkTrafficWindow(link);
    // The power-up report once more, as at the start of the next input, and what the event loop
    // does between two notifications in the program (the widgets' queued calls: a scroll bar's
    // range, for one): the panel then holds about as much memory after each input as before
    // it. An input that ends holding more looks like a leak to libFuzzer, which runs it again
    // and scans the whole heap.
    serial.push(QByteArrayLiteral("\x03ST1\r\x03"));
    serial.clearWrites();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
