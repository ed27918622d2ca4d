#include "main_window_fixture.h"

#include "link/brontix_serial.h"
#include "ui/controls.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

// The program's files and places as a technician's PC may have them: empty, binary, huge,
// unreadable, a directory where a file should be, a program directory that cannot be written,
// a settings store that cannot be written. In every case the program starts, takes the
// defaults and follows the generator.

namespace {

enum class Bad { Empty, Binary, Huge, Unreadable, Directory };

const char* name(Bad bad) {
    switch (bad) {
    case Bad::Empty:
        return "Empty";
    case Bad::Binary:
        return "Binary";
    case Bad::Huge:
        return "Huge";
    case Bad::Unreadable:
        return "Unreadable";
    case Bad::Directory:
        return "Directory";
    }
    return "";
}

// Whether taking the read permission away stops this process reading a file: not for root,
// as in CI.
bool permissionsStopReading(const QString& dir) {
    const QString probe = dir + QStringLiteral("/probe");
    {
        QFile f(probe);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("x");
    }
    QFile::setPermissions(probe, QFileDevice::Permissions());
    QFile f(probe);
    const bool readable = f.open(QIODevice::ReadOnly);
    f.close();
    QFile::setPermissions(probe, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(probe);
    return !readable;
}

// What each file would say if it were read: none of it may show when the file is bad.
QByteArray goodContents(const QString& file) {
    if (file == QLatin1String("temp.ini"))
        return "[TM]\r\nTM=2\r\n[ThirdTube]\r\nThirdTube=1\r\n[Extended]\r\nE05=120\r\n";
    if (file == QLatin1String("Mendora.ini"))
        return "[CONFIG]\r\nPORT=3\r\n";
    return "21=Tube overheated=1\r\n";
}

void makeBad(const TempHome& home, const QString& file, Bad bad) {
    const QString path = home.file(file);
    switch (bad) {
    case Bad::Empty:
        home.write(file, QByteArray());
        break;
    case Bad::Binary: {
        QByteArray bytes;
        for (int i = 0; i < 64 * 1024; ++i)
            bytes.append(char((i * 7919) >> 3));
        home.write(file, bytes);
        break;
    }
    case Bad::Huge: {
        // A good start, then far more than such a file ever holds (sparse, so quick to make).
        home.write(file, goodContents(file) + QByteArray(70 * 1024, '#'));
        QFile f(path);
        if (f.open(QIODevice::ReadWrite))
            f.resize(qint64(1) << 30);
        break;
    }
    case Bad::Unreadable:
        home.write(file, goodContents(file));
        QFile::setPermissions(path, QFileDevice::Permissions());
        break;
    case Bad::Directory:
        QDir(home.path()).mkdir(file);
        break;
    }
}

// The console follows a generator that powers up to Normal Operation and ends up idle with its
// mode buttons usable.
void expectTheConsoleFollowsTheGenerator(MainWindowFixture& f) {
    f.clock.advance(1000);
    EXPECT_TRUE(f.serial.frames().contains("ST"));
    f.serial.pushLine("ST1");
    f.clock.advance(2000);
    f.serial.pushLine("ST2");
    f.clock.advance(16000);
    EXPECT_EQ(f.console().state().LastPhase, 2);
    EXPECT_TRUE(ui::enabledFlag(f.console().findChild<QPushButton*>("cmbConfiguration")));
}

struct BadFileCase {
    const char* file;
    Bad bad;
};

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, TheProgramStartsWithTheDefaultsAndWorks) {
    const QString file = QString::fromLatin1(GetParam().file);
    const Bad bad = GetParam().bad;
    std::unique_ptr<MainWindowFixture> f;
    bool canTest = true;
    f = std::make_unique<MainWindowFixture>(QString(), [&](const TempHome& home) {
        canTest = bad != Bad::Unreadable || permissionsStopReading(home.path());
        makeBad(home, file, bad);
    });
    if (!canTest)
        GTEST_SKIP() << "this user reads files without read permission (root)";
    f->window->load();
    BrontixSerialV3_07_MDC1& link = *f->console().BrontixSerial();

    // The start-up settings' defaults: port 1 at 19200 baud, no message.
    EXPECT_TRUE(f->texts().isEmpty()) << f->texts().join('\n').toStdString();
    EXPECT_TRUE(f->window->windowTitle().endsWith(QStringLiteral("(COM1, 19200, 8, 1)")))
        << f->window->windowTitle().toStdString();
    EXPECT_TRUE(link.PortOpen());
    // The generator options' defaults.
    EXPECT_EQ(link.TechniqueMode(), 4);
    EXPECT_FALSE(link.ThirdTube());
    EXPECT_FALSE(link.SolapeFocos());
    EXPECT_FALSE(link.AutocalibrationRetry());
    EXPECT_EQ(link.extendedPositions(), QStringList(101, QStringLiteral("0")));
    // The error catalogue: empty and disabled, or, from a huge file, its beginning.
    if (file == QLatin1String("error_info.txt") && bad == Bad::Huge) {
        EXPECT_EQ(link.errorCatalogue().Description(21), QStringLiteral("Tube overheated"));
    } else {
        EXPECT_TRUE(link.errorCatalogue().Description(21).isEmpty());
        EXPECT_EQ(link.errorCatalogue().ErrorType(21), 3);
    }
    expectTheConsoleFollowsTheGenerator(*f);
}

std::vector<BadFileCase> allCases() {
    std::vector<BadFileCase> out;
    for (const char* file : {"temp.ini", "Mendora.ini", "error_info.txt"})
        for (Bad bad : {Bad::Empty, Bad::Binary, Bad::Huge, Bad::Unreadable, Bad::Directory})
            out.push_back({file, bad});
    return out;
}

INSTANTIATE_TEST_SUITE_P(, BadFile, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<BadFileCase>& info) {
                             QString file = QString::fromLatin1(info.param.file);
                             file.remove(QLatin1Char('.')).remove(QLatin1Char('_'));
                             return file.toStdString() + name(info.param.bad);
                         });

