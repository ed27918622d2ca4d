/*
 * Passes a serial port's calls and signals through while recording, with the clock time, the bytes
 * read.
 */
#include "line_tap.h"

#include "platform/clock.h"

LineTap::LineTap(Clock* clock, SerialPort* inner, QObject* parent)
    : SerialPort(parent), clock_(clock), inner_(inner) {
    connect(inner_, &SerialPort::notification, this, &SerialPort::notification);
    connect(inner_, &SerialPort::lost, this, &SerialPort::lost);
}

void LineTap::open() {
    // Settings made on the tap have not reached the inner port yet.
    inner_->setPortNumber(portNumber());
    inner_->setSettings(settings());
    inner_->setThresholds(notifyThreshold(), inputLength());
    inner_->open();
}

QByteArray LineTap::read(int maxBytes) {
    QByteArray bytes = inner_->read(maxBytes);
    if (!bytes.isEmpty()) {
        const qint64 now = clock_->now();
        // Reads at one clock time share an entry: 3 bytes and then 2 give one of 5.
        if (!reads_.isEmpty() && reads_.last().time == now)
            reads_.last().bytes += bytes;
        else
            reads_.append({now, bytes});
    }
    return bytes;
}
