#pragma once

#include "platform/serial_port.h"

#include <functional>

class QSerialPort;

// The serial component on QSerialPort: raw 8-bit bytes, no flow control, no translation either
// way. The device of port number n comes from serialDeviceForPort() unless a resolver is given.
class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    using DeviceResolver = std::function<QString(int portNumber)>;

    explicit QtSerialPort(QObject* parent = nullptr, DeviceResolver resolver = {});
    ~QtSerialPort() override;

    void open() override;
    void close() override;
    bool isOpen() const override;
    int lastEvent() const override { return lastEvent_; }
    int bytesWaiting() const override;
    QByteArray read(int maxBytes) override;
    void write(const QByteArray& bytes) override;
    QString lastError() const override { return lastError_; }
    QString deviceName() const override;

private:
    void onError(int error);

    QSerialPort* port_;
    DeviceResolver resolver_;
    QString device_;
    QString lastError_;
    int lastEvent_ = 0;
};
