// Runs the fault campaign for longer than the test suite does, by hand:
//   chaos_campaign [--minutes N] [--seed S] [--steps K]
//   chaos_campaign --replay FILE [--trace]
// --keep-going lists every failing seed instead of stopping at the first.
// With --seed alone, that one seed; with --minutes, seeds from S (or from the clock) one after
// the other until the time is up. The first failure stops it with its report and shortened
// replay. At the end: simulated time, steps and faults per wall minute.

#include "campaign.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>

// Returns 0 if all runs passed, 1 if one failed, and 2 for a wrong argument or a replay file that
// cannot be loaded.
int main(int argc, char** argv) {
    // Must be set before QApplication is built, which picks its platform then. A value already in
    // the environment wins, so a run can be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a temporary directory, so runs neither read nor change the user's own. It is
    // declared before the application and so is removed after it.
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // A negative value means the option was not given.
    double minutes = -1;
    qint64 seed = -1;
    int steps = 400;
    QString replayFile;
    bool trace = false;
    bool keepGoing = false;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // value() gives an empty string past the end, so an option in last place reads as 0
        // instead of indexing out of range.
        const QString value = args.value(i + 1);
        if (a == QLatin1String("--minutes")) {
            minutes = value.toDouble();
            ++i;
        } else if (a == QLatin1String("--seed")) {
            seed = value.toLongLong();
            ++i;
        } else if (a == QLatin1String("--steps")) {
            steps = std::max(1, value.toInt());
            ++i;
        } else if (a == QLatin1String("--replay")) {
            replayFile = value;
            ++i;
        } else if (a == QLatin1String("--trace")) {
            trace = true;
        } else if (a == QLatin1String("--keep-going")) {
            keepGoing = true;
        } else {
            std::fprintf(stderr, "usage: chaos_campaign [--minutes N] [--seed S] [--steps K]\n"
                                 "       chaos_campaign --replay FILE [--trace]\n");
            return 2;
        }
    }
    if (!replayFile.isEmpty()) {
        QString error;
        const std::optional<chaos::Script> script = chaos::Script::load(replayFile, &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        const chaos::RunResult r = chaos::replay(*script, trace);
        // A script carries no seed number to this point, so the report shows 0.
        std::printf("%s\n", qPrintable(chaos::report(0, r, *script)));
        return r.failure ? 1 : 0;
    }
    // A seed alone gives 0 minutes, which the loop below turns into exactly one run; with neither
    // option it runs for 10 minutes.
    if (minutes < 0)
        minutes = seed >= 0 ? 0 : 10;
    // From the clock the first seed lies between 0 and 999999; each run prints its own, so it can
    // be repeated with --seed.
    quint32 next = seed >= 0 ? static_cast<quint32>(seed)
                             : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() % 1000000);

    QElapsedTimer wall;
    wall.start();
    qint64 simulated = 0;
    qint64 totalSteps = 0;
    qint64 totalFaults = 0;
    int runs = 0;
    int failures = 0;
    // The time is looked at only between runs, so at least one run takes place and the last may
    // end after the limit.
    do {
        const quint32 s = next++;
        chaos::Script script;
        const chaos::RunResult r = chaos::runSeed(s, steps, &script, {}, trace);
        ++runs;
        simulated += r.simulatedMs;
        totalSteps += r.steps;
        totalFaults += r.faults;
        std::printf("seed %u: %d steps (%d taken), %d faults, %.1f min simulated%s: %s\n", s,
                    r.steps, r.taken, r.faults, static_cast<double>(r.simulatedMs) / 60000.0,
                    r.closedEarly ? ", closed by the technician" : "",
                    r.failure ? "FAILED" : "passed");
        // Flushed per run, so the lines of finished seeds are out even if a later one crashes.
        std::fflush(stdout);
        if (r.failure && keepGoing) {
            ++failures;
            std::printf("  invariant %d: %s\n", r.failure->invariant, qPrintable(r.failure->what));
            // In a do-while loop this jumps to the condition, so the time limit still applies.
            continue;
        }
        if (r.failure) {
            ++failures;
            int replays = 0;
            const chaos::Script shortened = chaos::shrink(script, *r.failure, 600, &replays);
            std::printf("%s(shortened in %d replays)\n", qPrintable(chaos::report(s, r, shortened)),
                        replays);
            break;
        }
    } while (static_cast<double>(wall.elapsed()) < minutes * 60000.0);

    // The wall time includes the replays made while shortening, but the totals do not, so the
    // rates come out lower after a failure.
    const double wallMinutes = static_cast<double>(wall.elapsed()) / 60000.0;
    std::printf("\n%d runs in %.2f wall minutes: %.2f simulated hours, %lld steps, %lld faults\n"
                "per wall minute: %.2f simulated hours, %.0f steps, %.0f faults\n",
                runs, wallMinutes, static_cast<double>(simulated) / 3600000.0,
                static_cast<long long>(totalSteps), static_cast<long long>(totalFaults),
                static_cast<double>(simulated) / 3600000.0 / wallMinutes,
                static_cast<double>(totalSteps) / wallMinutes,
                static_cast<double>(totalFaults) / wallMinutes);
    return failures == 0 ? 0 : 1;
}
