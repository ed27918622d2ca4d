/*
 * Plays a serial line in memory: pushed bytes collect in one buffer that read() consumes from the
 * front, and writes are logged with their time. Pushing, writing and pulling do nothing while the
 * port is closed.
 */
#include "platform/testing/fake_serial_port.h"

#include "platform/clock.h"

FakeSerialPort::FakeSerialPort(Clock* clock, QObject* parent) : SerialPort(parent), clock_(clock) {}

void FakeSerialPort::open() {
    ++openCount_;
    if (openFails_) {
        open_ = false;
        lastError_ = failReason_;
        return;
    }
    lastError_.clear();
    open_ = true;
}

void FakeSerialPort::close() {
    open_ = false;
}

QByteArray FakeSerialPort::read(int maxBytes) {
    // readPos_ marks how much of input_ is consumed: with 5 bytes held and 3 read, asking for 10
    // returns 2.
    const qsizetype n = std::min<qsizetype>(maxBytes, input_.size() - readPos_);
    if (n <= 0)
        return QByteArray();
    QByteArray out = input_.mid(readPos_, n);
    readPos_ += n;
    if (readPos_ == input_.size()) {
        input_.clear();
        readPos_ = 0;
    }
    return out;
}

void FakeSerialPort::write(const QByteArray& bytes) {
    if (!open_)
        return;
    writes_.append({clock_ ? clock_->now() : 0, bytes});
}

void FakeSerialPort::push(const QByteArray& bytes) {
    if (!open_ || bytes.isEmpty())
        return;
    input_.append(bytes);
    // Set before the signal, because a directly connected handler runs inside emit and may ask
    // lastEvent().
    lastEvent_ = ReceiveEvent;
    emit notification(ReceiveEvent);
}

void FakeSerialPort::pushLine(const QByteArray& text) {
    push(text + "\r\x03");
}

void FakeSerialPort::setOpenFails(bool fails, const QString& reason) {
    openFails_ = fails;
    failReason_ = reason;
}

void FakeSerialPort::pull() {
    if (!open_)
        return;
    open_ = false;
    lastError_ = QStringLiteral("Device disappeared");
    emit lost();
}

QList<QByteArray> FakeSerialPort::frames() const {
    QList<QByteArray> out;
    for (const Write& w : writes_) {
        QByteArray b = w.bytes;
        // Cuts the full CR, LF, ETX tail; a write ending otherwise stays whole.
        if (b.endsWith("\r\n\x03"))
            b.chop(3);
        out.append(b);
    }
    return out;
}
