#include "support/pty_pair.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

// The real program and the real command-line simulator on a pseudo-terminal, on the real clock:
// the generator powers up, the console follows it and refreshes, and the simulator, which prints
// every frame it gets, finds nothing to complain about. Every wait is bounded; the whole test
// stays well under a minute even when all of them run out.
TEST(MendoraProgram, ComesToIdleAgainstBrontixSimOnAPseudoTerminal) {
    QProcess generator;
    generator.setProcessChannelMode(QProcess::SeparateChannels);
    generator.start(QStringLiteral(BRONTIX_SIM_PATH), QStringList());
    ASSERT_TRUE(generator.waitForStarted(5000));
    Running generatorRuns{generator};

    QByteArray printed;
    auto lines = [&] {
        printed += generator.readAllStandardOutput();
        return QByteArray(printed).split('\n');
    };
    ASSERT_TRUE(waitUntil([&] { return lines().size() > 1; }, 5000))
        << generator.readAllStandardError().toStdString();
    const QString path = QString::fromLocal8Bit(lines().first());
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/"))) << path.toStdString();

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MENDORA_HOME"), home.path());
    env.insert(QStringLiteral("MENDORA_COM1"), path);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(MENDORA_EXECUTABLE), {QStringLiteral("-P1")});
    ASSERT_TRUE(program.waitForStarted(5000));
    Running programRuns{program};

    QElapsedTimer clock;
    clock.start();
    // 2 s silent, 3 s in Initialization, then the refresh 5 s after Normal Operation.
    const bool refreshed = waitUntil(
        [&] {
            const QList<QByteArray> l = lines();
            return l.contains(">> RF") && l.contains(">> VR?");
        },
        40000);
    // The answers to the refresh, and the status poll that follows them.
    waitUntil([&] { return lines().contains("<< VRBRONTIX-SIM 1.0"); }, 3000);
    const qint64 took = clock.elapsed();
    EXPECT_EQ(program.state(), QProcess::Running);

    const QList<QByteArray> l = lines();
    const auto all = QString::fromLatin1(printed).toStdString();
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

} // namespace
