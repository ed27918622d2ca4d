#pragma once

#include "platform/serial_port.h"

#include <QByteArray>

class QSocketNotifier;

namespace sim {

// The master side of a pseudo-terminal as the generator's serial port. The program under test
// opens the slave (deviceName()) as its serial device. The master is no serial device itself,
// so it is read and written through its file descriptor, raw and non-blocking, with socket
// notifiers on the event loop. A descriptor of the slave stays open for the port's life, so the
// master sees no hang-up while the program closes and reopens its end.
class PtySerialPort final : public SerialPort {
    Q_OBJECT
public:
    static constexpr int BufferSize = 32760;

    explicit PtySerialPort(QObject* parent = nullptr);
    ~PtySerialPort() override;

    // The first open creates the pseudo-terminal; later opens reuse it.
    void open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    int lastEvent() const override { return lastEvent_; }
    int bytesWaiting() const override { return static_cast<int>(input_.size()); }
    QByteArray read(int maxBytes) override;
    void write(const QByteArray& bytes) override;
    QString lastError() const override { return lastError_; }
    QString deviceName() const override { return slavePath_; }

private:
    void onReadable();
    void flushOutput();

    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    bool open_ = false;
    int lastEvent_ = 0;
    QString lastError_;
    QByteArray input_;
    QByteArray output_;
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
};

} // namespace sim
