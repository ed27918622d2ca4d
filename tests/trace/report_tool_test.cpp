#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// mendora-report as the factory runs it: a trace in, the report into the folder named, and a
// trace it cannot read refused with the line at fault and nothing written.

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

Outcome report(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(MENDORA_REPORT_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& contents) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
    return f.fileName();
}

const QByteArray Trace = "MENDORA-TRACE 1\n"
                         "# started: 2025-03-04T10:00:00.000+01:00\n"
                         "# program: Mendora V6.18\n"
                         "0 PORT opened 1 /dev/ttyS0 19200,n,8,1\n"
                         "10 RX TC0001234<CR><ETX>\n"
                         "900 END\n";

TEST(ReportTool, RebuildsTheReportIntoTheFolderNamed) {
    QTemporaryDir dir;
    const QString trace = write(dir, "mendora-20250304-100000.trace", Trace);
    const Outcome r = report({trace, "--out", dir.filePath("out")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files),
              (QStringList{"mendora-20250304-100000.html", "mendora-20250304-100000.pdf"}));
    EXPECT_TRUE(r.out.contains("mendora-20250304-100000.pdf"));
    QFile html(dir.filePath("out/mendora-20250304-100000.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("001234"));
}

TEST(ReportTool, ATraceItCannotReadStopsItWithTheLineAndNothingWritten) {
    struct Case {
        const char* name;
        QByteArray contents;
        const char* error;
    };
    const Case cases[] = {
        {"Truncated", Trace.left(Trace.size() - 3), "line 6: is cut off"},
        {"EditedByHand", QByteArray(Trace).replace("10 RX", "10 RXX"), "line 5: unknown event"},
        {"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "line 1: not a Mendora trace"},
        {"AnotherVersion", QByteArray(Trace).replace("TRACE 1", "TRACE 2"),
         "line 1: the trace is in format 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString trace = write(dir, "visit.trace", c.contents);
        const Outcome r = report({trace, "--out", dir.filePath("out")});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(
            QStringLiteral("mendora-report: %1: line").arg(QDir::toNativeSeparators(trace))))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.error))) << r.err.toStdString();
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
