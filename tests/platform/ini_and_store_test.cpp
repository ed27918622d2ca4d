/*
 * Checks where the program's settings come from and go to: values looked up in ini files, the
 * device behind a port number, the per-user store, and the program's folder and command line. The
 * ini, port and folder tests each work in a temporary home, which also stands in for the program's
 * folder. The store tests write through SettingsStore and delete the BrontixSerial section they
 * used, so that the next one does not find its values.
 */
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "support/temp_home.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <QDir>

namespace {

TEST(IniFile, MatchesSectionAndKeyWithoutRegardToCaseAndFallsBackToTheDefault) {
    TempHome home;
    // Section and key are written here in another case than some of the lookups below use:
    // [extended] with e05 is asked for as Extended and E05. The line settings hold commas and must
    // come back as one whole text.
    home.write("temp.ini", "[ThirdTube]\r\nThirdTube=1\r\n[extended]\r\ne05=120\r\n"
                           "[PORTS]\r\nCOM1=/dev/ttyUSB0\r\n[Line]\r\nSettings=19200,n,8,1\r\n");
    const IniFile ini;
    const QString file = home.file("temp.ini");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"ThirdTube", "ThirdTube", "1"}, {"THIRDTUBE", "thirdtube", "1"},
        {"Extended", "E05", "120"},      {"Extended", "E06", "default"},
        {"Missing", "E05", "default"},   {"Line", "Settings", "19200,n,8,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.read(file, c.section, c.key, "default"), QString::fromLatin1(c.expected));
    }
    // A file that is absent and a folder of that name both give the default, with no error to
    // handle.
    EXPECT_EQ(ini.read(home.file("absent.ini"), "TM", "TM", "4"), "4");
    QDir(home.path()).mkdir("dir.ini");
    EXPECT_EQ(ini.read(home.file("dir.ini"), "TM", "TM", "4"), "4");
}

// Parsed once, a file is still read anew when it changes; one larger than any the program
// keeps reads as missing.
TEST(IniFile, AChangedFileIsReadAgainAndAnOversizedOneIsIgnored) {
    TempHome home;
    // The same reader serves the whole test, so a value kept from an earlier read would show up as
    // 2 where 3 is expected.
    const IniFile ini;
    const QString file = home.file("temp.ini");
    home.write("temp.ini", "[TM]\r\nTM=2\r\n");
    EXPECT_EQ(ini.read(file, "TM", "TM", "4"), "2");
    // The new text is longer as well as different, so the change shows in the file's size even if
    // both writes carry the same time.
    home.write("temp.ini", "[TM]\r\nTM=3\r\n[ThirdTube]\r\nThirdTube=1\r\n");
    EXPECT_EQ(ini.read(file, "TM", "TM", "4"), "3");
    EXPECT_EQ(ini.read(file, "thirdtube", "THIRDTUBE", "0"), "1");

    // TM=2 stands at the very start, so reading just the first part of the file would return 2.
    // The filler alone is MaxFileSize long, which puts the whole above the limit, and the default
    // 4 is expected.
    home.write("temp.ini",
               "[TM]\r\nTM=2\r\n" + QByteArray(int(IniFile::MaxFileSize), ';') + "\r\n");
    EXPECT_EQ(ini.read(file, "TM", "TM", "4"), "4");
    // A key ahead of the first section is found under "general"; the TM=6 of [Other] must not take
    // its place.
    home.write("top.ini", "TM=5\r\n[Other]\r\nTM=6\r\n");
    EXPECT_EQ(ini.read(home.file("top.ini"), "general", "tm", "4"), "5");
}

TEST(SerialDevice, EnvironmentThenProgramIniThenPlatformName) {
    TempHome home;
    home.write("Mendora.ini", "[PORTS]\r\nCOM2=/dev/ttyUSB7\r\n");
    EXPECT_EQ(serialDeviceForPort(2), "/dev/ttyUSB7");
    // The ini file still names a device for port 2, so this shows that the environment comes
    // first.
    qputenv("MENDORA_COM2", "/tmp/pty-of-test");
    EXPECT_EQ(serialDeviceForPort(2), "/tmp/pty-of-test");
    // The variable belongs to the whole process and would reach later tests if it stayed set.
    qunsetenv("MENDORA_COM2");
#ifdef Q_OS_WIN
    EXPECT_EQ(serialDeviceForPort(5), "COM5");
#else
    // Nothing names port 5, so the platform's own name is used. Linux counts these devices from 0,
    // which makes port 5 ttyS4.
    EXPECT_EQ(serialDeviceForPort(5), "/dev/ttyS4");
#endif
}

