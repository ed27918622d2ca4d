// Runs the fault campaign for longer than the test suite does, by hand:
//   chaos_campaign [--minutes N] [--seed S] [--steps K] [--step NAME|all] [--coverage]
//   chaos_campaign --fixed [--coverage]
//   chaos_campaign --replay FILE [--trace]
//   chaos_campaign --list-steps
// --keep-going lists every failing seed instead of stopping at the first.
// With --seed alone, that one seed; with --minutes, seeds from S (or from the clock) one after
// the other until the time is up. --step directs every run into that step of a sequence (all:
// each step in turn). --fixed runs the seeds of the test suite. The first failure stops it with
// its report and shortened replay. At the end: simulated time, steps and faults per wall
// minute, and with --coverage how many runs reached each step and how many faults landed there.

#include "campaign.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    double minutes = -1;
    qint64 seed = -1;
    int steps = 400;
    QString replayFile;
    QString directedTo;
    bool trace = false;
    bool keepGoing = false;
    bool coverage = false;
    bool fixed = false;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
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
        } else if (a == QLatin1String("--step")) {
            directedTo = value;
            ++i;
        } else if (a == QLatin1String("--coverage")) {
            coverage = true;
        } else if (a == QLatin1String("--fixed")) {
            fixed = true;
        } else if (a == QLatin1String("--list-steps")) {
            for (const chaos::SequenceStep& s : chaos::sequenceSteps())
                std::printf("%s\n", s.name);
            return 0;
        } else {
            std::fprintf(stderr,
                         "usage: chaos_campaign [--minutes N] [--seed S] [--steps K] "
                         "[--step NAME|all] [--coverage] [--keep-going]\n"
                         "       chaos_campaign --fixed [--coverage] [--keep-going]\n"
                         "       chaos_campaign --replay FILE [--trace]\n"
                         "       chaos_campaign --list-steps\n");
            return 2;
        }
    }
    const int stepCount = static_cast<int>(chaos::sequenceSteps().size());
    int directedStep = -1;
    if (!directedTo.isEmpty() && directedTo != QLatin1String("all")) {
        directedStep = chaos::stepIndex(directedTo);
        if (directedStep < 0) {
            std::fprintf(stderr, "no step %s (--list-steps names them)\n", qPrintable(directedTo));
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
        std::printf("%s\n", qPrintable(chaos::report(0, r, *script)));
        return r.failure ? 1 : 0;
    }
    if (minutes < 0)
        minutes = seed >= 0 ? 0 : 10;
    quint32 next = seed >= 0 ? static_cast<quint32>(seed)
                             : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() % 1000000);

    // The runs to make: one seed each, directed into a step or not.
    struct Run {
        quint32 seed;
        int step; // -1 for a run not directed
    };
    QList<Run> fixedRuns;
    const chaos::FixedSeeds f = chaos::fixedSeeds(false);
    if (fixed) {
        steps = f.stepsPerRun;
        for (int s = 1; s <= f.seeds; ++s)
            fixedRuns.append({static_cast<quint32>(s), -1});
        for (int step = 0; step < f.directedSteps; ++step)
            for (int k = 0; k < f.directedPerStep; ++k)
                fixedRuns.append({chaos::directedSeed(step, k), step});
    }
    qsizetype fixedNext = 0;
    int roundRobin = 0;
    const auto nextRun = [&]() -> std::optional<Run> {
        if (fixed)
            return fixedNext < fixedRuns.size() ? std::optional<Run>(fixedRuns[fixedNext++])
                                                : std::nullopt;
        const quint32 s = next++;
        if (directedTo == QLatin1String("all"))
            return Run{s, roundRobin++ % stepCount};
        return Run{s, directedStep};
    };

    QElapsedTimer wall;
    wall.start();
    qint64 simulated = 0;
    qint64 totalSteps = 0;
    qint64 totalFaults = 0;
    int runs = 0;
    int failures = 0;
    chaos::Coverage reached;
    chaos::Peaks peaks;
    while (const std::optional<Run> run = nextRun()) {
        const quint32 s = run->seed;
        chaos::Script script;
        // A directed run takes half the steps after its route, as in the test suite.
        const chaos::RunResult r =
            run->step < 0 ? chaos::runSeed(s, steps, &script, {}, trace)
                          : chaos::runDirected(run->step, s, steps / 2, &script, {}, trace);
        ++runs;
        simulated += r.simulatedMs;
        totalSteps += r.steps;
        totalFaults += r.faults;
        reached.add(r.coverage);
        peaks.add(r.peaks);
        QString where;
        if (run->step >= 0)
            where = QStringLiteral(" directed to %1%2")
                        .arg(QLatin1String(chaos::sequenceSteps()[size_t(run->step)].name),
                             !r.reached  ? QStringLiteral(" (NOT REACHED)")
                             : !r.landed ? QStringLiteral(" (no fault landed there)")
                                         : QString());
        std::printf("seed %u%s: %d steps (%d taken), %d faults, %.1f min simulated%s: %s\n", s,
                    qPrintable(where), r.steps, r.taken, r.faults,
                    static_cast<double>(r.simulatedMs) / 60000.0,
                    r.closedEarly ? ", closed by the technician" : "",
                    r.failure ? "FAILED" : "passed");
        std::fflush(stdout);
        if (r.failure && keepGoing) {
            ++failures;
            std::printf("  invariant %d: %s\n", r.failure->invariant, qPrintable(r.failure->what));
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
        if (!fixed && static_cast<double>(wall.elapsed()) >= minutes * 60000.0)
            break;
    }

    const double wallMinutes = static_cast<double>(wall.elapsed()) / 60000.0;
    std::printf("\n%d runs in %.2f wall minutes: %.2f simulated hours, %lld steps, %lld faults\n"
                "per wall minute: %.2f simulated hours, %.0f steps, %.0f faults\n",
                runs, wallMinutes, static_cast<double>(simulated) / 3600000.0,
                static_cast<long long>(totalSteps), static_cast<long long>(totalFaults),
                static_cast<double>(simulated) / 3600000.0 / wallMinutes,
                static_cast<double>(totalSteps) / wallMinutes,
                static_cast<double>(totalFaults) / wallMinutes);
    if (coverage)
        std::printf("\n%s\n%s", qPrintable(reached.table()), qPrintable(peaks.table()));
    return failures == 0 ? 0 : 1;
}
