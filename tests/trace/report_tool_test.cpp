/*
 * Runs the mendora-report program as a child process and judges it by its exit status, its two
 * output streams and the files it leaves. Tests that need a trace put one into a temporary
 * directory with write(), then report() starts the program, waits for it and packs the result into
 * an Outcome. The constant Trace is the sound input; the refusal test makes damaged copies of it.
 * The program's path is compiled in as MENDORA_REPORT_PATH, so it must exist there when the tests
 * run.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// mendora-report as the factory runs it: a trace in, the report into the folder named, and a
// trace it cannot read refused with the line at fault and nothing written.

namespace {

// What one run gave back. report() fills the fields by position, so their order has to stay
// status, standard output, standard error.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// With no environment given, the child inherits the test's own, including the offscreen platform
// and the temporary config and data folders that the test main sets up.
Outcome report(const QStringList& args,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MENDORA_REPORT_PATH), args);
    // This is an EXPECT because gtest's fatal ASSERT macros need a function returning void. After
    // a timeout the test is marked failed and the Outcome below is still built.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Returns the full path, ready to pass as an argument. The QFile closes as the function returns,
// which flushes the contents before a child process reads them.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& contents) {
    QFile f(dir.filePath(name));
    // Without the Text flag no newline is translated on Windows, so the bytes on disk are those
    // the checksum test hashes.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
    return f.fileName();
}

// The refusal test counts on these line numbers: the format line is 1, the RX event is 7 and END
// is 8. A header line added here shifts the numbers it expects.
const QByteArray Trace = "MENDORA-TRACE 1\n"
                         "# started: 2025-03-04T10:00:00.000+01:00\n"
                         "# program: Mendora V6.18\n"
                         "# technician: Kim Technician\n"
                         "# hospital: St. Example Hospital\n"
                         "0 PORT opened 1 /dev/ttyS0 19200,n,8,1\n"
                         "10 RX TC0001234<CR><ETX>\n"
                         "900 END\n";

TEST(ReportTool, RebuildsTheReportIntoTheFolderNamed) {
    QTemporaryDir dir;
    const QString trace = write(dir, "mendora-20250304-100000.trace", Trace);
    const Outcome r = report({trace, "--out", dir.filePath("out")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // entryList sorts by name, so the html comes before the pdf; comparing the whole list also
    // shows that no other file was left in the folder.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files),
              (QStringList{"mendora-20250304-100000.html", "mendora-20250304-100000.pdf"}));
    EXPECT_TRUE(r.out.contains("mendora-20250304-100000.pdf"));
    QFile html(dir.filePath("out/mendora-20250304-100000.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray page = html.readAll();
    // The RX line carries TC0001234: counter 0, then its reading 001234.
    EXPECT_TRUE(page.contains("001234"));
    // Matched to its trace by name and checksum.
    EXPECT_TRUE(page.contains("mendora-20250304-100000.trace"));
    EXPECT_TRUE(page.contains(QCryptographicHash::hash(Trace, QCryptographicHash::Sha256).toHex()));
}

TEST(ReportTool, ItsOptionsFillOrReplaceWhoMadeTheVisitAndWhere) {
    QTemporaryDir dir;
    const QString trace = write(dir, "visit.trace", Trace);
    // The trace names a technician and a hospital only. The other options fill gaps, --technician
    // overrides the trace, and the hospital, given no option, must come through from the trace.
    const Outcome r =
        report({trace, "--out", dir.path(), "--technician", "Alex Other", "--room", "Room 3",
                "--work-order", "WO-1", "--company", "Acme", "--customer", "Dr. Who"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QFile html(dir.filePath("visit.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    for (const char* given :
         {"Alex Other", "Room 3", "WO-1", "Acme", "Dr. Who", "St. Example Hospital"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(given))) << given;
    EXPECT_FALSE(page.contains("Kim Technician")) << "replaced by the option";
}

// The report's words in the language chosen, as the console's are; what was read stays as read.
TEST(ReportTool, WritesItsWordsInTheLanguageChosen) {
    // The second row takes the language from the environment alone; the third shows that
    // --language wins over it.
    const struct {
        const char* environment; // LANGUAGE
        QStringList arguments;
        const char* heading;
    } cases[] = {
        {"", {}, "<h1>Service report</h1>"},
        {"de", {}, "<h1>Servicebericht</h1>"},
        {"de", {"--language", "fr"}, "<h1>Rapport d'intervention</h1>"},
    };
    for (const auto& c : cases) {
#ifdef Q_OS_WIN
        // Windows takes the desktop's language from its own settings, not from LANGUAGE.
        if (*c.environment && c.arguments.isEmpty())
            continue;
#endif
        SCOPED_TRACE(c.heading);
        QTemporaryDir dir;
        const QString trace = write(dir, "visit.trace", Trace);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // LC_ALL and LC_MESSAGES outrank LANG, so a developer's own settings would otherwise
        // decide the language.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.environment));
        const Outcome r = report(QStringList{trace, "--out", dir.path()} + c.arguments, env);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        QFile html(dir.filePath("visit.html"));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html.readAll());
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.heading))) << page.left(600).toStdString();
        for (const char* asRead : {"001234", "Kim Technician", "St. Example Hospital"})
            EXPECT_TRUE(page.contains(QLatin1String(asRead))) << asRead;
    }
}

// Run from a cron job or over ssh: no session, no display, and nothing on standard error.
TEST(ReportTool, OutsideALoginSessionItSaysNothingButTheFilesWritten) {
    QTemporaryDir dir;
    const QString trace = write(dir, "visit.trace", Trace);
    // Removing QT_QPA_PLATFORM also takes away the offscreen setting inherited from the test main,
    // so the program has to manage without a display by itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    const Outcome r = report({trace, "--out", dir.path()}, env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("visit.pdf")));
}

TEST(ReportTool, SaysItsVersion) {
    const Outcome r = report({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("mendora-report ")) << r.out.toStdString();
}

TEST(ReportTool, ATraceItCannotReadStopsItWithTheLineAndNothingWritten) {
    struct Case {
        const char* name;
        QByteArray contents;
        const char* error;
    };
    const Case cases[] = {
        {"Truncated", Trace.left(Trace.size() - 3), "line 8: is cut off"},
        {"EditedByHand", QByteArray(Trace).replace("10 RX", "10 RXX"), "line 7: unknown event"},
        {"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "line 1: not a Mendora trace"},
        {"AnotherVersion", QByteArray(Trace).replace("TRACE 1", "TRACE 2"),
         "line 1: the trace is in format 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString trace = write(dir, "visit.trace", c.contents);
        const Outcome r = report({trace, "--out", dir.filePath("out")});
        EXPECT_EQ(r.status, 2) << "as the replay refuses it";
        EXPECT_TRUE(r.err.contains(
            QStringLiteral("mendora-report: %1: line").arg(QDir::toNativeSeparators(trace))))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.error))) << r.err.toStdString();
        // Even the output folder must be absent after a refusal, not just the report files.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("out")));
        QFile::remove(trace);
    }
}

TEST(ReportTool, WithoutATraceItSaysHowToUseIt) {
    const Outcome r = report({});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("name one trace file")) << r.err.toStdString();
}

} // namespace
