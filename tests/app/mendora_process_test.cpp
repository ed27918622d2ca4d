#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_UNIX
#include "support/pty_pair.h"
#endif

namespace {

#ifdef Q_OS_UNIX
// The program on a real line, a pseudo-terminal, which only Linux offers here.

// The generator's end of the line: splits what the program writes into frames and answers
// each as a generator in Normal Operation would.
struct Generator {
    const PtyPair& line;
    QByteArray phase = "1";
    QByteArray pending;
    QList<QByteArray> frames;
    QList<qint64> times;

    void serve(const QElapsedTimer& clock, int forMs) {
        pending += line.readFor(forMs);
        for (qsizetype end; (end = pending.indexOf("\r\n\x03")) >= 0;) {
            const QByteArray frame = pending.left(end);
            pending.remove(0, end + 3);
            frames.append(frame);
            times.append(clock.elapsed());
            if (frame == "ST")
                line.write("ST" + phase + "\r\x03");
            else if (frame == "HU")
                line.write("HE10\r\x03");
            else
                line.write("AK\r\x03");
        }
    }
    QList<QByteArray> commands() const {
        QList<QByteArray> out;
        for (const QByteArray& f : frames)
            if (f != "ST" && f != "HU")
                out.append(f);
        return out;
    }
    qint64 timeOf(const QByteArray& frame) const {
        const qsizetype i = frames.indexOf(frame);
        return i < 0 ? -1 : times[i];
    }
};

// The real program on the offscreen platform, its port 1 a pseudo-terminal played from here.
TEST(MendoraProgram, FollowsThePowerUpOnTheRealLine) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MENDORA_HOME"), home.path());
    env.insert(QStringLiteral("MENDORA_COM1"), pty.slavePath());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(MENDORA_EXECUTABLE), QStringList());
    ASSERT_TRUE(program.waitForStarted(5000));

    QElapsedTimer clock;
    clock.start();
    Generator generator{pty, "1", {}, {}, {}};
    // Asked for its phase as soon as the port is open; the generator is powering up, and says
    // so when it has finished.
    while (generator.frames.isEmpty() && clock.elapsed() < 10000)
        generator.serve(clock, 100);
    ASSERT_FALSE(generator.frames.isEmpty()) << "nothing on the line";
    EXPECT_EQ(generator.frames.first(), QByteArray("ST"));
    generator.serve(clock, 1000);
    EXPECT_TRUE(generator.commands().isEmpty());
    generator.phase = "2";
    pty.write("ST2\r\x03");
    const qint64 normal = clock.elapsed();

    // Five seconds later the console asks for the technique and the software version.
    while (!generator.commands().contains("VR?") && clock.elapsed() < normal + 15000)
        generator.serve(clock, 100);
    program.kill();
    program.waitForFinished(5000);

    // The link asks for the maximum density after power-up on its own; the console's refresh
    // follows five seconds later.
    EXPECT_EQ(generator.commands(), (QList<QByteArray>{"MD?", "FLF", "RF", "VR?"}));
    EXPECT_LT(generator.timeOf("MD?"), normal + 1000);
    EXPECT_GE(generator.timeOf("FLF"), normal + 4500);
    EXPECT_LT(generator.timeOf("FLF"), normal + 7000);
    // The status poll keeps asking in between.
    EXPECT_TRUE(generator.frames.contains("HU"));
}

