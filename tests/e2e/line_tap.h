#pragma once

#include "platform/serial_port.h"

#include <QByteArray>
#include <QList>

class Clock;

// Sits between the console and its serial port and keeps every byte the console read, with
// the time it was read: the generator's side of a session exactly as the console took it in.
class LineTap final : public SerialPort {
    Q_OBJECT
public:
    struct Read {
        qint64 time;
        QByteArray bytes;
    };

    LineTap(Clock* clock, SerialPort* inner, QObject* parent = nullptr);

    void open() override;
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    int lastEvent() const override { return inner_->lastEvent(); }
    int bytesWaiting() const override { return inner_->bytesWaiting(); }
    QByteArray read(int maxBytes) override;
    void write(const QByteArray& bytes) override { inner_->write(bytes); }
    QString lastError() const override { return inner_->lastError(); }
    QString deviceName() const override { return inner_->deviceName(); }

    const QList<Read>& reads() const { return reads_; }
    void clear() { reads_.clear(); }

private:
    Clock* clock_;
    SerialPort* inner_;
    QList<Read> reads_;
};