// A program directory the log cannot be written in: the log stays off without a word and the
// program works. Where permissions do not stop this user writing, a directory named like the
// log stands in for the read-only place.
TEST(BadPlaces, AReadOnlyProgramDirectoryLeavesTheLogOffSilently) {
    bool readOnly = false;
    MainWindowFixture f(QStringLiteral("-logFile"), [&](const TempHome& home) {
        readOnly = permissionsStopReading(home.path());
        if (readOnly)
            QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        else
            QDir(home.path()).mkdir(QStringLiteral("log.txt"));
    });
    f.window->load();
    BrontixSerialV3_07_MDC1& link = *f.console().BrontixSerial();
    EXPECT_FALSE(link.LogActive());
    EXPECT_TRUE(f.texts().isEmpty()) << f.texts().join('\n').toStdString();
    EXPECT_TRUE(link.PortOpen());
    expectTheConsoleFollowsTheGenerator(f);
    if (readOnly)
        QFile::setPermissions(f.home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
}

#ifndef Q_OS_WIN
// A settings store that cannot be written (a directory where its file belongs stops root too):
// opening the port still works, the line settings read as their defaults, and the failed save
// is only noted. Windows keeps the store in the registry, where nothing can stand in its way.
TEST(BadPlaces, AnUnwritableSettingsStoreLeavesTheDefaults) {
    const QString storeFile = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                        SettingsStore::organization(), QStringLiteral("Mendora"))
                                  .fileName();
    ASSERT_FALSE(storeFile.isEmpty());
    QFile::remove(storeFile);
    ASSERT_TRUE(QDir().mkpath(storeFile));
    {
        MainWindowFixture f(QStringLiteral("-P2"), [](const TempHome&) {});
        f.window->load();
        BrontixSerialV3_07_MDC1& link = *f.console().BrontixSerial();
        EXPECT_TRUE(link.PortOpen());
        EXPECT_FALSE(f.store.lastWriteOk());
        link.ReadConfiguration();
        EXPECT_EQ(link.port(), 1);
        EXPECT_EQ(link.baudrate(), 19200);
        EXPECT_TRUE(f.texts().isEmpty()) << f.texts().join('\n').toStdString();
        link.setPortOpen(true);
        expectTheConsoleFollowsTheGenerator(f);
    }
    QDir(storeFile).removeRecursively();
}
#endif

} // namespace
