#include "link/engine/link_engine.h"

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/serial_port.h"
#include "platform/trace_sink.h"

namespace {

constexpr qsizetype DebugWindowLimit = 2048;

} // namespace

qint32 LinkEngine::Parity() const {
    if (line_.parity == "o")
        return 1;
    if (line_.parity == "e")
        return 2;
    return 0;
}

void LinkEngine::setParity(qint32 parity) {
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

QString LinkEngine::lineSettings() const {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line_.baudrate)
        .arg(QString::fromLatin1(line_.parity))
        .arg(line_.dataBits)
        .arg(line_.stopBits);
}

QString LinkEngine::lastPortError() const {
    return serial_ ? serial_->lastError() : QStringLiteral("no serial port");
}

QString LinkEngine::portDevice() const {
    return serial_ ? serial_->deviceName() : QString();
}

void LinkEngine::setPortOpen(bool open) {
    if (!open) {
        line_.portOpen = false;
        line_.closedOnPurpose = true;
        tmrReopenPort->stop();
        if (serial_ && serial_->isOpen())
            tracePort(TraceSink::PortEvent::Closed);
        if (serial_)
            serial_->close();
        host_.portClosed();
        return;
    }
    openPort(true);
}

void LinkEngine::openPort(bool reportFailure) {
    line_.portOpen = false;
    host_.lineSettingsChanged();
    if (serial_ && serial_->isOpen())
        serial_->close();
    if (serial_) {
        serial_->setPortNumber(line_.port);
        serial_->setSettings(lineSettings());
        serial_->setThresholds(1, 1);
        serial_->open();
    }
    if (!serial_ || !serial_->isOpen()) {
        if (reportFailure)
            tracePort(TraceSink::PortEvent::Failed);
        host_.portOpenFailed(reportFailure);
        return;
    }
    tracePort(reportFailure ? TraceSink::PortEvent::Opened : TraceSink::PortEvent::Reopened);
    // A line begun before the port was closed or lost does not go on in what comes now: joined
    // to it, the first reply after the port is back (a phase report) would be lost.
    receive_.chunk.resize(0);
    line_.closedOnPurpose = false;
    tmrReopenPort->stop();
    line_.portOpen = true;
    host_.portOpened();
    SaveConfiguration();
}

void LinkEngine::tracePort(TraceSink::PortEvent what) const {
    platform_.traceSink().port(what, line_.port, portDevice(), lineSettings(),
                               serial_ ? serial_->lastError() : QString());
}

void LinkEngine::onSerialLost() {
    // The device went away under us (adapter pulled): the port counts as closed, the status poll
    // keeps counting, and the no-answer rule tells the technician. Unless someone closed the
    // port on purpose meanwhile, the same device is tried again until it is back.
    tracePort(TraceSink::PortEvent::Lost);
    line_.portOpen = false;
    ++line_.losses;
    host_.portLost();
    if (!line_.closedOnPurpose)
        tmrReopenPort->start();
}

void LinkEngine::onReopenTick() {
    if (line_.portOpen || line_.closedOnPurpose) {
        tmrReopenPort->stop();
        return;
    }
    // A device that is still missing is no news to the technician: the attempt stays quiet.
    // One that is back goes through the normal open, so its settings are applied and saved.
    openPort(false);
}

void LinkEngine::setLogActive(bool on) {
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

void LinkEngine::prependDebugEntry(QByteArrayView direction, QByteArrayView text) {
    // The entry is put together in a buffer kept for the purpose and goes in front of the text,
    // which keeps room at its front: once both have reached their working size, an entry costs
    // no allocation and no move of the whole text.
    QString& entry = line_.debugEntry;
    entry.resize(0);
    entry.append(QLatin1String(direction)).append(QLatin1String(text)).append(u"\r\n");
    line_.debugText.prepend(entry.constData(), entry.size());
}

void LinkEngine::addTrafficEntry(QByteArrayView direction, QByteArrayView text) {
    if (line_.debugActive) {
        if (line_.debugText.size() > DebugWindowLimit)
            line_.debugText.truncate(DebugWindowLimit);
        prependDebugEntry(direction, text);
        // A burst of replies read in one notification is shown once, when it has been read:
        // laying the window's text out again for every line would stall the program.
        if (receive_.draining)
            receive_.debugTextPending = true;
        else
            host_.debugTextChanged();
    }
    if (line_.logActive && line_.log.isOpen()) {
        QByteArray entry;
        entry.reserve(direction.size() + text.size() + 2);
        entry.append(direction).append(text).append("\r\n");
        line_.log.write(entry);
        line_.log.flush();
    }
}
