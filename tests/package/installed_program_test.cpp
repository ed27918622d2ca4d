// The programs as a user runs them: from the build tree under CTest, and from the unpacked
// Debian package when tests/package/check points MENDORA_EXECUTABLE and BRONTIX_SIM at it.
#include "support/pty_pair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The variable wins over the path built in. One that is set but empty still counts as set and
// gives an empty path, not the built-in one.
QString mendora() {
    return qEnvironmentVariable("MENDORA_EXECUTABLE", QStringLiteral(MENDORA_EXECUTABLE));
}

QString brontixSim() {
    return qEnvironmentVariable("BRONTIX_SIM", QStringLiteral(BRONTIX_SIM_PATH));
}

QString mendoraReport() {
    return qEnvironmentVariable("MENDORA_REPORT", QStringLiteral(MENDORA_REPORT_PATH));
}

// The environment of a user whose home is home: no program directory, data or settings
// folder named, no display, no port device set.
QProcessEnvironment userEnvironment(const QString& home) {
    // Starts from the tests' own environment, so PATH and the like stay, and takes out what would
    // lead the programs to other folders or ports.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"MENDORA_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "DISPLAY",
                             "WAYLAND_DISPLAY", "MENDORA_EXECUTABLE", "BRONTIX_SIM",
                             "MENDORA_REPORT"})
        env.remove(QString::fromLatin1(name));
    for (int n = 1; n <= 9; ++n)
        env.remove(QStringLiteral("MENDORA_COM%1").arg(n));
    env.insert(QStringLiteral("HOME"), home);
    // A default for programs that open windows without a screen; a test may insert another
    // platform over it, since insert replaces the value.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The outcome of one run. A status of -1 stands for a program that never started, crashed or was
// killed at the time limit, so comparing status with an expected exit code fails in those cases
// too; finished is false when it did not start or did not end in time.
struct Result {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs program to its end; as another user (nobody) when asked, which only root can do.
Result run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
           bool asNobody = false) {
    QProcess p;
    p.setProcessEnvironment(env);
    // setpriv changes the user and group ids, drops the supplementary groups and then becomes the
    // program, so the exit code and output are the program's own. Without dropping the groups, the
    // program would keep access through the groups of the caller.
    if (asNobody)
        p.start(QStringLiteral("setpriv"),
                QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} +
                    arguments);
    else
        p.start(program, arguments);
    Result r;
    if (!p.waitForStarted(5000))
        return r;
    r.finished = p.waitForFinished(20000);
    // The second wait lets the killed process be collected, so that exitStatus() below reports its
    // end and no child outlives p.
    if (!r.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    // exitCode() means something only after a normal exit, hence the check first.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

bool isRoot() {
    // The effective id is asked because it is the one that decides what the process may do.
    return ::geteuid() == 0;
}

// A temporary folder another user may look into (QTemporaryDir makes it for its owner only).
struct OpenDir {
    // The mode becomes 0755: others may enter and list the folder but not create anything in it.
    // The read-only home case relies on both halves when it runs the program as nobody.
    QTemporaryDir dir;
    OpenDir() {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    }
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
};

// Makes the parent folders first, so ".local/share/Mendora" may be written into an empty home. The
// file is closed on return, so a program started next sees all of it. A failed ASSERT ends only
// this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents);
}

// A file that cannot be opened reads as empty, which lets a test poll for one that is not there
// yet.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// No display is needed: QT_QPA_PLATFORM names the X11 plugin and there is no X server, so a
// QApplication would abort.
TEST(InstalledProgram, AnswersHelpAndVersionWithoutADisplay) {
    OpenDir home;
    QProcessEnvironment env = userEnvironment(home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    const Result version = run(mendora(), {"--version"}, env);
    EXPECT_EQ(version.status, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QStringLiteral("mendora 6.18\n"));

    // The port option ahead of --help must not keep the help from being answered.
    const Result help = run(mendora(), {"-P2", "--help"}, env);
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: mendora"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--list-ports")));

    EXPECT_TRUE(help.out.contains(QStringLiteral("mendora-report")));

    const Result sim = run(brontixSim(), {"--version"}, env);
    EXPECT_EQ(sim.status, 0) << sim.err.toStdString();
    EXPECT_EQ(sim.out, QStringLiteral("brontix-sim 6.18\n"));

    const Result report = run(mendoraReport(), {"--version"}, env);
    EXPECT_EQ(report.status, 0) << report.err.toStdString();
    EXPECT_EQ(report.out, QStringLiteral("mendora-report 6.18\n"));

    // A misspelt option is refused with the usage, whatever the display.
    const Result misspelt = run(mendora(), {"--versoin"}, env);
    // Status 2 sets a wrong command line apart from the 1 that --paths gives for a folder it
    // cannot make. The usage is looked for on the error output here, while --help prints it on the
    // standard output.
    EXPECT_EQ(misspelt.status, 2);
    EXPECT_TRUE(misspelt.err.contains(QStringLiteral("Usage: mendora"))) << misspelt.err.toStdString();
}

