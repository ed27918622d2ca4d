/*
 * Carries the handled signals from the signal handler to the event loop through a pipe: the
 * handler writes the number as one byte, and a notifier on the read end emits it as received().
 * Pipe and handlers belong to the whole process, so the descriptors in wakeUpFds also tell whether
 * an instance already holds them.
 */
#include "app/session_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only do what is safe inside a signal: a byte into a pipe, and the defaults
// back for the next one.
int wakeUpFds[2] = {-1, -1};

void setHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : Handled)
        sigaction(s, &action, nullptr);
}

extern "C" void onSessionSignal(int signalNumber) {
    // write() may change errno, which the interrupted code could be about to check.
    const int saved = errno;
    setHandlers(SIG_DFL);
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(wakeUpFds[1], &byte, 1);
    errno = saved;
}
#endif

} // namespace

SessionSignals::SessionSignals(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
    // With the pipe already held, or none to be had, notifier_ stays null and the destructor
    // leaves the shared state alone.
    if (wakeUpFds[0] >= 0 || ::pipe(wakeUpFds) != 0)
        return;
    for (const int fd : wakeUpFds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    notifier_ = new QSocketNotifier(wakeUpFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        // Reads until the pipe is empty; without O_NONBLOCK the last read would block the event
        // loop.
        while (::read(wakeUpFds[0], &byte, 1) == 1)
            emit received(byte);
    });
    // Installed last, so that the first signal already finds a pipe to write to.
    setHandlers(onSessionSignal);
#endif
}

SessionSignals::~SessionSignals() {
#ifdef Q_OS_UNIX
    if (!notifier_)
        return;
    // Before the pipe closes, or a late signal would write to a closed descriptor.
    setHandlers(SIG_DFL);
    delete notifier_;
    notifier_ = nullptr;
    for (int& fd : wakeUpFds) {
        ::close(fd);
        fd = -1;
    }
#endif
}

QString SessionSignals::name(int signalNumber) {
#ifdef Q_OS_UNIX
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGINT:
        return QStringLiteral("SIGINT");
    default:
        break;
    }
#endif
    return QStringLiteral("signal %1").arg(signalNumber);
}
