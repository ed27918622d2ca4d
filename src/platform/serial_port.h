#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The serial-port component the generator link talks through. Its operations are exactly the
// ones the link relies on: port number and line settings for the next open, the open state
// (read back to judge whether an open worked), the bytes waiting, a raw read and write, and a
// receive notification delivered on the user-interface thread.
class SerialPort : public QObject {
    Q_OBJECT
public:
    // Kinds of notification, as the link's receiver distinguishes them.
    static constexpr int ReceiveEvent = 2;
    static constexpr int EndOfFileEvent = 7;

    explicit SerialPort(QObject* parent = nullptr) : QObject(parent) {}

    void setPortNumber(int number) { portNumber_ = number; }
    int portNumber() const { return portNumber_; }
    // Baud rate, parity letter, data bits and stop bits joined by commas ("19200,n,8,1").
    void setSettings(const QString& settings) { settings_ = settings; }
    const QString& settings() const { return settings_; }
    // Notify as soon as this many bytes wait; each read delivers up to inputLength bytes. The link
    // sets both to 1; implementations may deliver more per read as long as nothing is lost.
    void setThresholds(int notifyThreshold, int inputLength) {
        notifyThreshold_ = notifyThreshold;
        inputLength_ = inputLength;
    }
    int notifyThreshold() const { return notifyThreshold_; }
    int inputLength() const { return inputLength_; }

    // Opening never throws; whether it worked is read back with isOpen(), and why it did not is
    // kept in lastError() for a later message.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int lastEvent() const = 0;
    virtual int bytesWaiting() const = 0;
    virtual QByteArray read(int maxBytes) = 0;
    virtual void write(const QByteArray& bytes) = 0;
    virtual QString lastError() const = 0;
    // The device the last open used or would use ("/dev/ttyS1", a pseudo-terminal, ...).
    virtual QString deviceName() const = 0;

signals:
    void notification(int kind);
    // The device went away while open (cable or adapter pulled); the port is closed by then.
    void lost();

private:
    int portNumber_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    int notifyThreshold_ = 0;
    int inputLength_ = 0;
};

// Splits "19200,n,8,1" into its parts; fields that do not parse keep the given defaults.
struct LineSettings {
    int baud = 9600;
    char parity = 'n';
    int dataBits = 8;
    int stopBits = 1;

    static LineSettings parse(const QString& text);
};
