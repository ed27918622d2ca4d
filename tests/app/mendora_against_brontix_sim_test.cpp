#include "support/pty_pair.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The console's bound on the end of a session (ctrMendoraConsole::ShutDownMaxMs).
constexpr int ctrShutDownBoundMs = 6000;

// Ends a process on every way out of the test, failed assertions included.
struct Running {
    QProcess& process;
    ~Running() {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
};

// The command-line simulator on a pseudo-terminal and the real program against it, on the real
// clock, each ended on every way out of the test.
struct OnBrontixSim {
    explicit OnBrontixSim(const QStringList& simulatorOptions = {}) {
        generator.setProcessChannelMode(QProcess::SeparateChannels);
        generator.start(QStringLiteral(BRONTIX_SIM_PATH), simulatorOptions);
        started =
            generator.waitForStarted(5000) && waitUntil([&] { return lines().size() > 1; }, 5000);
        path = started ? QString::fromLocal8Bit(lines().first()) : QString();
        started = started && path.startsWith(QStringLiteral("/dev/"));
        if (!started)
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("MENDORA_HOME"), home.path());
        env.insert(QStringLiteral("MENDORA_COM1"), path);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(MENDORA_EXECUTABLE), {QStringLiteral("-P1")});
        started = program.waitForStarted(5000);
    }
    // What the simulator printed so far, line by line.
    QList<QByteArray> lines() {
        printed += generator.readAllStandardOutput();
        return QByteArray(printed).split('\n');
    }
    QProcess generator;
    Running generatorRuns{generator};
    QTemporaryDir home;
    QProcess program;
    Running programRuns{program};
    QByteArray printed;
    QString path;
    bool started = false;
};

// The real program and the real command-line simulator on a pseudo-terminal, on the real clock:
// the generator powers up, the console follows it and refreshes, and the simulator, which prints
// every frame it gets, finds nothing to complain about. Every wait is bounded; the whole test
// stays well under a minute even when all of them run out.
TEST(MendoraProgram, ComesToIdleAgainstBrontixSimOnAPseudoTerminal) {
    OnBrontixSim run;
    ASSERT_TRUE(run.started) << run.generator.readAllStandardError().toStdString();

    QElapsedTimer clock;
    clock.start();
    // 2 s silent, 3 s in Initialization, then the refresh 5 s after Normal Operation.
    const bool refreshed = waitUntil(
        [&] {
            const QList<QByteArray> l = run.lines();
            return l.contains(">> RF") && l.contains(">> VR?");
        },
        40000);
    // The answers to the refresh, and the status poll that follows them.
    waitUntil([&] { return run.lines().contains("<< VRBRONTIX-SIM 1.0"); }, 3000);
    const qint64 took = clock.elapsed();
    EXPECT_EQ(run.program.state(), QProcess::Running);

    const QList<QByteArray> l = run.lines();
    const auto all = QString::fromLatin1(run.printed).toStdString();
    ASSERT_TRUE(refreshed) << all;
    EXPECT_GE(took, 9000) << all;
    EXPECT_TRUE(l.contains(">> ST")) << all;
    EXPECT_TRUE(l.contains("<< ST1")) << all;
    EXPECT_TRUE(l.contains("<< ST2")) << all;
    EXPECT_TRUE(l.contains("<< VRBRONTIX-SIM 1.0")) << all;
    EXPECT_LT(l.indexOf("<< ST1"), l.indexOf("<< ST2"));
    EXPECT_LT(l.indexOf("<< ST2"), l.indexOf(">> RF"));
    for (const QByteArray& line : l)
        EXPECT_FALSE(line.startsWith("!!")) << line.toStdString();
}

// The session ending under the console (logout, shutdown): it closes as Close does, the
// exposure enable the last word on the line, with its report, and a status of 0.
TEST(MendoraProgram, ASignalFromTheSessionClosesItAsCloseDoes) {
    OnBrontixSim run({QStringLiteral("--powered")});
    ASSERT_TRUE(run.started) << run.generator.readAllStandardError().toStdString();
    ASSERT_TRUE(waitUntil([&] { return run.lines().contains("<< ST2"); }, 10000));
    const qsizetype before = run.lines().size();

    QElapsedTimer clock;
    clock.start();
    run.program.terminate();
    ASSERT_TRUE(run.program.waitForFinished(ctrShutDownBoundMs + 3000));
    EXPECT_LE(clock.elapsed(), ctrShutDownBoundMs + 2000);
    EXPECT_EQ(run.program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.program.exitCode(), 0);

    // The simulator prints what it got a moment after.
    waitUntil([&] { return run.lines().mid(before).contains(">> RX1"); }, 3000);
    QList<QByteArray> after = run.lines().mid(before);
    after.removeAll(">> ST");
    after.removeAll(">> HU");
    EXPECT_TRUE(after.contains(">> RX1")) << QString::fromLatin1(run.printed).toStdString();
    const QStringList reports = QDir(run.home.filePath(QStringLiteral("reports")))
                                    .entryList({QStringLiteral("*.pdf")}, QDir::Files);
    EXPECT_EQ(reports.size(), 1);
}

} // namespace
