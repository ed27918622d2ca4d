// brontix-sim: the generator simulator on a pseudo-terminal (Linux) or a serial device (a COM
// port on Windows), on the real clock, printing the traffic; or, with --replay, the
// generator's side of a recorded trace.

#include "platform/language.h"
#include "platform/qt_clock.h"
#include "platform/qt_serial_port.h"
#include "sim/fault_player.h"
#include "sim/generator_simulator.h"
#ifdef Q_OS_UNIX
#include "sim/pty_serial_port.h"
#endif
#include "sim/sim_command_line.h"
#include "sim/trace_replay.h"
#include "trace/trace_reader.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The function-local static is built on the first call and lasts until the process ends, so help,
// traffic and results share one buffer and keep their order.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Flushes after each line, because a QTextStream holds its text back: a script waiting on a pipe
// for the device name would otherwise see nothing until much later.
void say(const QString& line) {
    out() << line << '\n';
    out().flush();
}

void complain(const QString& line) {
    // The stream is local, so its destructor flushes the line before the function returns; stderr
    // keeps it out of the traffic on stdout.
    QTextStream err(stderr);
    err << "brontix-sim: " << line << '\n';
}

// Plays the trace back until its end; 0 when the console did as recorded, 1 when it did not.
int replay(const sim::SimCommandLine& cl, Clock& clock, SerialPort& port,
           const trace::Trace& recorded) {
    sim::TraceReplay replay(&clock, &port, recorded.events, cl.speed);
    replay.setTraceEnded(recorded.ended);
    // Quiet mode leaves out just the frames and the technician's actions; differences, the first
    // late frame and the closing result are still printed.
    if (!cl.quiet) {
        QObject::connect(&replay, &sim::TraceReplay::received, &replay, [](const QByteArray& f) {
            say(QStringLiteral(">> ") + sim::printable(f));
        });
        QObject::connect(&replay, &sim::TraceReplay::sent, &replay, [](const QByteArray& b) {
            say(QStringLiteral("<< ") + sim::printable(b));
        });
        QObject::connect(&replay, &sim::TraceReplay::technician, &replay,
                         [&replay](const QString& what) {
                             say(QStringLiteral("-- %1 s the technician: %2")
                                     .arg(replay.elapsedMs() / 1000.0, 0, 'f', 1)
                                     .arg(what));
                         });
    }
    QObject::connect(
        &replay, &sim::TraceReplay::differenceFound, &replay,
        [](const sim::ReplayDifference& d) { say(QStringLiteral("!= ") + d.describe()); });
    QObject::connect(&replay, &sim::TraceReplay::afterTheEnd, &replay,
                     [&replay](const QByteArray& frame, qint64 ms) {
                         // The count is 1 for the first late frame alone, so one line is printed
                         // however many follow, and the summary gives the total. A time of 12340
                         // ms prints as "12.3 s".
                         if (replay.framesAfterTheEnd() == 1)
                             say(QStringLiteral("-- %1 s after the end of the trace, which ends "
                                                "without the program's closing line: %2 and on")
                                     .arg(ms / 1000.0, 0, 'f', 1)
                                     .arg(sim::printable(frame)));
                     });
    QObject::connect(&replay, &sim::TraceReplay::finished, &replay, [&replay](int differences) {
        const QString after = replay.framesAfterTheEnd() == 0
                                  ? QString()
                                  : QStringLiteral("; %1 frame(s) after the end of the trace")
                                        .arg(replay.framesAfterTheEnd());
        say(differences == 0
                ? QStringLiteral("== the trace is played: no difference (%1 frames%2)")
                      .arg(replay.recordedFrames())
                      .arg(after)
                : QStringLiteral("== the trace is played: %1 difference(s) in %2 frames%3")
                      .arg(differences)
                      .arg(replay.recordedFrames())
                      .arg(after));
        // Ends the event loop entered below with exec(), whose return value travels through
        // replay() and main() to become the exit code of the process.
        QCoreApplication::exit(differences == 0 ? 0 : 1);
    });
    replay.start();
    return QCoreApplication::exec();
}

} // namespace

// Settles the language, the options and the trace before it touches a port. The exit code is 2 for
// a bad command line or an unreadable trace, 1 for a port that does not open or is lost and for a
// replay with differences, and 0 after help, the version or a replay that matched.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brontix-sim"));

    QStringList arguments = QCoreApplication::arguments();
    // The program name is set aside while the language argument is taken out, then put back in
    // front for the parser. The test is needed because takeFirst() must not be called on an empty
    // list.
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const language::LanguageArgument languageArgument = language::LanguageArgument::take(arguments);
    {
        QTextStream err(stderr);
        language::install(languageArgument, QString(), QStringLiteral("brontix-sim"), err);
    }
    const sim::SimCommandLine cl =
        sim::parseSimCommandLine(QStringList{program} + languageArgument.rest);
    if (cl.help) {
        out() << cl.helpText;
        out().flush();
        return 0;
    }
    if (cl.version) {
        say(QStringLiteral("brontix-sim %1").arg(QLatin1String(MENDORA_VERSION)));
        return 0;
    }
    if (!cl.error.isEmpty()) {
        complain(cl.error);
        complain(QStringLiteral("try --help"));
        return 2;
    }

    // Read before a port is opened, so a bad file ends the program with code 2 without a
    // pseudo-terminal or device having been touched.
    std::optional<trace::Trace> recorded;
    if (!cl.replay.isEmpty()) {
        QString error;
        recorded = trace::readTraceFile(cl.replay, &error);
        if (!recorded) {
            complain(QStringLiteral("%1: %2").arg(cl.replay, error));
            return 2;
        }
    }

    QtClock clock;
    // Locals are destroyed in reverse order: the generator, timers and fault player declared
    // further down go first, then the port, then the clock they point to.
    std::unique_ptr<SerialPort> port;
