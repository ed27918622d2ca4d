/*
 * Checks which folder the program takes for its files, and what is reported when that folder
 * cannot be used. The rule tries an environment value, then the executable's folder if it holds
 * Mendora.ini, then the per-user data folder. Three of the tests pass these places as arguments
 * below a temporary directory, leaving the process's own environment alone; the last calls the
 * overload without arguments and has to change and restore MENDORA_HOME. Each result carries the
 * path, the source that chose it and, when unusable, a problem text.
 */
#include "platform/environment.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

using Source = ProgramDirectory::Source;

// The default contents are the mark that later checks look for to show a file was not overwritten.
// A failed ASSERT ends this helper only, and the calling test runs on.
void writeFile(const QString& path, const QByteArray& contents = "keep me") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
}

// A file that is missing or cannot be read gives an empty array, so a comparison with "keep me"
// fails instead of passing by accident.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The three places in the order the rule tries them, and what each case leaves behind.
TEST(ProgramDirectory, TheEnvironmentThenAPortableCopyThenTheUserDataFolder) {
    QTemporaryDir root;
    const QString home = root.filePath("home");
    const QString portable = root.filePath("portable");
    const QString installed = root.filePath("usr/bin");
    const QString data = root.filePath("user/.local/share/Mendora");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(portable));
    ASSERT_TRUE(QDir().mkpath(installed));
    // This file alone makes the folder a portable copy; the installed folder has none and so falls
    // through to the user data.
    writeFile(portable + "/Mendora.ini", "[CONFIG]\r\n");

    struct Case {
        const char* name;
        QString environment;
        QString executable;
        Source source;
        QString path;
    };
    // The first case passes the portable folder as well, so both rules could match and the order
    // decides. Its trailing slash must be gone from the resulting path.
    const Case cases[] = {
        {"MENDORA_HOME wins over a portable copy", home + "/", portable, Source::Environment, home},
        {"a portable copy keeps its files beside it", "", portable, Source::Executable, portable},
        {"an installed program keeps them per user", "", installed, Source::UserData, data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramDirectory dir = locateProgramDirectory(c.environment, c.executable, data);
        EXPECT_EQ(dir.source, c.source);
        EXPECT_EQ(dir.path, c.path);
        EXPECT_TRUE(dir.usable()) << dir.problem.toStdString();
    }
    // Made with its parents on first use, and found as it is afterwards.
    EXPECT_TRUE(QFileInfo(data).isDir());
    // A second lookup must accept the folder it finds and leave its contents alone.
    writeFile(data + "/log.txt");
    EXPECT_TRUE(locateProgramDirectory({}, installed, data).usable());
    EXPECT_EQ(contents(data + "/log.txt"), QByteArray("keep me"));
}

// A folder that is not there or cannot be made is reported with the path the rule names,
// and whatever stood in the way is left as it was.
TEST(ProgramDirectory, AFolderThatCannotBeMadeIsReportedAndNothingIsLost) {
    QTemporaryDir root;
    const QString bin = root.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    writeFile(root.filePath("file"));
    writeFile(root.filePath("share"));

    struct Case {
        const char* name;
        QString environment;
        QString data;
        QString says;
        QString untouched;
    };
    // In the first two cases the environment names the folder, and a bad value is reported rather
    // than passed over for the next place. In the last two it is empty and bin holds no
    // Mendora.ini, so the data folder is tried.
    const Case cases[] = {
        {"MENDORA_HOME missing is not made", root.filePath("nowhere"), {}, "does not exist", {}},
        {"MENDORA_HOME naming a file",
         root.filePath("file"),
         {},
         "not a folder",
         root.filePath("file")},
        {"a file in the data folder's place",
         {},
         root.filePath("file"),
         "in its place",
         root.filePath("file")},
        {"a file in place of a parent",
         {},
         root.filePath("share/Mendora"),
         root.filePath("share") + " is a file",
         root.filePath("share")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramDirectory dir = locateProgramDirectory(c.environment, bin, c.data);
        EXPECT_FALSE(dir.usable());
        // The reported path is the one asked for, not the parent or file that stood in the way.
        EXPECT_EQ(dir.path, c.environment.isEmpty() ? c.data : c.environment);
        EXPECT_TRUE(dir.problem.contains(c.says)) << dir.problem.toStdString();
        if (!c.untouched.isEmpty()) {
            EXPECT_EQ(contents(c.untouched), QByteArray("keep me"));
        }
    }
    // A missing data folder is made on demand, but one named by the environment is not: a mistyped
    // name must not leave a new folder behind.
    EXPECT_FALSE(QFileInfo::exists(root.filePath("nowhere")));
}

#ifdef Q_OS_UNIX
// Windows lets its owner write into a read-only folder.
TEST(ProgramDirectory, AReadOnlyHomeIsReported) {
    QTemporaryDir root;
    const QString home = root.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not bind root, so access() asks whether this process can write all the
    // same. The permissions are put back before the skip.
    if (::access(qPrintable(home), W_OK) == 0) {
        QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root); the program's own "
                        "test covers it as another user";
    }
    // The bin folder is never made here, so no Mendora.ini is found and the lookup must create
    // .local inside the read-only home, which fails.
    const ProgramDirectory dir =
        locateProgramDirectory({}, root.filePath("bin"), home + "/.local/share/Mendora");
    // Write permission returns before the checks, so the temporary directory can be cleared
    // whatever they find.
    QFile::setPermissions(home,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(dir.usable());
    EXPECT_TRUE(dir.problem.contains("Permission denied")) << dir.problem.toStdString();
}
#endif

// The process's own rule: the test binary's folder holds no "Mendora.ini", so without
// MENDORA_HOME its files go to its per-user data folder, which the test main keeps in a
// temporary directory.
TEST(ProgramDirectory, ThisProcessUsesItsEnvironmentOrItsDataFolder) {
    {
        // The inner block ends this object's life before MENDORA_HOME is saved and removed below.
        TempHome home;
        const ProgramDirectory dir = locateProgramDirectory();
        EXPECT_EQ(dir.source, Source::Environment);
        EXPECT_EQ(dir.path, QDir::cleanPath(home.path()));
        EXPECT_EQ(programDirectory(), dir.path);
    }
    // The variable belongs to the whole process, so it is put back straight after the one call
    // that needs it gone, ahead of any check. An empty value counts as unset and is not restored.
    const QByteArray saved = qgetenv("MENDORA_HOME");
    qunsetenv("MENDORA_HOME");
    const ProgramDirectory dir = locateProgramDirectory();
    if (!saved.isEmpty())
        qputenv("MENDORA_HOME", saved);
    EXPECT_EQ(dir.source, Source::UserData);
    EXPECT_EQ(dir.path, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
#ifdef Q_OS_WIN
    // The local application data, not the roaming one.
    EXPECT_TRUE(dir.path.startsWith(
        QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + QLatin1Char('/'),
        Qt::CaseInsensitive))
        << dir.path.toStdString();
#else
    EXPECT_TRUE(dir.path.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
#endif
    // The lookup itself has made the folder; the caller need not.
    EXPECT_TRUE(QFileInfo(dir.path).isDir());
}

} // namespace
