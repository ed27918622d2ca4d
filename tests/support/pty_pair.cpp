#include "support/pty_pair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return;
    // The master must not translate either: it is the generator's end of the line.
    termios t{};
    if (tcgetattr(master, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(master, TCSANOW, &t);
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    // A program the test starts must not inherit this end: closing it would not hang the line
    // up while the child still holds a copy.
    fcntl(master, F_SETFD, fcntl(master, F_GETFD) | FD_CLOEXEC);
    fcntl(slave, F_SETFD, fcntl(slave, F_GETFD) | FD_CLOEXEC);
    master_ = master;
    // Keeping one slave descriptor open stops the master from seeing a hang-up between the
    // program's close and reopen.
    slaveKeepAlive_ = slave;
    slavePath_ = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    if (master_ >= 0)
        ::close(master_);
    if (slaveKeepAlive_ >= 0)
        ::close(slaveKeepAlive_);
}

void PtyPair::write(const QByteArray& bytes) const {
    qsizetype done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
            continue;
        }
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, 100);
    }
}

QByteArray PtyPair::readFor(int timeoutMs, qsizetype expected) const {
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (master_ >= 0 && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        char buf[4096];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0)
            out.append(buf, n);
        if (expected >= 0 && out.size() >= expected)
            break;
        if (n <= 0) {
            pollfd p{master_, POLLIN, 0};
            ::poll(&p, 1, 5);
        }
    }
    return out;
}

void PtyPair::closeMaster() {
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
    if (slaveKeepAlive_ >= 0)
        ::close(slaveKeepAlive_);
    slaveKeepAlive_ = -1;
}