TEST(SettingsStore, RoundTripAndDeleteSection) {
    SettingsStore store;
    store.write("StoreTest", "BrontixSerial", "Port", "3");
    store.write("StoreTest", "BrontixSerial", "Baudrate", "9600");
    store.write("StoreTest", "Other", "Kept", "yes");
    EXPECT_TRUE(store.lastWriteOk());
    EXPECT_EQ(store.read("StoreTest", "BrontixSerial", "Port", "1"), "3");
    store.deleteSection("StoreTest", "BrontixSerial");
    // The defaults asked for, 1 and 19200, differ from the stored 3 and 9600, so a value that
    // survived the deletion would be seen.
    EXPECT_EQ(store.read("StoreTest", "BrontixSerial", "Port", "1"), "1");
    EXPECT_EQ(store.read("StoreTest", "BrontixSerial", "Baudrate", "19200"), "19200");
    EXPECT_EQ(store.read("StoreTest", "Other", "Kept", ""), "yes");
}

#ifdef Q_OS_WIN
// Windows keeps per-user settings in the registry, under the organisation and the
// application.
TEST(SettingsStore, LivesInTheRegistryUnderTheOrganisation) {
    SettingsStore store;
    store.write("StoreTest", "BrontixSerial", "Port", "3");
    ASSERT_TRUE(store.lastWriteOk());
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Mendora\\StoreTest"),
                             QSettings::NativeFormat);
    EXPECT_EQ(registry.value("BrontixSerial/Port").toString(), "3");
    store.deleteSection("StoreTest", "BrontixSerial");
}
#else
// The store is written only where a value changes: saving what it already holds leaves the file
// untouched.
TEST(SettingsStore, AValueAlreadyStoredIsNotWrittenAgain) {
    SettingsStore store;
    store.write("StoreTest", "BrontixSerial", "Port", "3");
    ASSERT_TRUE(store.lastWriteOk());
    // Built only to learn which file the store uses for this application; it is gone again before
    // the file is touched.
    const QString name = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                   SettingsStore::organization(), "StoreTest")
                             .fileName();
    // A date far in the past makes any later write visible without waiting for the file time to
    // move on. The block below closes the file before the store is used again.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    store.write("StoreTest", "BrontixSerial", "Port", "3");
    EXPECT_TRUE(store.lastWriteOk());
    EXPECT_EQ(QFileInfo(name).lastModified().toUTC(), old);
    store.write("StoreTest", "BrontixSerial", "Port", "4");
    EXPECT_TRUE(store.lastWriteOk());
    // The counterpart of the check above: a changed value must reach the file, or a store that
    // never wrote at all would pass.
    EXPECT_NE(QFileInfo(name).lastModified().toUTC(), old);
    EXPECT_EQ(store.read("StoreTest", "BrontixSerial", "Port", "1"), "4");
    store.deleteSection("StoreTest", "BrontixSerial");
}
#endif

TEST(SettingsStore, AnEmptyApplicationNameUsesTheProgramsOwnStore) {
    SettingsStore store;
    store.write("", "BrontixSerial", "Port", "5");
    // Written under the empty name and read back under "Mendora", which shows that both lead to
    // the same store.
    EXPECT_EQ(store.read("Mendora", "BrontixSerial", "Port", "1"), "5");
    store.deleteSection("Mendora", "BrontixSerial");
}

TEST(Environment, ProgramDirectoryAndCommandLine) {
    {
        // Holds only within this block; the check after it asks for the program's folder once the
        // temporary home is gone.
        TempHome home;
        EXPECT_EQ(programDirectory(), QDir::cleanPath(home.path()));
        EXPECT_EQ(programFile("log.txt"), QDir::toNativeSeparators(home.path() + "/log.txt"));
    }
    EXPECT_FALSE(programDirectory().isEmpty());
    // The command line is expected without the name of the running program.
    EXPECT_FALSE(commandLine().contains("platform_tests"));
}

} // namespace
