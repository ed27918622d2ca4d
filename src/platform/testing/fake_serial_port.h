#pragma once

#include "platform/serial_port.h"

#include <QList>

#include <algorithm>

class Clock;

// A serial port for tests: records every write with the clock's time and lets the test play
// the generator by pushing bytes, which raise the receive notification at once.
class FakeSerialPort final : public SerialPort {
    Q_OBJECT
public:
    struct Write {
        qint64 time;
        QByteArray bytes;
    };

    explicit FakeSerialPort(Clock* clock, QObject* parent = nullptr);

    void open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    int lastEvent() const override { return lastEvent_; }
    int bytesWaiting() const override { return static_cast<int>(input_.size() - readPos_); }
    QByteArray read(int maxBytes) override;
    void write(const QByteArray& bytes) override;
    QString lastError() const override { return lastError_; }
    QString deviceName() const override { return QStringLiteral("fake:%1").arg(portNumber()); }

    // Test side.
    void push(const QByteArray& bytes);
    // Pushes text followed by the generator's CR and a terminator ETX.
    void pushLine(const QByteArray& text);
    void setOpenFails(bool fails, const QString& reason = QStringLiteral("No such device"));
    // Simulates the device vanishing while open.
    void pull();
    const QList<Write>& writes() const { return writes_; }
    // The written frames as texts without the CR, LF, ETX framing, in order.
    QList<QByteArray> frames() const;
    void clearWrites() { writes_.clear(); }
    int openCount() const { return openCount_; }

private:
    Clock* clock_;
    bool open_ = false;
    bool openFails_ = false;
    QString failReason_;
    QString lastError_;
    int lastEvent_ = 0;
    int openCount_ = 0;
    QByteArray input_;
    qsizetype readPos_ = 0;
    QList<Write> writes_;
};