// The real program with its port behind a symbolic link, as udev names a USB adapter: the
// adapter is pulled (the line's far end closes) and plugged in again (the link names a new
// device); the program opens it again by itself and polls on.
TEST(MendoraProgram, ReopensAPulledAdapterWhenItIsBack) {
    QTemporaryDir home;
    const QString device = home.filePath(QStringLiteral("ttyGenerator"));
    auto first = std::make_unique<PtyPair>();
    ASSERT_TRUE(first->ok());
    ASSERT_TRUE(QFile::link(first->slavePath(), device));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MENDORA_HOME"), home.path());
    env.insert(QStringLiteral("MENDORA_COM1"), device);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(MENDORA_EXECUTABLE), QStringList());
    ASSERT_TRUE(program.waitForStarted(5000));

    QElapsedTimer clock;
    clock.start();
    {
        Generator generator{*first, "2", {}, {}, {}};
        while (generator.frames.size() < 2 && clock.elapsed() < 10000)
            generator.serve(clock, 100);
        ASSERT_GE(generator.frames.size(), 2) << "nothing on the first line";
    }
    first->closeMaster();
    // Unplugged for a while; udev takes the adapter's link away with it. Left in place, the
    // link would lead to whichever pseudo-terminal of another test gets the freed number.
    QFile::remove(device);
    waitUntil([] { return false; }, 1500);

    PtyPair second;
    ASSERT_TRUE(second.ok());
    QFile::remove(device);
    ASSERT_TRUE(QFile::link(second.slavePath(), device));
    const qint64 back = clock.elapsed();
    Generator generator{second, "2", {}, {}, {}};
    while (generator.frames.size() < 2 && clock.elapsed() < back + 10000)
        generator.serve(clock, 100);
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
    ASSERT_GE(generator.frames.size(), 2) << "nothing on the second line";
    // Back within the two seconds a technician can expect, and polling as before.
    EXPECT_LT(generator.times.first() - back, 3000);
    for (const QByteArray& frame : generator.frames)
        EXPECT_TRUE(frame == "ST" || frame == "HU") << frame.toStdString();
}

// The real program in a program directory where every file is bad and the settings store
// cannot be written: it starts, polls and answers as ever.
TEST(MendoraProgram, StartsAndPollsAmongBadFiles) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    QTemporaryDir home;
    QByteArray binary;
    for (int i = 0; i < 64 * 1024; ++i)
        binary.append(char((i * 7919) >> 3));
    {
        QFile temp(home.filePath(QStringLiteral("temp.ini")));
        ASSERT_TRUE(temp.open(QIODevice::WriteOnly));
        temp.write(binary);
        QFile errors(home.filePath(QStringLiteral("error_info.txt")));
        ASSERT_TRUE(errors.open(QIODevice::WriteOnly));
        errors.resize(qint64(1) << 30);
    }
    QDir dir(home.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Mendora.ini")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("config/Mendora/Mendora.conf")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MENDORA_HOME"), home.path());
    env.insert(QStringLiteral("MENDORA_COM1"), pty.slavePath());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(MENDORA_EXECUTABLE), QStringList());
    ASSERT_TRUE(program.waitForStarted(5000));

    QElapsedTimer clock;
    clock.start();
    Generator generator{pty, "2", {}, {}, {}};
    while (generator.frames.count("ST") + generator.frames.count("HU") < 3 &&
           clock.elapsed() < 15000)
        generator.serve(clock, 100);
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
    EXPECT_EQ(generator.frames.first(), QByteArray("ST"));
    EXPECT_GE(generator.frames.count("ST") + generator.frames.count("HU"), 3);
}

