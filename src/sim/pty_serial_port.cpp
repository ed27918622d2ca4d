/*
 * Creates a pseudo-terminal, keeps both of its ends open and moves bytes between the master
 * descriptor and two memory buffers on the event loop. The read notifier fills input_, which
 * read() drains; write() queues in output_, flushOutput() sends what the kernel takes, and the
 * write notifier calls it again for the rest. Until open() has run there are no notifiers, and the
 * other calls return early.
 */
#include "sim/pty_serial_port.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

void makeRaw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
}

} // namespace

PtySerialPort::PtySerialPort(QObject* parent) : SerialPort(parent) {}

// The notifiers go before the descriptors are closed, so neither is left watching a closed or
// reused descriptor number.
PtySerialPort::~PtySerialPort() {
    delete readNotifier_;
    delete writeNotifier_;
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
}

void PtySerialPort::open() {
    if (master_ < 0) {
        int master = -1;
        int slave = -1;
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
            lastError_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        // Neither end may translate or echo: the line carries raw bytes.
        makeRaw(master);
        makeRaw(slave);
        // Reads and writes run on the event loop, so a master with nothing to give or no room must
        // return at once instead of blocking.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(slave, F_SETFD, FD_CLOEXEC);
        master_ = master;
        slave_ = slave;
        slavePath_ = QString::fromLocal8Bit(name);
        readNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
        writeNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
        // A write notifier fires for as long as the master can take bytes, so it stays off until
        // flushOutput() has some left over.
        writeNotifier_->setEnabled(false);
        connect(readNotifier_, &QSocketNotifier::activated, this, [this] { onReadable(); });
        connect(writeNotifier_, &QSocketNotifier::activated, this, [this] { flushOutput(); });
    }
    lastError_.clear();
    open_ = true;
    readNotifier_->setEnabled(true);
}

void PtySerialPort::close() {
    if (!open_)
        return;
    // Only the buffers and notifiers are reset. The descriptors and the path stay, so the next
    // open() serves the same device.
    open_ = false;
    input_.clear();
    output_.clear();
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
}

void PtySerialPort::onReadable() {
    const qsizetype room = BufferSize - input_.size();
    if (!open_ || room <= 0) {
        // Full: leave the bytes in the kernel until the reader has drained ours.
        readNotifier_->setEnabled(false);
        return;
    }
    // With 32000 bytes already held, room is 760, and no more than that is read.
    char buf[4096];
    const ssize_t n = ::read(master_, buf, std::min<qsizetype>(room, sizeof buf));
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        // The terminal is gone for good; a notifier left on would fire without end.
        lastError_ = n < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                           : QStringLiteral("pseudo-terminal closed");
        // Closing first means that a handler of lost() finds the port closed, with lastError_
        // still set.
        close();
        emit lost();
        return;
    }
    input_.append(buf, n);
    lastEvent_ = ReceiveEvent;
    emit notification(ReceiveEvent);
}

QByteArray PtySerialPort::read(int maxBytes) {
    if (!open_ || maxBytes <= 0 || input_.isEmpty())
        return QByteArray();
    const QByteArray out = input_.left(maxBytes);
    input_.remove(0, out.size());
    // onReadable() turns the notifier off when input_ is full; the bytes just removed have made
    // room again.
    if (!readNotifier_->isEnabled())
        readNotifier_->setEnabled(true);
    return out;
}

void PtySerialPort::write(const QByteArray& bytes) {
    if (!open_)
        return;
    // A reader that never reads cannot make us hold more than a buffer; the rest is lost.
    output_.append(bytes.left(BufferSize - output_.size()));
    flushOutput();
}

void PtySerialPort::flushOutput() {
    while (!output_.isEmpty()) {
        const ssize_t n = ::write(master_, output_.constData(), output_.size());
        if (n <= 0)
            break;
        output_.remove(0, n);
    }
    writeNotifier_->setEnabled(open_ && !output_.isEmpty());
}

} // namespace sim
