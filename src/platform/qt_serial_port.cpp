/*
 * Runs a serial link on a QSerialPort child object. An open turns the port number into a device
 * name, opens the device, applies the line settings and reads them back; a failure at any of these
 * steps leaves the port closed with the reason in lastError_, so callers check isOpen()
 * afterwards. Received bytes wait in QSerialPort until read() takes them, and the notification
 * only announces them.
 */
#include "platform/qt_serial_port.h"

#include "platform/device_access.h"
#include "platform/environment.h"

#include <QSerialPort>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace {

// QSerialPort accepts some settings that the device then silently drops (a pseudo-terminal
// keeps 8 bits without parity whatever it is told). Read the line back so that an open never
// succeeds with other settings than the ones asked for.
QString settingsMismatch(QSerialPort* port, const LineSettings& s) {
#ifdef Q_OS_UNIX
    termios t{};
    if (tcgetattr(static_cast<int>(port->handle()), &t) != 0)
        return QString();
    const tcflag_t size = s.dataBits == 7   ? CS7
                          : s.dataBits == 6 ? CS6
                          : s.dataBits == 5 ? CS5
                                            : CS8;
    const tcflag_t parity = s.parity == 'e' ? PARENB : s.parity == 'o' ? (PARENB | PARODD) : 0;
    if ((t.c_cflag & CSIZE) != size)
        return QStringLiteral("the device does not support %1 data bits").arg(s.dataBits);
    // PARODD has a meaning only while PARENB is set, so it is compared only when parity was asked
    // for: with 'n' a leftover PARODD is ignored, with 'e' it must be clear.
    if ((t.c_cflag & PARENB) != (parity & PARENB) ||
        ((parity & PARENB) && (t.c_cflag & PARODD) != (parity & PARODD)))
        return QStringLiteral("the device does not support parity %1").arg(QLatin1Char(s.parity));
#else
    Q_UNUSED(port);
    Q_UNUSED(s);
#endif
    return QString();
}

} // namespace

QtSerialPort::QtSerialPort(QObject* parent, DeviceResolver resolver)
    : SerialPort(parent), port_(new QSerialPort(this)), resolver_(std::move(resolver)) {
    connect(port_, &QSerialPort::readyRead, this, [this] {
        lastEvent_ = ReceiveEvent;
        emit notification(ReceiveEvent);
    });
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { onError(static_cast<int>(e)); });
}

QtSerialPort::~QtSerialPort() = default;

QString QtSerialPort::deviceName() const {
    return resolver_ ? resolver_(portNumber()) : serialDeviceForPort(portNumber());
}

void QtSerialPort::open() {
    if (port_->isOpen())
        port_->close();
    device_ = deviceName();
    lastError_.clear();
    port_->setPortName(device_);
    if (!port_->open(QIODevice::ReadWrite)) {
        lastError_ = portOpenReason(port_->error(), port_->errorString());
        port_->clearError();
        return;
    }
    const LineSettings s = LineSettings::parse(settings());
    // Any letter other than 'e' or 'o' opens the line without parity.
    const QSerialPort::Parity parity = s.parity == 'e'   ? QSerialPort::EvenParity
                                       : s.parity == 'o' ? QSerialPort::OddParity
                                                         : QSerialPort::NoParity;
    // The chain stops at the first setting refused, so errorString() below still describes that
    // one.
    const bool ok =
        port_->setBaudRate(s.baud) &&
        port_->setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits)) &&
        port_->setParity(parity) &&
        port_->setStopBits(s.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        port_->setFlowControl(QSerialPort::NoFlowControl);
    const QString mismatch = ok ? settingsMismatch(port_, s) : QString();
    if (!ok || !mismatch.isEmpty()) {
        // Asking a pseudo-terminal for "19200,e,7,1" ends here with "the device does not support 7
        // data bits", as the size is compared before the parity. The text is built before
        // clearError() resets the error string.
        lastError_ = QStringLiteral("cannot set the line to %1: %2")
                         .arg(settings(), ok ? mismatch : port_->errorString());
        port_->close();
        port_->clearError();
    }
}

void QtSerialPort::close() {
    if (port_->isOpen())
        port_->close();
}

bool QtSerialPort::isOpen() const {
    return port_->isOpen();
}

int QtSerialPort::bytesWaiting() const {
    return port_->isOpen() ? static_cast<int>(port_->bytesAvailable()) : 0;
}

QByteArray QtSerialPort::read(int maxBytes) {
    if (!port_->isOpen() || maxBytes <= 0)
        return QByteArray();
    return port_->read(maxBytes);
}

void QtSerialPort::write(const QByteArray& bytes) {
    if (port_->isOpen())
        port_->write(bytes);
}

void QtSerialPort::onError(int error) {
    const auto e = static_cast<QSerialPort::SerialPortError>(error);
    // Clearing an error is signalled as NoError too, so the clearError() calls in this class come
    // back through here.
    if (e == QSerialPort::NoError)
        return;
    // A vanished device (cable or adapter pulled) keeps failing on every read; close it so the
    // event loop does not spin on it, and say so.
    if (e == QSerialPort::ResourceError && port_->isOpen()) {
        // The order matters: the reason is copied before clearError() resets it, and lost() goes
        // out last, so that a handler finds the port closed and may call open() at once.
        lastError_ = port_->errorString();
        port_->close();
        port_->clearError();
        emit lost();
    }
}
