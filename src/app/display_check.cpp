/*
 * Judges from the environment and the arguments whether a window can be opened, and turns a fatal
 * message from Qt into plain advice and exit status 1. catchPlatformFailure() belongs before the
 * application object is created and started() after it, because any fatal message in between is
 * taken for a display failure.
 */
#include "app/display_check.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace display {

namespace {

QtMessageHandler previous = nullptr;

void onPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previous)
            previous(type, context, message);
        return;
    }
    // Qt's own words on what it tried, then ours on what to do; no abort, no core dump.
    std::fprintf(stderr, "mendora: %s\n%s", qPrintable(message), qPrintable(noDisplayText()));
    std::fflush(stderr);
    // _Exit() runs no destructors or exit handlers, which could trip over a half-built application
    // object; it need not flush streams either, hence the fflush() before it.
    std::_Exit(1);
}

} // namespace

bool available(const QStringList& arguments) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        arguments.contains(QLatin1String("-platform")))
        return true;
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

QString noDisplayText() {
    return QCoreApplication::translate(
        "main",
        "mendora: no display was found; the console needs one for its window.\n"
        "Start it in a desktop session, or without a screen as\n"
        "    QT_QPA_PLATFORM=offscreen mendora -Simulate\n"
        "(the console against its built-in generator simulator). --help, --version, --paths\n"
        "and --list-ports need no display.\n");
}

void catchPlatformFailure() {
    previous = qInstallMessageHandler(onPlatformMessage);
}

void started() {
    // Hands messages back to the handler that was in place before.
    qInstallMessageHandler(previous);
    previous = nullptr;
}

} // namespace display
