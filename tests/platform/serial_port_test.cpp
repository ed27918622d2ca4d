/*
 * Checks the serial port adapter against real devices, and the parser for its line settings. On
 * Unix each device test makes a pseudo-terminal pair, hands the slave's path to the port through a
 * MENDORA_COM variable with the port's number, and works the other side directly. The variable has
 * to be set before the port looks up its device name, and number and settings are given before
 * open(). The tests for a missing device, the fallback name and the parser need no
 * pseudo-terminal.
 */
#include "platform/qt_serial_port.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#ifdef Q_OS_UNIX
#include "support/pty_pair.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// Sets an environment variable for the length of a scope. The destructor removes it and does not
// bring back an earlier value.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value) : name_(name) { qputenv(name, value); }
    ~EnvVar() { qunsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
};

#ifdef Q_OS_UNIX
// The adapter on a pseudo-terminal, which only Linux offers here.

// Whether this kernel's pseudo-terminals can hold a character size and parity at all (recent
// Linux forces 8 bits without parity on them).
bool ptyHolds(const QString& path, tcflag_t parity, tcflag_t size) {
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal, and
    // O_NONBLOCK keeps open() from waiting for a carrier.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    termios t{};
    tcgetattr(fd, &t);
    const termios saved = t;
    // The size and parity bits are cleared first; otherwise bits left from CS8 would mix with a
    // requested CS7.
    t.c_cflag = (t.c_cflag & ~(CSIZE | PARENB | PARODD)) | size | parity;
    tcsetattr(fd, TCSANOW, &t);
    // Reading back is the real test, because tcsetattr() reports success when it could carry out
    // any part of the request.
    termios back{};
    tcgetattr(fd, &back);
    tcsetattr(fd, TCSANOW, &saved);
    ::close(fd);
    return (back.c_cflag & (CSIZE | PARENB | PARODD)) == (size | parity);
}

// Line settings belong to the terminal, not to a descriptor, so a second open sees what the port
// has set. If it fails the result is all zero.
termios slaveSettings(const QString& path) {
    termios t{};
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        tcgetattr(fd, &t);
        ::close(fd);
    }
    return t;
}

TEST(QtSerialPort, OpensThePortNumberNamedByTheEnvironmentWithItsLineSettings) {
    struct Case {
        const char* settings;
        speed_t speed;
        tcflag_t parity;
        tcflag_t size;
        bool twoStop;
    };
    // Odd parity needs both flags, PARENB to turn parity on and PARODD to choose odd; even parity
    // is PARENB alone.
    const Case cases[] = {
        {"19200,n,8,1", B19200, 0, CS8, false},
        {"9600,e,7,2", B9600, PARENB, CS7, true},
        {"9600,o,8,1", B9600, PARENB | PARODD, CS8, false},
        {"9600,n,8,2", B9600, 0, CS8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        PtyPair pty;
        ASSERT_TRUE(pty.ok());
        EnvVar env("MENDORA_COM3", pty.slavePath().toLocal8Bit());
        QtSerialPort port;
        port.setPortNumber(3);
        port.setSettings(QString::fromLatin1(c.settings));
        EXPECT_EQ(port.deviceName(), pty.slavePath());
        // The probe changes the line's settings for a moment, so it runs before the port opens the
        // device.
        const bool holdable = ptyHolds(pty.slavePath(), c.parity, c.size);
        port.open();
        if (!holdable) {
            // The line cannot have these settings here: the open must fail and say why, not
            // run silently with other settings.
            EXPECT_FALSE(port.isOpen());
            EXPECT_FALSE(port.lastError().isEmpty());
            continue;
        }
        ASSERT_TRUE(port.isOpen()) << port.lastError().toStdString();
        const termios t = slaveSettings(pty.slavePath());
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        EXPECT_EQ(t.c_cflag & (PARENB | PARODD), c.parity);
        EXPECT_EQ(t.c_cflag & CSIZE, c.size);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStop);
        // Each of these input flags would alter, drop or intercept bytes: ICRNL, for one, turns a
        // carriage return into a newline.
        EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | IXON | IXOFF), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        // With ICANON input would wait for a line end, ECHO would send it back, and ISIG could
        // turn the 0x03 that ends a frame into an interrupt.
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
        port.close();
        EXPECT_FALSE(port.isOpen());
    }
}

TEST(QtSerialPort, EveryByteValuePassesUnchangedBothWays) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    EnvVar env("MENDORA_COM1", pty.slavePath().toLocal8Bit());
    QtSerialPort port;
    port.setPortNumber(1);
    port.setSettings(QStringLiteral("19200,n,8,1"));
    port.open();
    ASSERT_TRUE(port.isOpen()) << port.lastError().toStdString();

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));

    port.write(all);
    EXPECT_EQ(pty.readFor(3000, all.size()), all);

    // The spy and the reading slot are both connected before the bytes are sent, so the first
    // notification cannot be missed.
    QSignalSpy spy(&port, &SerialPort::notification);
    QByteArray received;
    QObject::connect(&port, &SerialPort::notification, &port, [&](int) {
        while (port.bytesWaiting() > 0)
            received.append(port.read(1));
    });
    pty.write(all);
    ASSERT_TRUE(waitUntil([&] { return received.size() >= all.size(); }, 3000));
    EXPECT_EQ(received, all);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.first().at(0).toInt(), SerialPort::ReceiveEvent);
}
#endif

TEST(QtSerialPort, AMissingDeviceOpensAsClosedWithAReason) {
#ifdef Q_OS_WIN
    EnvVar env("MENDORA_COM4", "COM250");
#else
    EnvVar env("MENDORA_COM4", "/dev/does-not-exist-mendora");
#endif
    QtSerialPort port;
    port.setPortNumber(4);
    port.open();
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.lastError().isEmpty());
#ifdef Q_OS_WIN
    // Said in words of our own: the system's text names a file that was not found.
    EXPECT_TRUE(port.lastError().startsWith("no such port (")) << port.lastError().toStdString();
#endif
    // After a failed open the port can still be used: nothing waits, reads are empty and writes do
    // nothing.
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_TRUE(port.read(10).isEmpty());
    port.write("ST\r\n\x03"); // nothing to write to, and nothing breaks
}

TEST(QtSerialPort, ThePortNumberFallsBackToThePlatformName) {
    QtSerialPort port;
    port.setPortNumber(2);
    // The variable would take precedence, so it is removed before the name is asked for. Port 2 is
    // then ttyS1 on Linux, which counts from zero.
    qunsetenv("MENDORA_COM2");
    EXPECT_TRUE(port.deviceName() == QStringLiteral("/dev/ttyS1") ||
                port.deviceName().endsWith(QStringLiteral("COM2")));
}

TEST(LineSettings, ParsesTheCommaJoinedSettingsAndKeepsDefaultsForBadFields) {
    const LineSettings s = LineSettings::parse(QStringLiteral("19200,e,7,2"));
    EXPECT_EQ(s.baud, 19200);
    EXPECT_EQ(s.parity, 'e');
    EXPECT_EQ(s.dataBits, 7);
    EXPECT_EQ(s.stopBits, 2);
    // A baud rate that is no number, an unknown parity, nine data bits and a missing fourth field
    // give 9600, n, 8 and 1.
    const LineSettings bad = LineSettings::parse(QStringLiteral("fast,x,9"));
    EXPECT_EQ(bad.baud, 9600);
    EXPECT_EQ(bad.parity, 'n');
    EXPECT_EQ(bad.dataBits, 8);
    EXPECT_EQ(bad.stopBits, 1);
}

} // namespace
