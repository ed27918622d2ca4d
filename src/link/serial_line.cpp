#include "link/brontix_serial.h"

#include "platform/message_boxes.h"
#include "platform/serial_port.h"
#include "platform/trace_sink.h"

namespace {

constexpr qsizetype DebugWindowLimit = 2048;

} // namespace

qint32 BrontixSerialV3_07_MDC1::Parity() const {
    if (line_.parity == "o")
        return 1;
    if (line_.parity == "e")
        return 2;
    return 0;
}

void BrontixSerialV3_07_MDC1::setParity(qint32 parity) {
    switch (parity) {
    case 0:
        line_.parity = "n";
        break;
    case 1:
        line_.parity = "o";
        break;
    case 2:
        line_.parity = "e";
        break;
    default:
        break;
    }
}

void BrontixSerialV3_07_MDC1::setParityLetter(const QString& letter) {
    line_.parity = letter.toLatin1();
}

QString BrontixSerialV3_07_MDC1::lineSettings() const {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line_.baudrate)
        .arg(QString::fromLatin1(line_.parity))
        .arg(line_.dataBits)
        .arg(line_.stopBits);
}

QString BrontixSerialV3_07_MDC1::lastPortError() const {
    return serial_ ? serial_->lastError() : QStringLiteral("no serial port");
}

QString BrontixSerialV3_07_MDC1::portDevice() const {
    return serial_ ? serial_->deviceName() : QString();
}

void BrontixSerialV3_07_MDC1::setPortOpen(bool open) {
    if (!open) {
        line_.portOpen = false;
        line_.closedOnPurpose = true;
        tmrReopenPort->stop();
        if (serial_ && serial_->isOpen())
            tracePort(TraceSink::PortEvent::Closed);
        if (serial_)
            serial_->close();
        timerStatusUpdate->stop();
        showPortClosedOnCommPage();
        tmrBlink->start();
        return;
    }
    openPort(true);
}

void BrontixSerialV3_07_MDC1::openPort(bool reportFailure) {
    line_.portOpen = false;
    showLineSettingsOnCommPage();
    if (serial_ && serial_->isOpen())
        serial_->close();
    if (serial_) {
        serial_->setPortNumber(line_.port);
        serial_->setSettings(lineSettings());
        serial_->setThresholds(1, 1);
        serial_->open();
    }
    if (!serial_ || !serial_->isOpen()) {
        if (reportFailure) {
            tracePort(TraceSink::PortEvent::Failed);
            emit events_->CannotOpenPort(line_.port);
        }
        tmrBlink->start();
        return;
    }
    tracePort(reportFailure ? TraceSink::PortEvent::Opened : TraceSink::PortEvent::Reopened);
    line_.closedOnPurpose = false;
    tmrReopenPort->stop();
    showPortOpenOnCommPage();
    line_.portOpen = true;
    pollNextIsHU_ = true;
    timerStatusUpdate->start();
    SaveConfiguration();
    tmrBlink->start();
}

void BrontixSerialV3_07_MDC1::tracePort(TraceSink::PortEvent what) const {
    platform_.traceSink().port(what, line_.port, portDevice(), lineSettings(),
                               serial_ ? serial_->lastError() : QString());
}

void BrontixSerialV3_07_MDC1::onSerialLost() {
    // The device went away under us (adapter pulled): the port counts as closed, the status poll
    // keeps counting, and the no-answer rule tells the technician. Unless someone closed the
    // port on purpose meanwhile, the same device is tried again until it is back.
    tracePort(TraceSink::PortEvent::Lost);
    line_.portOpen = false;
    showPortClosedOnCommPage();
    if (!line_.closedOnPurpose)
        tmrReopenPort->start();
}

void BrontixSerialV3_07_MDC1::onReopenTick() {
    if (line_.portOpen || line_.closedOnPurpose) {
        tmrReopenPort->stop();
        return;
    }
    // A device that is still missing is no news to the technician: the attempt stays quiet.
    // One that is back goes through the normal open, so its settings are applied and saved.
    openPort(false);
}

void BrontixSerialV3_07_MDC1::setDebugActive(bool on) {
    line_.debugActive = on;
    showDebugWindow(on);
}

void BrontixSerialV3_07_MDC1::setLogActive(bool on) {
    if (on) {
        if (!line_.log.isOpen()) {
            line_.log.setFileName(platform_.file(QStringLiteral("log.txt")));
            // A log that cannot be opened (read-only program folder) simply stays off.
            line_.log.open(QIODevice::WriteOnly | QIODevice::Truncate);
        }
        line_.logActive = line_.log.isOpen();
        if (line_.logActive && platform_.messages)
            platform_.messages->show(
                QStringLiteral("Log file active. Remember to remove -logFile from command line"),
                QStringLiteral("WARNING"), MessageBoxes::Icon::Warning);
        return;
    }
    line_.logActive = false;
    if (line_.log.isOpen())
        line_.log.close();
}

void BrontixSerialV3_07_MDC1::addTrafficEntry(const QString& entry) {
    if (line_.debugActive) {
        if (line_.debugText.size() > DebugWindowLimit)
            line_.debugText.truncate(DebugWindowLimit);
        line_.debugText = entry + QStringLiteral("\r\n") + line_.debugText;
        // A burst of replies read in one notification is shown once, when it has been read:
        // laying the window's text out again for every line would stall the program.
        if (receive_.draining)
            receive_.debugTextPending = true;
        else
            showDebugText();
    }
    if (line_.logActive && line_.log.isOpen()) {
        line_.log.write(entry.toLatin1() + "\r\n");
        line_.log.flush();
    }
}

void BrontixSerialV3_07_MDC1::clearDebugText() {
    line_.debugText.clear();
    showDebugText();
}