// A program killed on the spot (as a crash would end it) leaves its trace up to about a second
// before: the line as it went, in the trace folder below the program directory.
TEST(MendoraProgram, AKilledProgramLeavesItsTraceUpToTheLastSecond) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MENDORA_HOME"), home.path());
    env.insert(QStringLiteral("MENDORA_COM1"), pty.slavePath());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(MENDORA_EXECUTABLE), {QStringLiteral("-P1")});
    ASSERT_TRUE(program.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    Generator generator{pty, "2", {}, {}, {}};
    while (generator.frames.size() < 2 && clock.elapsed() < 10000)
        generator.serve(clock, 100);
    ASSERT_GE(generator.frames.size(), 2);
    generator.serve(clock, 1500);
    program.kill();
    program.waitForFinished(5000);

    const QStringList traces =
        QDir(home.filePath(QStringLiteral("traces"))).entryList({QStringLiteral("*.trace")});
    ASSERT_EQ(traces.size(), 1);
    QFile trace(home.filePath(QStringLiteral("traces/") + traces[0]));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    EXPECT_TRUE(text.startsWith("MENDORA-TRACE 1\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(("# device: " + pty.slavePath()).toUtf8())) << text.toStdString();
    EXPECT_TRUE(text.contains(" TX ST<CR><LF><ETX>\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(" RX ST2<CR><ETX>\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(" PHASE 2 Normal Operation\n")) << text.toStdString();
    EXPECT_FALSE(text.contains(" END\n")) << "it never closed";
}
#endif

TEST(MendoraProgram, AReplayOfATraceItCannotReadStopsWithTheLineAtFault) {
    QTemporaryDir home;
    QFile bad(home.filePath(QStringLiteral("mendora-20250304-100000.trace")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("MENDORA-TRACE 1\n0 PORT opened 1 /dev/ttyS0 19200,n,8,1\n5 TX ST<CR\n");
    bad.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MENDORA_HOME"), home.path());
    struct Case {
        QStringList arguments;
        QString error;
    };
    const Case cases[] = {
        {{"-Simulate", "-replay", bad.fileName()},
         bad.fileName() + ": line 3: \"<\" opens no escape"},
        {{"-Simulate", "-replay"}, "-replay wants the trace file after it"},
    };
    for (const Case& c : cases) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MENDORA_EXECUTABLE), c.arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 2);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("mendora: ") + c.error)) << err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("traces"))))
        << "a program that does not start keeps no trace";
}

// A misspelt option, and a start that needs a window where there is no display: each says what
// is wrong on standard error and ends with its status, no abort and no core dump.
TEST(MendoraProgram, AMisspeltOptionOrNoDisplayIsSaidAndEndsItCleanly) {
    QTemporaryDir home;
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QString::fromLatin1(name));
    noDisplay.insert(QStringLiteral("MENDORA_HOME"), home.path());
    QProcessEnvironment offscreen = noDisplay;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A display named whose server is not there.
    QProcessEnvironment goneDisplay = noDisplay;
    goneDisplay.insert(QStringLiteral("DISPLAY"), QStringLiteral(":64999"));
    const bool goneIsGone = !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X64999"));
    struct Case {
        const char* name;
        QProcessEnvironment env;
        QStringList arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"MisspeltWithoutADisplay", noDisplay, {"--versoin"}, 2, "unknown option --versoin"},
        {"MisspeltWithADisplay", offscreen, {"-P2", "--list-port"}, 2,
         "unknown option --list-port"},
        {"PiecesThePartsIgnore", noDisplay, {"-h"}, 1, "no display was found"},
        {"AnotherPiece", noDisplay, {"-version"}, 1, "QT_QPA_PLATFORM=offscreen mendora -Simulate"},
        {"ADisplayWhoseServerIsGone", goneDisplay, {"-Simulate"}, 1, "no display was found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.env.value(QStringLiteral("DISPLAY")) == QLatin1String(":64999") && !goneIsGone)
            continue;
#ifdef Q_OS_WIN
        // A Windows program always has its desktop: it starts where Linux finds no display.
        if (c.status == 1)
            continue;
#endif
        QProcess program;
        program.setProcessEnvironment(c.env);
        program.start(QStringLiteral(MENDORA_EXECUTABLE), c.arguments);
        ASSERT_TRUE(program.waitForFinished(15000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort";
        EXPECT_EQ(program.exitCode(), c.status);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.says))) << err.toStdString();
        if (c.status == 2) {
            EXPECT_TRUE(err.contains(QStringLiteral("Usage: mendora"))) << err.toStdString();
        }
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("traces"))))
        << "a program that does not start keeps no trace";
}

} // namespace