TEST(InstalledProgram, KeepsItsFilesInTheUserDataFolder) {
    OpenDir home;
    // With XDG_DATA_HOME and XDG_CONFIG_HOME removed, the folders follow from HOME alone:
    // .local/share for data and .config for settings.
    const QString data = home.file(".local/share/Mendora");
    const Result paths = run(mendora(), {"--paths"}, userEnvironment(home.path()));
    EXPECT_EQ(paths.status, 0) << paths.err.toStdString();
    EXPECT_TRUE(paths.out.startsWith(QStringLiteral("Program directory: %1\n").arg(data)))
        << paths.out.toStdString();
    EXPECT_TRUE(paths.out.contains(
        QStringLiteral("Per-user settings: %1\n").arg(home.file(".config/Mendora/Mendora.conf"))));
    // The home started out empty, so the run of --paths must have made the folder itself.
    EXPECT_TRUE(QFileInfo(data).isDir());

    // The console itself, on its simulator, writes its log there and nothing beside itself.
    const QString beside = QFileInfo(mendora()).absolutePath();
    // Taken before the console starts, with the same filter as the list at the end. Only names are
    // compared, so a file added or removed shows but a changed one does not, nor does a hidden
    // one.
    const QStringList before = QDir(beside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QProcess console;
    console.setProcessEnvironment(userEnvironment(home.path()));
    // Passes the console's error output through to that of the tests, where it can be read beside
    // a failure.
    console.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    console.start(mendora(), {"-Simulate", "-logFile"});
    ASSERT_TRUE(console.waitForStarted(5000));
    const QString log = data + QStringLiteral("/log.txt");
    // The log is read while the console runs, so its first line must reach the disk within ten
    // seconds and not only when the program ends. It must also be the very start of the file.
    const bool logged = waitUntil([&] { return readFile(log).startsWith("(Tx)ST\r\n"); }, 10000);
    // Noted before the kill, after which the state would no longer tell whether the console had
    // stayed up by itself.
    const bool running = console.state() == QProcess::Running;
    console.kill();
    console.waitForFinished(5000);
    EXPECT_TRUE(logged) << readFile(log).toStdString();
    EXPECT_TRUE(running);
    EXPECT_TRUE(QFileInfo::exists(home.file(".config/Mendora/Mendora.conf")));
    EXPECT_EQ(QDir(beside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// A data folder that cannot be made: --paths says why and fails, whatever stood in the way is
// left as it was, and the console still starts on its defaults.
TEST(InstalledProgram, ReportsADataFolderThatCannotBeMade) {
    struct Case {
        const char* name;
        const char* inTheWay; // a file where a folder should be, or none: a read-only home
        const char* says;
    };
    const Case cases[] = {
        {"a file in its place", ".local/share/Mendora", "a file of that name is in its place"},
        {"a file in place of a parent", ".local", "is a file, not a folder"},
        {"a read-only home", nullptr, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDir home;
        const QString data = home.file(".local/share/Mendora");
        bool asNobody = false;
        if (c.inTheWay) {
            // For ".local" the file stands where a parent folder should be; for
            // ".local/share/Mendora" the parents are made as folders and only the last name is
            // taken.
            writeFile(home.file(QString::fromLatin1(c.inTheWay)), "keep me");
        } else if (isRoot()) {
            // Root writes anywhere: the home is one that nobody else may write.
            asNobody = true;
        } else {
            // An ordinary user owns the home, so taking away the owner's write permission is
            // enough to stop the program from making folders in it.
            QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QProcessEnvironment env = userEnvironment(home.path());
        const Result paths = run(mendora(), {"--paths"}, env, asNobody);
        // The folder is still named on the standard output although the run fails; the reason goes
        // to the error output, and the status is 1.
        EXPECT_EQ(paths.status, 1) << paths.out.toStdString() << paths.err.toStdString();
        EXPECT_TRUE(paths.out.startsWith(QStringLiteral("Program directory: %1\n").arg(data)));
        EXPECT_TRUE(paths.err.contains(QStringLiteral("cannot be made")))
            << paths.err.toStdString();
        EXPECT_TRUE(paths.err.contains(QString::fromLatin1(c.says))) << paths.err.toStdString();
        // The console is started only in the two cases with a file in the way; the read-only home
        // is checked through --paths alone.
        if (c.inTheWay) {
            EXPECT_EQ(readFile(home.file(QString::fromLatin1(c.inTheWay))), QByteArray("keep me"));

            QProcess console;
            console.setProcessEnvironment(env);
            console.start(mendora(), {"-Simulate"});
            ASSERT_TRUE(console.waitForStarted(5000));
            QString err;
            waitUntil(
                [&] {
                    // Each read returns only what is new, so the pieces are added up: the message
                    // may arrive split between two reads.
                    err += QString::fromLocal8Bit(console.readAllStandardError());
                    return err.contains(QStringLiteral("cannot be made"));
                },
                10000);
            const bool running = !console.waitForFinished(1000);
            console.kill();
            console.waitForFinished(5000);
            EXPECT_TRUE(running) << err.toStdString();
            EXPECT_TRUE(err.contains(QStringLiteral("mendora: %1 cannot be made").arg(data)))
                << err.toStdString();
            // Checked a second time because the console has met the same obstacle since the first
            // check and must leave the file alone as well.
            EXPECT_EQ(readFile(home.file(QString::fromLatin1(c.inTheWay))), QByteArray("keep me"));
        }
        // Gives the owner write permission back; without it QTemporaryDir could not remove what
        // lies in the home when the case ends.
        QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
    }
}

// Pseudo-terminal pairs named by symbolic links, as udev names an adapter: --list-ports shows
// where each port number leads, and the console opens exactly that.
TEST(InstalledProgram, ListsThePortNumbersAndOpensTheDeviceItNames) {
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    // A missing socat fails the test instead of skipping it, unlike the device test below, where a
    // system may rightly refuse.
    ASSERT_FALSE(socat.isEmpty()) << "socat is missing: scripts/setup installs it";
    OpenDir home;
    const QString generator = home.file("ttyGenerator");
    const QString console = home.file("ttyConsole");
    QProcess pair;
    // Joins two pseudo-terminals, so that what is written to one comes out of the other. raw and
    // echo=0 keep the terminal layer from changing or repeating the bytes, and link= gives each
    // end a fixed name, since the system picks the real one.
    pair.start(socat, {QStringLiteral("pty,raw,echo=0,link=%1").arg(generator),
                       QStringLiteral("pty,raw,echo=0,link=%1").arg(console)});
    ASSERT_TRUE(pair.waitForStarted(5000));
    // socat makes the links some time after it has started. exists() follows a link, so this also
    // waits for the device behind it.
    ASSERT_TRUE(waitUntil(
        [&] { return QFileInfo::exists(generator) && QFileInfo::exists(console); }, 10000));

    const QString ini = home.file("Mendora.ini");
    // Port 1 leads to a live device and port 2 to a name that does not exist, both from the file;
    // port 3 comes from the environment below. One listing thus covers both sources and a missing
    // device.
    writeFile(ini, "[PORTS]\r\nCOM1=" + generator.toLocal8Bit() +
                       "\r\nCOM2=" + home.file("ttyGone").toLocal8Bit() + "\r\n");
    QProcessEnvironment env = userEnvironment(home.path());
    // Points the program's folder at the home, where the Mendora.ini just written lies.
    env.insert(QStringLiteral("MENDORA_HOME"), home.path());
    env.insert(QStringLiteral("MENDORA_COM3"), console);
    // -Pxyz names no port: the listing must report it as ignored, still succeed and stay with port
    // 1.
    const Result list = run(mendora(), {"--list-ports", "-Pxyz"}, env);
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    const QString text = list.out;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Serial ports of this system:\n")));
    // The target is read from the link because its number differs from run to run; a line looks
    // like "  1  .../ttyGenerator -> /dev/pts/4, from [PORTS] COM1 in .../Mendora.ini".
    EXPECT_TRUE(text.contains(QStringLiteral("  1  %1 -> %2, from [PORTS] COM1 in %3\n")
                                  .arg(generator, QFileInfo(generator).symLinkTarget(), ini)))
        << text.toStdString();
    // With no device there is no link to follow, so the line has no arrow, and the missing port
    // does not change the status of 0.
    EXPECT_TRUE(
        text.contains(QStringLiteral("  2  %1, from [PORTS] COM2 in %2: missing, no such device\n")
                          .arg(home.file("ttyGone"), ini)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  3  %1 -> %2, from MENDORA_COM3\n")
                                  .arg(console, QFileInfo(console).symLinkTarget())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ignored: -Pxyz (P and the port's digit, as -P2)\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Mendora opens port 1: %1\n").arg(generator)));

    // And so it does: the console's first poll arrives at the pair's other end.
    QSerialPort far;
    // The console program opens the generator's end by port number, so the test listens on the
    // other one. It is opened before the program starts, to be there for the first poll.
    far.setPortName(console);
    ASSERT_TRUE(far.open(QIODevice::ReadWrite)) << far.errorString().toStdString();
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(mendora(), {"-P1"});
    ASSERT_TRUE(program.waitForStarted(5000));
    QByteArray heard;
    waitUntil(
        [&] {
            // The poll may come in pieces, so the bytes are collected and the whole is searched
            // for the ending 0x03 as well.
            heard += far.readAll();
            return heard.contains("ST\r\n\x03");
        },
        10000);
    program.kill();
    program.waitForFinished(5000);
    pair.kill();
    pair.waitForFinished(5000);
    // Judged once the program and socat have been ended, so a failure prints everything that was
    // heard.
    EXPECT_TRUE(heard.contains("ST\r\n\x03")) << heard.toStdString();
}

// A device of the group "dialout" that the user is not in: the listing names the group and the
// command. Only root can make such a device and run the program as another user.
TEST(InstalledProgram, NamesTheGroupOfADeviceTheUserMayNotUse) {
    if (!isRoot())
        GTEST_SKIP() << "needs root to make a device and run as another user";
    OpenDir dir;
    const QString device = dir.file("ttyLocked");
    QProcess mknod;
    mknod.start(QStringLiteral("mknod"), {device, "c", "1", "3"});
    // Both a mknod that could not be run and one that reported an error lead to the skip.
    if (!mknod.waitForFinished(5000) || mknod.exitCode() != 0)
        GTEST_SKIP() << "this system refuses to make devices";
    ASSERT_EQ(QProcess::execute(QStringLiteral("chgrp"), {"dialout", device}), 0);
    // Read and write for owner and group, nothing for others. The program runs as nobody without
    // supplementary groups, so it is neither owner nor member and is refused.
    QFile::setPermissions(device, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::WriteGroup);

    QProcessEnvironment env = userEnvironment(dir.path());
    env.insert(QStringLiteral("MENDORA_HOME"), dir.path());
    env.insert(QStringLiteral("MENDORA_COM1"), device);
    const Result list = run(mendora(), {"--list-ports"}, env, true);
    // A device that may not be used is a finding of the listing, not a failure of it, so the
    // status stays 0.
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    // arg() fills both places marked %1, so the message must name the device twice. $USER stays as
    // it is, for the user's shell to fill in.
    EXPECT_TRUE(list.out.contains(
        QStringLiteral("  1  %1, from MENDORA_COM1: not allowed. The user running Mendora "
                       "(nobody) is not allowed to use %1. It belongs to the group \"dialout\": "
                       "add the user to it with sudo usermod -aG dialout $USER then log out and "
                       "log in again.\n")
            .arg(device)))
        << list.out.toStdString();
}

} // namespace