#ifdef Q_OS_UNIX
    if (cl.device.isEmpty())
        port = std::make_unique<sim::PtySerialPort>();
#endif
    if (!port) {
        const QString device = cl.device;
        // Reached with a named device, or where no pseudo-terminal was made. The lambda ignores
        // the port number it is handed and gives back its own copy of the device name.
        port = std::make_unique<QtSerialPort>(nullptr, [device](int) { return device; });
        // A baud of 9600 gives "9600,n,8,1": no parity, eight data bits, one stop bit.
        port->setSettings(QStringLiteral("%1,n,8,1").arg(cl.baud));
    }
    port->open();
    if (!port->isOpen()) {
        complain(QStringLiteral("cannot open %1: %2")
                     .arg(cl.device.isEmpty() ? QStringLiteral("a pseudo-terminal") : cl.device,
                          port->lastError()));
        return 1;
    }
    // The first line is the device to start the console against.
    say(port->deviceName());
    QObject::connect(port.get(), &SerialPort::lost, &app, [&port] {
        complain(QStringLiteral("the line is gone: %1").arg(port->lastError()));
        QCoreApplication::exit(1);
    });

    // Returns before the simulator below is built, so the replay is alone in answering on the
    // port.
    if (recorded)
        return replay(cl, clock, *port, *recorded);

    sim::GeneratorSimulator generator(&clock, port.get(), cl.options);
    if (!cl.quiet) {
        QObject::connect(&generator, &sim::GeneratorSimulator::received, &generator,
                         [](const QByteArray& text) {
                             say(text.isEmpty() ? QStringLiteral(">> (empty frame)")
                                                : QStringLiteral(">> ") + sim::printable(text));
                         });
        QObject::connect(
            &generator, &sim::GeneratorSimulator::sent, &generator,
            [](const QByteArray& text) { say(QStringLiteral("<< ") + sim::printable(text)); });
        QObject::connect(&generator, &sim::GeneratorSimulator::violationRecorded, &generator,
                         [](const sim::ProtocolViolation& v) {
                             say(QStringLiteral("!! %1 in phase %2: %3")
                                     .arg(QString::fromLatin1(v.reason))
                                     .arg(v.phase)
                                     .arg(sim::printable(v.text)));
                         });
    }

    generator.setDropEveryNthAck(cl.dropEveryNthAck);
    generator.setAutocalOutcome(!cl.autocalFails);
    if (cl.garbageEveryMs > 0)
        generator.setGarbageInterval(cl.garbageEveryMs, cl.garbageBytes);

    std::unique_ptr<Timer> errorTimer = clock.createTimer(QStringLiteral("tmrErrorOnDemand"));
    errorTimer->onTick([&] {
        // The timer goes on ticking until it is stopped, so without this the error would be raised
        // again and again.
        errorTimer->stop();
        generator.raiseError(cl.errorCode);
    });
    // A negative delay means no error at all, while 0 becomes 1 ms, since a zero interval would
    // never fire.
    if (cl.errorAfterMs >= 0)
        errorTimer->restart(std::max(cl.errorAfterMs, 1));

    std::unique_ptr<Timer> silenceTimer = clock.createTimer(QStringLiteral("tmrSilence"));
    silenceTimer->onTick([&] {
        silenceTimer->stop();
        // Each tick turns the silence round. With a start at 5000 ms and a length of 2000 ms the
        // generator falls silent at 5 s and answers again at 7 s; with a length of 0 the timer
        // stays stopped and the silence lasts.
        const bool start = !generator.isSilent();
        generator.setSilent(start);
        if (!cl.quiet)
            say(start ? QStringLiteral("-- silent") : QStringLiteral("-- answering again"));
        if (start && cl.silentForMs > 0)
            silenceTimer->restart(cl.silentForMs);
    });
    if (cl.silentAfterMs >= 0)
        silenceTimer->restart(std::max(cl.silentAfterMs, 1));

    // Declared after the generator, to which the player keeps a reference, so that it is destroyed
    // first. It shares the generator's seed, so one number fixes both random sequences.
    std::unique_ptr<sim::FaultPlayer> faults;
    if (!cl.faults.isEmpty()) {
        faults = std::make_unique<sim::FaultPlayer>(
            &clock, generator, *sim::FaultPlayer::parse(cl.faults, nullptr), cl.faultEveryMs,
            cl.options.seed);
        if (!cl.quiet)
            QObject::connect(faults.get(), &sim::FaultPlayer::struck, faults.get(),
                             [](const QString& what) { say(QStringLiteral("-- fault ") + what); });
    }

    // Comes last, once the listeners and timers are in place. startPowered() begins in phase 2
    // without announcing it; powerUp() goes through the boot silence and phase 1 first.
    if (cl.powered)
        generator.startPowered();
    else
        generator.powerUp();
    return QCoreApplication::exec();
}
