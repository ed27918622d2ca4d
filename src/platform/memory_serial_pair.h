#pragma once

#include "platform/serial_port.h"

#include <QByteArray>

#include <deque>
#include <memory>

class Clock;
class Timer;
class MemorySerialPair;

// One end of an in-memory serial line. It behaves like a port on a real cable: a write only
// puts bytes on the line, and they reach the other end later, one byte time after another,
// delivered from a clock timer. Nothing ever arrives inside write(), so a sender may assume,
// as on a real port, that no reply turns up during its own transmission.
class MemorySerialPort final : public SerialPort {
    Q_OBJECT
public:
    void open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    int lastEvent() const override { return lastEvent_; }
    int bytesWaiting() const override { return static_cast<int>(input_.size()); }
    QByteArray read(int maxBytes) override;
    void write(const QByteArray& bytes) override;
    QString lastError() const override { return lastError_; }
    QString deviceName() const override { return name_; }

    // The next opens fail with this reason (a missing or busy device), until told otherwise.
    void setOpenFails(bool fails, const QString& reason = QStringLiteral("No such device"));
    // Writes fail, as on a port whose driver reports an error: the bytes go nowhere and the
    // port stays open.
    void setWriteFails(bool fails) { writeFails_ = fails; }
    // The device goes away as a pulled adapter does: an open end closes and says it is lost,
    // and opens fail until it is plugged in again.
    void unplug();
    void plugIn();
    bool pluggedIn() const { return !unplugged_; }

signals:
    // What this end put on the line, as written (a test watching the cable sees what left).
    void written(const QByteArray& bytes);

private:
    friend class MemorySerialPair;
    MemorySerialPort(MemorySerialPair* pair, int side, QString name);
    void deliver(const QByteArray& bytes);

    MemorySerialPair* pair_;
    int side_;
    QString name_;
    bool open_ = false;
    bool openFails_ = false;
    bool writeFails_ = false;
    bool unplugged_ = false;
    QString failReason_;
    QString lastError_;
    int lastEvent_ = 0;
    QByteArray input_;
};

// Two serial ports joined by a virtual cable: the console end, which a link opens like any
// port, and the simulator end, which is open from the start (the generator is always on its
// end of the cable). The line runs at the baud rate the console end was last opened with,
// 10 bits per byte. Each end buffers at most BufferSize bytes, like the serial component;
// what does not fit is lost, as in a receiver overrun.
class MemorySerialPair final : public QObject {
    Q_OBJECT
public:
    static constexpr int BufferSize = 32760;

    explicit MemorySerialPair(Clock* clock, QObject* parent = nullptr);
    ~MemorySerialPair() override;

    MemorySerialPort* consoleEnd() { return ends_[Console]; }
    MemorySerialPort* simulatorEnd() { return ends_[Simulator]; }

    int baudRate() const { return baud_; }
    // Bytes still travelling towards the console end and towards the simulator end.
    int bytesInFlightToConsole() const;
    int bytesInFlightToSimulator() const;

    // A cut cable: what is on the line and what is written while it is cut is lost both ways;
    // both ends stay open and notice nothing, as with a real cable pulled from its socket.
    void setCut(bool cut);
    bool isCut() const { return cut_; }

private:
    friend class MemorySerialPort;
    enum Side { Console = 0, Simulator = 1 };

    struct Burst {
        QByteArray bytes;
        qint64 startNs;     // when its first bit went on the line
        qsizetype done = 0; // bytes already handed to the receiving end
    };
    struct Direction {
        std::deque<Burst> bursts;
        qint64 lineFreeNs = 0;
        std::unique_ptr<Timer> timer;
        int inFlight() const;
    };

    void transmit(int fromSide, const QByteArray& bytes);
    void dropTowards(int side);
    void arrive(int toSide);
    void arm(int toSide);
    void lineSpeedChanged(int baud);
    qint64 nowNs() const;
    qint64 byteNs() const;

    Clock* clock_;
    int baud_ = 19200;
    bool cut_ = false;
    MemorySerialPort* ends_[2];
    // Indexed by the side the bytes travel to.
    Direction towards_[2];
};
